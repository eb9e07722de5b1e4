// The section-check input windows on the main window: the conditions window,
// the general-section and plate-girder grids with their state frame, and the
// windows of the girder types that cannot be chosen yet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/input/general_section_input.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/section_conditions_window.h"
#include "input/section_pictures.h"
#include "input/section_windows.h"
#include "model/init.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Indices of items in the navigation tree, as handed to ClickNode, tree()->node and
// tree()->pictureOf; each test that clicks an item or reads its picture depends on the index
// matching the tree the main window builds.
constexpr int kSectCondNode = 30;
constexpr int kPlateNode = 32;
constexpr int kDeckPlateNode = 34;
constexpr int kSimplifiedNode = 37;
constexpr int kWebPanelNode = 41;

// A project as InitNewFile sets it up, for the tests that start from empty input; it is returned
// by value, so each test opens a project of its own.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The sample with one nose section in front of its main girder sections.
DataSet Sample(double heightMode = 0.0) {
  // heightMode goes into GirderHeightMode. The tests pass 0.0 or 1.0: with 1.0 the plate-girder
  // grid shows an R row for section 2 (its position cell reads "R"), and with 0.0 that row is
  // hidden.
  DataSet ds = girvane::testing::MakeSampleProject();
  ds.GirderHeightMode = heightMode;
  return ds;
}

// Each test starts a main window of 1200 by 860 through MainWindowTest; window, ds, app and ui
// below are reached through that fixture.
class SectionWindowsTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 860), true); }

  // Finds a child already open under id without opening one, and gives null when no child has that
  // id or its widget is not a W. processEvents runs before the cast so that pending events have
  // been handled.
  template <typename W>
  W* Child(const char* id) {
    QMdiSubWindow* child = window->childWindow(id);
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<W*>(child->widget());
  }
  // Clicks the centre of the item's rectangle on the viewport, as a user would, so the tree's own
  // click handling runs. scrollToItem comes first: for an item scrolled out of view,
  // visualItemRect gives a point outside the viewport.
  void ClickNode(int index) {
    QTreeWidget* tree = window->tree();
    QTreeWidgetItem* item = window->tree()->node(index);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QApplication::processEvents();
  }

  void Type(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }
  // The text is read as UTF-8; tabs split it into cells along the row and CRLF ends a row, as the
  // pasted strings in these tests rely on.
  void Paste(SheetWidget* grid, int col, int row, const char* text) {
    gui::testing::PasteAtCell(*window, grid, col, row, QString::fromUtf8(text));
  }
};

