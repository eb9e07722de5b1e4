#pragma once
// The walk that every stage of the section check after the section constants
// shares: each force case of each check position, in the order of the check
// (sections, blocks, nodes, panels; locations, positions, then the cases
// Mmax, Mmin, Smax, Smin, Rmax), with its result sub-record, its envelope
// entry and its resisting-value entry.
#include <functional>

#include "model/dataset.h"
#include "section/check_locations.h"

namespace girvane {

struct CheckCase {
  CheckPosition At;
  int Case = 0;  // 0 Mmax, 1 Mmin, 2 Smax, 3 Smin, 4 Rmax
  SectCaseResult& Result;
  const MaxForceCase& Envelope;
};

void ForEachCheckCase(DataSet& ds, Byte state, const std::function<void(CheckCase&)>& visit);
// The same walk over the cases the envelope holds (Present 1) only: the
// others have no section to work on.
void ForEachPresentCase(DataSet& ds, Byte state, const std::function<void(CheckCase&)>& visit);

ResistRecord& ResistAt(DataSet& ds, Byte state, const CheckPosition& at);

// Factor by which the stored allowables exceed the tables' values: N/mm² to
// kN/m² (the callers convert model lengths m to the tables' mm likewise).
inline constexpr Double kTableUnit = 1000.0;

}  // namespace girvane
