// A number box, once left, shows what its window opened again shows: texts
// compared exactly. Named roundings with the values stored worked out by
// hand; then every box of every input window, found from each window's own
// list of boxes, with numbers generated from a seed, typed key by key and
// left by Tab, one box at a time and several in a random order; the box
// girder's transverse-rib cells holding no size; and the web panel table
// window's rule box and build button after the table is built.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/input_frame.h"
#include "app/input/number_boxes.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "box_refusal_texts.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/box_girder_window.h"
#include "input/input_window.h"
#include "input/web_panels_window.h"
#include "model/number_parse.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

// The sample with every number box of every window taking entries: heights
// considered, a constant weight, the girder heights apart, the thickness
// and rib-count boxes and the step rules' boxes in force, the guideline
// method whose safety factor is read.
DataSet EveryBoxSample() {
  DataSet ds = girvane::testing::WebCheckedSample();
  girvane::testing::ShowEveryNumberBox(ds);
  ds.InputStatus[3] = 4;
  ds.ReinforceMode = 1;
  ds.StepAutoMode = 1;
  ds.StepPierBefore = 1;
  ds.StepPierAfter = 1;
  ds.LowerCheckMethod = 1;
  ds.WebGuideOn = 1;
  return ds;
}

class BoxesShowStoredTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 980), true); }

  InputWindow* OpenWindowOf(const char* windowId) {
    const InputWindowDef* def = FindInputWindowDef(windowId);
    if (def == nullptr) return nullptr;
    QApplication::setActiveWindow(window.get());
    OpenItem(window->context(), {def->statusGroup, def->statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  // The text typed key by key over what the box showed, then Tab, which
  // leaves it for the next control.
  static void TypeAndLeave(QLineEdit* box, const std::string& text) {
    TypeInto(box, text.c_str());
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
  }

  static std::string Shown(InputWindow* w, const std::string& box) {
    return w->findChild<QLineEdit*>(QString::fromStdString(box))->text().toStdString();
  }

  // The window `id` closed, and closed again after each refusal (its
  // message's default then in the refused box); then opened again: every
  // box shows exactly what it showed at the close that was taken. A box a
  // refusal filled shows the default its message names ("1.25") and opens
  // again with the same number in the box's format ("1.250"). The boxes so
  // filled are returned.
  std::set<std::string> CloseAndCompareReopened(const std::string& id,
                                                const std::vector<std::string>& boxes) {
    std::set<std::string> refused;
    std::map<std::string, std::string> atClose;
    for (int tries = 0;; ++tries) {
      if (tries == 10) {
        ADD_FAILURE() << "the close is refused again and again";
        return refused;
      }
      QMdiSubWindow* child = window->childWindow(id);
      if (child == nullptr) {
        ADD_FAILURE() << "no window";
        return refused;
      }
      auto* w = qobject_cast<InputWindow*>(child->widget());
      for (const std::string& name : boxes) atClose[name] = Shown(w, name);
      ui.events.clear();
      if (child->close()) break;
      EXPECT_FALSE(ui.boxes().empty()) << "refused without a word";
      for (const std::string& name : boxes)
        if (Shown(w, name) != atClose[name]) refused.insert(name);
    }
    InputWindow* w = OpenWindowOf(id.c_str());
    if (w == nullptr) {
      ADD_FAILURE() << "not opened again";
      return refused;
    }
    for (const std::string& name : boxes) {
      if (refused.contains(name))
        EXPECT_EQ(parseEnteredNumber(Shown(w, name)), parseEnteredNumber(atClose[name])) << name;
      else
        EXPECT_EQ(Shown(w, name), atClose[name]) << name << " at the close, and opened again";
    }
    EXPECT_TRUE(window->childWindow(id)->close());
    return refused;
  }
};

struct NamedCase {
  const char* windowId;
  const char* box;
  const char* typed;
  const char* shown;  // once left, and in the window opened again
  std::function<double(const DataSet&)> stored;
  double value;  // what the store keeps, by hand
};

TEST_F(BoxesShowStoredTest, ABoxLeftShowsTheNumberItsStoreKeeps) {
  const NamedCase cases[] = {
      // One decimal of a millimetre kept, stored in metres.
      {"frmInSectCond", "Text4_0", "27.59", "27.6",
       [](const DataSet& d) { return d.GirderHeightIG; }, 27.6 / 1000},
      {"frmInSectCond", "Text4_0", "1500.04", "1500.0",
       [](const DataSet& d) { return d.GirderHeightIG; }, 1.5},
      // Two decimals kept, shown with three.
      {"frmInSectCond", "Text2", "1.234", "1.230",
       [](const DataSet& d) { return d.AllowIncFactor; }, 1.23},
      {"frmInSectCond", "Text3_1", "1.5", "1.500", [](const DataSet& d) { return d.UnevenFactorS; },
       1.5},
      // Whole millimetres kept.
      {"frmInSectCond", "Text61", "12.6", "13", [](const DataSet& d) { return d.MaxThickIG; },
       0.013},
      {"frmInCond", "Text15", "1.234", "1.23", [](const DataSet& d) { return d.TurnSafetyFactor; },
       1.23},
      // A gradient in % kept with four decimals, stored as a ratio.
      {"frmInCond", "Text2", "2.55555", "2.5556", [](const DataSet& d) { return d.NoseElevation; },
       2.5556 / 100},
      {"frmInWebCond", "Text1", "9.58", "9.6", [](const DataSet& d) { return d.BearingWidth; },
       9.6 / 1000},
      {"frmInWebCond", "Text2", "1.23456", "1.235",
       [](const DataSet& d) { return d.AllowIncFactor; }, 1.235},
      {"frmInWebCond", "Text4", "1.23456", "1.235",
       [](const DataSet& d) { return d.GuideSafetyFactor; }, 1.235},
      {"frmInWebCond", "Text5_0", "0.1234", "0.123", [](const DataSet& d) { return d.HStiffPos1; },
       0.123},
      {"frmInWebCond", "Text5_1", "0.1234", "0.123", [](const DataSet& d) { return d.HStiffPos21; },
       0.123},
      {"frmInWebCond", "Text5_2", "0.1234", "0.123", [](const DataSet& d) { return d.HStiffPos22; },
       0.123},
      // Kept as typed, shown with the read's four decimals.
      {"frmInStep", "Text1", "1.23456", "1.2346", [](const DataSet& d) { return d.StepStart; },
       1.23456},
      {"frmInFix", "Text2", "-12.34567", "-12.3457",
       [](const DataSet& d) { return d.FirstSupportPos; }, -12.34567},
  };
  for (const NamedCase& k : cases) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.box + " \"" + k.typed + "\"");
    OpenProject(EveryBoxSample());
    InputWindow* w = OpenWindowOf(k.windowId);
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QLineEdit*>(k.box);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    TypeAndLeave(box, k.typed);
    EXPECT_EQ(Shown(w, k.box), k.shown) << "once left";
    ASSERT_TRUE(CloseChild(k.windowId));
    EXPECT_EQ(k.stored(*ds), k.value);
    w = OpenWindowOf(k.windowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w, k.box), k.shown) << "opened again";
    ASSERT_TRUE(CloseChild(k.windowId));
  }
}

