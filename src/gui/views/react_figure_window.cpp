/*
 * The reaction transition figure window uses the default frame layout, names the frame's buttons,
 * and sets its right-click popup. Each load places the window and draws it again, and settings
 * open the reaction settings dialog.
 */
#include "views/react_figure_window.h"

#include <QPushButton>

#include "app/chart_windows.h"
#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "views/scale_settings_dialogs.h"

namespace girvane::gui {

ReactFigureWindow::ReactFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : FigureWindow(main, ctx, QStringLiteral("反力推移図"), FigureFrameLayout{}, parent) {
  setObjectName("frmOutFigReactContent");
  settingsButton()->setObjectName("Command1");
  printButton()->setObjectName("Command2");
  wholePageButton()->setObjectName("Command3");
  setPopup(FigurePopup::CopyKeepingSeparators);
}

void ReactFigureWindow::loadRoutine() {
  placeWindow();
  // There is no drawn check here, so every load places the window and redraws it.
  LoadReactFigure(context().ds, view()->canvas(), flag(), context().ui);
}

void ReactFigureWindow::showSettings() {
  ReactSettingsDialog dialog(context().ds, context().ui, PrinterOffersA2(), this);
  dialog.exec();
}

}  // namespace girvane::gui
