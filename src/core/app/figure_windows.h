#pragma once
// The logic of the figure windows that does not need a widget: when a
// window draws again, when the drawing it shows may be kept, and the load
// routine of the model figure.
#include <cstddef>
#include <memory>

#include "app/shell_context.h"
#include "draw/canvas.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "ui/busy_pointer.h"
#include "ui/ui.h"

namespace girvane {

// What the windows themselves hand to their figures: the node rows of the
// model figure, the force window's kind, one-step switch and step, and the
// step window's page and range. Each figure is keyed on its own alone.
struct FigureChoices {
  Byte nodeTwoRows = 0;
  Byte forceKind = 0;
  Byte forceOneStep = 0;
  Long forceStep = 0;
  Long stepPage = 0;
  Long stepFirst = 0;
  Long stepLast = 0;
  bool operator==(const FigureChoices&) const = default;
};
FigureChoices ModelFigureChoices(const AppState& app);
FigureChoices StepFigureChoices(const AppState& app);
FigureChoices ForceFigureChoices(const AppState& app);

// Everything a drawing was made from: the whole data set (display
// settings, paper and orientation, language and every input and result),
// the window's choices and the size of the control that shows it (some pen
// widths follow it); and what the figure routine returned.
struct KeptDrawing {
  DataSet data;
  FigureChoices choices;
  double controlWidth = 0;
  double controlHeight = 0;
  std::size_t items = 0;  // what the canvas held when the drawing ended
  bool result = false;
};

// Every figure window keeps a drawn flag: 1 while its drawing shows the
// current figure. Another window becoming active, a closed settings dialog
// and closing the window clear it; the window runs its load routine again
// at its next load. Beside it the window keeps what its drawing was made
// from: a load routine that finds all of it unchanged keeps the drawing
// rather than laying the figure out again, since the drawing is a pure
// function of those inputs.
struct FigureDrawnFlag {
  Byte drawn = 0;
  std::shared_ptr<const KeptDrawing> kept;
  // Another window of the program became active.
  void otherWindowActivated() { drawn = 0; }
  // This window became active: true when it must run its load routine.
  bool activated() const { return drawn == 0; }
  // The next load draws afresh whatever it finds.
  void forgetDrawing() { kept.reset(); }
};

// The figure drawn on canvas by draw (which returns the routine's result),
// unless canvas still shows a drawing made from the same data set, choices
// and control size: then that drawing stays and its result is returned.
// A large bridge lays out for seconds, so the drawing shows the busy pointer
// until it ends, also when it throws; a kept drawing shows none. After a
// drawing, what it was made from is kept in flag.
template <typename Draw>
bool DrawUnlessKept(Ui& ui, FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                    Canvas& canvas, Draw&& draw);

// The model figure window's load routine once the window has been placed:
// draws the figure under the busy pointer (or keeps the drawing shown where
// nothing it is drawn from has changed), records whether the girder input
// agrees (the model figure's status 1, else 2), refreshes the tree and the
// Results menu, and marks the figure drawn. Nothing while it is drawn
// already.
void LoadModelFigure(ShellContext& ctx, Canvas& canvas, FigureDrawnFlag& flag);

// Whether canvas shows the drawing kept in flag and nothing it was made
// from has changed.
bool KeepsDrawing(const FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                  const Canvas& canvas);
// What the drawing just made on canvas was made from, kept in flag.
void KeepDrawing(FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                 const Canvas& canvas, bool result);

template <typename Draw>
bool DrawUnlessKept(Ui& ui, FigureDrawnFlag& flag, const DataSet& ds, const FigureChoices& choices,
                    Canvas& canvas, Draw&& draw) {
  if (KeepsDrawing(flag, ds, choices, canvas)) return flag.kept->result;
  flag.forgetDrawing();
  bool result = false;
  {
    BusyPointer busy(ui);
    result = draw();
  }
  KeepDrawing(flag, ds, choices, canvas, result);
  return result;
}

}  // namespace girvane
