#pragma once
// The paging of the step figure window without its widgets: the page shown,
// which page buttons apply and the window's load routine. Which steps a page
// holds is the figure's own (figures/step_figure_pages.h).
#include "app/figure_windows.h"
#include "draw/canvas.h"
#include "figures/step_figure_pages.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// StepFigFirst and StepFigLast := the range of StepFigPage.
void SetStepFigRange(AppState& app, const DataSet& ds);

// Which of "戻る" and "次へ" apply to the range shown: neither while either
// end is 0; "戻る" unless the first step is 1, "次へ" unless the last is the
// last step.
struct StepPageButtons {
  bool back = false;
  bool next = false;
  bool operator==(const StepPageButtons&) const = default;
};
StepPageButtons StepFigCommandView(const AppState& app, const DataSet& ds);

// The step window's load routine once the window has been placed: draws the
// range of the current page under the busy pointer and marks it drawn,
// unless no steps were generated, the page is drawn already or no page is
// chosen (StepFigPage 0). True when it drew.
bool LoadStepFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui);

// "戻る" (-1) and "次へ" (+1): the page moves and is drawn again.
void TurnStepFigPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, int by,
                     Ui& ui);

// After the batch print the window shows page 1 again, drawn.
void ReturnToFirstStepPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag,
                           Ui& ui);

}  // namespace girvane
