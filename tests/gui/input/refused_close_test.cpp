// Every refusal an input window's store makes at the close, window by
// window: the close is refused with the store's own message, nothing of that
// close is in the data set (also what the store wrote before the check that
// refused: rows above the refused one, options, other boxes, a value it
// rewrote), and the entry the message names is current (its cell active in
// the grid holding the focus, its tab in front; or its box selected with
// the focus). The windows come from the program's own tables: each is listed
// here with the refusals of its store, or as one whose store refuses
// nothing, so that a window added to the tables without its cases fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/box_girder_input.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/section_grid.h"
#include "app/input/stage_input.h"
#include "app/input/stiffeners_input.h"
#include "app/input/web_panels_input.h"
#include "app/item_openers.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/box_girder_window.h"
#include "input/input_window.h"
#include "input/web_panels_window.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

using gui::testing::PasteAtCell;
using gui::testing::TypeIntoCell;

// Where the refusal must leave the user: a cell of a grid, or a box.
struct Current {
  std::function<QWidget*(InputWindow&)> entry;
  CellPos cell{};  // a grid's; {0, 0} for a box
};

Current Box(const char* name) {
  return {[name](InputWindow& w) -> QWidget* { return w.findChild<QLineEdit*>(name); }, {}};
}

Current Cell(const char* grid, int col, int row) {
  return {[grid](InputWindow& w) -> QWidget* { return w.findChild<SheetWidget*>(grid); },
          {col, row}};
}

class RefusedCloseTest;

struct RefusalCase {
  const char* windowId;
  const char* what;
  // The sample made to suit the case (a girder type, a table).
  std::function<void(DataSet&)> project;
  // What the user does in the open window: something the store writes
  // before its check, then the entry it refuses.
  std::function<void(RefusedCloseTest&, InputWindow&)> edit;
  const char* message;  // the store's message holds this
  Current current;
};

// Windows whose stores take whatever their controls show: they refuse only
// what the frame refuses before any store runs.
const std::set<std::string> kStoresRefuseNothing = {
    "frmInMove",   "frmInWeight",  "frmInStepManual", "frmInStepManual2", "frmInSectOG",
    "frmInSectIG", "frmInSectDIG", "frmInSectDBG",    "frmInSectOBG",     "frmInSectALLG"};

