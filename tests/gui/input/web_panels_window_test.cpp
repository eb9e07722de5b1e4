// The web panel table window on the main window: the sample's table through
// an unchanged open and close, typing and pasting into each kind of cell,
// tab changes, a grade choice, the group copy, the Edit pop-up, both webs of
// a box girder with unequal webs, and the count box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "box_refusal_texts.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/web_panels_window.h"
#include "model/init.h"
#include "platform/sheet_widget.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// A box girder with unequal webs and a table of `rows` rows of group 1: a
// web 2.0 m high and 12 mm thick, grade 1, between flanges of 20 mm, a panel
// 1.5 m long and a bearing width of 0.5 m.
DataSet BoxWithTable(Long rows) {
  WebPanelPartRecord half;
  half.Group = 1;
  half.UpperFlangeThick = half.LowerFlangeThick = 0.02;
  half.WebHeight = 2.0;
  half.PanelWidth = 1.5;
  half.WebThick = 0.012;
  half.BearingWidth = 0.5;
  half.Grade = 1;
  half.YieldStress = 235000;
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  ds.WebPanelCount = rows;
  ds.WebPanels = Array2<WebPanelRecord>(3, static_cast<std::size_t>(rows) + 1);
  for (Long k = 0; k < rows; ++k) {
    for (std::size_t web = 0; web < 2; ++web)
      ds.WebPanels(web, static_cast<std::size_t>(k)) = {half, half};
    ds.WebPanels(0, static_cast<std::size_t>(k)).Upper.Label = "L" + std::to_string(k + 1);
    ds.WebPanels(1, static_cast<std::size_t>(k)).Upper.Label = "R" + std::to_string(k + 1);
  }
  ds.WebInputStatus = {1, 1, 0};
  ds.WebDataReady[0] = 1;
  return ds;
}

class WebPanelsWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1300, 900), true); }

  WebPanelsWindow* Open() {
    window->menuAction("mnuInWebCons2")->trigger();
    QMdiSubWindow* child = window->childWindow("frmInWebCond2");
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<WebPanelsWindow*>(child->widget());
  }

  bool Close() { return window->childWindow("frmInWebCond2")->close(); }

  static void TypeCell(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }

  void Paste(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::PasteAtCell(*window, grid, col, row, text);
  }

  static void TypeCount(WebPanelsWindow* w, const char* text) {
    QLineEdit* box = w->countBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
  }
};

TEST_F(WebPanelsWindowTest, TheSamplesTableIsUnchangedByOpeningAndClosing) {
  OpenProject(girvane::testing::WebCheckedSample());
  const DataSet opened = *ds;
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "腹板座屈照査－条件（詳細）");
  EXPECT_TRUE(ui.boxes().empty());  // a current table: no offer
  EXPECT_EQ(w->countBox()->text(), "156");
  EXPECT_EQ(w->grid(0)->sheet().rowCount(), 159);
  EXPECT_FALSE(w->webChoice()->button(1)->isEnabled());
  EXPECT_TRUE(w->webChoice()->button(0)->isChecked());
  EXPECT_TRUE(w->buildButton()->isEnabled());
  EXPECT_TRUE(w->calcButton(1)->isEnabled());
  ASSERT_EQ(w->tabs()->count(), 6);
  EXPECT_EQ(w->tabs()->tabText(0), "①上側－寸法，配置");
  EXPECT_EQ(w->tabs()->tabText(4), "⑤下側－応力度　");
  window->childWindow("frmInWebCond2")->resize(1100, 560);
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(*w, "web_panels_tab0"));
  w->tabs()->setCurrentIndex(4);
  QApplication::processEvents();
  EXPECT_TRUE(testing::SavePicture(*w, "web_panels_tab4"));
  ASSERT_TRUE(Close());
  EXPECT_TRUE(ds->WebPanels == opened.WebPanels);
  EXPECT_EQ(ds->WebPanelCount, opened.WebPanelCount);
  EXPECT_EQ(ds->WebInputStatus[1], 1);
  EXPECT_EQ(app.WebInputFormOpen[1], 0);
}

