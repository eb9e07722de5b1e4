/*
 * Fixture that starts a main window on the sample project, calculated with its own scripted UI and
 * opened through the File Open menu. A subclass can override prepare to change the project before
 * it is stored in the fake files. The UI events are cleared after opening, so each test sees only
 * its own. The helpers trigger menus, click tree nodes and switch the active MDI child.
 */
#pragma once
// A main window with the calculated sample project opened, for the tests of
// the result-table windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "app/navigation_tree.h"
#include "core/app/fake_project_files.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui::testing {

class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    DataSet sample = girvane::testing::MakeSampleProject();
    ASSERT_TRUE(girvane::testing::CalculateSampleProject(sample, calcUi));
    prepare(sample);
    files.dataFiles["/p/sample.gsv"] = sample;
    // The window is built on *ds, the project the window holds by reference. The unique_ptr keeps
    // that address stable.
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->show();
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
  }

  // A test may change the project before it is opened.
  virtual void prepare(DataSet&) {}

  void TriggerMenu(const char* name) {
    QAction* action = window->menuAction(name);
    ASSERT_NE(action, nullptr) << name;
    // An action that exists but is disabled fails the test here, instead of triggering silently.
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }

  void ClickTreeItem(ItemRef item) {
    // Finds the tree definition whose item matches and clicks its index. If none matches, FAIL
    // records the failure and returns from this void helper.
    for (const TreeNodeDef& node : TreeNodes())
      if (node.item == item) {
        window->tree()->onNodeClicked(node.index);
        return;
      }
    FAIL() << "no tree node";
  }

  QMdiSubWindow* Child(const char* id) const { return window->childWindow(id); }

  // Another child window, to take the activation from a table.
  QMdiSubWindow* OpenOtherChild() {
    auto* other = new QWidget;
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(other);
    // Deleted when closed, so a test only needs to close the sub-window it asked for.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    window->mdiArea()->setActiveSubWindow(sub);
    return sub;
  }

  void Activate(QMdiSubWindow* sub) { window->mdiArea()->setActiveSubWindow(sub); }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  girvane::testing::ScriptedUi calcUi;
  girvane::testing::FakeProjectFiles files;
  // Declared last so it is destroyed first, before the app state, UI and files it was built with.
  std::unique_ptr<MainWindow> window;
};

}  // namespace girvane::gui::testing
