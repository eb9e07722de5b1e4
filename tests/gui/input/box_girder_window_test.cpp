// The box-girder section window on the main window: typing and pasting in its
// five grids, mirroring, divisions, count boxes, the state frame, the figure
// button and the rib check that can refuse the close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/input/box_girder_input.h"
#include "app/input/section_grid.h"
#include "core/app/fake_project_files.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "input/box_girder_window.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// The sample as a box girder: main girder on members 1 to 13 (nodes 1 to 14),
// four stiffener panels each.
DataSet BoxSample() {
  DataSet ds = girvane::testing::MakeSampleProject();
  ds.BridgeType = 2;
  ds.SectInputStatus[3] = 2;
  // Webs of equal height, as the window keeps them.
  for (SectCheckRecord& r : ds.SectCheckData.storage()) r.Hwr = r.Hwl;
  return ds;
}

class BoxGirderWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  BoxGirderWindow* OpenBox(DataSet project) {
    files.dataFiles["/p/a.gsv"] = std::move(project);
    ui.files.push_back("/p/a.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
    window->menuAction("mnuInSectBG")->trigger();
    QMdiSubWindow* child = window->childWindow("frmInSectBG");
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<BoxGirderWindow*>(child->widget());
  }

  void Type(SheetWidget* grid, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(grid, col, row, text);
  }
  void Paste(SheetWidget* grid, int col, int row, const char* text) {
    gui::testing::PasteAtCell(*window, grid, col, row, QString::fromUtf8(text));
  }
  static void TypeCount(CountBox* box, const char* count) {
    box->setFocus();
    MainWindowTest::TypeCount(box, count);
  }
  bool Close() { return window->childWindow("frmInSectBG")->close(); }
};

