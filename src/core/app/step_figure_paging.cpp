#include "app/step_figure_paging.h"

#include <algorithm>

#include "figures/step_figure.h"
#include "files/result_availability.h"

namespace girvane {

Long StepFigPerPage(const DataSet& ds) {
  return std::max<Long>(ds.FigStepPerPage, 0);
}

StepPageRange StepFigPageRange(const DataSet& ds, Long page) {
  const Long n = StepFigPerPage(ds);
  if (n == 0) return {1, ds.StepCount};
  return {n * (page - 1) + 1, std::min(n * page, ds.StepCount)};
}

void SetStepFigRange(AppState& app, const DataSet& ds) {
  const StepPageRange range = StepFigPageRange(ds, app.StepFigPage);
  app.StepFigFirst = range.first;
  app.StepFigLast = range.last;
}

StepPageButtons StepFigCommandView(const AppState& app, const DataSet& ds) {
  if (app.StepFigFirst == 0 || app.StepFigLast == 0) return {};
  return {app.StepFigFirst != 1, app.StepFigLast != ds.StepCount};
}

bool LoadStepFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag) {
  if (flag.drawn == 1 || !RunAvailable(ds, ResultRun::Steps)) return false;
  if (app.StepFigPage == 0) return false;
  SetStepFigRange(app, ds);
  DrawStepFigure(canvas, ds, app.StepFigFirst, app.StepFigLast);
  flag.drawn = 1;
  return true;
}

void TurnStepFigPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, int by) {
  app.StepFigPage += by;
  SetStepFigRange(app, ds);
  flag.drawn = 0;
  LoadStepFigure(ds, app, canvas, flag);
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

void ReturnToFirstStepPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag) {
  app.StepFigPage = 1;
  SetStepFigRange(app, ds);
  flag.drawn = 0;
  LoadStepFigure(ds, app, canvas, flag);
}

}  // namespace girvane
