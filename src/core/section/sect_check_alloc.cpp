/*
 * Allocates the section-check result and resisting-value tables for both states at once, sized
 * from the model's current section, block and member counts and from the main-girder member count
 * for the stiffener panels. It then records the counts that the later staleness test compares
 * against. Each table is indexed by state first, then by location and, for panels, by panel slot,
 * then by position.
 */
#include "section/sect_check_alloc.h"

#include <cstddef>

#include "section/check_locations.h"

namespace girvane {

bool AllocSectCheck(DataSet& ds) {
  if (ds.SectionCount <= 0 || ds.BlockCount <= 0 || ds.MemberCount <= 0) return false;
  const auto sections = static_cast<std::size_t>(ds.SectionCount);
  const auto blocks = static_cast<std::size_t>(ds.BlockCount);
  const auto members = static_cast<std::size_t>(ds.MemberCount);
  // Sections and nodes have three positions (left, centre, right) and blocks two (start, end); the
  // first index is the state, 0 or 1.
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
  const ModelCounts counts = ModelCountsOf(ds);
  // Both states get the same counts, since one allocation serves both; a later mismatch with the
  // model marks their results as stale.
  ds.SectCheckCounts = {counts, counts};
  return true;
}

}  // namespace girvane