TEST_F(BoxGirderWindowTest, GridsCountsFigureStatesAndClose) {
  BoxGirderWindow* w = OpenBox(BoxSample());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(window->childWindow("frmInSectBG")->windowTitle(), "断面照査－箱桁断面の入力");
  EXPECT_EQ(w->tabs()->count(), 3);
  EXPECT_TRUE(w->grid()->sheet().columnHidden(BGColHwr));
  const int l = SectRowL(0);

  // Main grid: typed and pasted cells, mirrored outstands and widths.
  Type(w->grid(), BGColBful, l, "300");
  EXPECT_EQ(w->grid()->sheet().text(BGColBfur, l), "300");
  Paste(w->grid(), BGColBfu, l, "1200\r\n");
  Paste(w->grid(), BGColTfu, l, "22\r\n");
  EXPECT_EQ(w->grid()->sheet().text(BGColBfl, l), "1200");
  EXPECT_EQ(w->grid()->sheet().text(BGColTfu, l), "22");
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectBG"), "frmInSectBG_tab0"));

  // Longitudinal ribs.
  w->tabs()->setCurrentIndex(1);
  TypeCount(w->lribCountBox(0), "2");
  EXPECT_EQ(ds->LRibCountUpper[0], 2);
  EXPECT_EQ(w->lribGrid(0)->sheet().rowCount(), 3);
  Paste(w->lribGrid(0), LRibColEndNode, LRibRow(0), "5\t2\t3\r\n14\t0\t4\r\n");
  TypeCount(w->lribCountBox(1), "1");
  Type(w->lribGrid(1), LRibColEndNode, LRibRow(0), "14");
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectBG"), "frmInSectBG_tab1"));

  // Transverse ribs: divisions grey what is not needed.
  w->tabs()->setCurrentIndex(2);
  TypeCount(w->tribCountBox(0), "1");
  Type(w->tribGrid(0), TRibColDivisions, TRibRow(0), "3");
  EXPECT_EQ(w->tribGrid(0)->sheet().background(TRibColSpacing1 + 1, TRibRow(0)), RgbWhite);
  EXPECT_EQ(w->tribGrid(0)->sheet().background(TRibColSpacing1 + 2, TRibRow(0)), RibLightGrey);
  Paste(w->tribGrid(0), TRibColHw, TRibRow(0), "300\t12\t\t\t1.5\t1.5\t2\r\n");
  Paste(w->tribGrid(0), TRibColDivisions, TRibRow(0), "0\r\n");
  EXPECT_EQ(w->tribGrid(0)->sheet().text(TRibColDivisions, TRibRow(0)), "1");
  EXPECT_EQ(w->tribGrid(0)->sheet().background(TRibColHw, TRibRow(0)), RibLightGrey);
  Type(w->tribGrid(0), TRibColDivisions, TRibRow(0), "3");
  // One division left no spacing to read: they were emptied, and are typed again.
  EXPECT_EQ(w->tribGrid(0)->sheet().text(TRibColSpacing1 + 2, TRibRow(0)), "");
  Paste(w->tribGrid(0), TRibColSpacing1, TRibRow(0), "1.5\t1.5\t2\r\n");
  TypeCount(w->tribCountBox(1), "1");
  Paste(w->tribGrid(1), TRibColEndMember, TRibRow(0), "5\t2\t250\r\n");
  EXPECT_EQ(w->tribGrid(1)->sheet().text(TRibColEndMember, TRibRow(0)), "5");
  EXPECT_EQ(w->tribGrid(1)->sheet().background(TRibColHw, TRibRow(0)), RgbWhite);
  EXPECT_EQ(w->tribGrid(1)->sheet().background(TRibColSpacing1, TRibRow(0)), RgbWhite);
  EXPECT_EQ(w->tribGrid(1)->sheet().background(TRibColSpacing1 + 1, TRibRow(0)), RibLightGrey);
  EXPECT_TRUE(
      girvane::gui::testing::SavePicture(*window->childWindow("frmInSectBG"), "frmInSectBG_tab2"));

  // "確認図" stores first, then shows the figure modally.
  ui.events.clear();
  QString figureTitle;
  QTimer::singleShot(0, [&figureTitle] {
    if (QWidget* figure = QApplication::activeModalWidget()) {
      figureTitle = figure->windowTitle();
      figure->close();
    }
  });
  w->figureButton()->click();
  QApplication::setActiveWindow(window.get());  // the offscreen platform does not give it back
  EXPECT_EQ(figureTitle, "縦リブ配置図");
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->SectCheckData(0, 0).Bfur, 0.3);
  EXPECT_EQ(ds->LRibsUpper(0, 1).RibCount, 4);
  EXPECT_EQ(ds->TRibsUpper(0, 0).Spacings[2], 2);
  EXPECT_EQ(ds->TRibsLower(0, 0).EndMember, 5);
  EXPECT_EQ(ds->TRibsLower(0, 0).Divisions, 2);
  EXPECT_EQ(ds->TRibsLower(0, 0).Hw, 250);
  ASSERT_NE(window->childWindow("frmInSectBG"), nullptr);

  // "補強後": state 0 stored, state 1 shown empty; "取得" takes state 0.
  w->stateOptions()->button(1)->click();
  EXPECT_EQ(app.SectState, 1);
  EXPECT_EQ(w->lribCountBox(0)->text(), "0");
  ui.answers.push_back(Answer::Yes);
  w->fetchButton()->click();
  EXPECT_EQ(w->lribCountBox(0)->text(), "2");
  EXPECT_EQ(w->grid()->sheet().text(BGColBful, l), "300");

  // A run off the girder: the close is refused and a calculation stops.
  w->tabs()->setCurrentIndex(1);
  Type(w->lribGrid(0), LRibColEndNode, LRibRow(1), "99");
  ui.events.clear();
  const Byte calcDone = ds->CalcDone[0];
  ASSERT_TRUE(window->menuAction("mnuCalcStep")->isEnabled());
  window->menuAction("mnuCalcStep")->trigger();
  QApplication::processEvents();
  ASSERT_NE(window->childWindow("frmInSectBG"), nullptr);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "入力している格点番号は主桁ではありません。No=2,格点番号=18");
  EXPECT_EQ(ui.boxes()[0].title, "縦リブ配置入力エラー");
  EXPECT_EQ(ds->CalcDone[0], calcDone);
  EXPECT_EQ(ds->SectInputStatus[3], 2);

  Type(w->lribGrid(0), LRibColEndNode, LRibRow(1), "14");
  ASSERT_TRUE(Close());
  EXPECT_EQ(ds->SectInputStatus[3], 1);
  EXPECT_EQ(app.SectInputFormOpen[3], 0);
  EXPECT_EQ(ds->LRibCountUpper[1], 2);
  EXPECT_EQ(ds->LRibsUpper(1, 0).RunLength, 40 + 2 * 2.5);
  EXPECT_EQ(ds->SectCheckData(1, 0), ds->SectCheckData(0, 0));
}