TEST_F(SectionWindowsTest, ConditionsWindowStoresConfirmsAndFollowsTheGirderType) {
  DataSet project = NewProject();
  // Nine statuses, one for each section input window; index 0 belongs to the conditions window and
  // is 1 after the close. CalcDone[2] is set so that the reinforcement check menu starts out
  // enabled.
  project.SectInputStatus = {2, 4, 4, 4, 4, 4, 4, 4, 0};
  project.CalcDone[2] = 1;  // the section check done
  OpenProject(std::move(project));
  ASSERT_TRUE(window->menuAction("mnuCalcSectReinForce")->isEnabled());
  auto* w = OpenChild<SectionConditionsWindow>("mnuInSectCond", "frmInSectCond");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(window->childWindow("frmInSectCond")->windowTitle(), "断面照査－断面条件");
  // SectInputFormOpen[0] is 1 while the conditions window is open and goes back to 0 after the
  // close.
  EXPECT_EQ(app.SectInputFormOpen[0], 1);
  EXPECT_EQ(w->box("Text2")->text(), "1.250");
  EXPECT_EQ(w->box("Text3_1")->text(), "1.20");
  EXPECT_TRUE(w->box("Text4_0")->isEnabled());
  EXPECT_FALSE(w->box("Text4_1")->isEnabled());

  // The general type: no check after reinforcement (menu and SECT1 key).
  w->group("Option1")->button(0)->click();
  // The radio button takes effect at once: BridgeType and the menu change before any close.
  EXPECT_EQ(ds->BridgeType, 0);
  EXPECT_FALSE(window->menuAction("mnuCalcSectReinForce")->isEnabled());
  EXPECT_FALSE(w->box("Text4_0")->isEnabled());
  EXPECT_EQ(w->box("Text3_1")->text(), "1.20");  // the box keeps what it shows

  // The box girder at once: enabling, statuses, tree.
  w->group("Option1")->button(2)->click();
  EXPECT_TRUE(window->menuAction("mnuCalcSectReinForce")->isEnabled());
  EXPECT_EQ(ds->BridgeType, 2);
  // The box girder sets the box entry (index 3) to 2 and the plate-girder entry (index 2) to 5,
  // and the plate node in the tree shows picture 5 straight away, not at the close.
  EXPECT_EQ(ds->SectInputStatus[3], 2);
  EXPECT_EQ(ds->SectInputStatus[2], 5);
  EXPECT_EQ(window->tree()->pictureOf(kPlateNode), 5);
  EXPECT_TRUE(w->box("Text4_1")->isEnabled());
  EXPECT_FALSE(w->box("Text4_0")->isEnabled());
  // 1500 typed into Text4_1 is copied into Text4_2, and the close stores 1500 / 1000 = 1.5 in both
  // GirderHeightBGL and GirderHeightBGR.
  TypeInto(w->box("Text4_1"), "1500");
  EXPECT_EQ(w->box("Text4_2")->text(), "1500");
  // 1.234 is stored as 1.23 and shown again as "1.230": the stored factor keeps two decimals and
  // the box shows three.
  TypeInto(w->box("Text2"), "1.234");
  // 0 in Text3_1 is taken and stored as UnevenFactorS 0.0, shown as "0.000" on reopening; compare
  // -1 in Text3_0 in the test below, which is refused.
  TypeInto(w->box("Text3_1"), "0");
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectCond"), "frmInSectCond"));
  ASSERT_TRUE(CloseChild("frmInSectCond"));
  EXPECT_EQ(ds->AllowIncFactor, 1.23);
  EXPECT_EQ(ds->UnevenFactorS, 0.0);
  EXPECT_EQ(ds->GirderHeightBGL, 1.5);
  EXPECT_EQ(ds->GirderHeightBGR, 1.5);
  EXPECT_EQ(ds->SectInputStatus[0], 1);
  EXPECT_EQ(app.SectInputFormOpen[0], 0);
  EXPECT_EQ(window->tree()->pictureOf(kSectCondNode), 1);
  // No message box came up anywhere in the whole sequence of clicks, typing and close.
  EXPECT_TRUE(ui.boxes().empty());

  w = OpenChild<SectionConditionsWindow>("mnuInSectCond", "frmInSectCond");
  EXPECT_EQ(w->box("Text2")->text(), "1.230");
  EXPECT_EQ(w->box("Text3_1")->text(), "0.000");
}

