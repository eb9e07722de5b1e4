/*
 * Expands the check-position walk into one visit per force case, pairing each case's result
 * sub-record with the envelope entry at the same slot. ForEachPresentCase filters that walk, and
 * ResistAt reaches the resisting-value entry of the same position in the family's own table.
 */
#include "section/sect_check_walk.h"

#include <cstddef>

namespace girvane {

void ForEachCheckCase(DataSet& ds, Byte state, const std::function<void(CheckCase&)>& visit) {
  ForEachCheckPosition(ds, [&](const CheckPosition& at) {
    SectResultRecord& record = ResultAt(ds, state, at);
    const MaxForceRecord& envelope = EnvelopeAt(ds, at);
    // One CheckCase per slot 0 to kForceCaseCount-1; the references point into the dataset's
    // tables, so a visitor writes the results in place.
    for (int c = 0; c < kForceCaseCount; ++c) {
      const auto slot = static_cast<std::size_t>(c);
      CheckCase one{at, c, record.Cases[slot], envelope.Cases[slot]};
      visit(one);
    }
  });
}

void ForEachPresentCase(DataSet& ds, Byte state, const std::function<void(CheckCase&)>& visit) {
  ForEachCheckCase(ds, state, [&visit](CheckCase& one) {
    // Cases with Present other than 1, including those never filled, are skipped.
    if (one.Result.Present == 1) visit(one);
  });
}

ResistRecord& ResistAt(DataSet& ds, Byte state, const CheckPosition& at) {
  switch (at.Family) {
    case CheckFamily::Section: return ds.ResistSect(state, at.Location, at.Position);
    case CheckFamily::Block: return ds.ResistBlock(state, at.Location, at.Position);
    case CheckFamily::Node: return ds.ResistNode(state, at.Location, at.Position);
    case CheckFamily::Panel: return ds.ResistPanel(state, at.Location, at.Panel, at.Position);
  }
  // Reached only for a Family value outside the four listed; it then falls back to the section
  // table at the same indices.
  return ds.ResistSect(state, at.Location, at.Position);
}

}  // namespace girvane