TEST_F(BoxGirderWindowTest, OpenedAndClosedLeavesTheSampleUnchanged) {
  DataSet project = BoxSample();
  const DataSet before = project;
  ASSERT_NE(OpenBox(std::move(project)), nullptr);
  ASSERT_TRUE(Close());
  EXPECT_TRUE(ds->SectCheckData == before.SectCheckData);
  EXPECT_TRUE(ds->LRibsUpper == before.LRibsUpper);
  EXPECT_EQ(ds->SectInputStatus[3], 1);
}

// "補強後", "確認図" and the close all store the state shown first: a pasted
// text on another tab that the store cannot read holds each of them back,
// stores nothing, and brings its tab to the front with the cell current.
TEST_F(BoxGirderWindowTest, APastedTextOnAnotherTabHoldsBackEveryStore) {
  BoxGirderWindow* w = OpenBox(BoxSample());
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(1);
  TypeCount(w->lribCountBox(0), "1");
  Paste(w->lribGrid(0), LRibColEndNode, LRibRow(0), "5\t2\t1,234.5\r\n");
  const DataSet held = *ds;
  const std::string refusal =
      "No=1の「リブ数」に数値として読めない値（1,234.5）が貼り付けられています。"
      "数値を入力し直して下さい。";
  bool figureShown = false;
  struct Store {
    const char* what;
    int tab;  // the tab in front when the store is asked for
    std::function<void()> ask;
  };
  const Store stores[] = {
      {"補強後", 0, [&] { w->stateOptions()->button(1)->click(); }},
      {"確認図", 2,
       [&] {
         QTimer::singleShot(0, [&figureShown] {
           if (QWidget* figure = QApplication::activeModalWidget()) {
             figureShown = true;
             figure->close();
           }
         });
         w->figureButton()->click();
         QApplication::processEvents();
       }},
      {"close", 2, [&] { EXPECT_FALSE(Close()); }},
  };
  std::size_t told = 0;
  for (const Store& k : stores) {
    SCOPED_TRACE(k.what);
    w->tabs()->setCurrentIndex(k.tab);
    k.ask();
    ASSERT_EQ(ui.boxes().size(), ++told);
    EXPECT_EQ(ui.boxes().back().text, refusal);
    EXPECT_EQ(ui.boxes().back().title, "入力エラー");
    EXPECT_TRUE(*ds == held);
    EXPECT_FALSE(figureShown);
    EXPECT_EQ(w->shownState(), 0);
    EXPECT_TRUE(w->stateOptions()->button(0)->isChecked());
    EXPECT_EQ(app.SectState, 0);
    ASSERT_NE(window->childWindow("frmInSectBG"), nullptr);
    EXPECT_EQ(w->tabs()->currentIndex(), 1);
    EXPECT_EQ(w->lribGrid(0)->activeCell(), (CellPos{LRibColRibCount, LRibRow(0)}));
    EXPECT_TRUE(w->lribGrid(0)->hasFocus());
    EXPECT_EQ(w->lribGrid(0)->sheet().text(LRibColRibCount, LRibRow(0)), "1,234.5");
  }

  Type(w->lribGrid(0), LRibColRibCount, LRibRow(0), "3");
  w->stateOptions()->button(1)->click();
  EXPECT_EQ(w->shownState(), 1);
  EXPECT_EQ(ds->LRibsUpper(0, 0).EndNode, 5);
  EXPECT_EQ(ds->LRibsUpper(0, 0).RibCount, 3);
  ASSERT_TRUE(Close());
  EXPECT_EQ(ui.boxes().size(), told);
}

