/*
 * The model figure window uses the default frame layout. It draws only while the flag says nothing
 * has been drawn yet, and opens the model settings dialog for settings.
 */
#include "views/model_figure_window.h"

#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "views/model_settings_dialog.h"

namespace girvane::gui {

ModelFigureWindow::ModelFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : FigureWindow(main, ctx, QStringLiteral("モデル図"), FigureFrameLayout{}, parent) {
  setObjectName("frmOutFigModelContent");
}

void ModelFigureWindow::loadRoutine() {
  // Once flag().drawn is 1, the window is neither placed nor drawn again.
  if (flag().drawn == 1) return;
  placeWindow();
  LoadModelFigure(context(), view()->canvas(), flag());
}

void ModelFigureWindow::showSettings() {
  ModelSettingsDialog dialog(context().ds, context().app, context().ui, PrinterOffersA2(), this);
  dialog.exec();
}

}  // namespace girvane::gui