// A number as an engineer types it: one to seven digits, none to five of
// them after the point, now and then negative or 0.
std::string GeneratedNumber(std::mt19937& random) {
  const int digits = std::uniform_int_distribution<int>(1, 7)(random);
  const int decimals = std::uniform_int_distribution<int>(0, std::min(digits, 5))(random);
  std::string text;
  for (int i = 0; i < digits; ++i)
    text += static_cast<char>('0' + std::uniform_int_distribution<int>(i == 0 ? 1 : 0, 9)(random));
  if (decimals > 0) {
    text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    if (text.front() == '.') text.insert(0, "0");
  }
  const int kind = std::uniform_int_distribution<int>(0, 9)(random);
  if (kind == 0) return "0";
  if (kind == 1) return "-" + text;
  return text;
}

TEST_F(BoxesShowStoredTest, EveryBoxOfEveryWindowShowsOnceLeftWhatItShowsOpenedAgain) {
  OpenProject(EveryBoxSample());
  // The input windows of the navigation tree, each with the boxes of its
  // own list that take entries.
  std::map<std::string, std::vector<std::string>> windows;
  for (const TreeNodeDef& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item) continue;
    const std::string id = ItemWindowOf(*node.item).windowId;
    QApplication::setActiveWindow(window.get());
    TreeNodeClicked(window->context(), node.index);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(id);
    auto* w = child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
    if (w != nullptr) {
      for (const NumberBoxField& field : w->numberBoxes()) {
        auto* box = w->findChild<QLineEdit*>(field.control);
        if (box != nullptr && box->isEnabled()) windows[id].push_back(field.control);
      }
    }
    if (child != nullptr && !child->close()) delete child;
    if (QWidget* own = window->ownWindow(id)) own->close();
    QApplication::processEvents();
  }
  ui.events.clear();
  for (const char* id : {"frmInCond", "frmInFix", "frmInStep", "frmInSectCond", "frmInWebCond"})
    EXPECT_TRUE(windows.contains(id)) << id << " lists no box taking entries";

  std::mt19937 random(20240611);
  int closes = 0;
  for (const auto& [id, boxes] : windows) {
    // One box at a time.
    for (const std::string& name : boxes) {
      for (int round = 0; round < 3; ++round) {
        const std::string typed = GeneratedNumber(random);
        SCOPED_TRACE(id + " " + name + " \"" + typed + "\"");
        OpenProject(EveryBoxSample());
        InputWindow* w = OpenWindowOf(id.c_str());
        ASSERT_NE(w, nullptr);
        TypeAndLeave(w->findChild<QLineEdit*>(QString::fromStdString(name)), typed);
        const std::string left = Shown(w, name);
        const std::set<std::string> refused = CloseAndCompareReopened(id, boxes);
        if (HasFatalFailure()) return;
        // A value its rule refuses stands as typed for the close to name.
        if (refused.contains(name)) {
          EXPECT_EQ(left, typed);
        }
        ++closes;
      }
    }
    // Several boxes in a random order, each left by Tab.
    for (int round = 0; round < 4; ++round) {
      std::vector<std::string> order = boxes;
      std::shuffle(order.begin(), order.end(), random);
      OpenProject(EveryBoxSample());
      InputWindow* w = OpenWindowOf(id.c_str());
      ASSERT_NE(w, nullptr);
      std::string trace = id;
      for (const std::string& name : order) {
        const std::string typed = GeneratedNumber(random);
        trace += " " + name + "=" + typed;
        TypeAndLeave(w->findChild<QLineEdit*>(QString::fromStdString(name)), typed);
      }
      SCOPED_TRACE(trace);
      CloseAndCompareReopened(id, boxes);
      if (HasFatalFailure()) return;
      ++closes;
    }
  }
  EXPECT_GT(closes, 0);
}

