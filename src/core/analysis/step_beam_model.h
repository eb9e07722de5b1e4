#pragma once
// The beam model of one launching step: the part of the girder that exists
// in the step cut into elements at every member node, block boundary and
// fixed-support point; the supports that carry it; the counterweight loads.
#include <span>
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

// The elements of one step while it is being built, in a contiguous buffer
// of their own: in the step arrays one element of neighbouring steps lies
// side by side, so placing supports and splitting elements there would touch
// a distant cache line (and page) at every element.
struct StepElemBuffer {
  std::vector<StepElemRecord> Elems;
  std::vector<ElemShapeRecord> Shapes;
  Long Count = 0;
};

// Builds step s with its elements in buffer (see StoreStepElems) and the
// rest straight into the data set.
StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range, StepElemBuffer& buffer);

// Copies the buffers of the steps firstStep, firstStep + 1, ... into
// StepElems, StepElemShapes and StepElemCounts.
void StoreStepElems(DataSet& ds, Long firstStep, std::span<const StepElemBuffer> buffers);

// Builds step s into StepElems, StepElemShapes, StepSupports,
// StepPointLoads and their counts, StepData(s).Origin, the support heights
// and StepTipGaps(s); widens range. The arrays are allocated by the caller.
StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range);

}  // namespace girvane
