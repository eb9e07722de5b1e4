// A list cell the engineer empties in an input window (the Delete key, the
// Edit menu's cut and clear, a pasted empty field) is refused at the close
// naming the cell, the window open with the cell current and nothing stored:
// its store would otherwise keep the list's default, a choice the cell never
// showed (the sample's launching nose made a main girder by one key). The
// entry chosen again is stored, and shown again after Save and Open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/disk_project_files.h"
#include "app/input/blocks_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/sections_input.h"
#include "app/input/web_panels_input.h"
#include "app/item_openers.h"
#include "disk_shell.h"
#include "files/sub_file_name.h"
#include "gui/input/grid_keys.h"
#include "input/input_window.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

// How the engineer empties the cell.
enum class Emptying { DeleteKey, Cut, Clear, PastedEmptyField };

const char* NameOf(Emptying e) {
  switch (e) {
    case Emptying::DeleteKey: return "Delete";
    case Emptying::Cut: return "切り取り";
    case Emptying::Clear: return "クリアー";
    case Emptying::PastedEmptyField: return "an empty field pasted";
  }
  return "";
}

struct ListCase {
  const char* windowId;
  ItemRef item;
  const char* grid;  // its object name
  int col;
  int row;
  const char* shown;  // what the cell shows as opened
  int chosen;         // the entry chosen again (not the store's default)
  const char* exact;  // the whole message, where the case gives it
  std::function<Byte&(DataSet&)> stored;
};

constexpr int kWebRow0 = WebPanelHeadingRows + 1;

const std::vector<ListCase>& Cases() {
  static const std::vector<ListCase> cases = {
      {"frmInFrame",
       {StatusGroup::Input, 1},
       "SpreadInFrame",
       FrameColKind,
       FrameHeadingRows + 15,
       "手延機",
       0,
       "格点間番号=15の「種別」が選択されていません。一覧から選択して下さい。",
       [](DataSet& ds) -> Byte& { return ds.Members[14].Kind; }},
      {"frmInSect",
       {StatusGroup::Input, 4},
       "SpreadInSect",
       SectColKind,
       SectHeadingRows + 7,
       "手延機",
       1,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.Sections[6].Kind; }},
      {"frmInBlock",
       {StatusGroup::Input, 5},
       "SpreadInBlock",
       BlockColKind,
       BlockHeadingRows + 15,
       "手延機",
       0,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.Blocks[14].Kind; }},
      {"frmInFix",
       {StatusGroup::Input, 2},
       "SpreadInFix",
       FixColHeightRef,
       FixHeadingRows + 3,
       "ｽﾃｰｼﾞからの相対高さ",
       1,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.FixedSupports[2].HeightRef; }},
      {"frmInWebCond2",
       {StatusGroup::WebInput, 1},
       "SpreadInWebCond2A",
       7,
       kWebRow0,
       "内",
       1,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.WebPanels(0, 0).Upper.UpperEscape; }},
      {"frmInWebCond2",
       {StatusGroup::WebInput, 1},
       "SpreadInWebCond3A",
       9,
       kWebRow0 + 1,
       "内",
       1,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.WebPanels(0, 1).Lower.LowerEscape; }},
      {"frmInWebCond2",
       {StatusGroup::WebInput, 1},
       "SpreadInWebCond3B",
       WebColGrade,
       kWebRow0,
       "SM400",
       2,
       nullptr,
       [](DataSet& ds) -> Byte& { return ds.WebPanels(0, 0).Lower.Grade; }},
  };
  return cases;
}

// The web-checked sample with heights considered (the supports' references
// shown), a support referred to the stage, two flanges on the inner side and
// a web of SM400.
DataSet Project() {
  DataSet ds = girvane::testing::WebCheckedSample();
  ds.ConsiderHeight = 1;
  ds.FixedSupports[2].HeightRef = 1;
  ds.WebPanels(0, 0).Upper.UpperEscape = 1;
  ds.WebPanels(0, 1).Lower.LowerEscape = 1;
  ds.WebPanels(0, 0).Lower.Grade = 1;
  return ds;
}

class ListCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = folder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1200, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    path = folder.path().toStdString() + "/lists.gsv";
    files.writeProjectFiles(path, GetSubFileName(path), Project());
  }

  void TearDown() override {
    for (const ListCase& k : Cases())
      if (QMdiSubWindow* child = window->childWindow(k.windowId))
        if (!child->close()) delete child;
    QApplication::processEvents();
    window.reset();
  }

  bool OpenFile() {
    ui.files.push_back(path);
    window->menuAction("mnuFileOpen")->trigger();
    QApplication::processEvents();
    ui.events.clear();
    return app.DataFilePath == path;
  }

  SheetWidget* Open(const ListCase& k) {
    OpenItem(window->context(), k.item);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(k.windowId);
    if (child == nullptr) return nullptr;
    auto* grid = child->widget()->findChild<SheetWidget*>(k.grid);
    if (grid != nullptr) ShowTabsOf(grid);
    return grid;
  }

  // The close box, as the user clicks it: false when the window stays open.
  bool Close(const ListCase& k) {
    QMdiSubWindow* child = window->childWindow(k.windowId);
    child->widget()->setFocus();
    QApplication::processEvents();
    const bool closed = child->close();
    QApplication::processEvents();
    return closed;
  }

  void Empty(SheetWidget* grid, const ListCase& k, Emptying how) {
    grid->setFocus();
    grid->setActiveCell(k.col, k.row);
    grid->setSelectedBlock(Block(k.col, k.row));
    switch (how) {
      case Emptying::DeleteKey: gui::testing::DeleteCell(grid, k.col, k.row); break;
      case Emptying::Cut: window->menuAction("mnuEditCut")->trigger(); break;
      case Emptying::Clear: window->menuAction("mnuEditClear")->trigger(); break;
      case Emptying::PastedEmptyField:
        gui::testing::PasteAtCell(*window, grid, k.col, k.row, "\n");
        break;
    }
    QApplication::processEvents();
  }

  // The entry chosen from the cell's drop-down, as a click on it does.
  static void Choose(SheetWidget* grid, const ListCase& k) {
    grid->setFocus();
    grid->setActiveCell(k.col, k.row);
    grid->edit(grid->currentIndex());
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr) << "no drop-down opened";
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setCurrentIndex(k.chosen);
    emit combo->activated(k.chosen);
    QApplication::processEvents();
  }

  QTemporaryDir folder;
  girvane::testing::NoSettings settings;
  DiskProjectFiles files{settings};
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
  std::string path;
};

