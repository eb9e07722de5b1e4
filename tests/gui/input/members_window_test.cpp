// The members-and-nodes window on the main window: typing and pasting,
// the count box, the totals, refusals from every way of closing, and the
// sample project through the window and the calculation commands.
#include "input/members_window.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/input/members_input.h"
#include "app/navigation_tree.h"
#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Tests the members window through the shared main-window fixture: OpenWindow reaches it by its
// menu command and focuses its grid, and CloseBox closes its sub-window and returns false when the
// window refuses. Message boxes land in the scripted UI instead of showing, so each refusal and
// its text can be counted. Whether the item is confirmed shows in the picture of tree node
// kMembersNode, 2 before and 1 after, and in InputStatus[1]. Members sit in sheet rows 3 onward
// with the end node in the row after them; in model indexes rows and columns are one less.
constexpr int kMembersNode = 12;

// A new file from InitNewFile, whose members item starts unconfirmed.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

class MembersWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1100, 760), true); }

  // Returns null when the command opened no child window; the grid gets the focus so typed keys
  // and pastes go to it.
  MembersWindow* OpenWindow() {
    window->menuAction("mnuInFrame")->trigger();
    QMdiSubWindow* child = window->childWindow("frmInFrame");
    if (child == nullptr) return nullptr;
    auto* members = qobject_cast<MembersWindow*>(child->widget());
    members->grid()->setFocus();
    QApplication::processEvents();
    return members;
  }

  // Assumes the members child window is open.
  bool CloseBox() { return window->childWindow("frmInFrame")->close(); }

  static void TypeCount(MembersWindow& w, const char* count) {
    MainWindowTest::TypeCount(w.countBox(), count);
  }

  void Type(MembersWindow& w, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(w.grid(), col, row, text);
  }

  int MembersPicture() const { return window->tree()->pictureOf(kMembersNode); }
};

TEST_F(MembersWindowTest, TypedAndPastedLengthsGivePositionsAndConfirmTheItem) {
  for (bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    OpenProject(NewProject());
    ASSERT_EQ(MembersPicture(), 2);
    MembersWindow* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app.InputFormOpen[1], 1);
    TypeCount(*w, "3");
    EXPECT_EQ(ds->MemberCount, 3);
    // Members start at row 3, so three of them reach row 5 and the end node's row 6 is the last.
    EXPECT_EQ(w->grid()->sheet().rowCount(), 6);
    if (paste) {
      // Three lines pasted from row 3 down the length column fill the three members.
      QApplication::clipboard()->setText("10\r\n20\r\n30\r\n");
      w->grid()->setSelectedBlock(Block(FrameColLength, 3));
      window->menuAction("mnuEditPaste")->trigger();
    } else {
      Type(*w, FrameColLength, 3, "10");
      Type(*w, FrameColLength, 4, "20");
      Type(*w, FrameColLength, 5, "30");
    }
    // The first total box follows at once; the stored total at the close.
    EXPECT_EQ(w->totalBox(0)->text(), "60.0000");
    EXPECT_EQ(ds->MemberTotalLength, 0.0);
    ASSERT_TRUE(CloseBox());
    // Each member starts where the one before ends: 10, 20 and 30 give 0–10, 10–30 and 30–60.
    const double starts[] = {0, 10, 30};
    const double ends[] = {10, 30, 60};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ds->Members[i].XStart, starts[i]);
      EXPECT_EQ(ds->Members[i].XEnd, ends[i]);
    }
    EXPECT_EQ(ds->MemberTotalLength, 60.0);
    EXPECT_EQ(ds->InputStatus[1], 1);
    // The close also clears the open flag and turns the tree picture to confirmed.
    EXPECT_EQ(app.InputFormOpen[1], 0);
    EXPECT_EQ(MembersPicture(), 1);
    EXPECT_TRUE(ui.boxes().empty());
  }
}

