#include "app/figure_windows.h"

#include "app/command_states.h"
#include "figures/model_figure.h"

namespace girvane {

void LoadModelFigure(ShellContext& ctx, Canvas& canvas, FigureDrawnFlag& flag) {
  if (flag.drawn == 1) return;
  bool consistent = DrawModelFigure(canvas, ctx.ds, ctx.app.FigModelNodeTwoRows);
  ctx.ds.OutputStatus[0] = consistent ? 1 : 2;
  SetMenuOut(ctx.ds, ctx.shell.commands);
  ctx.host.refreshTreeAndMenus();
  flag.drawn = 1;
}

}  // namespace girvane