class RefusedCloseTest : public gui::testing::MainWindowTest {
 public:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  // The web-checked sample with the window's item available, adjusted.
  InputWindow* Open(const RefusalCase& k) {
    const InputWindowDef* def = FindInputWindowDef(k.windowId);
    if (def == nullptr) return nullptr;
    DataSet project = girvane::testing::WebCheckedSample();
    Status(project, *def) = 1;
    project.ConsiderHeight = 1;  // the stage asks for gradients
    if (k.project) k.project(project);
    OpenProject(std::move(project));
    OpenItem(window->context(), {def->statusGroup, def->statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(k.windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  static Byte& Status(DataSet& ds, const InputWindowDef& def) {
    const auto item = static_cast<std::size_t>(def.statusItem);
    return def.statusGroup == StatusGroup::WebInput    ? ds.WebInputStatus.at(item)
           : def.statusGroup == StatusGroup::SectInput ? ds.SectInputStatus.at(item)
                                                       : ds.InputStatus.at(item);
  }

  void TypeBox(InputWindow& w, const char* name, const char* text) {
    auto* box = w.findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    ASSERT_TRUE(box->isEnabled()) << name;
    ShowTabsOf(box);
    TypeInto(box, text);
    QApplication::processEvents();
  }

  void Click(InputWindow& w, const char* name) {
    auto* button = w.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    ShowTabsOf(button);
    button->click();
    QApplication::processEvents();
  }

  void Type(InputWindow& w, const char* grid, int col, int row, const char* text) {
    auto* g = w.findChild<SheetWidget*>(grid);
    ASSERT_NE(g, nullptr) << grid;
    ShowTabsOf(g);
    TypeIntoCell(g, col, row, QString::fromUtf8(text));
  }

  void Count(InputWindow& w, const char* count) {
    auto* box = w.findChild<CountBox*>();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    TypeCount(box, count);
    QApplication::processEvents();
  }

  void CountInto(CountBox* box, const char* count) {
    box->setFocus();
    TypeCount(box, count);
    QApplication::processEvents();
  }

  void Paste(SheetWidget* grid, int col, int row, const char* text) {
    ShowTabsOf(grid);
    PasteAtCell(*window, grid, col, row, QString::fromUtf8(text));
  }

  // The close box, as the user clicks it: the entry being typed left first.
  void Close(InputWindow& w, const char* windowId) {
    w.setFocus();
    QApplication::processEvents();
    window->childWindow(windowId)->close();
    QApplication::processEvents();
  }
};

// The box-girder sample: main girder on members 1 to 13, four panels each.
void AsBoxGirder(DataSet& ds) {
  ds.BridgeType = 2;
  ds.SectInputStatus[3] = 2;
  for (SectCheckRecord& r : ds.SectCheckData.storage()) r.Hwr = r.Hwl;
}

BoxGirderWindow& Boxes(InputWindow& w) {
  return *qobject_cast<BoxGirderWindow*>(&w);
}

// Two upper-flange runs of the state shown, the second given `end` (node,
// panel) by typing.
void TwoRuns(RefusedCloseTest& t, InputWindow& w, const char* node, const char* panel) {
  BoxGirderWindow& b = Boxes(w);
  t.Type(w, "SpreadInSectBG", BGColBful, SectRowL(0), "300");  // stored before the check
  b.tabs()->setCurrentIndex(1);
  t.CountInto(b.lribCountBox(0), "2");
  t.Paste(b.lribGrid(0), LRibColEndNode, LRibRow(0), "5\t2\t3\r\n");
  TypeIntoCell(b.lribGrid(0), LRibColEndNode, LRibRow(1), QString::fromUtf8(node));
  TypeIntoCell(b.lribGrid(0), LRibColEndPanel, LRibRow(1), QString::fromUtf8(panel));
  TypeIntoCell(b.lribGrid(0), LRibColRibCount, LRibRow(1), QStringLiteral("4"));
}

Current RunEnd(int col, int row) {
  return {[](InputWindow& w) -> QWidget* { return Boxes(w).lribGrid(0); }, {col, row}};
}

constexpr int kFrameRow0 = FrameHeadingRows + 1;
constexpr int kStageRow0 = StageHeadingRows + 1;
// The section-length window's grid, whose column names the section-check
// grids' header uses for its own.
constexpr int kSectRow0 = 3;
constexpr int kSectColName = 2;
constexpr int kSectColLength = 4;
constexpr int kBlockRow0 = BlockHeadingRows + 1;
constexpr int kStiffRow0 = StiffHeadingRows + 1;
constexpr int kWebRow0 = WebPanelHeadingRows + 1;

std::vector<RefusalCase> Cases() {
  using T = RefusedCloseTest;
  using W = InputWindow;
  return {
      // Refused before the store writes anything: boxes it cannot read.
      {"frmInCond",
       "a box that holds no number",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text15", "abc"); },
       "「⑮転倒許容安全率」",
       Box("Text15")},
      {"frmInFix",
       "the first support's position holds no number",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text2", "2,5"); },
       "「基準点から１番目の支点の位置[m]」",
       Box("Text2")},
      {"frmInStep",
       "a step box that holds no number",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text3", "x"); },
       "「③ステップ間隔」",
       Box("Text3")},

      // The grids: a length of 0 below rows the store has written.
      {"frmInFrame",
       "a member length of 0",
       {},
       [](T& t, W& w) {
         t.Type(w, "SpreadInFrame", FrameColStiffness, kFrameRow0, "0.123");
         t.Type(w, "SpreadInFrame", FrameColLength, kFrameRow0 + 4, "0");
       },
       "部材長に０以下が入力されています。",
       Cell("SpreadInFrame", FrameColLength, kFrameRow0 + 4)},
      {"frmInStage",
       "an interval of 0",
       {},
       [](T& t, W& w) {
         t.Count(w, "2");
         t.Type(w, "SpreadInStage", StageColInterval, kStageRow0, "10");
         t.Type(w, "SpreadInStage", StageColGradient, kStageRow0, "1.5");
         t.Type(w, "SpreadInStage", StageColInterval, kStageRow0 + 1, "0");
       },
       "NO=2に間隔０が入力されています！",
       Cell("SpreadInStage", StageColInterval, kStageRow0 + 1)},
      {"frmInSect",
       "a section length of 0",
       {},
       [](T& t, W& w) {
         t.Type(w, "SpreadInSect", kSectColName, kSectRow0, "S1X");
         t.Type(w, "SpreadInSect", kSectColLength, kSectRow0 + 2, "0");
       },
       "断面長に０以下が入力されています。",
       Cell("SpreadInSect", kSectColLength, kSectRow0 + 2)},
      {"frmInBlock",
       "a block length of 0",
       {},
       [](T& t, W& w) {
         t.Type(w, "SpreadInBlock", BlockColName, kBlockRow0, "B1X");
         t.Type(w, "SpreadInBlock", BlockColLength, kBlockRow0 + 3, "-2");
       },
       "ブロック長に０以下が入力されています。",
       Cell("SpreadInBlock", BlockColLength, kBlockRow0 + 3)},
      // Members of 10 m in four panels; a blank spacing takes an equal share
      // of what the typed ones leave.
      {"frmInStiff",
       "typed spacings leaving less than nothing to share",
       {},
       [](T& t, W& w) {
         t.Type(w, "SpreadInStiff2", Stiff2ColFirstPanel, kStiffRow0, "2");
         t.Type(w, "SpreadInStiff1", Stiff1ColFirstWidth, kStiffRow0 + 2, "6");
         t.Type(w, "SpreadInStiff1", Stiff1ColFirstWidth + 1, kStiffRow0 + 2, "5");
       },
       "の補剛材間隔に０以下の値があります！",
       Cell("SpreadInStiff1", Stiff1ColFirstWidth + 2, kStiffRow0 + 2)},
      {"frmInStiff",
       "spacings that do not add up to the member length",
       {},
       [](T& t, W& w) {
         t.Type(w, "SpreadInStiff2", Stiff2ColFirstPanel, kStiffRow0, "2");
         for (int p = 0; p < 4; ++p)
           t.Type(w, "SpreadInStiff1", Stiff1ColFirstWidth + p, kStiffRow0 + 1,
                  p == 0 ? "3" : "2.5");
       },
       "の部材長と間隔合計の長さが違います！",
       Cell("SpreadInStiff1", Stiff1ColFirstWidth + 3, kStiffRow0 + 1)},

      // Values the store rewrites and refuses: the box shows the new value
      // for the next close, the data set keeps the old.
      {"frmInSectCond",
       "an allowance factor of 0",
       {},
       [](T& t, W& w) {
         t.Click(w, "Option14_1");
         t.TypeBox(w, "Text2", "0");
       },
       "許容応力度割増係数の値が間違っています。値を1.25に変更します",
       Box("Text2")},
      {"frmInSectCond",
       "a negative bending factor",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text2", "1.5");
         t.TypeBox(w, "Text3_0", "-1");
       },
       "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します",
       Box("Text3_0")},
      {"frmInSectCond",
       "a negative shear factor",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text2", "1.5");
         t.TypeBox(w, "Text3_1", "-1");
       },
       "不均等係数（せん断力）の値が間違っています。値を0.0に変更します",
       Box("Text3_1")},
      // The automatic procedure cannot be chosen, but a file may hold it.
      {"frmInSectCond", "a plate girder's thickest plate below 9 mm",
       [](DataSet& ds) { ds.ReinforceMode = 1; },
       [](T& t, W& w) {
         t.TypeBox(w, "Text2", "1.5");
         t.TypeBox(w, "Text61", "5");
       },
       "鈑桁時の最大板厚の値が間違っています。値を100mmに変更します", Box("Text61")},
      {"frmInSectCond", "a box girder's thickest plate below 9 mm",
       [](DataSet& ds) {
         AsBoxGirder(ds);
         ds.ReinforceMode = 1;
       },
       [](T& t, W& w) {
         t.TypeBox(w, "Text2", "1.5");
         t.TypeBox(w, "Text63", "5");
       },
       "箱桁時の最大板厚の値が間違っています。値を100mmに変更します", Box("Text63")},
      {"frmInSectCond",
       "a box that holds no number",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text3_1", "abc"); },
       "「③不均等係数（せん断力）」",
       Box("Text3_1")},

      {"frmInSectBG", "a rib run ending off the main girder", AsBoxGirder,
       [](T& t, W& w) { TwoRuns(t, w, "99", "0"); },
       "入力している格点番号は主桁ではありません。No=2", RunEnd(LRibColEndNode, LRibRow(1))},
      {"frmInSectBG", "a rib run ending beyond its member's panels", AsBoxGirder,
       [](T& t, W& w) { TwoRuns(t, w, "8", "9"); },
       "入力しているパネル番号は補剛材で設定されいるより大きいです。",
       RunEnd(LRibColEndPanel, LRibRow(1))},

      {"frmInWebCond",
       "a bearing width of 0",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_2", "1.1");
         t.TypeBox(w, "Text1", "0");
       },
       "支圧幅の値が間違っています。値を500mmに変更します",
       Box("Text1")},
      {"frmInWebCond",
       "an allowance factor of 0",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_2", "1.1");
         t.TypeBox(w, "Text2", "0");
       },
       "許容応力度割増係数の値が間違っています。値を1.25に変更します",
       Box("Text2")},
      {"frmInWebCond",
       "a safety factor of 0 under the guideline",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_2", "1.1");
         t.Click(w, "Option5_1");
         t.TypeBox(w, "Text4", "0");
       },
       "所要座屈安全率の値が間違っています。値を1.35に変更します",
       Box("Text4")},
      {"frmInWebCond",
       "a negative bending factor",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_2", "1.1");
         t.TypeBox(w, "Text3_0", "-1");
       },
       "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します",
       Box("Text3_0")},
      {"frmInWebCond",
       "a negative shear factor",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_2", "1.1");
         t.TypeBox(w, "Text3_1", "-1");
       },
       "不均等係数（せん断力）の値が間違っています。値を0.0に変更します",
       Box("Text3_1")},
      {"frmInWebCond",
       "a negative reaction factor",
       {},
       [](T& t, W& w) {
         t.TypeBox(w, "Text3_0", "1.1");
         t.TypeBox(w, "Text3_2", "-1");
       },
       "不均等係数（反力）の値が間違っています。値を0.0に変更します",
       Box("Text3_2")},
      {"frmInWebCond",
       "a box that holds no number",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text2", "1,25"); },
       "「③許容応力度割増係数」",
       Box("Text2")},

      {"frmInWebCond2",
       "a panel count that is no count",
       {},
       [](T& t, W& w) { t.TypeBox(w, "Text1", "abc"); },
       "「照査パネル数」に数値として読めない値（abc）が入力されています。",
       Box("Text1")},
      {"frmInWebCond2",
       "a yield stress other than its grade's",
       {},
       [](T& t, W& w) {
         auto& web = *qobject_cast<WebPanelsWindow*>(&w);
         t.Paste(web.grid(4), WebColGrade, kWebRow0, "SM490\n");
         TypeIntoCell(web.grid(4), WebColYield, kWebRow0, QStringLiteral("400"));
         web.tabs()->setCurrentIndex(0);
       },
       "の「降伏応力度」は腹板材質（SM490）から決まります。",
       {[](W& w) -> QWidget* { return qobject_cast<WebPanelsWindow*>(&w)->grid(4); },
        {WebColYield, kWebRow0}}},
  };
}