// Each of the four rib grids shows exactly the rows its count stores: a
// count lowered hides the rows beyond it (a count of 0 shows none, not an
// empty row to type into), raised again shows them as they were, and the
// window opened again after the close shows the same rows.
TEST_F(BoxGirderWindowTest, RibGridsShowTheRowsTheirCountsStore) {
  struct Grid {
    const char* name;
    std::function<SheetWidget*(BoxGirderWindow*)> grid;
    std::function<CountBox*(BoxGirderWindow*)> count;
    int headingRows;
    const char* firstCell;  // column 2 of the first row, as the close's check takes it
  };
  const Grid grids[] = {
      {"upper runs", [](auto* w) { return w->lribGrid(0); },
       [](auto* w) { return w->lribCountBox(0); }, LRibRow(0) - 1, "14"},
      {"lower runs", [](auto* w) { return w->lribGrid(1); },
       [](auto* w) { return w->lribCountBox(1); }, LRibRow(0) - 1, "14"},
      {"upper registrations", [](auto* w) { return w->tribGrid(0); },
       [](auto* w) { return w->tribCountBox(0); }, TRibRow(0) - 1, "4"},
      {"lower registrations", [](auto* w) { return w->tribGrid(1); },
       [](auto* w) { return w->tribCountBox(1); }, TRibRow(0) - 1, "4"},
  };
  auto shownRows = [](const Sheet& sheet, int headingRows) {
    int rows = 0;
    for (int row = headingRows + 1; row <= sheet.rowCount(); ++row) rows += !sheet.rowHidden(row);
    return rows;
  };
  for (const Grid& g : grids) {
    for (const char* lowered : {"1", "0"}) {
      SCOPED_TRACE(std::string(g.name) + ", lowered to " + lowered);
      BoxGirderWindow* w = OpenBox(BoxSample());
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(shownRows(g.grid(w)->sheet(), g.headingRows), 0);
      TypeCount(g.count(w), "3");
      EXPECT_EQ(shownRows(g.grid(w)->sheet(), g.headingRows), 3);
      Type(g.grid(w), 2, g.headingRows + 3, "4");
      TypeCount(g.count(w), lowered);
      const int count = std::stoi(lowered);
      EXPECT_EQ(shownRows(g.grid(w)->sheet(), g.headingRows), count);
      TypeCount(g.count(w), "3");
      EXPECT_EQ(g.grid(w)->sheet().text(2, g.headingRows + 3), "4");
      TypeCount(g.count(w), lowered);
      if (count > 0) Type(g.grid(w), 2, g.headingRows + 1, g.firstCell);
      ASSERT_TRUE(Close()) << (ui.boxes().empty() ? "" : ui.boxes().back().text);
      window->menuAction("mnuInSectBG")->trigger();
      QApplication::processEvents();
      auto* again = qobject_cast<BoxGirderWindow*>(window->childWindow("frmInSectBG")->widget());
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(shownRows(g.grid(again)->sheet(), g.headingRows), count);
      EXPECT_EQ(g.count(again)->text().toStdString(), lowered);
      ASSERT_TRUE(Close());
    }
  }
}

}  // namespace
}  // namespace girvane::gui
