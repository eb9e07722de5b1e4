#pragma once
// What an input window's store may write in a project, kept before it runs
// and put back when it refuses, so that a refused close stores nothing of
// itself, whichever check refused and however much was written before it.
// The statuses, the girder and check input and the settings are kept; of
// the results, by far the largest part of a calculated project, only the
// flag a store sets (WebGuideOn), so keeping costs no more than the input.
#include "model/dataset.h"

namespace girvane {

struct StoredInput {
  StatusTable status;
  GirderInput girder;
  CheckInput check;
  DisplaySettings display;
  ReportSettings report;
  Byte webGuideOn = 0;
};

StoredInput KeepStoredInput(const DataSet& ds);

// The project as it was when `kept` was taken, in every part a store writes.
void PutBackStoredInput(DataSet& ds, StoredInput&& kept);

}  // namespace girvane