TEST_F(ListCellsTest, AnEmptiedListCellIsRefusedByNameWithTheCellCurrent) {
  for (const ListCase& k : Cases()) {
    for (Emptying how :
         {Emptying::DeleteKey, Emptying::Cut, Emptying::Clear, Emptying::PastedEmptyField}) {
      SCOPED_TRACE(std::string(k.windowId) + " " + k.grid + " (" + std::to_string(k.col) + ", " +
                   std::to_string(k.row) + "), " + NameOf(how));
      ASSERT_TRUE(OpenFile()) << ui.lastStatus();
      SheetWidget* grid = Open(k);
      ASSERT_NE(grid, nullptr);
      const Sheet& sheet = grid->sheet();
      ASSERT_EQ(sheet.text(k.col, k.row), k.shown);
      Empty(grid, k, how);
      ASSERT_EQ(sheet.text(k.col, k.row), "");

      const DataSet before = *ds;
      ui.events.clear();
      EXPECT_FALSE(Close(k)) << "the close was accepted";
      ASSERT_NE(window->childWindow(k.windowId), nullptr);
      EXPECT_FALSE(window->childWindow(k.windowId)->isHidden());
      ASSERT_EQ(ui.boxes().size(), 1u);
      const std::string expected =
          CellEntryName(sheet, {k.col, k.row}) + "が選択されていません。一覧から選択して下さい。";
      EXPECT_EQ(ui.boxes()[0].text, expected);
      if (k.exact != nullptr) {
        EXPECT_EQ(ui.boxes()[0].text, k.exact);
      }
      EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
      EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
      EXPECT_TRUE(*ds == before) << "the refused close stored some of the window";
      EXPECT_EQ(QApplication::focusWidget(), grid);
      EXPECT_EQ(grid->activeCell(), (CellPos{k.col, k.row}));
      EXPECT_TRUE(grid->isVisible()) << "its tab is not in front";
      EXPECT_EQ(sheet.text(k.col, k.row), "");

      // Chosen again, the close stores the choice.
      Choose(grid, k);
      ASSERT_TRUE(Close(k)) << (ui.boxes().empty() ? "" : ui.boxes().back().text);
      EXPECT_EQ(k.stored(*ds), k.chosen);
    }
  }
}

TEST_F(ListCellsTest, TheEntryChosenAgainIsShownAfterSaveAndOpen) {
  for (const ListCase& k : Cases()) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.grid);
    ASSERT_TRUE(OpenFile()) << ui.lastStatus();
    SheetWidget* grid = Open(k);
    ASSERT_NE(grid, nullptr);
    Empty(grid, k, Emptying::DeleteKey);
    Choose(grid, k);
    const std::string entry = grid->sheet().text(k.col, k.row);
    ASSERT_FALSE(entry.empty());
    ASSERT_TRUE(Close(k));
    window->menuAction("mnuFileSave")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(OpenFile()) << ui.lastStatus();
    EXPECT_EQ(k.stored(*ds), k.chosen);
    grid = Open(k);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->sheet().text(k.col, k.row), entry);
    ASSERT_TRUE(Close(k));
    // Back as the case opens it.
    DataSet project = Project();
    files.writeProjectFiles(path, GetSubFileName(path), project);
  }
}

// A pasted text that is no entry of the list leaves the cell as it was: the
// close stores what it shows.
TEST_F(ListCellsTest, APastedTextThatIsNoEntryLeavesTheChoice) {
  for (const ListCase& k : Cases()) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.grid);
    ASSERT_TRUE(OpenFile()) << ui.lastStatus();
    SheetWidget* grid = Open(k);
    ASSERT_NE(grid, nullptr);
    const Byte held = k.stored(*ds);
    gui::testing::PasteAtCell(*window, grid, k.col, k.row, "主桁X\n");
    EXPECT_EQ(grid->sheet().text(k.col, k.row), k.shown);
    ASSERT_TRUE(Close(k)) << (ui.boxes().empty() ? "" : ui.boxes().back().text);
    EXPECT_EQ(k.stored(*ds), held);
  }
}

}  // namespace
}  // namespace girvane::gui
