#pragma once
// Which launching steps each page of the step figure shows: the same pages
// for the figure window and for the printed report.
#include <vector>

#include "model/dataset.h"

namespace girvane {

// Steps per page as the paging counts them: 0 (all steps on one page) for
// 0 and for a negative value a file may hold.
Long StepFigPerPage(const DataSet& ds);

struct StepPageRange {
  Long first = 0;
  Long last = 0;
  bool operator==(const StepPageRange&) const = default;
};

// The steps of page `page`: all of them when every step is on one page,
// else n × (page − 1) + 1 to n × page, the last lowered to the step count.
StepPageRange StepFigPageRange(const DataSet& ds, Long page);

// The ranges the batch print puts on its sheets, in order: pages 1, 2, ...
// until one reaches the last step. Empty when every step is on one page
// (the sheet then takes the drawing as shown).
std::vector<StepPageRange> StepFigBatchRanges(const DataSet& ds);

}  // namespace girvane
