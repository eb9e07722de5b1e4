#include "shell/main_window.h"

#include <QMdiArea>

namespace girvane::gui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setWindowTitle("Girvane");
  setCentralWidget(mdi_);
  resize(1024, 768);
}

}  // namespace girvane::gui