TEST_F(WebPanelsWindowTest, TypedAndPastedCellsReachTheTable) {
  OpenProject(BoxWithTable(3));
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  TypeCell(w->grid(0), 2, 4, "N4-L");            // text
  TypeCell(w->grid(0), 4, 5, "3");               // whole number
  TypeCell(w->grid(0), 11, 6, "1800");           // number
  Paste(w->grid(3), 13, 4, "612.3\t1\n");        // bearing width, then a count
  Paste(w->grid(0), 7, 5, "内\n");               // a list
  Paste(w->grid(4), WebColGrade, 4, "SM490\n");  // a grade: the yield cell follows
  EXPECT_EQ(w->grid(4)->sheet().text(WebColYield, 4), "315.0");
  TypeCell(w->grid(1), 3, 6, "-12.5");
  ASSERT_TRUE(Close());
  const auto& t = ds->WebPanels;
  EXPECT_EQ(t(0, 0).Upper.Label, "N4-L");
  EXPECT_EQ(t(0, 1).Upper.MemberNo, 2);
  EXPECT_EQ(t(0, 2).Upper.WebHeight, 1.8);
  EXPECT_EQ(t(0, 0).Lower.BearingWidth, 0.6123);
  EXPECT_EQ(t(0, 0).Lower.HRowsUpper[0], 1);
  EXPECT_EQ(t(0, 1).Upper.UpperEscape, 1);
  EXPECT_EQ(t(0, 0).Lower.Grade, 2);
  EXPECT_EQ(t(0, 0).Lower.YieldStress, 315000);
  EXPECT_EQ(t(0, 2).Upper.SigmaU, -12500);
  EXPECT_EQ(t(1, 0).Upper.Label, "R1");  // the other web untouched
}

TEST_F(WebPanelsWindowTest, LabelsFollowTheTabsAndCountsTheirGroup) {
  DataSet project = BoxWithTable(3);
  project.WebSameCountInGroup = 1;
  OpenProject(project);
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->sameCountBox()->isChecked());
  w->tabs()->setCurrentIndex(1);
  TypeCell(w->grid(1), 2, 5, "B-edit");
  w->tabs()->setCurrentIndex(2);
  EXPECT_EQ(w->grid(2)->sheet().text(2, 5), "B-edit");
  EXPECT_EQ(w->grid(3)->sheet().text(2, 5), "");  // the lower labels stand apart

  w->tabs()->setCurrentIndex(0);
  EXPECT_EQ(w->grid(0)->sheet().text(2, 5), "B-edit");
  TypeCell(w->grid(0), 15, 4, "1.6");
  for (int row = 4; row <= 6; ++row) {
    EXPECT_EQ(w->grid(0)->sheet().text(15, row), "2") << row;
    EXPECT_EQ(w->grid(3)->sheet().text(16, row), "2") << row;
  }
  // A label typed on a stress tab is kept when the window closes there.
  w->tabs()->setCurrentIndex(4);
  TypeCell(w->grid(4), 2, 6, "lower");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->WebPanels(0, 1).Upper.Label, "B-edit");
  EXPECT_EQ(ds->WebPanels(0, 2).Lower.Label, "lower");
  EXPECT_EQ(ds->WebPanels(0, 0).Upper.HRowsUpper[1], 2);
  EXPECT_EQ(ds->WebPanels(0, 2).Lower.HRowsUpper[1], 2);
}

