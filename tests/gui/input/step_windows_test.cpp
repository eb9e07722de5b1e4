// The step-control window, its manual step table and the step input assist
// on the main window: typed and clicked values, the modal table through
// "設定", the assist through the grid's pop-up, and the sample project in
// manual mode.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "app/input/step_assist_input.h"
#include "app/input/step_table_input.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/number_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// The navigation tree node of the step window: StepPicture reads its picture index, and
// TheTreeNodeOpensTheWindow clicks it.
constexpr int kStepNode = 20;
// Sheet rows are 1-based, so the first data row of the step table sits just below its heading
// rows. Row kFirstRow + i holds StepInData[i]. For example, a feed typed at kFirstRow + 1 is
// stored in StepInData[1].Feed.
constexpr int kFirstRow = StepTableHeadingRows + 1;

// A data set set up by InitNewFile. The first test depends on its defaults: manual mode, zero
// lengths shown as "0.0000", and no pier steps.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Three block groups, two carriages, two fixed supports.
DataSet LaunchProject() {
  // Each record list is sized one more than its count, so it holds the count's records plus one
  // spare. The assist tests depend on these sizes: three block groups give each block state row
  // three characters, and two carriages give each moving-support row two characters.
  DataSet ds = NewProject();
  ds.BlockCount = 3;
  ds.GroupCount = 3;
  ds.Blocks.resize(4);
  for (int i = 0; i < 3; ++i) ds.Blocks[i].Group = i + 1;
  ds.SupportCount = 2;
  ds.FixedSupports.resize(3);
  ds.FixedSupports[0].Name = "A1";
  ds.FixedSupports[1].Name = "P1";
  ds.CarriageCount = 2;
  ds.Carriages.resize(3);
  ds.Carriages[0].Name = "台車1";
  ds.Carriages[1].Name = "台車2";
  return ds;
}

// Every test gets a main window 1200 by 860 from SetUp, with no project open until the test calls
// OpenProject.
class StepWindowsTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 860), true); }

  // Opens the window from the menu; modal dialogs go to the test's handlers.
  StepControlWindow* Open() {
    // The window is reached through the menu action, as a user opens it. A missing child gives
    // null. setModalRunner sends each modal dialog through RunDialog, so the test's onTable and
    // onAssist callbacks run while the dialog is up.
    window->menuAction("mnuInStep")->trigger();
    QMdiSubWindow* child = window->childWindow("frmInStep");
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    auto* w = qobject_cast<StepControlWindow*>(child->widget());
    w->setModalRunner([this](QDialog& dialog) { RunDialog(dialog); });
    return w;
  }
  // The tests assert on the result, because close() returns false when the window refuses to
  // close.
  bool Close() { return window->childWindow("frmInStep")->close(); }

  // The modal dialogs as a user meets them: shown, acted on, closed by
  // their close box.
  void RunDialog(QDialog& dialog) {
    // Each dialog name is recorded in opening order. An assist opened from the table's pop-up runs
    // inside the table's callback, so it lands between the table's entries. For example, one
    // assist gives {"frmInStepManual", "frmInStepManual2"}.
    dialogs << dialog.objectName();
    dialog.show();
    QApplication::processEvents();
    auto* host = qobject_cast<ModalInputDialog*>(&dialog);
    ASSERT_NE(host, nullptr);
    // Either callback may be empty, and the dialog is then just shown and closed. A callback on
    // the table may right-click for the assist, which re-enters RunDialog for the nested dialog
    // before this call returns.
    if (auto* table = qobject_cast<StepTableWindow*>(host->inputWindow())) {
      if (onTable) onTable(*table, dialog);
    } else if (auto* assist = qobject_cast<StepAssistWindow*>(host->inputWindow())) {
      if (onAssist) onAssist(*assist, dialog);
    }
    // The dialog closes through its close box rather than an OK button. Whatever it stores
    // therefore comes from its own close handling, which can refuse and leave it visible, as the
    // pasted-feed test shows.
    dialog.reject();
  }

  // Focus, select all, then type: the keys replace the whole text instead of being added to it.
  void Type(NumberBox* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  void TypeCell(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }

  // A right click on a cell, the pop-up answered by choosing `entry` (null:
  // none); gives the pop-up's visible entries.
  QStringList RightClick(SheetWidget* grid, int col, int row, const char* entry) {
    // The chooser installed here runs when the edit pop-up opens. It collects the object names of
    // the visible actions in menu order and returns the action named by entry. Returning null
    // closes the pop-up with no command run.
    QStringList shown;
    window->setEditPopupChooser([&shown, entry](QMenu& menu) -> QAction* {
      QAction* chosen = nullptr;
      for (QAction* action : menu.actions()) {
        if (action->isVisible()) shown << action->objectName();
        if (entry != nullptr && action->objectName() == entry) chosen = action;
      }
      return chosen;
    });
    // Sheet coordinates are 1-based but model indices are 0-based. For example, the cell
    // (StepColFeed, kFirstRow) is model row kFirstRow - 1, column StepColFeed - 1.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    QApplication::processEvents();
    return shown;
  }

  // The first test checks this index before and after the window's first close, where it goes from
  // 2 to 1.
  int StepPicture() const { return window->tree()->pictureOf(kStepNode); }

  // Set per test before "設定" is clicked, and kept for later clicks. A test that opens the table
  // twice reassigns onTable in between.
  QStringList dialogs;
  std::function<void(StepTableWindow&, QDialog&)> onTable;
  std::function<void(StepAssistWindow&, QDialog&)> onAssist;
};

