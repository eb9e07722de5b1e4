#pragma once
// A main window over an empty data set, a scripted user and project files
// held in memory, for the tests of the windows it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "core/app/fake_project_files.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  // The window started, resized where a size is given, shown, and made the
  // active window where asked.
  void StartWindow(QSize size = {}, bool activate = false) {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    if (size.isValid()) window->resize(size);
    window->show();
    if (activate) QApplication::setActiveWindow(window.get());
  }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  girvane::testing::FakeProjectFiles files;
  std::unique_ptr<MainWindow> window;
};

}  // namespace girvane::gui::testing