// A label typed on a later tab of one side is stored from then on,
// whichever tab of the other side is shown when the window stores: on
// closing, on a change of web and on "計算".
TEST_F(WebPanelsWindowTest, ALabelTypedOnAnyTabSurvivesEveryWayOfStoring) {
  enum class Ending { Close, OtherWeb, Calculate };
  struct Case {
    const char* name;
    int typedTab;
    int thenTab;
    Ending ending;
  };
  const Case cases[] = {
      {"tab 1, tab 3, close", 1, 3, Ending::Close},
      {"tab 2, tab 5, close", 2, 5, Ending::Close},
      {"tab 4, tab 0, close", 4, 0, Ending::Close},
      {"tab 5, tab 1, close", 5, 1, Ending::Close},
      {"tab 2, tab 3, close", 2, 3, Ending::Close},
      {"tab 1, tab 3, other web", 1, 3, Ending::OtherWeb},
      {"tab 4, tab 0, other web", 4, 0, Ending::OtherWeb},
      {"tab 1, tab 3, calculate", 1, 3, Ending::Calculate},
      {"tab 4, tab 2, calculate", 4, 2, Ending::Calculate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenProject(BoxWithTable(3));
    WebPanelsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->tabs()->setCurrentIndex(c.typedTab);
    TypeCell(w->grid(c.typedTab), 2, 5, "typed");
    w->tabs()->setCurrentIndex(c.thenTab);
    switch (c.ending) {
      case Ending::Close: ASSERT_TRUE(Close()); break;
      case Ending::OtherWeb:
        QTest::mouseClick(w->webChoice()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
        ASSERT_EQ(w->shownWeb(), 1);
        break;
      case Ending::Calculate:
        ui.answers.push_back(Answer::No);  // "腹板座屈照査を行いますか？"
        QTest::mouseClick(w->calcButton(0), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(window->childWindow("frmInWebCond2"), nullptr);
        break;
    }
    const WebPanelRecord& panel = ds->WebPanels(0, 1);
    const bool upper = c.typedTab < 3;
    EXPECT_EQ(upper ? panel.Upper.Label : panel.Lower.Label, "typed");
    EXPECT_EQ(upper ? panel.Lower.Label : panel.Upper.Label, upper ? "" : "L2");
    if (window->childWindow("frmInWebCond2") != nullptr) {
      ASSERT_TRUE(Close());
    }
    EXPECT_EQ(upper ? ds->WebPanels(0, 1).Upper.Label : ds->WebPanels(0, 1).Lower.Label, "typed");
  }
}

// The count box never shows another count than the table's: a count beyond
// the largest, put in at once, goes back to the one held.
TEST_F(WebPanelsWindowTest, ACountBeyondTheLargestGoesBackToTheCountHeld) {
  OpenProject(BoxWithTable(3));
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->countBox()->setFocus();
  w->countBox()->selectAll();
  gui::testing::CommitText(w->countBox(), QStringLiteral("40000"));
  QTest::keyClick(w->countBox(), Qt::Key_Return);
  EXPECT_EQ(w->countBox()->text(), "3");
  EXPECT_EQ(ds->WebPanelCount, 3);
  EXPECT_EQ(w->grid(5)->sheet().rowCount(), 6);
  ASSERT_TRUE(Close());
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->WebPanelCount, 3);
}

TEST_F(WebPanelsWindowTest, BothWebsOfABoxWithUnequalWebs) {
  OpenProject(BoxWithTable(2));
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->webChoice()->button(1)->isEnabled());
  TypeCell(w->grid(0), 11, 4, "2100");
  QTest::mouseClick(w->webChoice()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->shownWeb(), 1);
  EXPECT_EQ(w->grid(0)->sheet().text(2, 4), "R1");
  EXPECT_EQ(ds->WebPanels(0, 0).Upper.WebHeight, 2.1);

  // Letters in the count box: the choice stays, the box named and current,
  // as the close is refused.
  TypeCount(w, "ab");
  QTest::mouseClick(w->webChoice()->button(0), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->shownWeb(), 1);
  EXPECT_TRUE(w->webChoice()->button(1)->isChecked());
  const std::string told = girvane::testing::BoxNotANumberText("照査パネル数", "ab");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, told);
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(QApplication::focusWidget(), w->countBox());
  EXPECT_FALSE(Close());
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].text, told);
  TypeCount(w, "2");
  ASSERT_TRUE(Close());
}

