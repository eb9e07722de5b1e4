#include "section/sect_check_alloc.h"

#include <cstddef>

#include "section/check_locations.h"

namespace girvane {

ModelCounts SectCheckCountsOf(const DataSet& ds) {
  ModelCounts counts;
  counts.MemberCount = ds.MemberCount;
  counts.SectionCount = ds.SectionCount;
  counts.BlockCount = ds.BlockCount;
  counts.SupportCount = ds.SupportCount;
  counts.CarriageCount = ds.CarriageCount;
  counts.WeightCount = ds.WeightCount;
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains && static_cast<std::size_t>(k) < ds.StiffPanels.size(); ++k)
    counts.PanelCount += ds.StiffPanels[static_cast<std::size_t>(k)].PanelCount;
  counts.StepCount = ds.StepCount;
  return counts;
}

bool AllocSectCheck(DataSet& ds) {
  if (ds.SectionCount <= 0 || ds.BlockCount <= 0 || ds.MemberCount <= 0) return false;
  const auto sections = static_cast<std::size_t>(ds.SectionCount);
  const auto blocks = static_cast<std::size_t>(ds.BlockCount);
  const auto members = static_cast<std::size_t>(ds.MemberCount);
  ds.SectResultSect.resize(2, sections, 3);
  ds.ResistSect.resize(2, sections, 3);
  ds.SectResultBlock.resize(2, blocks, 2);
  ds.ResistBlock.resize(2, blocks, 2);
  ds.SectResultNode.resize(2, members, 3);
  ds.ResistNode.resize(2, members, 3);
  const Long mains = MainGirderMemberCount(ds);
  if (mains > 0) {
    const auto count = static_cast<std::size_t>(mains);
    const auto panels = static_cast<std::size_t>(kPanelSlots);
    ds.SectResultPanel.resize(2, count, panels, 3);
    ds.ResistPanel.resize(2, count, panels, 3);
  }
  const ModelCounts counts = SectCheckCountsOf(ds);
  ds.SectCheckCounts = {counts, counts};
  return true;
}

}  // namespace girvane