// The state cells of the assist's grid: "1" as 1, anything else 0.
std::vector<std::string> Shown(const Sheet& sheet) {
  // The grid gives one string per data row and one character per item column. For example, with
  // two carriages, a row that has only carriage 1 reads "10".
  std::vector<std::string> rows;
  for (int r = StepAssistHeadingRows + 1; r <= sheet.rowCount(); ++r) {
    std::string row;
    for (int c = StepAssistFirstItemColumn; c <= sheet.columnCount(); ++c)
      row += sheet.text(c, r) == "1" ? '1' : '0';
    rows.push_back(row);
  }
  return rows;
}

TEST_F(StepWindowsTest, NewProjectShowsItsValuesAndAnUnchangedCloseCorrectsThem) {
  OpenProject(NewProject());
  ASSERT_EQ(StepPicture(), 2);
  EXPECT_FALSE(window->menuAction("mnuCalcStep")->isEnabled());
  StepControlWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "入力－１０）ステップ");
  // While the window is open, InputFormOpen[9] is 1. The close sets it back to 0.
  EXPECT_EQ(app.InputFormOpen[9], 1);
  const std::pair<const char*, const char*> texts[] = {
      {"Text1", "0.0000"}, {"Text2", "0.0000"},   {"Text3", "0.0000"},   {"Text4_0", "0.0"},
      {"Text4_2", "0.0"},  {"Text51_0", "0.000"}, {"Text51_1", "0.000"}, {"Text52", "0.000"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(w->box(name)->text(), text) << name;
  EXPECT_EQ(w->modeGroup()->checkedId(), 0);
  EXPECT_EQ(w->blockRuleGroup()->checkedId(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->pierBox(i)->isChecked());
  // Manual mode: only the lengths but the total, and "設定".
  EXPECT_TRUE(w->box("Text1")->isEnabled());
  EXPECT_FALSE(w->box("Text2")->isEnabled());
  EXPECT_TRUE(w->box("Text3")->isEnabled());
  for (const char* name : {"Text4_0", "Text4_2", "Text51_0", "Text51_1", "Text52"})
    EXPECT_FALSE(w->box(name)->isEnabled()) << name;
  EXPECT_FALSE(w->pierBox(1)->isEnabled());
  EXPECT_FALSE(w->blockRuleGroup()->button(0)->isEnabled());
  EXPECT_TRUE(w->setButton()->isEnabled());
  EXPECT_EQ(w->note()->palette().color(QPalette::WindowText), QColor(0, 0, 0));

  // Closing without changes still runs the store's corrections. Zero pitch and zero pier distances
  // become 1.0, as a typed 0 does in the next test. A zero total is kept, and input status 9
  // becomes 1, which enables the step calculation menu.
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->StepPitch, 1.0);
  EXPECT_EQ(ds->StepPierBeforeDist, 1.0);
  EXPECT_EQ(ds->StepPierAfterDist, 1.0);
  EXPECT_EQ(ds->StepTotal, 0.0);
  EXPECT_EQ(ds->InputStatus[9], 1);
  EXPECT_EQ(app.InputFormOpen[9], 0);
  EXPECT_EQ(StepPicture(), 1);
  EXPECT_TRUE(window->menuAction("mnuCalcStep")->isEnabled());
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(StepWindowsTest, TypedValuesAreCorrectedAndUntouchedOnesKeptExactly) {
  struct Case {
    const char* what;
    const char* box;
    const char* typed;
    Double DataSet::*field;
    Double stored;
    Double expected;
    const char* shown;  // once the box is left, and when the window opens again
  };
  // Each case gives the stored value before typing, the value stored after the close, and the text
  // shown. A pitch of 0 or -2 becomes 1.0 ("1.0000"), a total of -5 becomes 0, and a start of -3
  // is kept as typed.
  const Case cases[] = {
      {"interval 0", "Text3", "0", &DataSet::StepPitch, 2, 1.0, "1.0000"},
      {"interval -2", "Text3", "-2", &DataSet::StepPitch, 2, 1.0, "1.0000"},
      {"total -5", "Text2", "-5", &DataSet::StepTotal, 3, 0.0, "0.0000"},
      {"pier distance 0", "Text4_0", "0", &DataSet::StepPierBeforeDist, 2, 1.0, "1.0"},
      {"pier distance -1", "Text4_2", "-1", &DataSet::StepPierAfterDist, 2, 1.0, "1.0"},
      {"start -3", "Text1", "-3", &DataSet::StepStart, 2, -3.0, "-3.0000"},
      {"disabled removal box", "Text52", "4.5", &DataSet::MoveRemoveDist, 2, 4.5, "4.500"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet project = NewProject();
    project.*k.field = k.stored;
    // Automatic mode with both pier steps enables every box, so the typed keys reach each box
    // under test.
    project.StepAutoMode = 1;  // every box takes input
    project.StepPierBefore = 1;
    project.StepPierAfter = 1;
    OpenProject(project);
    StepControlWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Type(w->box(k.box), k.typed);
    // Return leaves the box, so the corrected text is already shown before the window closes.
    // atClose is then the text that a reopened window has to show again.
    QTest::keyClick(w->box(k.box), Qt::Key_Return);  // the box is left
    const std::string atClose = w->box(k.box)->text().toStdString();
    EXPECT_EQ(atClose, k.shown);
    ASSERT_TRUE(Close());
    EXPECT_EQ((*ds).*k.field, k.expected);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->box(k.box)->text().toStdString(), atClose);
    ASSERT_TRUE(Close());
  }
  // Values finer than their boxes' formats show every digit and survive an
  // unchanged open and close.
  DataSet fine = NewProject();
  // 1.27 in a one-decimal box and 12.34567 in a four-decimal box are shown with all their digits,
  // not rounded. Closing without changes therefore stores the exact values back.
  fine.StepPierBeforeDist = 1.27;
  fine.StepStart = 12.34567;
  OpenProject(fine);
  StepControlWindow* w = Open();
  EXPECT_EQ(w->box("Text4_0")->text(), "1.27");
  EXPECT_EQ(w->box("Text1")->text(), "12.34567");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->StepPierBeforeDist, 1.27);
  EXPECT_EQ(ds->StepStart, 12.34567);
}

TEST_F(StepWindowsTest, ClicksFollowTheEnablingRules) {
  DataSet project = NewProject();
  // Automatic mode starts with block rule (a) and no pier step. The total and the rule (a)
  // distance take input, while "設定" is disabled and the note turns red. In manual mode the note
  // turns black.
  project.StepAutoMode = 1;
  OpenProject(project);
  StepControlWindow* w = Open();
  // Automatic mode, rule (a), no step after the pier.
  EXPECT_TRUE(w->box("Text2")->isEnabled());
  EXPECT_TRUE(w->box("Text51_0")->isEnabled());
  EXPECT_FALSE(w->box("Text51_1")->isEnabled());
  EXPECT_FALSE(w->box("Text4_2")->isEnabled());
  EXPECT_FALSE(w->setButton()->isEnabled());
  EXPECT_EQ(w->note()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  QTest::mouseClick(w->pierBox(2), Qt::LeftButton);
  EXPECT_TRUE(w->box("Text4_2")->isEnabled());
  QTest::mouseClick(w->blockRuleGroup()->button(1), Qt::LeftButton);
  EXPECT_FALSE(w->box("Text51_0")->isEnabled());
  EXPECT_TRUE(w->box("Text51_1")->isEnabled());
  QTest::mouseClick(w->modeGroup()->button(0), Qt::LeftButton);
  EXPECT_FALSE(w->box("Text2")->isEnabled());
  EXPECT_FALSE(w->box("Text4_2")->isEnabled());
  EXPECT_FALSE(w->box("Text51_1")->isEnabled());
  EXPECT_TRUE(w->setButton()->isEnabled());
  EXPECT_EQ(w->note()->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  // The clicks are stored even though they left their boxes disabled: manual mode, rule (b) and
  // the step after the pier.
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->StepAutoMode, 0);
  EXPECT_EQ(ds->BlockAddMode, 1);
  EXPECT_EQ(ds->StepPierAfter, 1);
}

TEST_F(StepWindowsTest, TheTableThroughSetGivesTheFeedSum) {
  OpenProject(NewProject());
  StepControlWindow* w = Open();
  onTable = [this](StepTableWindow& t, QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "入力－１０）ステップ（手動設定）");
    EXPECT_TRUE(dialog.isModal());
    // Typing the count updates StepInCount before the dialog closes, so the check inside the
    // callback already sees 3.
    t.countBox()->selectAll();
    QTest::keyClicks(t.countBox(), "3");
    EXPECT_EQ(ds->StepInCount, 3);
    Sheet& sheet = t.grid()->sheet();
    ASSERT_EQ(sheet.rowCount(), 5);
    // The first row's feed is a Static cell. A feed typed by the user starts at the second row.
    EXPECT_EQ(sheet.type(StepColFeed, kFirstRow), CellType::Static);
    TypeCell(t.grid(), StepColFeed, kFirstRow + 1, "10");
    TypeCell(t.grid(), StepColFeed, kFirstRow + 2, "12.5");
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, QStringList{"frmInStepManual"});
  // Four records: the three rows plus the spare. The total box shows the sum of the typed feeds,
  // 10 + 12.5 = 22.5, as "22.5000", and the control window's close stores it as StepTotal.
  ASSERT_EQ(ds->StepInData.size(), 4u);
  EXPECT_EQ(ds->StepInData[1].Feed, 10.0);
  EXPECT_EQ(ds->StepInData[2].Feed, 12.5);
  // The window stays open, the total shows the sum, the close stores it.
  EXPECT_NE(window->childWindow("frmInStep"), nullptr);
  EXPECT_EQ(w->box("Text2")->text(), "22.5000");
  EXPECT_EQ(app.InputFormOpen[9], 1);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->StepTotal, 22.5);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(StepWindowsTest, TheTableStoresAsTypedAndTellsAFirstFeed) {
  // The first step's feed is 2.5, which the table reports at the close of "設定". Its other fields,
  // and a weight list whose column is hidden because WeightCount is 0, still have to survive.
  DataSet project = LaunchProject();
  project.StepInCount = 5;
  project.StepInData.resize(6);
  project.StepInData[0].Feed = 2.5;
  project.StepInData[0].FixHeightAdjust = "h";
  project.WeightCount = 0;
  project.StepInData[1].WeightList = "A1";
  OpenProject(project);
  StepControlWindow* w = Open();
  onTable = [this](StepTableWindow& t, QDialog&) {
    Sheet& sheet = t.grid()->sheet();
    EXPECT_EQ(sheet.text(StepColFeed, kFirstRow), "2.5000");
    EXPECT_TRUE(sheet.columnHidden(StepColWeightList));
    EXPECT_FALSE(sheet.columnHidden(StepColMoveList));
    TypeCell(t.grid(), StepColBlockList, kFirstRow + 1, "A2, 3");
    TypeCell(t.grid(), StepColBlockList, kFirstRow + 2, "D4,A2,3");
    t.countBox()->selectAll();
    QTest::keyClicks(t.countBox(), "3");
    // Lowering the count from 5 to 3 does not shrink the sheet, so its row count stays 7. Only the
    // stored records are cut back, to four.
    EXPECT_EQ(sheet.rowCount(), 7);
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  // A single message, raised after the table closes, reports that the STEP1 feed is forced to 0.
  // The record's other fields stay as they were.
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "STEP1の送り量は必ず０ｍとしますので、入力値を変更します。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ds->StepInCount, 3);
  ASSERT_EQ(ds->StepInData.size(), 4u);
  EXPECT_EQ(ds->StepInData[0].Feed, 0.0);
  EXPECT_EQ(ds->StepInData[0].FixHeightAdjust, "h");
  EXPECT_EQ(ds->StepInData[1].WeightList, "A1");
  EXPECT_EQ(ds->StepInData[1].BlockList, "A2, 3");
  EXPECT_EQ(ds->StepInData[2].BlockList, "D4,A2,3");
  ASSERT_TRUE(Close());
}

TEST_F(StepWindowsTest, RightClicksOfferTheAssistOnListCellsOnly) {
  DataSet project = LaunchProject();
  project.StepInCount = 2;
  project.StepInData.resize(3);
  OpenProject(project);
  StepControlWindow* w = Open();
  const QStringList grid = {"mnuEditCut",   "mnuEditCopy",  "mnuEditSepa1",
                            "mnuEditPaste", "mnuEditSepa2", "mnuEditClear"};
  // List cells add a separator and the assist entry to the plain grid pop-up. The feed, number and
  // remark cells, and the heading row 2 of a list column, get only the plain entries.
  const QStringList step = grid + QStringList{"mnuEditSepa3", "mnuEditStepManu"};
  onTable = [&](StepTableWindow& t, QDialog&) {
    SheetWidget* g = t.grid();
    EXPECT_EQ(RightClick(g, StepColFeed, kFirstRow + 1, nullptr), grid);
    EXPECT_EQ(RightClick(g, StepColNumber, kFirstRow, nullptr), grid);
    EXPECT_EQ(RightClick(g, StepColRemark, kFirstRow, nullptr), grid);
    EXPECT_EQ(RightClick(g, StepColBlockList, 2, nullptr), grid);
    EXPECT_EQ(RightClick(g, StepColMoveList, kFirstRow + 1, nullptr), step);
    // The right click on the move list sets StepAssistKind to 3 before anything is chosen. The
    // later click on the block list sets it to 1.
    EXPECT_EQ(app.StepAssistKind, 3);
    // Copy from a list cell opens nothing.
    EXPECT_EQ(RightClick(g, StepColBlockList, kFirstRow, "mnuEditCopy"), step);
    EXPECT_EQ(app.StepAssistKind, 1);
    EXPECT_EQ(app.StepAssistFlag, 0);
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, QStringList{"frmInStepManual"});
  ASSERT_TRUE(Close());
}

TEST_F(StepWindowsTest, TheAssistShowsStatesAndWritesCanonicalLists) {
  DataSet project = LaunchProject();
  project.StepInCount = 3;
  project.StepInData.resize(4);
  // A nonzero first feed makes the STEP1 notice appear when the assist opens, before the assist's
  // own dialog. That is why the assist callback already sees one box.
  project.StepInData[0].Feed = 1;  // told before the assist opens
  project.StepInData[1].BlockList = "A2";
  project.StepInData[2].BlockList = "D1";
  project.StepInData[0].MoveList = "A1";
  project.StepInData[1].MoveList = "A2";
  project.StepInData[2].MoveList = "D1";
  OpenProject(project);
  StepControlWindow* w = Open();
  std::vector<std::string> blockLists;
  onTable = [&](StepTableWindow& t, QDialog& table) {
    onAssist = [&](StepAssistWindow& a, QDialog& dialog) {
      EXPECT_EQ(ui.boxes().size(), 1u);  // the STEP1 notice came first
      EXPECT_EQ(dialog.windowTitle(), "入力－ステップ（手動設定－ブロックの入力支援）");
      // The block states carry over from row to row. The empty first row leaves all three groups
      // present (111). "A2" adds group 2, which is already present (111). "D1" drops group 1
      // (011).
      EXPECT_EQ(Shown(a.grid()->sheet()), (std::vector<std::string>{"111", "111", "011"}));
      EXPECT_EQ(a.grid()->sheet().text(StepAssistFirstItemColumn + 1, 2), "ｸﾞﾙｰﾌﾟ2");
      EXPECT_TRUE(testing::SavePicture(dialog, "step_assist_window"));
    };
    RightClick(t.grid(), StepColBlockList, kFirstRow + 2, "mnuEditStepManu");
    Sheet& sheet = t.grid()->sheet();
    // The lists written back list only the changes. "A2" changed no state, so its row becomes
    // empty, while "D1" is kept. Both blockLists and StepInData[2] check this.
    for (int i = 0; i < 3; ++i) blockLists.push_back(sheet.text(StepColBlockList, kFirstRow + i));
    EXPECT_EQ(sheet.text(StepColFeed, kFirstRow), "0.0000");

    onAssist = [&](StepAssistWindow& a, QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "入力－ステップ（手動設定－移動支点の入力支援）");
      // The move states start with no carriage. "A1" gives 10, "A2" adds carriage 2 for 11, and
      // "D1" drops carriage 1 for 01.
      EXPECT_EQ(Shown(a.grid()->sheet()), (std::vector<std::string>{"10", "11", "01"}));
      // Carriage 2 also in the first row.
      a.grid()->sheet().setText(StepAssistFirstItemColumn + 1, StepAssistHeadingRows + 1, "1");
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow, "mnuEditStepManu");
    EXPECT_EQ(sheet.text(StepColMoveList, kFirstRow), "A1,2");
    EXPECT_EQ(sheet.text(StepColMoveList, kFirstRow + 1), "");
    EXPECT_TRUE(testing::SavePicture(table, "step_table_window"));
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  // The table is opened once, with both assists nested inside it.
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual2", "frmInStepManual2"}));
  EXPECT_EQ(blockLists, (std::vector<std::string>{"", "", "D1"}));
  EXPECT_EQ(ds->StepInData[2].BlockList, "D1");
  EXPECT_EQ(ds->StepInData[0].MoveList, "A1,2");
  EXPECT_EQ(ds->StepInData[1].MoveList, "");
  EXPECT_EQ(ds->StepInData[2].MoveList, "D1");
  // Once the assists have closed, the flag is back at 0, and no message appears beyond the STEP1
  // notice.
  EXPECT_EQ(app.StepAssistFlag, 0);
  EXPECT_EQ(ui.boxes().size(), 1u);
  ASSERT_TRUE(Close());
}

// A count lowered to 0 takes the rows off the table: no row is left for the
// assist to start from, and the rows shown again by raising the count keep
// their lists.
TEST_F(StepWindowsTest, TheAssistWithoutRowsRunsNotAndWritesNothing) {
  DataSet project = LaunchProject();
  project.StepInCount = 2;
  project.StepInData.resize(3);
  project.StepInData[1].MoveList = "A 2";
  OpenProject(project);
  StepControlWindow* w = Open();
  onTable = [&](StepTableWindow& t, QDialog&) {
    // A count of 0 hides the rows in both the sheet and the view. Raising the count shows them
    // again with their lists, such as "A 2".
    t.countBox()->selectAll();
    QTest::keyClicks(t.countBox(), "0");
    const Sheet& sheet = t.grid()->sheet();
    EXPECT_TRUE(sheet.rowHidden(kFirstRow));
    EXPECT_TRUE(sheet.rowHidden(kFirstRow + 1));
    EXPECT_TRUE(t.grid()->isRowHidden(kFirstRow));
    t.countBox()->selectAll();
    QTest::keyClicks(t.countBox(), "2");
    EXPECT_FALSE(t.grid()->isRowHidden(kFirstRow));
    EXPECT_EQ(sheet.text(StepColMoveList, kFirstRow + 1), "A 2");
    t.countBox()->selectAll();
    // Ending at 0 stores a count of 0 with no message when the table closes.
    QTest::keyClicks(t.countBox(), "0");
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, QStringList{"frmInStepManual"});
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->StepInCount, 0);
  ASSERT_TRUE(Close());
}

// Lists typed with the input method are stored as typed; the assist reads
// them as their half-width forms and writes the canonical half-width lists.
// A text among the numbers is told, and the assist then writes nothing.
TEST_F(StepWindowsTest, ListsTypedWithTheInputMethodAreReadByTheAssist) {
  DataSet project = LaunchProject();
  project.StepInCount = 3;
  project.StepInData.resize(4);
  OpenProject(project);
  StepControlWindow* w = Open();
  const QString typed[] = {"Ａ２，ｘ", "Ｄ２，　Ａ１", "Ａ　２"};
  onTable = [&](StepTableWindow& t, QDialog&) {
    for (int i = 0; i < 3; ++i)
      gui::testing::CommitIntoCell(t.grid(), StepColMoveList, kFirstRow + i, typed[i]);
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_TRUE(ui.boxes().empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ds->StepInData[i].MoveList, typed[i].toStdString()) << i;

  std::vector<std::string> keptLists;
  std::vector<std::string> shownLists;
  onTable = [&](StepTableWindow& t, QDialog&) {
    onAssist = [&](StepAssistWindow& a, QDialog&) {
      EXPECT_TRUE(a.ready());
      ASSERT_EQ(ui.boxes().size(), 1u);
      // The assist reads "Ａ２，ｘ" part by part and reports the non-numeric "ｘ" at STEP 1. Its grid
      // becomes read-only.
      EXPECT_EQ(ui.boxes()[0].text, "移動支点番号が間違っています！（STEP=1,支点No=ｘ）");
      EXPECT_EQ(ui.boxes()[0].title, "エラー");
      EXPECT_EQ(Shown(a.grid()->sheet()), (std::vector<std::string>{"01", "10", "11"}));
      EXPECT_TRUE(a.grid()->sheet().readOnly());
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow + 1, "mnuEditStepManu");
    // A refused assist writes nothing back, so keptLists has to equal the typed texts.
    for (int i = 0; i < 3; ++i)
      keptLists.push_back(t.grid()->sheet().text(StepColMoveList, kFirstRow + i));
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);

  // The text retyped as a number, the lists are read and written back.
  onTable = [&](StepTableWindow& t, QDialog&) {
    // With the first row retyped as a number, the assist is editable. It shows the same states,
    // and its close writes the canonical half-width lists "A2", "D2,A1" and "A2".
    gui::testing::CommitIntoCell(t.grid(), StepColMoveList, kFirstRow, "Ａ２");
    onAssist = [&](StepAssistWindow& a, QDialog&) {
      EXPECT_FALSE(a.grid()->sheet().readOnly());
      EXPECT_EQ(Shown(a.grid()->sheet()), (std::vector<std::string>{"01", "10", "11"}));
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow + 1, "mnuEditStepManu");
    for (int i = 0; i < 3; ++i)
      shownLists.push_back(t.grid()->sheet().text(StepColMoveList, kFirstRow + i));
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  // The table is opened three times, with an assist nested in the second and the third.
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual", "frmInStepManual2",
                                  "frmInStepManual", "frmInStepManual2"}));
  std::vector<std::string> asTyped;
  for (const QString& list : typed) asTyped.push_back(list.toStdString());
  EXPECT_EQ(keptLists, asTyped);
  const std::vector<std::string> canonical = {"A2", "D2,A1", "A2"};
  EXPECT_EQ(shownLists, canonical);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ds->StepInData[i].MoveList, canonical[i]) << i;
  // Still one message: the second assist raised none.
  EXPECT_EQ(ui.boxes().size(), 1u);
  ASSERT_TRUE(Close());
}

