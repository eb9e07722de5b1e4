#pragma once
#include <QMainWindow>

class QMdiArea;

namespace girvane::gui {

// The main window: a multiple-document area that holds the child windows.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

 private:
  QMdiArea* mdi_;
};

}  // namespace girvane::gui
