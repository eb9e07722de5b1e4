#include <QApplication>

#include "shell/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Girvane");
  QApplication::setApplicationName("Girvane");
  girvane::gui::MainWindow window;
  window.show();
  return QApplication::exec();
}
