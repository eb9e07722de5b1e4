/*
 * Registers, under each window id, a function that makes that window for the main window. Every
 * factory captures the main window by reference and ignores or forwards the shell context it is
 * given. Table windows take only the main window, while the figure windows also receive the
 * context. The web-order dialog and the section-structure window are registered by their own
 * functions rather than here inline.
 */
#include "views/view_windows.h"

#include "shell/main_window.h"
#include "views/disp_figure_window.h"
#include "views/force_figure_window.h"
#include "views/launch_table_windows.h"
#include "views/model_figure_window.h"
#include "views/react_figure_window.h"
#include "views/react_table_window.h"
#include "views/sect_struct_window.h"
#include "views/sect_table_window.h"
#include "views/step_figure_window.h"
#include "views/web_detail_window.h"
#include "views/web_look_window.h"
#include "views/web_order_dialog.h"

namespace girvane::gui {

void RegisterViewWindows(MainWindow& window) {
  // Table windows need only the main window, so the context passed to the factory goes unused.
  window.registerWindow("frmOutTabReact",
                        [&window](ShellContext&) { return new ReactTableWindow(window); });
  window.registerWindow("frmOutTabDisp",
                        [&window](ShellContext&) { return new DispTableWindow(window); });
  window.registerWindow("frmOutTabMaxForce",
                        [&window](ShellContext&) { return new MaxForceTableWindow(window); });
  window.registerWindow("frmOutTabTurn",
                        [&window](ShellContext&) { return new TurnTableWindow(window); });
  // One class serves two ids, told apart by the table it is given.
  window.registerWindow("frmOutTabSectResist", [&window](ShellContext&) {
    return new SectTableWindow(window, SectTableWindow::Table::Resist);
  });
  window.registerWindow("frmOutTabSectStress", [&window](ShellContext&) {
    return new SectTableWindow(window, SectTableWindow::Table::Stress);
  });
  window.registerWindow("frmOutTabWebLook",
                        [&window](ShellContext&) { return new WebLookWindow(window); });
  // The same constant is the window's object name (set in its constructor), so the registered id
  // and the window's name stay equal.
  window.registerWindow(kWebDetailWindowId,
                        [&window](ShellContext&) { return new WebDetailWindow(window); });
  // These helpers register their windows on the same main window themselves.
  RegisterWebOrderDialog(window);
  // Figure windows are handed the context the main window passes at creation.
  window.registerWindow("frmOutFigModel", [&window](ShellContext& ctx) -> QWidget* {
    return new ModelFigureWindow(window, ctx);
  });
  window.registerWindow("frmOutFigStep", [&window](ShellContext& ctx) -> QWidget* {
    return new StepFigureWindow(window, ctx);
  });
  RegisterSectStructWindow(window);
  window.registerWindow("frmOutFigForce", [&window](ShellContext& ctx) -> QWidget* {
    return new ForceFigureWindow(window, ctx);
  });
  window.registerWindow("frmOutFigReact", [&window](ShellContext& ctx) -> QWidget* {
    return new ReactFigureWindow(window, ctx);
  });
  window.registerWindow("frmOutFigDisp", [&window](ShellContext& ctx) -> QWidget* {
    return new DispFigureWindow(window, ctx);
  });
}

}  // namespace girvane::gui
