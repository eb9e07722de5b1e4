/*
 * Maps a page number to its range of steps, 0 per page meaning all on one, and lists the batch
 * print's pages in order.
 */
#include "figures/step_figure_pages.h"

#include <algorithm>

namespace girvane {

Long StepFigPerPage(const DataSet& ds) {
  return std::max<Long>(ds.FigStepPerPage, 0);
}

StepPageRange StepFigPageRange(const DataSet& ds, Long page) {
  const Long n = StepFigPerPage(ds);
  if (n == 0) return {1, ds.StepCount};
  // Example: 5 per page and 12 steps, page 3 gives 11 .. 12.
  return {n * (page - 1) + 1, std::min(n * page, ds.StepCount)};
}

std::vector<StepPageRange> StepFigBatchRanges(const DataSet& ds) {
  std::vector<StepPageRange> ranges;
  if (StepFigPerPage(ds) == 0) return ranges;
  for (Long page = 1;; ++page) {
    ranges.push_back(StepFigPageRange(ds, page));
    if (ranges.back().last >= ds.StepCount) break;
  }
  return ranges;
}

}  // namespace girvane
