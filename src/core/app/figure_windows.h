#pragma once
// The logic of the figure windows that does not need a widget: when a
// window draws again, and the load routine of the model figure.
#include "app/shell_context.h"
#include "draw/canvas.h"

namespace girvane {

// Every figure window keeps a drawn flag: 1 while its drawing shows the
// current figure. Another window becoming active, a closed settings dialog
// and closing the window clear it; the window draws again at its next load.
struct FigureDrawnFlag {
  Byte drawn = 0;
  // Another window of the program became active.
  void otherWindowActivated() { drawn = 0; }
  // This window became active: true when it must run its load routine.
  bool activated() const { return drawn == 0; }
};

// The model figure window's load routine once the window has been placed:
// draws the figure, records whether the girder input agrees (the model
// figure's status 1, else 2), refreshes the tree and the Results menu, and
// marks the figure drawn. Nothing while it is drawn already.
void LoadModelFigure(ShellContext& ctx, Canvas& canvas, FigureDrawnFlag& flag);

}  // namespace girvane
