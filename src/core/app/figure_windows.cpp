/*
 * Builds each figure's choice key from the app state and decides whether a canvas may keep its
 * drawing. KeepDrawing records a copy of the data set, the choices, the control size, the canvas
 * item count and the result. KeepsDrawing compares all of them, and LoadModelFigure draws again
 * only when one has changed.
 */
#include "app/figure_windows.h"

#include "app/command_states.h"
#include "figures/model_figure.h"

namespace girvane {

FigureChoices ModelFigureChoices(const AppState& app) {
  // The other fields stay 0, so only the model figure's own choice can make its kept drawing
  // differ.
  return {.nodeTwoRows = app.FigModelNodeTwoRows};
}

FigureChoices StepFigureChoices(const AppState& app) {
  return {.stepPage = app.StepFigPage, .stepFirst = app.StepFigFirst, .stepLast = app.StepFigLast};
}

FigureChoices ForceFigureChoices(const AppState& app) {
  return {.forceKind = app.ForceFigKind,
          .forceOneStep = app.ForceFigOneStep,
          .forceStep = app.ForceFigStep};
}

bool KeepsDrawing(const FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                  const Canvas& canvas) {
  const KeptDrawing* kept = flag.kept.get();
  // The data set comparison comes last, so short-circuiting runs it only when every other check
  // has passed.
  return kept != nullptr && canvas.finished() && kept->items == canvas.items().size() &&
         kept->controlWidth == canvas.controlWidth() &&
         kept->controlHeight == canvas.controlHeight() && kept->choices == choices &&
         kept->data == ds;
}

void KeepDrawing(FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                 const Canvas& canvas, bool result) {
  flag.kept = std::make_shared<const KeptDrawing>(KeptDrawing{
      ds, choices, canvas.controlWidth(), canvas.controlHeight(), canvas.items().size(), result});
}

void LoadModelFigure(ShellContext& ctx, Canvas& canvas, FigureDrawnFlag& flag) {
  if (flag.drawn == 1) return;
  const FigureChoices choices = ModelFigureChoices(ctx.app);
  const bool kept = KeepsDrawing(flag, ctx.ds, choices, canvas);
  // The old record is dropped before drawing, so a drawing that throws leaves no record claiming
  // the canvas as kept.
  if (!kept) flag.forgetDrawing();
  bool consistent = false;
  if (kept) {
    consistent = flag.kept->result;
  } else {
    BusyPointer busy(ctx.ui);
    consistent = DrawModelFigure(canvas, ctx.ds, ctx.app.FigModelNodeTwoRows);
  }
  ctx.ds.OutputStatus[0] = consistent ? 1 : 2;
  SetMenuOut(ctx.ds, ctx.shell.commands);
  ctx.host.refreshTreeAndMenus();
  // Kept as the data set stands now, its status set: the figure does not
  // read its own status, so the drawing is that of the data set as it is.
  if (!kept) KeepDrawing(flag, ctx.ds, choices, canvas, consistent);
  flag.drawn = 1;
}

}  // namespace girvane
