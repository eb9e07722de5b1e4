#pragma once
// The launching steps with their beam models, built in one run from the step
// table and the girder and launching set-up.
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// Counts the steps, allocates every step array, cuts the step table into
// steps with their states, lays out BlockMarks, divides the girder, labels
// the supports and counterweights, builds the beam model, support heights and
// tip gaps of every step, and sets FigStepXMin and FigStepXMax. False after a
// failure; the failure's cause has been shown when it has one to name (a
// wrong list number with the title "エラー", an input that cannot be used
// with the title "計算エラー").
bool MakeStepModel(DataSet& ds, Ui& ui);

}  // namespace girvane