TEST_F(RefusedCloseTest, EveryWindowOfTheTablesHasItsStoreRefusalsListed) {
  std::set<std::string> listed = kStoresRefuseNothing;
  for (const RefusalCase& k : Cases()) listed.insert(k.windowId);
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table)
      EXPECT_TRUE(listed.count(def.windowId)) << def.windowId;
}

TEST_F(RefusedCloseTest, StoresNothingAndLeavesTheNamedEntryCurrent) {
  for (const RefusalCase& k : Cases()) {
    SCOPED_TRACE(std::string(k.windowId) + ": " + k.what);
    InputWindow* w = Open(k);
    ASSERT_NE(w, nullptr);
    k.edit(*this, *w);
    if (HasFatalFailure()) return;  // an edit that could not be made
    const DataSet before = *ds;
    const std::size_t told = ui.boxes().size();
    Close(*w, k.windowId);

    QMdiSubWindow* child = window->childWindow(k.windowId);
    ASSERT_TRUE(child != nullptr && !child->isHidden()) << "the close was accepted";
    ASSERT_GT(ui.boxes().size(), told);
    bool said = false;
    for (std::size_t i = told; i < ui.boxes().size(); ++i)
      said = said || ui.boxes()[i].text.find(k.message) != std::string::npos;
    EXPECT_TRUE(said) << "told \"" << ui.boxes().back().text << "\"";
    EXPECT_TRUE(*ds == before) << "the refused close stored some of the window";

    QWidget* entry = k.current.entry(*w);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), entry)
        << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    if (auto* grid = qobject_cast<SheetWidget*>(entry)) {
      EXPECT_EQ(grid->activeCell(), k.current.cell);
    } else if (auto* box = qobject_cast<QLineEdit*>(entry)) {
      EXPECT_EQ(box->selectedText(), box->text());
    }
    // Its tab in front.
    for (QWidget* p = entry; p != nullptr && p != w; p = p->parentWidget())
      EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
    if (!child->close()) delete child;
    QApplication::processEvents();
    ui.events.clear();
  }
}