TEST_F(MembersWindowTest, CountZeroLeavesTheItemAndAnUnchangedCloseConfirmsIt) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  ASSERT_TRUE(CloseBox());  // no members: not confirmed
  EXPECT_EQ(MembersPicture(), 2);
  EXPECT_EQ(ds->InputStatus[1], 2);

  DataSet project = NewProject();
  project.MemberCount = 2;
  // The member list holds more entries than the count; only the first two count.
  project.Members.resize(4);
  project.Members[0].Length = 5;
  project.Members[1].Length = 7;
  OpenProject(project);
  w = OpenWindow();
  EXPECT_EQ(w->countBox()->text(), "2");
  EXPECT_TRUE(w->explanationButton()->isVisibleTo(w));  // a plate girder
  ASSERT_TRUE(CloseBox());
  EXPECT_EQ(MembersPicture(), 1);
  // The two stored lengths give 5 + 7 = 12.
  EXPECT_EQ(ds->MemberTotalLength, 12.0);

  // A box girder hides the explanation button.
  ds->BridgeType = 2;
  w = OpenWindow();
  EXPECT_FALSE(w->explanationButton()->isVisibleTo(w));
  TypeCount(*w, "0");
  // Set by hand to show that closing with no members leaves the item unconfirmed.
  ds->InputStatus[1] = 2;
  ASSERT_TRUE(CloseBox());
  EXPECT_EQ(ds->InputStatus[1], 2);
  EXPECT_EQ(ds->MainGirderLength, 0.0);
}

TEST_F(MembersWindowTest, ARefusedLengthKeepsTheWindowOpenWhicheverWayItIsClosed) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  TypeCount(*w, "2");
  Type(*w, FrameColLength, 3, "10");
  // The kind column opens a list instead of a text editor; Escape leaves it unchosen.
  Type(*w, FrameColKind, 4, "x");  // opens the list; nothing chosen
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Type(*w, FrameColLength, 4, "-1");
  const auto refusals = [&] {
    int n = 0;
    for (const auto& box : ui.boxes())
      if (box.text == "部材長に０以下が入力されています。" && box.title == "入力エラー" &&
          box.icon == Icon::Error)
        ++n;
    return n;
  };

  // The copy shows that a refused close stores nothing, not even the valid first member.
  const DataSet held = *ds;
  EXPECT_FALSE(CloseBox());
  EXPECT_EQ(refusals(), 1);
  EXPECT_TRUE(*ds == held);  // not even the first member
  // The refusal moves the active cell to the refused length.
  EXPECT_EQ(w->grid()->activeCell(), (CellPos{FrameColLength, 4}));

  // A click in the tree while the window is active.
  w->grid()->setFocus();
  QApplication::processEvents();
  QTreeWidget* tree = window->tree();
  const QRect node = tree->visualItemRect(window->tree()->node(kMembersNode));
  // A tree click while the window is active counts as another way of closing it and is refused
  // once more.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node.center());
  QApplication::processEvents();
  EXPECT_EQ(refusals(), 2);
  // Tried again only after the window was active again.
  tree->setFocus();
  w->grid()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(refusals(), 2);

  // File > Save stops and writes nothing.
  files.calls.clear();
  window->menuAction("mnuFileSave")->trigger();
  EXPECT_EQ(refusals(), 3);
  for (const std::string& call : files.calls) EXPECT_EQ(call.rfind("write", 0), std::string::npos);
  EXPECT_NE(window->childWindow("frmInFrame"), nullptr);
  EXPECT_EQ(app.InputFormOpen[1], 1);
  EXPECT_EQ(ds->InputStatus[1], 2);

  // Mended, it closes.
  Type(*w, FrameColLength, 4, "20");
  EXPECT_TRUE(CloseBox());
  // With the second length mended, 10 + 20 = 30.
  EXPECT_EQ(ds->MemberTotalLength, 30.0);
}

TEST_F(MembersWindowTest, AnotherWindowOrTheTreeTakingTheFocusStoresAndCloses) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  TypeCount(*w, "1");
  Type(*w, FrameColLength, 3, "8");
  // The tree taking the focus stores the entries and closes the window.
  window->tree()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window->childWindow("frmInFrame"), nullptr);
  EXPECT_EQ(ds->MemberTotalLength, 8.0);
  EXPECT_EQ(ds->InputStatus[1], 1);

  // A dialog of the program does not close it.
  w = OpenWindow();
  // The dialog is owned by no pointer here, so it is deleted by hand.
  QDialog* dialog = MakeCrossbeamExplanation(w);
  dialog->show();
  dialog->setFocus();
  QApplication::processEvents();
  EXPECT_NE(window->childWindow("frmInFrame"), nullptr);
  delete dialog;
}

TEST_F(MembersWindowTest, ALengthStillBeingTypedIsStoredByTheClose) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  TypeCount(*w, "1");
  SheetWidget* grid = w->grid();
  grid->setFocus();
  grid->setActiveCell(FrameColLength, 3);
  // The first key opens the editor and the second stays in it uncommitted.
  QTest::keyClicks(grid, "2");
  QTest::keyClicks(QApplication::focusWidget(), "5");  // no Enter
  ASSERT_NE(QApplication::focusWidget(), grid);
  ASSERT_TRUE(CloseBox());
  EXPECT_EQ(ds->MemberTotalLength, 25.0);
  EXPECT_EQ(ds->InputStatus[1], 1);
}

