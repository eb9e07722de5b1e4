#include "files/result_file_layout.h"

#include "files/result_file_codec.h"
#include "model/derive_girder.h"

namespace girvane {
namespace {

std::size_t Size(Long count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace

ResultCounts ResultCountsOf(const DataSet& ds, Long stepCount) {
  ResultCounts c;
  c.Steps = Size(stepCount) + 1;
  c.S = Size(ds.SupportCount);
  c.C = Size(ds.CarriageCount);
  c.W = Size(ds.WeightCount);
  c.B = Size(ds.BlockCount);
  c.M = Size(ds.MemberCount);
  c.Sections = Size(ds.SectionCount);
  c.Mains = Size(MainGirderMemberCount(ds));
  c.V = Size(ds.WebPanelCount);
  return c;
}

ModelCounts CurrentModelCounts(const DataSet& ds) {
  ModelCounts counts;
  counts.MemberCount = ds.MemberCount;
  counts.SectionCount = ds.SectionCount;
  counts.BlockCount = ds.BlockCount;
  counts.SupportCount = ds.SupportCount;
  counts.CarriageCount = ds.CarriageCount;
  counts.WeightCount = ds.WeightCount;
  const std::size_t mains = ResultCountsOf(ds, 0).Mains;
  for (std::size_t m = 0; m < mains && m < ds.StiffPanels.size(); ++m)
    counts.PanelCount += ds.StiffPanels[m].PanelCount;
  counts.StepCount = ds.StepCount;
  counts.WebPanelCount = ds.WebPanelCount;
  return counts;
}

std::size_t ResultElementCount(const ResultShape& shape, std::size_t rank) {
  std::size_t count = 1;
  for (std::size_t d = 0; d < rank; ++d) count = SaturatingProduct(count, shape[d]);
  return count;
}

bool ResultItemPresent(int item, const ResultCounts& c) {
  switch (item) {
    case 4:
    case 5:
    case 6:
    case 31: return c.S > 0;
    case 7:
    case 8:
    case 9: return c.C > 0;
    case 10:
    case 11:
    case 22:
    case 28:
    case 29:
    case 30: return c.S + c.C > 0;
    case 12:
    case 13: return c.W > 0;
    case 36: return c.Mains > 0;
    default: return true;
  }
}

}  // namespace girvane