// The box girder shows one state at a time. Choosing the other stores the
// state shown and checks its rib runs as the close does: a run that does
// not fit keeps that state shown, nothing stored, its end current. A run of
// the state not shown that no longer fits (its members edited since) is
// named at the close with its state brought forward.
TEST_F(RefusedCloseTest, TheBoxGirderNamesARunOfEitherState) {
  const RefusalCase open = {"frmInSectBG", "", AsBoxGirder, {}, "", {}};
  InputWindow* w = Open(open);
  ASSERT_NE(w, nullptr);
  BoxGirderWindow& b = Boxes(*w);
  ASSERT_EQ(b.shownState(), 0);
  TwoRuns(*this, *w, "99", "0");
  const DataSet before = *ds;
  ui.events.clear();
  b.stateOptions()->button(1)->click();
  QApplication::processEvents();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text.rfind("入力している格点番号は主桁ではありません。No=2", 0), 0u);
  EXPECT_EQ(b.shownState(), 0);
  EXPECT_TRUE(b.stateOptions()->button(0)->isChecked());
  EXPECT_TRUE(*ds == before);
  EXPECT_EQ(QApplication::focusWidget(), b.lribGrid(0));
  EXPECT_EQ(b.lribGrid(0)->activeCell(), (CellPos{LRibColEndNode, LRibRow(1)}));
  TypeIntoCell(b.lribGrid(0), LRibColEndNode, LRibRow(1), QStringLiteral("14"));
  b.stateOptions()->button(1)->click();
  QApplication::processEvents();
  EXPECT_EQ(b.shownState(), 1);
  EXPECT_EQ(ds->LRibsUpper(0, 1).EndNode, 14);
  Close(*w, "frmInSectBG");
  ASSERT_EQ(window->childWindow("frmInSectBG"), nullptr);

  // A stored run of state 0 that no longer fits, the window opened on state 1.
  DataSet project = girvane::testing::WebCheckedSample();
  AsBoxGirder(project);
  project.LRibMaxUpper = 1;
  project.LRibCountUpper[0] = 1;
  project.LRibsUpper.resize(3, 2);
  project.LRibsUpper(0, 0).EndNode = 99;
  OpenProject(std::move(project));
  app.SectState = 1;
  OpenItem(window->context(), {StatusGroup::SectInput, 3});
  QApplication::processEvents();
  QMdiSubWindow* child = window->childWindow("frmInSectBG");
  ASSERT_NE(child, nullptr);
  BoxGirderWindow& reopened = Boxes(*qobject_cast<InputWindow*>(child->widget()));
  ASSERT_EQ(reopened.shownState(), 1);
  const DataSet held = *ds;
  ui.events.clear();
  Close(reopened, "frmInSectBG");
  ASSERT_FALSE(child->isHidden());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text.rfind("入力している格点番号は主桁ではありません。No=1", 0), 0u);
  EXPECT_TRUE(*ds == held);  // state 1 stored as it was shown, unchanged
  EXPECT_EQ(reopened.shownState(), 0);
  EXPECT_EQ(QApplication::focusWidget(), reopened.lribGrid(0));
  EXPECT_EQ(reopened.lribGrid(0)->activeCell(), (CellPos{LRibColEndNode, LRibRow(0)}));
}

