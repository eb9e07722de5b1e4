// The Edit menu, its toolbar keys and its pop-up over a grid in a child
// window of the main window.
#include "shell/edit_popup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "core/app/fake_project_files.h"
#include "platform/sheet_widget.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Opens a project through the scripted file dialog, then shows a child window whose only widget is
// a grid over `sheet`, with focus, so the Edit menu, the toolbar and the pop-up all act on that
// grid. `window` is declared after `ds`, `app`, `files` and `ui`, which it is given, so it is
// destroyed before them.
class EditPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    // The fake file store must hold the data set before Open is triggered, and `ui.files` queues
    // the path the scripted open dialog answers with.
    files.dataFiles["/p/a.gsv"] = DataSet();
    ui.files.push_back("/p/a.gsv");
    window->menuAction("mnuFileOpen")->trigger();

    // Every cell is formatted as a number, but only (1,1) = 1.5 and (2,1) = 2.5 hold one; the
    // copied texts in the tests read these two values.
    sheet = Sheet(3, 4);
    sheet.setFormat(Block(1, 1, 3, 4), NumberCell(1));
    sheet.setNumber(1, 1, 1.5);
    sheet.setNumber(2, 1, 2.5);
    // The factory runs when `showWindow` builds the child, and that is where `grid` gets set;
    // `grid` stays null until then.
    window->registerWindow("frmInFrame", [this](ShellContext& ctx) {
      auto* page = new QWidget;
      grid = new SheetWidget(sheet, ctx.ui, page);
      (new QVBoxLayout(page))->addWidget(grid);
      return page;
    });
    window->show();
    window->showWindow("frmInFrame");
    // The main window is made active and the grid is given focus before the events are processed,
    // so `focusedEditControl` resolves to the grid.
    QApplication::setActiveWindow(window.get());
    grid->setFocus();
    QApplication::processEvents();
  }

  // The names of the entries a pop-up shows, and the one to choose.
  QStringList PopUp(const EditMenuEntries& entries, const char* choose = nullptr) {
    // The chooser stands in for the menu's own run. It records the object names of the visible
    // entries in order, separators included, and returns the entry named `choose`, or null when
    // none is named or none matches, so that nothing runs.
    QStringList shown;
    window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
      QAction* chosen = nullptr;
      for (QAction* action : menu.actions())
        if (action->isVisible()) {
          shown << action->objectName();
          if (choose != nullptr && action->objectName() == choose) chosen = action;
        }
      return chosen;
    });
    PopUpEditMenu(*grid, grid->mapToGlobal(QPoint(5, 5)), entries);
    return shown;
  }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  FakeProjectFiles files;
  ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
  Sheet sheet;
  SheetWidget* grid = nullptr;
};

TEST_F(EditPopupTest, TheMenuAndTheToolbarWorkOnTheFocusedGrid) {
  ASSERT_EQ(window->focusedEditControl(), grid);
  grid->setSelectedBlock(Block(1, 1, 2, 1));
  window->menuAction("mnuEditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "1.5\t2.5\n");
  grid->setSelectedBlock(Block(2, 3));
  window->toolAction("PASTE")->trigger();
  EXPECT_EQ(sheet.copy(Block(1, 3, 3, 3)), "\t1.5\t2.5\n");
  grid->setSelectedBlock(Block(1, 1));
  window->toolAction("CUT")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "1.5\n");
  EXPECT_FALSE(sheet.holdsNumber(1, 1));
  grid->setSelectedBlock(Block(3, 3));
  window->menuAction("mnuEditClear")->trigger();
  EXPECT_FALSE(sheet.holdsNumber(3, 3));
  grid->setSelectedBlock(Block(1, 4));
  window->toolAction("COPY")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "\n");
}

TEST_F(EditPopupTest, ThePopUpShowsTheAskedEntriesAndRunsTheChosenOne) {
  EXPECT_EQ(PopUp(GridEditEntries), (QStringList{"mnuEditCut", "mnuEditCopy", "mnuEditSepa1",
                                                 "mnuEditPaste", "mnuEditSepa2", "mnuEditClear"}));
  EXPECT_EQ(PopUp(StepGridEditEntries),
            (QStringList{"mnuEditCut", "mnuEditCopy", "mnuEditSepa1", "mnuEditPaste",
                         "mnuEditSepa2", "mnuEditClear", "mnuEditSepa3", "mnuEditStepManu"}));
  EXPECT_EQ(PopUp(CopyOnlyEditEntries), QStringList{"mnuEditCopy"});

  // Clear, chosen from the pop-up, empties both selected cells; the step-assist entry sets
  // `app.StepAssistFlag`.
  grid->setSelectedBlock(Block(1, 1, 2, 1));
  PopUp(GridEditEntries, "mnuEditClear");
  EXPECT_FALSE(sheet.holdsNumber(1, 1));
  EXPECT_FALSE(sheet.holdsNumber(2, 1));
  PopUp(StepGridEditEntries, "mnuEditStepManu");
  EXPECT_EQ(app.StepAssistFlag, 1);

  // The menu bar's Edit menu keeps its own entries.
  EXPECT_TRUE(window->menuAction("mnuEditPaste")->isVisible());
  // The pop-ups show only some of the entries, and these checks confirm that the menu bar's own
  // entries keep their visibility afterwards.
  EXPECT_TRUE(window->menuAction("mnuEditSepa1")->isVisible());
  EXPECT_FALSE(window->menuAction("mnuEditSepa3")->isVisible());
  EXPECT_FALSE(window->menuAction("mnuEditStepManu")->isVisible());
}

}  // namespace
}  // namespace girvane::gui