// The sample made manual, its first row of moving supports typed as
// "A2,D5,A1", which the step generation refuses for its third part. The
// assist on that column tells it, and takes no key in its grid: a typed
// digit, Delete, a paste, a cut and the Edit menu's clear change no cell;
// its close writes nothing, so every row keeps its text. With the first row
// corrected, the assist takes the same digit, and its close rewrites the
// rows from the states it shows.
TEST_F(StepWindowsTest, TheAssistOnARefusedListTakesNoKeyAndWritesNothing) {
  DataSet project = girvane::testing::MakeSampleProject();
  ScriptedUi quiet;
  ASSERT_TRUE(girvane::testing::CalculateSampleProject(project, quiet));
  OpenProject(project);
  StepControlWindow* w = Open();
  // The calculated sample is switched to manual with the mode button, so "設定" becomes enabled and
  // the table can be reached.
  QTest::mouseClick(w->modeGroup()->button(0), Qt::LeftButton);
  const int rows = static_cast<int>(project.StepInCount);
  // carriage5 is the fifth item column of the assist grid. row2 is its second data row.
  const int carriage5 = StepAssistFirstItemColumn + 4;
  const int row2 = StepAssistHeadingRows + 2;

  // Every text of the table's list columns, row by row.
  auto listTexts = [rows](const Sheet& sheet) {
    std::vector<std::string> texts;
    for (int r = kFirstRow; r < kFirstRow + rows; ++r)
      for (int c = StepColBlockList; c <= StepColRemark; ++c) texts.push_back(sheet.text(c, r));
    return texts;
  };
  // Every text of the assist's grid.
  auto gridTexts = [](const Sheet& sheet) {
    std::vector<std::string> texts;
    for (int r = 1; r <= sheet.rowCount(); ++r)
      for (int c = 1; c <= sheet.columnCount(); ++c) texts.push_back(sheet.text(c, r));
    return texts;
  };
  // The keys and commands a user has for a cell, each aimed at row 2 where
  // it would change a cell that takes entries: a digit typed on 台車5, which
  // is absent there, Delete on a present carriage, a paste of "1" on another
  // absent one, a cut and the Edit menu's clear of the whole row.
  auto tryEveryKey = [&](SheetWidget* grid) {
    const Sheet& sheet = grid->sheet();
    std::vector<int> present;
    std::vector<int> absent;
    // The item columns before carriage5 are split by whether row 2 shows "1", so each key is aimed
    // at a cell it would change. The ASSERTs need both kinds in that row.
    for (int c = StepAssistFirstItemColumn; c < carriage5; ++c)
      (sheet.text(c, row2) == "1" ? present : absent).push_back(c);
    ASSERT_FALSE(present.empty());
    ASSERT_FALSE(absent.empty());
    // A selection covering the item columns of row 2 up to carriage5. Cut and clear act on the
    // whole selection, not on one cell.
    const Block row(StepAssistFirstItemColumn, row2, carriage5, row2);
    auto command = [&](const char* name) {
      grid->setFocus();
      grid->setSelectedBlock(row);
      window->menuAction(name)->trigger();
      QApplication::processEvents();
    };
    const std::pair<const char*, std::function<void()>> keys[] = {
        {"digit", [&] { gui::testing::TypeIntoCell(grid, carriage5, row2, "1"); }},
        {"Delete", [&] { gui::testing::DeleteCell(grid, present.front(), row2); }},
        {"paste", [&] { gui::testing::PasteAtCell(*window, grid, absent.front(), row2, "1"); }},
        {"cut", [&] { command("mnuEditCut"); }},
        {"clear", [&] { command("mnuEditClear"); }},
    };
    // The grid is snapshotted once. Each key is then checked against that same snapshot, so a
    // change made by any one key fails under its own name.
    const std::vector<std::string> shown = gridTexts(sheet);
    for (const auto& [what, press] : keys) {
      press();
      EXPECT_EQ(gridTexts(sheet), shown) << what;
    }
  };

  std::vector<std::string> typedTable;
  std::vector<std::string> afterAssist;
  std::vector<std::string> afterEdit;
  std::string firstRow;
  onTable = [&](StepTableWindow& t, QDialog&) {
    const Sheet& table = t.grid()->sheet();
    firstRow = table.text(StepColMoveList, kFirstRow);
    // The third part, "A1", is what the check refuses, and the assist's message names it as STEP
    // 1.
    TypeCell(t.grid(), StepColMoveList, kFirstRow, "A2,D5,A1");
    typedTable = listTexts(table);
    onAssist = [&](StepAssistWindow& a, QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "入力－ステップ（手動設定－移動支点の入力支援）");
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text, "移動支点番号が間違っています！（STEP=1,支点No=A1）");
      EXPECT_EQ(ui.boxes()[0].title, "エラー");
      // Carriage 5 is absent in row 2, so a digit typed there would change the cell if the grid
      // took keys.
      EXPECT_EQ(a.grid()->sheet().text(carriage5, row2), "");
      tryEveryKey(a.grid());
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow + 1, "mnuEditStepManu");
    // The refused assist closes without writing, so every list text stays exactly as typed. The
    // equality with typedTable checks this.
    afterAssist = listTexts(table);
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual2"}));

  // Corrected, the same digit is taken and the close writes the states.
  StepStates atClose;
  onTable = [&](StepTableWindow& t, QDialog&) {
    // Restoring the first row's text from before the typing removes the refusal. The same digit is
    // then taken.
    TypeCell(t.grid(), StepColMoveList, kFirstRow, QString::fromStdString(firstRow));
    onAssist = [&](StepAssistWindow& a, QDialog&) {
      EXPECT_FALSE(a.grid()->sheet().readOnly());
      gui::testing::TypeIntoCell(a.grid(), carriage5, row2, "1");
      EXPECT_EQ(a.grid()->sheet().text(carriage5, row2), "1");
      // The states are copied as the grid shows them just before it closes. ListsToStates is later
      // checked against this copy.
      for (const std::string& row : Shown(a.grid()->sheet())) {
        atClose.emplace_back();
        for (const char c : row) atClose.back().push_back(c == '1' ? 1 : 0);
      }
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow + 1, "mnuEditStepManu");
    afterEdit = listTexts(t.grid()->sheet());
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual2", "frmInStepManual",
                                  "frmInStepManual2"}));
  ASSERT_EQ(afterAssist.size(), typedTable.size());
  EXPECT_EQ(afterAssist, typedTable);
  // The rows the issue names by their texts.
  const int lists = StepColRemark - StepColBlockList + 1;
  const int moves = StepColMoveList - StepColBlockList;
  EXPECT_EQ(afterAssist[moves], "A2,D5,A1");
  EXPECT_EQ(afterAssist[2 * lists + moves], "D1");
  EXPECT_EQ(afterAssist[4 * lists + moves], "A2");
  ASSERT_EQ(ui.boxes().size(), 1u);

  // The corrected table: only the moving supports changed, row 2 adds
  // carriage 5, and the lists read back give the states the grid showed.
  ASSERT_EQ(afterEdit.size(), typedTable.size());
  for (std::size_t i = 0; i < afterEdit.size(); ++i)
    if (static_cast<int>(i) % lists != moves) {
      EXPECT_EQ(afterEdit[i], typedTable[i]) << i;
    }
  // Row 2's list now names carriage 5, added by the digit typed in the assist.
  EXPECT_NE(afterEdit[lists + moves].find('5'), std::string::npos) << afterEdit[lists + moves];
  std::vector<std::string> written;
  for (std::size_t i = moves; i < afterEdit.size(); i += lists) written.push_back(afterEdit[i]);
  std::vector<WrongListEntry> wrong;
  // Reading the written lists back has to give exactly the states the grid showed, with no wrong
  // entries. This shows that the writing and the reading agree.
  EXPECT_EQ(ListsToStates(written, 5, 0, &wrong), atClose);
  EXPECT_TRUE(wrong.empty());
  ASSERT_TRUE(Close());
}

