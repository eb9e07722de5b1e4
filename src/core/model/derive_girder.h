#pragma once
// Values derived from the entered members whenever the member table is
// stored: node positions, totals, the run of main-girder members and the
// lengths before, within and after it.
#include "model/dataset.h"

namespace girvane {

// Sizes the arrays that follow the member count, keeping their content:
// Members to MemberCount + 2 records (the last member's end node and one
// spare), StiffPanels, HorizStiffs and StiffReserved to MemberCount + 1
// entries in their member index. Nothing changes when MemberCount is 0.
void SizeMemberArrays(DataSet& ds);

// Positions of the nodes (XStart, XEnd as running sums of the lengths from 0)
// and the totals MemberTotalLength, MemberTotalWeight and
// MemberTotalConcLoad. Member weights count only while weights are entered
// per member; the entered values themselves are left as they are.
void SetMemberPositions(DataSet& ds);

// MainGirderFirst: the first member of the main-girder kind (0 when there is
// none); MainGirderLast: the last member of the unbroken run that starts
// there. Nothing changes without members.
void SetMainGirderRange(DataSet& ds);

// Members of the main-girder run, MainGirderFirst to MainGirderLast (0 when
// the run is empty), counted without overflow whatever a file brought.
Long MainGirderMemberCount(const GirderInput& in);
Long MainGirderMemberCount(Long first, Long last);

// True when the main-girder run lies within the member table, is empty, or
// is the run 0 to 0 of a girder without members.
bool MainGirderRangeFits(const DataSet& ds);

// LengthBeforeMain, MainGirderLength and LengthAfterMain from the current
// main-girder range. Always true.
bool SumFrameLength(DataSet& ds);

}  // namespace girvane
