/*
 * Keeps the step figure's page range in AppState. SetStepFigRange derives StepFigFirst and
 * StepFigLast from StepFigPage, StepFigCommandView turns them into button states, and
 * LoadStepFigure draws that range once until flag.drawn is cleared.
 */
#include "app/step_figure_paging.h"

#include "figures/step_figure.h"
#include "files/result_availability.h"

namespace girvane {

void SetStepFigRange(AppState& app, const DataSet& ds) {
  const StepPageRange range = StepFigPageRange(ds, app.StepFigPage);
  app.StepFigFirst = range.first;
  app.StepFigLast = range.last;
}

StepPageButtons StepFigCommandView(const AppState& app, const DataSet& ds) {
  // A zero bound means no range is set yet, as after ResetViewStates, so both buttons are off;
  // e.g. first 1 and last equal to StepCount also gives both off.
  if (app.StepFigFirst == 0 || app.StepFigLast == 0) return {};
  return {app.StepFigFirst != 1, app.StepFigLast != ds.StepCount};
}

bool LoadStepFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui) {
  if (flag.drawn == 1 || !RunAvailable(ds, ResultRun::Steps)) return false;
  // Page 0 means no page is chosen; LoadProject sets page 1 once steps were calculated.
  if (app.StepFigPage == 0) return false;
  SetStepFigRange(app, ds);
  DrawUnlessKept(ui, flag, ds, StepFigureChoices(app), canvas,
                 [&] { return DrawStepFigure(canvas, ds, app.StepFigFirst, app.StepFigLast); });
  flag.drawn = 1;
  return true;
}

void TurnStepFigPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, int by,
                     Ui& ui) {
  app.StepFigPage += by;
  SetStepFigRange(app, ds);
  // Without clearing drawn, LoadStepFigure would return at once and the old page would stay shown.
  flag.drawn = 0;
  LoadStepFigure(ds, app, canvas, flag, ui);
}

void ReturnToFirstStepPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag,
                           Ui& ui) {
  app.StepFigPage = 1;
  SetStepFigRange(app, ds);
  flag.drawn = 0;
  LoadStepFigure(ds, app, canvas, flag, ui);
}

}  // namespace girvane