// The box girder's transverse ribs: a size or a spacing not above 0 is kept
// as none (a flange size 0, an equal division), which the grid shows empty.
TEST_F(BoxesShowStoredTest, ATransverseRibSizeOrSpacingNotAbove0ShowsEmpty) {
  DataSet project = girvane::testing::MakeSampleProject();
  project.BridgeType = 2;
  project.SectInputStatus[3] = 2;
  for (SectCheckRecord& r : project.SectCheckData.storage()) r.Hwr = r.Hwl;
  for (const int flange : {0, 1}) {
    const int cols[] = {TRibColBf, TRibColTf, TRibColSpacing1, TRibColSpacing1 + 1};
    for (const int col : cols) {
      for (const char* typed : {"0", "-5"}) {
        SCOPED_TRACE("flange " + std::to_string(flange) + " column " + std::to_string(col) + " \"" +
                     typed + "\"");
        OpenProject(project);
        auto* w = OpenWindowOf("frmInSectBG");
        ASSERT_NE(w, nullptr);
        auto* box = qobject_cast<BoxGirderWindow*>(w);
        ASSERT_NE(box, nullptr);
        SheetWidget* grid = box->tribGrid(flange);
        const int row = TRibRow(0);
        // One registration of three divisions, its sizes and spacings given.
        box->tabs()->setCurrentIndex(2);
        box->tribCountBox(flange)->setFocus();
        TypeCount(box->tribCountBox(flange), "1");
        gui::testing::PasteAtCell(*window, grid, TRibColEndMember, row,
                                  "13\t3\t300\t12\t150\t10\t1.5\t1.5\t2\r\n");
        gui::testing::TypeIntoCell(grid, col, row, QString::fromUtf8(typed));
        QApplication::processEvents();
        EXPECT_EQ(grid->sheet().text(col, row), "") << "once left";
        ASSERT_TRUE(CloseChild("frmInSectBG"));
        const TRibRecord& reg = (flange == 0 ? ds->TRibsUpper : ds->TRibsLower)(0, 0);
        const double kept = col == TRibColBf ? reg.Bf
                            : col == TRibColTf
                                ? reg.Tf
                                : reg.Spacings[static_cast<std::size_t>(col - TRibColSpacing1)];
        EXPECT_EQ(kept, 0.0);
        w = OpenWindowOf("frmInSectBG");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(qobject_cast<BoxGirderWindow*>(w)->tribGrid(flange)->sheet().text(col, row), "")
            << "opened again";
        ASSERT_TRUE(CloseChild("frmInSectBG"));
      }
    }
  }
}

