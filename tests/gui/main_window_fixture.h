#pragma once
// A main window over an empty data set, a scripted user and project files
// held in memory, for the tests of the windows it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/app/fake_project_files.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "platform/count_box.h"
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

  // The project opened by the File menu's Open as "/p/a.gsv"; what the
  // opening said to the user is forgotten.
  void OpenProject(DataSet project) {
    files.dataFiles["/p/a.gsv"] = std::move(project);
    ui.files.push_back("/p/a.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
  }

  // The child window `id` that the menu command opened, as its class;
  // nullptr when none opened.
  template <typename W>
  W* OpenChild(const char* menu, const char* id) {
    window->menuAction(menu)->trigger();
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<W*>(child->widget());
  }

  // The close box of the child window `id`: false when the window refused.
  bool CloseChild(const char* id) { return window->childWindow(id)->close(); }

  // A box's text emptied and `text` typed in, key by key, as a user does.
  static void TypeInto(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(text));
  }

  // A count typed over the old one, digit by digit.
  static void TypeCount(CountBox* box, const char* count) {
    box->selectAll();
    QTest::keyClicks(box, count);
  }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  girvane::testing::FakeProjectFiles files;
  std::unique_ptr<MainWindow> window;
};

}  // namespace girvane::gui::testing
