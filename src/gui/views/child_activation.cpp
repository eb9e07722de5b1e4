/*
 * Reports the activation of one child window to its content through two callbacks, fed by two
 * signals: the MDI area's subWindowActivated and the application's focusChanged. The watcher's
 * QObject parent is the content, so it is deleted with it and its connections go with it. The
 * sub-window is looked up afresh on each signal from the content's parent. Neither path checks the
 * previous state, so one activation can run activated_ from both signals.
 */
#include "views/child_activation.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {

namespace {

bool Inside(const QWidget* widget, const QWidget* container) {
  // The walk starts at the widget itself, so the container counts as inside itself.
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (w == container) return true;
  return false;
}

}  // namespace

ChildActivation::ChildActivation(QWidget& content, MainWindow& main,
                                 std::function<void()> activated, std::function<void()> deactivated)
    : QObject(&content),
      content_(content),
      main_(main),
      activated_(std::move(activated)),
      deactivated_(std::move(deactivated)) {
  connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    if (window == nullptr) return;  // the program lost the focus: nothing changes
    // While the content sits in no sub-window, subWindow() is null and every activation calls
    // deactivated_.
    if (window == subWindow())
      activated_();
    else
      deactivated_();
  });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { focusMoved(now); });
}

QMdiSubWindow* ChildActivation::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(content_.parentWidget());
}

void ChildActivation::focusMoved(QWidget* now) {
  if (now == nullptr) return;
  // The tree is tested first. Focus that lands in neither the tree nor this sub-window calls
  // neither callback.
  if (Inside(now, main_.tree())) {
    deactivated_();
  } else if (QMdiSubWindow* own = subWindow(); own != nullptr && Inside(now, own)) {
    activated_();
  }
}

}  // namespace girvane::gui