// The web panel table built, at the window's opening or by its button: the
// rule box shows the rule the building set in force, and the button is
// enabled as the table now is.
TEST_F(BoxesShowStoredTest, TheRuleBoxAndTheBuildButtonShowTheTableJustBuilt) {
  for (const bool atOpening : {true, false}) {
    SCOPED_TRACE(atOpening ? "built at the opening" : "built by the button");
    DataSet project = girvane::testing::WebCheckedSample();
    project.WebSameCountInGroup = 0;
    project.WebDataReady[0] = atOpening ? 0 : 1;
    project.WebInputStatus[1] = atOpening ? 2 : 1;
    OpenProject(project);
    if (atOpening) ui.answers.push_back(Answer::Yes);
    auto* w = qobject_cast<WebPanelsWindow*>(OpenWindowOf("frmInWebCond2"));
    ASSERT_NE(w, nullptr);
    if (!atOpening) {
      EXPECT_FALSE(w->sameCountBox()->isChecked());
      ui.answers.push_back(Answer::Yes);
      QTest::mouseClick(w->buildButton(), Qt::LeftButton);
      QApplication::processEvents();
    }
    ASSERT_TRUE(ui.answers.empty());
    ASSERT_EQ(ds->WebDataReady[0], 1);
    ASSERT_EQ(ds->WebSameCountInGroup, 1);
    EXPECT_TRUE(w->sameCountBox()->isChecked());
    EXPECT_TRUE(w->buildButton()->isEnabled());
    // Unticked, the rule is off, and the window opened again shows it off.
    QTest::mouseClick(w->sameCountBox(), Qt::LeftButton);
    EXPECT_EQ(ds->WebSameCountInGroup, 0);
    ASSERT_TRUE(CloseChild("frmInWebCond2"));
    w = qobject_cast<WebPanelsWindow*>(OpenWindowOf("frmInWebCond2"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->sameCountBox()->isChecked());
    ASSERT_TRUE(CloseChild("frmInWebCond2"));
  }
}

}  // namespace
}  // namespace girvane::gui
