#pragma once
// Tells the content of a child window when its window becomes the active
// child window and when it stops being it: another child window activated,
// or the navigation tree taking the focus. Dialogs, message boxes, pop-ups
// and other programs leave it as it is, and so does the program losing the
// focus.
#include <QObject>
#include <functional>

class QMdiSubWindow;
class QWidget;

namespace girvane::gui {

class MainWindow;

class ChildActivation : public QObject {
  Q_OBJECT
 public:
  // content: the widget the child window holds; the watch lives as long as it.
  ChildActivation(QWidget& content, MainWindow& main, std::function<void()> activated,
                  std::function<void()> deactivated);

 private:
  QMdiSubWindow* subWindow() const;
  void focusMoved(QWidget* now);

  QWidget& content_;
  MainWindow& main_;
  std::function<void()> activated_;
  std::function<void()> deactivated_;
};

}  // namespace girvane::gui
