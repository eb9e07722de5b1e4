/*
 * Fills FigureWindow's two hooks for the tip-height figure. loadRoutine places the window, then
 * draws into the view's canvas with the window's drawn flag. showSettings runs the displacement
 * settings dialog modally.
 */
#include "views/disp_figure_window.h"

#include <QPushButton>

#include "app/chart_windows.h"
#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "views/scale_settings_dialogs.h"

namespace girvane::gui {

DispFigureWindow::DispFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : FigureWindow(main, ctx, QStringLiteral("先端変位図"), FigureFrameLayout{}, parent) {
  setObjectName("frmOutFigDispContent");
  // The base constructor named these buttons first; these names replace them.
  settingsButton()->setObjectName("Command1");
  printButton()->setObjectName("Command2");
  wholePageButton()->setObjectName("Command3");
}

void DispFigureWindow::loadRoutine() {
  placeWindow();
  LoadDispFigure(context().ds, view()->canvas(), flag(), context().ui);
}

void DispFigureWindow::showSettings() {
  // Whether A2 is offered depends on the current printer.
  DispSettingsDialog dialog(context().ds, context().ui, PrinterOffersA2(), this);
  dialog.exec();
}

}  // namespace girvane::gui