// A close refused before any store runs (a cell that holds no number)
// stores nothing either, though it brings another tab of the web panel
// window forward, which carries the labels typed from tab to tab.
TEST_F(RefusedCloseTest, ACellRefusedOnAnotherTabStoresNoLabel) {
  const RefusalCase open = {"frmInWebCond2", "", {}, {}, "", {}};
  InputWindow* w = Open(open);
  ASSERT_NE(w, nullptr);
  auto& web = *qobject_cast<WebPanelsWindow*>(w);
  web.tabs()->setCurrentIndex(3);
  Paste(web.grid(3), WebColWebThick, kWebRow0, "abc\n");
  web.tabs()->setCurrentIndex(0);
  TypeIntoCell(web.grid(0), WebColLabel, kWebRow0, QStringLiteral("XX"));
  const DataSet before = *ds;
  ui.events.clear();
  Close(*w, "frmInWebCond2");
  ASSERT_FALSE(window->childWindow("frmInWebCond2")->isHidden());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(*ds == before);
  EXPECT_EQ(web.tabs()->currentIndex(), 3);
  EXPECT_EQ(web.grid(3)->activeCell(), (CellPos{WebColWebThick, kWebRow0}));
  // The label typed is still shown where it was typed, for the next close.
  web.tabs()->setCurrentIndex(0);
  EXPECT_EQ(web.grid(0)->sheet().text(WebColLabel, kWebRow0), "XX");
  EXPECT_TRUE(*ds == before);
}

}  // namespace
}  // namespace girvane::gui