// 「左右の腹板高は違う」 chosen for a box whose web panel table was built: the
// table is marked to be built again when the window closes, and its tree item
// asks for a confirmation; the results stay.
TEST_F(SectionWindowsTest, SeparateWebsMarkTheWebPanelTable) {
  DataSet project = NewProject();
  project.BridgeType = 2;
  project.SectInputStatus = {1, 5, 5, 1, 5, 5, 5, 5, 0};
  // Both web statuses at 1 and WebDataReady[0] at 1 describe a web panel table that is already
  // built, which is why its tree node starts at picture 1.
  project.WebInputStatus[0] = project.WebInputStatus[1] = 1;
  project.WebDataReady[0] = 1;
  OpenProject(std::move(project));
  ASSERT_EQ(window->tree()->pictureOf(kWebPanelNode), 1);
  auto* w = OpenChild<SectionConditionsWindow>("mnuInSectCond", "frmInSectCond");
  ASSERT_NE(w, nullptr);
  // Button 1 of Option13 chooses different heights for the left and right webs. Its effects are
  // checked after the close: WebHeightMode 1, WebDataReady[0] cleared, WebInputStatus[1] at 2 and
  // the tree picture at 2.
  w->group("Option13")->button(1)->click();
  ASSERT_TRUE(CloseChild("frmInSectCond"));
  EXPECT_EQ(ds->WebHeightMode, 1);
  EXPECT_EQ(ds->WebDataReady[0], 0);
  EXPECT_EQ(ds->WebInputStatus[1], 2);
  EXPECT_EQ(window->tree()->pictureOf(kWebPanelNode), 2);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SectionWindowsTest, AnInvalidFactorKeepsTheConditionsWindowOpenAndStopsACalculation) {
  OpenProject(Sample());
  auto* w = OpenChild<SectionConditionsWindow>("mnuInSectCond", "frmInSectCond");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(window->menuAction("mnuCalcStep")->isEnabled());
  // -1 is typed into the bending-moment factor. The calculation has to close the conditions window
  // first; that close is refused, so the window stays open, CalcDone[0] and UnevenFactorM are
  // unchanged, and the box names the error.
  TypeInto(w->box("Text3_0"), "-1");
  const Byte calcDone = ds->CalcDone[0];
  const Double factor = ds->UnevenFactorM;
  window->menuAction("mnuCalcStep")->trigger();
  QApplication::processEvents();
  ASSERT_NE(window->childWindow("frmInSectCond"), nullptr);
  ASSERT_FALSE(ui.boxes().empty());
  EXPECT_EQ(ui.boxes()[0].text,
            "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  // The box shows the new value for the next close; the refused one stored
  // nothing.
  EXPECT_EQ(w->box("Text3_0")->text(), "0.00");
  EXPECT_EQ(ds->UnevenFactorM, factor);
  EXPECT_EQ(ds->CalcDone[0], calcDone);
  EXPECT_EQ(app.SectInputFormOpen[0], 1);
  ASSERT_TRUE(CloseChild("frmInSectCond"));
}

TEST_F(SectionWindowsTest, GeneralWindowTypedAndPastedConstantsGoIntoBothStates) {
  DataSet project = Sample();
  project.BridgeType = 0;
  // Status 2 and SectState 1 are set before the window opens; opening the general window puts
  // SectState back to 0.
  project.SectInputStatus[1] = 2;
  app.SectState = 1;
  OpenProject(std::move(project));
  auto* w = OpenChild<GeneralSectionWindow>("mnuInSectOG", "frmInSectOG");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(app.SectState, 0);
  // first is the L row of section 0. Section 0 has Kind 2 and section 6 has Kind 0, and the L row
  // of section 6 is hidden.
  const int first = SectRowL(0);
  ASSERT_EQ(ds->Sections[0].Kind, 2);
  ASSERT_EQ(ds->Sections[6].Kind, 0);
  EXPECT_TRUE(w->grid()->sheet().rowHidden(SectRowL(6)));
  Type(w->grid(), OGColI, first, "12345678");
  // The pasted row fills the cells from As onward. 150 gives As 0.015 and 75 gives Yfu 0.75, the
  // dash cannot be read as a number, and the empty cell and 30 end up as Ywu 0 and Ywl 0.30.
  Paste(w->grid(), OGColAs, first, "150\t75\t-\t\t30\r\n");
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectOG"), "frmInSectOG"));
  // The spreadsheet's dash is no number: the close names it and stores
  // nothing until a number is typed over it.
  const DataSet held = *ds;
  ASSERT_FALSE(CloseChild("frmInSectOG"));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "断面=径間部1 主桁の「中立軸からの距離Yfl[cm]」に数値として読めない値（-）が貼り付け"
            "られています。数値を入力し直して下さい。");
  EXPECT_TRUE(*ds == held);
  Type(w->grid(), OGColYfu + 1, first, "40");  // Yfl
  ASSERT_TRUE(CloseChild("frmInSectOG"));
  const SectCheckRecord& r = ds->SectCheckData(0, 0);
  EXPECT_DOUBLE_EQ(r.I, 0.12345678);
  EXPECT_DOUBLE_EQ(r.As, 0.015);
  EXPECT_DOUBLE_EQ(r.Yfu, 0.75);
  EXPECT_DOUBLE_EQ(r.Yfl, 0.40);
  EXPECT_DOUBLE_EQ(r.Ywl, 0.30);
  EXPECT_EQ(r.Ywu, 0.0);
  // One close writes the same record to state 1 and to side 1 as well, indexed as
  // SectCheckData(state, column).
  EXPECT_EQ(ds->SectCheckData(1, 0), r);
  EXPECT_EQ(ds->SectCheckData(0, 1), r);
  EXPECT_EQ(ds->SectInputStatus[1], 1);
  EXPECT_EQ(app.SectInputFormOpen[1], 0);
}

