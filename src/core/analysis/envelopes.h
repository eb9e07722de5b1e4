#pragma once
// Force envelopes over the whole launching: at every check location (section,
// block, member between two nodes, stiffener panel) and every position of it
// (left end L, stretch C, right end R), the largest and smallest moment, the
// largest and smallest shear and the largest roller reaction, each with the
// configuration (step and advance beyond it) in which it occurs.
#include <string_view>

#include "analysis/step_results_at.h"
#include "ui/ui.h"
#include "model/dataset.h"

namespace girvane {

// The extreme of one case at one position over all steps. side "L" examines
// xLeft, "R" xRight, "C" the stretch between them; quantity "M" moment, "S"
// shear, "R" support reaction; extreme "X" largest, "N" smallest (ignored for
// "R", which always looks for the largest). Other texts find nothing (all 0).
// Advance is rounded to four decimals; R goes with the configuration found.
StepValueAt SumMaxForceAt(const DataSet& ds, std::string_view side, std::string_view quantity,
                          std::string_view extreme, Double xLeft, Double xRight);

// Fills MaxForceSect, MaxForceBlock, MaxForceNode and MaxForcePanel, writing
// the progress "断面力集計（断面=i）" and its companions for blocks, members and
// panels. False, with nothing changed, when there is no section, block or
// member; false, with the stale-results message shown and nothing changed,
// when the section forces belong to other model counts than the current ones.
bool SumMaxForce(DataSet& ds, Ui& ui);

// A case found as step s plus an advance that in fact reaches step s + 1 is
// referred to as step s + 1 with no advance.
void FixEnvelopeStepRef(DataSet& ds);

}  // namespace girvane