TEST_F(StepWindowsTest, TheTreeNodeOpensTheWindow) {
  OpenProject(NewProject());
  QTreeWidget* tree = window->tree();
  // The node's visual rect is clicked as a user clicks it. The window has to open with no message.
  const QRect node = tree->visualItemRect(window->tree()->node(kStepNode));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node.center());
  QApplication::processEvents();
  ASSERT_NE(window->childWindow("frmInStep"), nullptr);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(StepWindowsTest, TheSampleInManualModeKeepsItsTableStepsAndForces) {
  DataSet expected = girvane::testing::MakeSampleProject();
  ScriptedUi quiet;
  ASSERT_TRUE(girvane::testing::CalculateSampleProject(expected, quiet));
  // The calculated sample has 28 table steps. Switching it to manual keeps them as the table's
  // rows.
  ASSERT_EQ(expected.StepInCount, 28);
  OpenProject(expected);
  StepControlWindow* w = Open();
  EXPECT_TRUE(testing::SavePicture(*window->childWindow("frmInStep"), "step_control_window"));
  QTest::mouseClick(w->modeGroup()->button(0), Qt::LeftButton);
  onTable = [&](StepTableWindow& t, QDialog&) {
    onAssist = [](StepAssistWindow& a, QDialog&) { EXPECT_TRUE(a.ready()); };
    // Each assist is opened and closed without changes. Since the stored StepInData has to equal
    // the sample's, closing an unchanged assist must leave the lists as they were.
    RightClick(t.grid(), StepColBlockList, kFirstRow + 5, "mnuEditStepManu");
    RightClick(t.grid(), StepColMoveList, kFirstRow + 9, "mnuEditStepManu");
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual2", "frmInStepManual2"}));
  // Manual mode shows the total as the sum of the table's feeds, 163. The close stores that sum.
  EXPECT_EQ(w->box("Text2")->text(), "163.0000");
  ASSERT_TRUE(Close());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->StepAutoMode, 0);
  EXPECT_EQ(ds->StepInData, expected.StepInData);
  EXPECT_DOUBLE_EQ(ds->StepTotal, 163.0);

  window->menuAction("mnuCalcStep")->trigger();
  window->menuAction("mnuCalcForce")->trigger();
  EXPECT_EQ(ds->StepCount, expected.StepCount);
  // Only the LaunchResults part is compared. Step and force results calculated again from the
  // manual table must equal those of the sample calculated directly.
  EXPECT_TRUE(static_cast<const LaunchResults&>(*ds) ==
              static_cast<const LaunchResults&>(expected));
}