TEST_F(SectionWindowsTest, PlateGirderWindowStatesFetchAndFocusLossClose) {
  OpenProject(Sample(1.0));
  // Status 2 is set on the opened project before the window opens; on opening, the window shows
  // state 0 and keeps the fetch button disabled.
  ds->SectInputStatus[2] = 2;
  const DataSet before = *ds;
  auto* w = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->shownState(), 0);
  EXPECT_FALSE(w->fetchButton()->isEnabled());
  const int l = SectRowL(2), r = SectRowR(2);
  EXPECT_EQ(w->grid()->sheet().text(SectColPosition, r), "R");
  EXPECT_TRUE(girvane::gui::testing::SavePicture(*window->childWindow("frmInSectIG"),
                                                 "frmInSectIG_variable_state0"));
  Type(w->grid(), IGColTfu, l, "6");
  // "420\t22" pasted at Bfu of the R row of section 2 fills Bfu and the next cell. It is stored in
  // column 5 (section 2 gives L column 4 and R column 5) as Bfu 0.42 and Tfu 0.022.
  Paste(w->grid(), IGColBfu, r, "420\t22\r\n");

  // "補強後": state 0 stored first, state 1 shown.
  w->stateOptions()->button(1)->click();
  EXPECT_EQ(ds->SectCheckData(0, 4).Tfu, 0.009);
  EXPECT_EQ(ds->SectCheckData(0, 5).Bfu, 0.42);
  EXPECT_EQ(ds->SectCheckData(0, 5).Tfu, 0.022);
  EXPECT_EQ(app.SectState, 1);
  EXPECT_TRUE(w->fetchButton()->isEnabled());
  // In state 1 the grid shows the project's own state-1 value multiplied by 1000, not the value
  // just typed into state 0.
  EXPECT_EQ(w->grid()->sheet().text(IGColTfu, l),
            QString::number(before.SectCheckData(1, 4).Tfu * 1000).toStdString());

  // The first fetch is answered No and leaves the grid as it is. The second is answered Yes and
  // copies state 0 into the grid, so Tfu on the L row reads "9", matching the stored 0.009.
  ui.answers.push_back(Answer::No);
  w->fetchButton()->click();
  EXPECT_EQ(ui.events.back().text, "補強なしのデータを取得しますか？");
  EXPECT_EQ(ui.events.back().title, "確認");
  ui.answers.push_back(Answer::Yes);
  w->fetchButton()->click();
  EXPECT_EQ(w->grid()->sheet().text(IGColTfu, l), "9");
  EXPECT_TRUE(girvane::gui::testing::SavePicture(*window->childWindow("frmInSectIG"),
                                                 "frmInSectIG_variable_state1"));

  // A click in the tree closes it, storing state 1.
  w->grid()->setFocus();
  QApplication::processEvents();
  ClickNode(kSectCondNode);
  EXPECT_EQ(window->childWindow("frmInSectIG"), nullptr);
  for (std::size_t side = 0; side < ds->SectCheckData.cols(); ++side)
    EXPECT_EQ(ds->SectCheckData(1, side), ds->SectCheckData(0, side)) << side;
  EXPECT_EQ(ds->SectInputStatus[2], 1);
  EXPECT_EQ(app.SectInputFormOpen[2], 0);
  EXPECT_EQ(window->tree()->pictureOf(kPlateNode), 1);
  // The same click opens the conditions window.
  EXPECT_NE(window->childWindow("frmInSectCond"), nullptr);
}