TEST_F(MembersWindowTest, RightClickPopsUpTheGridEntries) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  TypeCount(*w, "2");
  QStringList shown;
  window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->isVisible()) shown << action->objectName();
    // Choosing nothing leaves the popup without an action.
    return nullptr;
  });
  SheetWidget* grid = w->grid();
  // Model index (3, 2) is sheet row 4, column 3, a cell of the second member.
  const QRect cell = grid->visualRect(grid->model()->index(3, 2));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
  EXPECT_EQ(shown, (QStringList{"mnuEditCut", "mnuEditCopy", "mnuEditSepa1", "mnuEditPaste",
                                "mnuEditSepa2", "mnuEditClear"}));
}

TEST_F(MembersWindowTest, TheSampleProjectThroughTheWindow) {
  OpenProject(girvane::testing::MakeSampleProject());
  const DataSet opened = *ds;
  MembersWindow* w = OpenWindow();
  EXPECT_TRUE(testing::SavePicture(*window->childWindow("frmInFrame"), "members_window"));
  ASSERT_TRUE(CloseBox());
  EXPECT_TRUE(*ds == opened);

  // Member 1 (row 4) from 10 to 12 m moves every later node by 2 m.
  w = OpenWindow();
  ASSERT_EQ(ds->Members[1].Length, 10.0);
  Type(*w, FrameColLength, 4, "12");
  EXPECT_EQ(w->totalBox(0)->text(),
            QString::fromStdString(TotalText(opened.MemberTotalLength + 2)));
  ASSERT_TRUE(CloseBox());
  // Members from index 2 on lie past the lengthened one, so each starts 2 m later.
  for (std::size_t i = 2; i < static_cast<std::size_t>(ds->MemberCount); ++i)
    EXPECT_DOUBLE_EQ(ds->Members[i].XStart, opened.Members[i].XStart + 2) << i;
  // The step calculation is refused with an input error and leaves its done flag as it was.
  window->menuAction("mnuCalcStep")->trigger();
  ASSERT_FALSE(ui.boxes().empty());
  EXPECT_EQ(ui.boxes().back().title, "入力エラー");
  EXPECT_EQ(ds->CalcDone[0], opened.CalcDone[0]);

  // Back at 10 m the steps and forces are the sample's.
  w = OpenWindow();
  Type(*w, FrameColLength, 4, "10");
  ASSERT_TRUE(CloseBox());
  // Back at 10 m the girder input equals the opened sample's again.
  EXPECT_TRUE(static_cast<const GirderInput&>(*ds) == static_cast<const GirderInput&>(opened));
  ui.events.clear();
  window->menuAction("mnuCalcStep")->trigger();
  window->menuAction("mnuCalcForce")->trigger();
  DataSet expected = girvane::testing::MakeSampleProject();
  // The expected results are calculated against a separate scripted UI so its boxes do not mix
  // with the window's.
  ScriptedUi quiet;
  ASSERT_TRUE(girvane::testing::CalculateSampleProject(expected, quiet));
  EXPECT_EQ(ds->StepCount, expected.StepCount);
  EXPECT_TRUE(static_cast<const LaunchResults&>(*ds) ==
              static_cast<const LaunchResults&>(expected));
}

// The count box takes every keystroke: retyping the sample's 17, or
// correcting its last digit, passes through 1 and 16. Closing at 17 stores
// every member as it was.
TEST_F(MembersWindowTest, ACountRetypedDigitByDigitKeepsEveryMember) {
  OpenProject(girvane::testing::MakeSampleProject());
  const DataSet opened = *ds;
  ASSERT_EQ(opened.MemberCount, 17);
  MembersWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  TypeCount(*w, "17");  // over the selection: 1, then 17
  QTest::keyClick(w->countBox(), Qt::Key_Backspace);
  // Backspace leaves "1", and the count follows at once.
  EXPECT_EQ(ds->MemberCount, 1);
  QTest::keyClicks(w->countBox(), "6");
  EXPECT_EQ(ds->MemberCount, 16);
  QTest::keyClick(w->countBox(), Qt::Key_Backspace);
  QTest::keyClicks(w->countBox(), "7");
  EXPECT_EQ(ds->MemberCount, 17);
  // The nose member's row was the end node's row twice on the way.
  const Sheet& sheet = w->grid()->sheet();
  // Row 19 is member index 16 when the count is 17.
  EXPECT_EQ(sheet.text(FrameColKind, 19), "手延機");
  EXPECT_TRUE(sheet.takesEntries(FrameColLength, 19));
  EXPECT_FALSE(sheet.takesEntries(FrameColLength, 20));
  ASSERT_TRUE(CloseBox());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_TRUE(ds->Members == opened.Members);
  // The last member keeps its kind and stiffness after the count passed through 1 and 16.
  EXPECT_EQ(ds->Members[16].Kind, 0);
  EXPECT_EQ(ds->Members[16].Stiffness, opened.Members[16].Stiffness);
  EXPECT_TRUE(static_cast<const GirderInput&>(*ds) == static_cast<const GirderInput&>(opened));
}

