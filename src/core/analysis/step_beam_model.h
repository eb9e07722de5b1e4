#pragma once
// The beam model of one launching step: the part of the girder that exists
// in the step cut into elements at every member node, block boundary and
// fixed-support point; the supports that carry it; the counterweight loads.
#include <string>
#include <vector>

#include "analysis/girder_division.h"
#include "model/dataset.h"

namespace girvane {

// Horizontal range of the step figure: the extreme girder ends over all
// steps, in ground positions.
struct StepFigureRange {
  Double XMin = 1e10;
  Double XMax = -1e10;
  // Widens the range to whole tens, as the step figure shows it.
  void RoundToTens();
};

struct StepModelOutcome {
  bool Ok = true;
  std::string Fault;  // a message naming the cause of a failure, or ""
};

// Builds step s into StepElems, StepElemShapes, StepSupports,
// StepPointLoads and their counts, StepData(s).Origin, the support heights
// and StepTipGaps(s); widens range. The arrays are allocated by the caller.
StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range);

}  // namespace girvane