// The step input assist starts from what the table shows, which it stores
// first: a feed pasted with a decimal comma holds it back, as it holds the
// close back, until the feed is typed over.
TEST_F(StepWindowsTest, APastedFeedHoldsTheAssistBack) {
  DataSet project = LaunchProject();
  project.StepInCount = 2;
  project.StepInData.resize(3);
  project.StepInData[1].MoveList = "A2";
  OpenProject(project);
  StepControlWindow* w = Open();
  const std::string refusal =
      "STEP=2の「送り量[ｍ]」に数値として読めない値（12,5）が貼り付けられています。"
      "数値を入力し直して下さい。";
  onTable = [&](StepTableWindow& t, QDialog& table) {
    // "12,5" is pasted, not typed, so the cell keeps a text that no number can be read from.
    gui::testing::PasteAtCell(*window, t.grid(), StepColFeed, kFirstRow + 1, "12,5");
    // A copy of the data before the assist is tried. The equality below shows that the refusal
    // stored nothing.
    const DataSet held = *ds;
    RightClick(t.grid(), StepColMoveList, kFirstRow, "mnuEditStepManu");
    EXPECT_EQ(dialogs, QStringList{"frmInStepManual"});
    EXPECT_EQ(app.StepAssistFlag, 0);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, refusal);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_TRUE(*ds == held);
    // The refusal moves the active cell to the feed it names, and the pasted text stays in that
    // cell.
    EXPECT_EQ(t.grid()->activeCell(), (CellPos{StepColFeed, kFirstRow + 1}));
    EXPECT_EQ(t.grid()->sheet().text(StepColFeed, kFirstRow + 1), "12,5");
    // The close box is held back by the same feed. The table stays visible, and a second message
    // appears.
    table.reject();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(ui.boxes().size(), 2u);

    TypeCell(t.grid(), StepColFeed, kFirstRow + 1, "12.5");
    onAssist = [&](StepAssistWindow& a, QDialog&) {
      // With the feed retyped, the assist opens from the stored rows: the empty first row gives
      // 00, and "A2" gives 01.
      EXPECT_EQ(Shown(a.grid()->sheet()), (std::vector<std::string>{"00", "01"}));
    };
    RightClick(t.grid(), StepColMoveList, kFirstRow, "mnuEditStepManu");
    EXPECT_EQ(ds->StepInData[1].Feed, 12.5);
  };
  QTest::mouseClick(w->setButton(), Qt::LeftButton);
  EXPECT_EQ(dialogs, (QStringList{"frmInStepManual", "frmInStepManual2"}));
  // Both messages came from the pasted feed. The final close of the table raised none, and the
  // assist left the move list as it was.
  EXPECT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ds->StepInData[1].Feed, 12.5);
  EXPECT_EQ(ds->StepInData[1].MoveList, "A2");
  ASSERT_TRUE(Close());
}

}  // namespace
}  // namespace girvane::gui
