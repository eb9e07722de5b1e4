#pragma once
// The launching steps of a step table: every row cut into steps no longer
// than StepPitch, each step with the state of the blocks, fixed supports,
// carriages and counterweights; and the labels and positions of those items.
#include <optional>
#include <string>

#include "model/dataset.h"

namespace girvane {

// Most steps one run makes: every step carries a beam model, so a pitch that
// is tiny against the feeds must end as a clear failure, not exhaust memory.
inline constexpr Long kMaxStepCount = 32767;

// Number of steps the step table gives: STEP-1 for row 0, then per further
// row its full pitches and one last step. nullopt when the count would
// exceed kMaxStepCount. StepPitch must be greater than 0.
std::optional<Long> CountSteps(const DataSet& ds);

// A message to show when the step table cannot be applied.
struct StepTableError {
  std::string Text;
  std::string Title;
};

// Fills StepData (names, feeds, advances, remarks) and the four state arrays
// for StepCount steps, which the caller has counted and allocated. Returns
// the error to show when a list names an item that does not exist, or when
// the cutting does not give StepCount steps.
std::optional<StepTableError> CutStepRows(DataSet& ds);

// BlockMarks: the blocks laid end to end from 0 with their labels and the
// factors of their ends.
void MakeBlockMarks(DataSet& ds);

// FixSupportNames, MoveSupportNames and WeightNames: label of each item (its
// name, else "P", "M" or "W" and its number) and its position (ground
// position of a fixed support, girder coordinate of a carriage's or a
// counterweight's node).
void MakeSupportLabels(DataSet& ds);

}  // namespace girvane