TEST_F(SectionWindowsTest, PlateGirderWindowOpenedAndClosedLeavesTheSampleUnchanged) {
  // Both height modes and both states: opening and closing without typing anything has to store
  // back exactly the section data that was there.
  for (double mode : {0.0, 1.0}) {
    for (Byte state : {0, 1}) {
      SCOPED_TRACE(std::to_string(mode) + " state " + std::to_string(state));
      OpenProject(Sample(mode));
      const DataSet before = *ds;
      app.SectState = state;
      auto* w = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->shownState(), state);
      if (mode == 0.0 && state == 0) {
        EXPECT_TRUE(w->grid()->sheet().rowHidden(SectRowR(2)));
        EXPECT_TRUE(girvane::gui::testing::SavePicture(*window->childWindow("frmInSectIG"),
                                                       "frmInSectIG_constant_state0"));
      }
      ASSERT_TRUE(CloseChild("frmInSectIG"));
      EXPECT_TRUE(ds->SectCheckData == before.SectCheckData);
    }
  }
}

TEST_F(SectionWindowsTest, HelpDialogAndRightClickEditMenu) {
  OpenProject(Sample());
  auto* w = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
  ASSERT_NE(w, nullptr);
  // The zero timer fires once events are next processed. It finds the visible QDialog among the
  // top-level widgets, checks its name and title, and accepts it, so any visible dialog found
  // there has to be the help dialog.
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
        EXPECT_EQ(dialog->objectName(), "frmInSectIGExp");
        EXPECT_EQ(dialog->windowTitle(), "鈑桁断面－固定間距離の補足説明");
        EXPECT_TRUE(girvane::gui::testing::SavePicture(*dialog, "frmInSectIGExp"));
        dialog->accept();
      }
  });
  w->helpButton()->click();
  EXPECT_NE(window->childWindow("frmInSectIG"), nullptr);
  // Exactly one Label2_2 exists, and it stays hidden for the sample with a constant girder height.
  auto notes = w->findChildren<QLabel*>(QStringLiteral("Label2_2"));
  ASSERT_EQ(notes.size(), 1);
  EXPECT_FALSE(notes.front()->isVisible());
  ASSERT_TRUE(CloseChild("frmInSectIG"));
}