// The count is taken digit by digit, as every count box takes it: "12"
// passes through 1 and loses no panel, of either web.
TEST_F(WebPanelsWindowTest, ACountTypedDigitByDigitKeepsEveryPanel) {
  OpenProject(BoxWithTable(12));
  ds->WebPanels(0, 11).Upper.Reaction = 77;  // a field no grid shows
  ds->WebPanels(1, 10).Upper.Reaction = 55;
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->countBox()->setFocus();
  w->countBox()->selectAll();
  QTest::keyClick(w->countBox(), Qt::Key_1);
  EXPECT_EQ(ds->WebPanelCount, 1);  // at once, the box not left
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    EXPECT_FALSE(w->grid(tab)->sheet().rowHidden(4)) << tab;
    EXPECT_TRUE(w->grid(tab)->sheet().rowHidden(5)) << tab;
  }
  QTest::keyClick(w->countBox(), Qt::Key_2);
  EXPECT_EQ(ds->WebPanels(0, 11).Upper.Reaction, 77);
  TypeCount(w, "14");
  EXPECT_EQ(ds->WebPanelCount, 14);
  EXPECT_EQ(w->grid(0)->sheet().rowCount(), 17);
  EXPECT_EQ(w->grid(4)->sheet().text(3, 17), "なし");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->WebPanels(0, 11).Upper.Reaction, 77);
  EXPECT_EQ(ds->WebPanels(1, 10).Upper.Reaction, 55);
  EXPECT_EQ(ds->WebDataReady[0], 1);
}

TEST_F(WebPanelsWindowTest, RightClickPopsUpTheGridEntries) {
  OpenProject(BoxWithTable(2));
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  QStringList shown;
  window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->isVisible()) shown << action->objectName();
    return nullptr;
  });
  SheetWidget* grid = w->grid(0);
  const QRect cell = grid->visualRect(grid->model()->index(4, 3));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
  EXPECT_EQ(shown, (QStringList{"mnuEditCut", "mnuEditCopy", "mnuEditSepa1", "mnuEditPaste",
                                "mnuEditSepa2", "mnuEditClear"}));
}

TEST_F(WebPanelsWindowTest, OpeningOnATableToBuildOffersIt) {
  DataSet project = BoxWithTable(2);
  project.WebDataReady[0] = 0;
  project.CalcDone[2] = 0;
  OpenProject(project);
  ui.answers.push_back(Answer::Yes);
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].title, "選択");
  EXPECT_EQ(ui.boxes()[1].text, "応力度計算が完了していません！");
  EXPECT_EQ(ds->WebDataReady[0], 0);
  EXPECT_FALSE(w->buildButton()->isEnabled());
  EXPECT_EQ(w->countBox()->text(), "2");
  EXPECT_FALSE(w->calcButton(1)->isEnabled());
}

TEST_F(WebPanelsWindowTest, CalculateOnTheSampleShowsTheWindowAgainWithTheCheckAfterIt) {
  DataSet project = girvane::testing::WebCheckedSample();
  project.CalcDone[4] = 0;
  project.CalcDone[5] = 0;
  OpenProject(project);
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->calcButton(1)->isEnabled());
  ui.answers.push_back(Answer::Yes);
  QTest::mouseClick(w->calcButton(0), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(ds->CalcDone[4], 1);
  QMdiSubWindow* again = window->childWindow("frmInWebCond2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), again);
  auto* reopened = qobject_cast<WebPanelsWindow*>(again->widget());
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->calcButton(1)->isEnabled());
  EXPECT_EQ(app.WebInputFormOpen[1], 1);
}

