#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/disk_project_files.h"
#include "app/start_up.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "platform/page_buffers.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_translation.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"

int main(int argc, char** argv) {
  girvane::gui::KeepPageBuffers();
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Girvane");
  QApplication::setApplicationName("Girvane");
  girvane::gui::InstallQtJapanese(app);

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const bool argumentGiven = !args.empty() && !args.front().empty();

  auto ds = std::make_unique<girvane::DataSet>();
  girvane::AppState state;
  state.AppPath = QApplication::applicationDirPath().toStdString();
  state.StartFileArg = girvane::ParseStartFileArg(args);

  girvane::gui::QtSettingsStore settings;
  girvane::DiskProjectFiles files(settings);
  girvane::gui::MainWindow window(*ds, state, files);

  // With an argument the start picture goes before the main window appears;
  // without one it stays while the main window is prepared.
  girvane::gui::SplashWindow* splash = nullptr;
  splash = new girvane::gui::SplashWindow([&] {
    // The splash may close while no other window is up yet.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argumentGiven) {
      splash->close();
      window.start();
      window.show();
    } else {
      window.start();
      window.show();
      splash->close();
    }
    splash->deleteLater();
    QApplication::setQuitOnLastWindowClosed(true);
  });
  splash->start();
  return QApplication::exec();
}