TEST_F(SectionWindowsTest, PlaceholderWindowsFromTheTree) {
  DataSet project = Sample();
  // Statuses of 4 for the deck-plate entry (4) and the simplified entry (7). Closing the
  // deck-plate window turns its 4 into 1, while the simplified window leaves its 4 as it was.
  project.SectInputStatus[4] = 4;
  project.SectInputStatus[7] = 4;
  OpenProject(std::move(project));
  ClickNode(kDeckPlateNode);
  ASSERT_NE(window->childWindow("frmInSectDIG"), nullptr);
  EXPECT_EQ(window->childWindow("frmInSectDIG")->windowTitle(), "断面照査－鋼床版鈑桁断面の入力");
  EXPECT_EQ(app.SectInputFormOpen[4], 1);
  ASSERT_TRUE(CloseChild("frmInSectDIG"));
  EXPECT_EQ(ds->SectInputStatus[4], 1);
  EXPECT_EQ(app.SectInputFormOpen[4], 0);
  EXPECT_EQ(window->tree()->pictureOf(kDeckPlateNode), 1);

  app.SectState = 0;
  ClickNode(kSimplifiedNode);
  auto* w = Child<SimplifiedSectionWindow>("frmInSectALLG");
  ASSERT_NE(w, nullptr);
  // One L row and one R row for each section plus three more; for example, 5 sections give 2*5+3 =
  // 13 rows.
  EXPECT_EQ(w->grid()->sheet().rowCount(), 2 * ds->SectionCount + 3);
  EXPECT_FALSE(w->fetchButton()->isEnabled());
  // Button 1 enables the fetch button but leaves app.SectState at 0.
  w->stateOptions()->button(1)->click();
  EXPECT_TRUE(w->fetchButton()->isEnabled());
  EXPECT_EQ(app.SectState, 0);
  Type(w->grid(), 8, 4, "5");
  const std::string cell = w->grid()->sheet().text(8, 4);
  ui.answers.push_back(Answer::Yes);
  // The fetch is answered Yes, yet the 5 typed at (8, 4) stays: in this window the fetch asks but
  // does not replace the grid.
  w->fetchButton()->click();
  EXPECT_EQ(ui.events.back().text, "補強なしのデータを取得しますか？");
  EXPECT_EQ(w->grid()->sheet().text(8, 4), cell);
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectALLG"), "frmInSectALLG"));
  const DataSet before = *ds;
  // The close stores nothing at all: the whole data set equals the copy taken before it, including
  // the typed 5.
  ASSERT_TRUE(CloseChild("frmInSectALLG"));
  EXPECT_EQ(ds->SectInputStatus[7], 4);
  EXPECT_EQ(app.SectInputFormOpen[7], 0);
  EXPECT_TRUE(*ds == before);
}