// The other web is shown after the one shown is stored: a pasted text the
// store cannot read holds it back, as it holds the close back.
TEST_F(WebPanelsWindowTest, APastedTextHoldsTheOtherWebBack) {
  OpenProject(BoxWithTable(2));
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  gui::testing::PasteAtCell(*window, w->grid(0), 11, 4, "1,234.5");
  const DataSet held = *ds;
  QTest::mouseClick(w->webChoice()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->shownWeb(), 0);
  EXPECT_TRUE(w->webChoice()->button(0)->isChecked());
  EXPECT_TRUE(*ds == held);
  EXPECT_EQ(w->grid(0)->sheet().text(11, 4), "1,234.5");
  EXPECT_EQ(w->grid(0)->activeCell(), (CellPos{11, 4}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].text.starts_with("No=1の「"));
  EXPECT_TRUE(ui.boxes()[0].text.ends_with(
      "」に数値として読めない値（1,234.5）が貼り付けられています。数値を入力し直して下さい。"));
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");

  TypeCell(w->grid(0), 11, 4, "2100");
  QTest::mouseClick(w->webChoice()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->shownWeb(), 1);
  EXPECT_EQ(ds->WebPanels(0, 0).Upper.WebHeight, 2.1);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ui.boxes().size(), 1u);
}

// Beside a grade the yield cell follows the grade and the web thickness as
// the user changes them; a value typed there is refused at the close naming
// the row, the cell current on its tab; beside "なし" it is stored. A table
// whose stored yield differs from its grade's opens showing it and closes
// without a word, rewritten to the grade's.
TEST_F(WebPanelsWindowTest, TheYieldBesideAGradeFollowsItAndATypedOneIsRefused) {
  DataSet project = BoxWithTable(2);
  project.WebPanels(0, 1).Lower.YieldStress = 400000;  // SM400 at 12 mm gives 235
  OpenProject(project);
  WebPanelsWindow* w = Open();
  ASSERT_NE(w, nullptr);
  Sheet& stresses = w->grid(4)->sheet();
  EXPECT_EQ(stresses.text(WebColYield, 5), "400.0");
  w->tabs()->setCurrentIndex(3);
  TypeCell(w->grid(3), WebColWebThick, 4, "45");
  EXPECT_EQ(stresses.text(WebColYield, 4), "215.0");
  gui::testing::DeleteCell(w->grid(3), WebColWebThick, 4);
  EXPECT_EQ(stresses.text(WebColYield, 4), "235.0");  // the stored 12 mm, which the store keeps
  TypeCell(w->grid(3), WebColWebThick, 4, "40");
  EXPECT_EQ(stresses.text(WebColYield, 4), "235.0");
  w->tabs()->setCurrentIndex(4);
  Paste(w->grid(4), WebColGrade, 4, "SM490\n");
  EXPECT_EQ(stresses.text(WebColYield, 4), "315.0");
  TypeCell(w->grid(4), WebColYield, 4, "400");
  w->tabs()->setCurrentIndex(0);

  const DataSet held = *ds;
  EXPECT_FALSE(Close());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "No=1の「降伏応力度」は腹板材質（SM490）から決まります。入力値を使う場合は腹板材質を"
            "「なし」にして下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_TRUE(*ds == held);
  EXPECT_EQ(w->tabs()->currentIndex(), 4);
  EXPECT_EQ(w->grid(4)->activeCell(), (CellPos{WebColYield, 4}));
  EXPECT_EQ(QApplication::focusWidget(), w->grid(4));

  // The same holds the other web back.
  QTest::mouseClick(w->webChoice()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w->shownWeb(), 0);
  EXPECT_EQ(ui.boxes().size(), 2u);

  Paste(w->grid(4), WebColGrade, 4, "なし\n");
  EXPECT_EQ(stresses.text(WebColYield, 4), "400.0");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ds->WebPanels(0, 0).Lower.Grade, 0);
  EXPECT_EQ(ds->WebPanels(0, 0).Lower.YieldStress, 400000);
  EXPECT_EQ(ds->WebPanels(0, 0).Lower.WebThick, 0.04);
  EXPECT_EQ(ds->WebPanels(0, 1).Lower.YieldStress, 235000);  // rewritten, as before

  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->grid(4)->sheet().text(WebColYield, 4), "400.0");
  EXPECT_EQ(w->grid(4)->sheet().text(WebColGrade, 4), "なし");
  EXPECT_EQ(w->grid(4)->sheet().text(WebColYield, 5), "235.0");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ui.boxes().size(), 2u);
}

}  // namespace
}  // namespace girvane::gui
