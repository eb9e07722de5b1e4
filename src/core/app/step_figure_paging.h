#pragma once
// The paging of the step figure window without its widgets: which steps a
// page shows, which page buttons apply, the window's load routine and the
// pages of the batch print.
#include <vector>

#include "app/figure_windows.h"
#include "draw/canvas.h"
#include "model/app_state.h"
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
// range of the current page and marks it drawn, unless no steps were
// generated, the page is drawn already or no page is chosen (StepFigPage 0).
// True when it drew.
bool LoadStepFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag);

// "戻る" (-1) and "次へ" (+1): the page moves and is drawn again.
void TurnStepFigPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag, int by);

// The ranges the batch print puts on its sheets, in order: pages 1, 2, ...
// until one reaches the last step. Empty when every step is on one page
// (the sheet then takes the drawing as shown).
std::vector<StepPageRange> StepFigBatchRanges(const DataSet& ds);

// After the batch print the window shows page 1 again, drawn.
void ReturnToFirstStepPage(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag);

}  // namespace girvane
