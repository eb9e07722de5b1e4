#include "shell/edit_popup.h"

#include <QApplication>

#include "shell/main_window.h"

namespace girvane::gui {

namespace {

MainWindow* MainWindowOf(QWidget& origin) {
  for (QWidget* w = &origin; w != nullptr; w = w->parentWidget())
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  // A window of its own (a figure or a preview) belongs to the one main window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  return nullptr;
}

}  // namespace

QAction* PopUpEditMenu(QWidget& origin, const QPoint& globalPos, const EditMenuEntries& entries) {
  MainWindow* main = MainWindowOf(origin);
  return main != nullptr ? main->popUpEditMenu(globalPos, entries) : nullptr;
}

}  // namespace girvane::gui
