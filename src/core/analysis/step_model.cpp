/*
 * Builds every launching step and its beam model in one run. The input is checked and the steps
 * are counted, and the step arrays are sized from StepCount and the model counts. The table is
 * then cut into rows, block marks are laid out, the girder is divided and the supports are
 * labelled. Each step's model is built in batches of 16. The first failure is shown and ends the
 * run with false; the figure range is stored only on success.
 */
#include "analysis/step_model.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/girder_division.h"
#include "analysis/step_beam_model.h"
#include "analysis/step_input_check.h"
#include "analysis/step_states.h"

namespace girvane {

namespace {

std::size_t Size(Long count) {
  return static_cast<std::size_t>(count);
}

// Every dimension gets one slot more than its count: with 3 supports and 2 carriages, the spare
// arrays get 3 * 5 + 1 = 16 columns and the support array gets 6.
void AllocateStepArrays(DataSet& ds) {
  const std::size_t steps = Size(ds.StepCount) + 1;
  const Long supports = ds.SupportCount + ds.CarriageCount;
  ds.StepData.assign(steps, StepRecord{});
  ds.StepBlockOn.resize(steps, Size(ds.BlockCount) + 1);
  ds.StepFixOn.resize(steps, Size(ds.SupportCount) + 1);
  ds.StepMoveOn.resize(steps, Size(ds.CarriageCount) + 1);
  ds.StepWeightOn.resize(steps, Size(ds.WeightCount) + 1);
  ds.StepFixHeights.resize(steps, Size(ds.SupportCount) + 1);
  ds.StepMoveHeights.resize(steps, Size(ds.CarriageCount) + 1);
  ds.StepTipGaps.assign(steps, TipGapRecord{});
  // With no supports or carriages, the three support arrays are not resized.
  if (supports > 0) {
    ds.StepSupportSpares1.resize(steps, 3 * Size(supports) + 1);
    ds.StepSupportSpares2.resize(steps, 3 * Size(supports) + 1);
    ds.StepSupports.resize(steps, Size(supports) + 1);
  }
  ds.StepElemCounts.assign(steps, 0);
  ds.StepPointLoadCounts.assign(steps, 0);
  ds.StepSupportCounts.assign(steps, 0);
  const std::size_t elements = Size(ds.MemberCount) + Size(ds.BlockCount) + Size(ds.SupportCount) +
                               Size(ds.CarriageCount) + Size(ds.WeightCount) + 1;
  ds.StepElems.resize(steps, elements);
  ds.StepElemShapes.resize(steps, elements);
  ds.StepPointLoads.resize(steps, Size(ds.MemberCount) + Size(ds.WeightCount) + 2);
}

}  // namespace

bool MakeStepModel(DataSet& ds, Ui& ui) {
  // An empty text fails without showing a message.
  auto fail = [&ui](std::string_view text, std::string_view title) {
    if (!text.empty()) ui.message(text, title, Icon::Error);
    return false;
  };
  if (const std::string fault = FindStepInputFault(ds); !fault.empty())
    return fail(fault, kStepCalcErrorTitle);
  const std::optional<Long> count = CountSteps(ds);
  if (!count) {
    return fail("ステップ数が" + std::to_string(kMaxStepCount) +
                    "を超えます！ステップ間隔を見直して下さい。",
                kStepCalcErrorTitle);
  }
  // StepCount has to be set first, since the allocation sizes every array from it.
  ds.StepCount = *count;
  AllocateStepArrays(ds);
  ds.StepModelCounts = ModelCountsOf(ds);

  if (const std::optional<StepTableError> error = CutStepRows(ds))
    return fail(error->Text, error->Title);
  MakeBlockMarks(ds);
  const GirderDivision division = DivideGirder(ds);
  if (!division.ok()) return fail(division.Fault, kStepCalcErrorTitle);
  MakeSupportLabels(ds);

  // Steps are built a few at a time and stored together, so that the
  // elements of neighbouring steps, which lie side by side, are written in
  // one pass.
  constexpr Long kStepsTogether = 16;
  std::vector<StepElemBuffer> buffers(kStepsTogether);
  StepFigureRange range;
  // With 40 steps the batches are 0 to 15, 16 to 31 and 32 to 39; end clips the last batch.
  for (Long first = 0; first < ds.StepCount; first += kStepsTogether) {
    const Long end = std::min(first + kStepsTogether, ds.StepCount);
    for (Long s = first; s < end; ++s) {
      const StepModelOutcome outcome =
          BuildStepBeamModel(ds, division.Segments, s, range, buffers[Size(s - first)]);
      if (!outcome.Ok) {
        // The steps of the batch built so far, the failing one included, are stored before the
        // failure is reported.
        StoreStepElems(ds, first, std::span(buffers).first(Size(s - first) + 1));
        return fail(outcome.Fault, kStepCalcErrorTitle);
      }
    }
    StoreStepElems(ds, first, std::span(buffers).first(Size(end - first)));
  }
  // The figure range is stored only for a complete run, so a failed run
  // leaves no search start values in the saved display settings.
  range.RoundToTens();
  ds.FigStepXMin = range.XMin;
  ds.FigStepXMax = range.XMax;
  return true;
}

}  // namespace girvane