// "補強後" stores the state shown before it shows the other: a pasted text
// that the store cannot read holds it back as it holds the close back.
TEST_F(SectionWindowsTest, APastedTextHoldsThePlateGirdersOtherStateBack) {
  OpenProject(Sample(1.0));
  auto* w = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
  ASSERT_NE(w, nullptr);
  const int r = SectRowR(0);
  // The grid shows "1,234.5" exactly as pasted; the refusal names it as a value that cannot be
  // read as a number.
  Paste(w->grid(), IGColBfu, r, "1,234.5");
  const DataSet held = *ds;
  // The state change is refused: the radio button goes back to 0, nothing is stored, and the
  // pasted cell stays as it is and becomes current, with one box.
  w->stateOptions()->button(1)->click();
  EXPECT_EQ(w->shownState(), 0);
  EXPECT_TRUE(w->stateOptions()->button(0)->isChecked());
  EXPECT_EQ(app.SectState, 0);
  EXPECT_TRUE(*ds == held);
  EXPECT_EQ(w->grid()->sheet().text(IGColBfu, r), "1,234.5");
  EXPECT_EQ(w->grid()->activeCell(), (CellPos{IGColBfu, r}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(
      ui.boxes()[0].text,
      "断面=径間部1 主桁 Rの「U-Flg Bfu[mm]」に数値として読めない値（1,234.5）が貼り付けられて"
      "います。数値を入力し直して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");

  Type(w->grid(), IGColBfu, r, "420");
  // After 420 is typed over it, the state change goes through and stores section 0's R column (1)
  // as Bfu 0.42; the close adds no further box.
  w->stateOptions()->button(1)->click();
  EXPECT_EQ(w->shownState(), 1);
  EXPECT_EQ(ds->SectCheckData(0, 1).Bfu, 0.42);
  ASSERT_TRUE(CloseChild("frmInSectIG"));
  EXPECT_EQ(ui.boxes().size(), 1u);
}

// A 0 typed where the grid shows 0 as an empty cell: a web height, a fixed
// distance or any R-end cell (its empty cell has a meaning) shows empty once
// left and is stored as "not given" or as the L end's; an L-end flange width,
// whose empty cell keeps the width stored, is refused naming the cell, at the
// close and at a state change.
TEST_F(SectionWindowsTest, APlateGirderZeroShowsWhatTheCloseStores) {
  struct Case {
    int col;
    bool rightEnd;
    const char* typed;
    // Each case runs twice, once for the close and once for a state change.
    const char* refusal;  // nullptr: taken, shown empty
  };
  const Case cases[] = {
      {IGColBfu, false, "0", "断面=径間部1 主桁 Lの「U-Flg Bfu[mm]」に０以下が入力されています。"},
      {IGColBfl, false, "0", "断面=径間部1 主桁 Lの「L-Flg Bfl[mm]」に０以下が入力されています。"},
      {IGColHw, false, "0", nullptr},
      {IGColLu, false, "0.0", nullptr},
      {IGColLl, false, "0", nullptr},
      {IGColBfu, true, "0", nullptr},
      {IGColTw, true, "0", nullptr},
  };
  for (const Case& c : cases) {
    for (bool byState : {false, true}) {
      SCOPED_TRACE(std::to_string(c.col) + (c.rightEnd ? " R " : " L ") + c.typed +
                   (byState ? " state change" : " close"));
      OpenProject(Sample(1.0));
      // Clearing the events keeps each case's count of boxes to that case alone.
      ui.events.clear();
      const DataSet before = *ds;
      auto* w = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
      ASSERT_NE(w, nullptr);
      const int row = c.rightEnd ? SectRowR(0) : SectRowL(0);
      Type(w->grid(), c.col, row, QString::fromUtf8(c.typed));
      QApplication::processEvents();
      if (c.refusal == nullptr) {
        EXPECT_EQ(w->grid()->sheet().text(c.col, row), "");
        if (byState) w->stateOptions()->button(1)->click();
        ASSERT_TRUE(CloseChild("frmInSectIG"));
        EXPECT_TRUE(ui.boxes().empty());
        // s is the state that the last store wrote: 1 after a state change, 0 after a plain close.
        // The stored values are checked only for the close.
        const std::size_t s = byState ? 1 : 0;
        auto* again = OpenChild<PlateGirderWindow>("mnuInSectIG", "frmInSectIG");
        ASSERT_NE(again, nullptr);
        if (!byState) {
          EXPECT_EQ(again->grid()->sheet().text(c.col, row), "");
          const SectCheckRecord& left = ds->SectCheckData(s, 0);
          const SectCheckRecord& right = ds->SectCheckData(s, 1);
          // A 0 typed into an R cell is stored as the L record, so the R record equals the L
          // record; for the L cells the stored field is 0.0.
          if (c.rightEnd)
            EXPECT_EQ(right, left);
          else
            EXPECT_EQ(c.col == IGColHw ? left.Hwl : c.col == IGColLu ? left.Lu : left.Ll, 0.0);
        }
        ASSERT_TRUE(CloseChild("frmInSectIG"));
        continue;
      }
      EXPECT_EQ(w->grid()->sheet().text(c.col, row), c.typed);
      if (byState) {
        w->stateOptions()->button(1)->click();
        EXPECT_EQ(w->shownState(), 0);
        EXPECT_EQ(app.SectState, 0);
      } else {
        EXPECT_FALSE(CloseChild("frmInSectIG"));
        EXPECT_NE(window->childWindow("frmInSectIG"), nullptr);
      }
      EXPECT_TRUE(ds->SectCheckData == before.SectCheckData);
      EXPECT_EQ(w->grid()->activeCell(), (CellPos{c.col, row}));
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text, c.refusal);
      EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
      // 420 typed over the refused width lets the close go through; it is stored in state 0,
      // column 0 (L), as 0.42.
      Type(w->grid(), c.col, row, "420");
      ASSERT_TRUE(CloseChild("frmInSectIG"));
      EXPECT_EQ(c.col == IGColBfu ? ds->SectCheckData(0, 0).Bfu : ds->SectCheckData(0, 0).Bfl,
                0.42);
    }
  }
}

}  // namespace
}  // namespace girvane::gui
