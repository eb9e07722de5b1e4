/*
 * Registers, under each window id the main window looks up, a function that makes that window.
 * InputWindowMaker builds the type from the shell context and then calls load on it. The two
 * dialog entries build their dialog under the parent they are handed. The three empty section ids
 * share one type that also takes its id, so a loop registers them by hand.
 */
#include "input/input_windows.h"

#include "input/basic_conditions_window.h"
#include "input/blocks_window.h"
#include "input/box_girder_window.h"
#include "input/fixed_supports_window.h"
#include "input/input_window.h"
#include "input/lrib_figure_dialog.h"
#include "input/members_window.h"
#include "input/node_loads_window.h"
#include "input/section_conditions_window.h"
#include "input/section_windows.h"
#include "input/sections_window.h"
#include "input/stage_window.h"
#include "input/step_control_window.h"
#include "input/stiffeners_window.h"
#include "input/web_conditions_window.h"
#include "input/web_panels_window.h"
#include "shell/main_window.h"

namespace girvane::gui {

void RegisterInputWindows(MainWindow& window) {
  // The id a window hands to InputWindow must have a row in the input window table. Otherwise the
  // InputWindow constructor throws std::logic_error when the window is made, not at registration.
  window.registerWindow("frmInCond", InputWindowMaker<BasicConditionsWindow>());
  window.registerWindow("frmInFrame", InputWindowMaker<MembersWindow>());
  window.registerWindow("frmInSect", InputWindowMaker<SectionsWindow>());
  window.registerWindow("frmInBlock", InputWindowMaker<BlocksWindow>());
  window.registerWindow("frmInFix", InputWindowMaker<FixedSupportsWindow>());
  window.registerWindow("frmInStage", InputWindowMaker<StageWindow>());
  window.registerWindow("frmInStiff", InputWindowMaker<StiffenersWindow>());
  window.registerWindow("frmInMove", InputWindowMaker<MovingSupportsWindow>());
  window.registerWindow("frmInWeight", InputWindowMaker<CounterweightsWindow>());
  window.registerWindow("frmInStep", InputWindowMaker<StepControlWindow>());
  window.registerWindow("frmInWebCond", InputWindowMaker<WebConditionsWindow>());
  window.registerWindow("frmInWebCond2", InputWindowMaker<WebPanelsWindow>());
  // Dialog makers call no load; the dialog is built under the parent the main window passes.
  window.registerDialog("frmCalcWebMsg", [](ShellContext& ctx, QWidget* parent) -> QDialog* {
    return new WebReinforceDialog(ctx, parent);
  });
  window.registerWindow("frmInSectCond", InputWindowMaker<SectionConditionsWindow>());
  window.registerWindow("frmInSectOG", InputWindowMaker<GeneralSectionWindow>());
  window.registerWindow("frmInSectIG", InputWindowMaker<PlateGirderWindow>());
  window.registerWindow("frmInSectBG", InputWindowMaker<BoxGirderWindow>());
  window.registerDialog("frmInSectBGLRib", [](ShellContext& ctx, QWidget* parent) -> QDialog* {
    return new LRibFigureDialog(ctx, parent);
  });
  window.registerWindow("frmInSectALLG", InputWindowMaker<SimplifiedSectionWindow>());
  for (const char* id : {"frmInSectDIG", "frmInSectDBG", "frmInSectOBG"}) {
    // Capturing id by value is enough, because it points at a string literal that outlives the
    // loop. The body repeats InputWindowMaker's construct-then-load with the id added.
    window.registerWindow(id, [id](ShellContext& ctx) -> QWidget* {
      auto* empty = new EmptySectionWindow(ctx, id);
      empty->load();
      return empty;
    });
  }
}

}  // namespace girvane::gui