// Typing in a cell of the end node's member columns opens no editor.
TEST_F(MembersWindowTest, TheEndNodesMemberCellsTakeNoTyping) {
  OpenProject(girvane::testing::MakeSampleProject());
  MembersWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // With 17 members the end node's row is 17 + 3 = 20.
  const int endRow = 20;
  const std::string before = w->grid()->sheet().text(FrameColLength, endRow);
  Type(*w, FrameColLength, endRow, "99");
  EXPECT_EQ(w->grid()->sheet().text(FrameColLength, endRow), before);
  // The model is zero-based, so sheet row 20 and the length column are one less here.
  const QModelIndex cell = w->grid()->model()->index(endRow - 1, FrameColLength - 1);
  EXPECT_FALSE(w->grid()->model()->flags(cell).testFlag(Qt::ItemIsEditable));
  ASSERT_TRUE(CloseBox());
}

// The end node's camber emptied: the close names the end node, whose cell
// it is, by its name, or as the end node while its name is blank; not
// member 17 above it, whose camber is there.
TEST_F(MembersWindowTest, AnEmptiedCellOfTheEndNodeIsRefusedNamingTheEndNode) {
  DataSet project = girvane::testing::MakeSampleProject();
  project.ConsiderHeight = 1;
  OpenProject(project);
  MembersWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const int endRow = 20;
  ASSERT_EQ(w->grid()->sheet().text(FrameColName, endRow), "N18");
  gui::testing::DeleteCell(w->grid(), FrameColCamber, endRow);
  const DataSet held = *ds;
  ui.events.clear();
  EXPECT_FALSE(CloseBox());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "格点名=N18の「製作ｷｬﾝﾊﾞｰ[mm]」に数値が入力されていません。数値を入力して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  // The refused close stores nothing and leaves the camber cell active.
  EXPECT_TRUE(*ds == held);
  EXPECT_EQ(w->grid()->activeCell(), (CellPos{FrameColCamber, endRow}));

  // With the name empty too, the message falls back to naming the end node.
  gui::testing::DeleteCell(w->grid(), FrameColName, endRow);
  ui.events.clear();
  EXPECT_FALSE(CloseBox());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "終点格点の「製作ｷｬﾝﾊﾞｰ[mm]」に数値が入力されていません。数値を入力して下さい。");

  // Both cells restored, the close goes through.
  Type(*w, FrameColName, endRow, "N18");
  Type(*w, FrameColCamber, endRow, "0");
  EXPECT_TRUE(CloseBox());
}

// Without members the totals the other windows compare with are 0.
TEST_F(MembersWindowTest, ClosingWithACountOfZeroZeroesTheTotals) {
  OpenProject(girvane::testing::MakeSampleProject());
  ASSERT_GT(ds->MemberTotalLength, 0.0);
  MembersWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // A count of zero is stored at the close, and all three totals follow it to 0.
  TypeCount(*w, "0");
  ASSERT_TRUE(CloseBox());
  EXPECT_EQ(ds->MemberCount, 0);
  EXPECT_EQ(ds->MemberTotalLength, 0.0);
  EXPECT_EQ(ds->MemberTotalWeight, 0.0);
  EXPECT_EQ(ds->MemberTotalConcLoad, 0.0);
  w = OpenWindow();
  // The reopened window shows the stored zero total.
  EXPECT_EQ(w->totalBox(0)->text(), "0.0000");
  ASSERT_TRUE(CloseBox());
}

TEST_F(MembersWindowTest, PictureOfTheCrossbeamExplanation) {
  OpenProject(NewProject());
  MembersWindow* w = OpenWindow();
  // The dialog is owned here and deleted at the end of the test.
  std::unique_ptr<QDialog> dialog(MakeCrossbeamExplanation(w));
  EXPECT_EQ(dialog->windowTitle(), "横桁の説明");
  EXPECT_TRUE(dialog->isModal());
  dialog->show();
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(*dialog, "crossbeam_explanation"));
  dialog->close();
}

}  // namespace
}  // namespace girvane::gui
