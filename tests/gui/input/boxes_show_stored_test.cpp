// A number box, once left, shows what its window opened again shows: texts
// compared exactly. Named roundings with the values stored worked out by
// hand; values typed finer than a box's format, shown to every digit
// stored, by name and then in every box; then every box of every input
// window, found from each window's own list of boxes, with numbers
// generated from a seed, typed key by key and left by Tab, one box at a
// time and several in a random order; the box
// girder's transverse-rib cells holding no size; and the web panel table
// window's rule box and build button after the table is built.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/input_frame.h"
#include "app/input/number_boxes.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "box_refusal_texts.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/box_girder_window.h"
#include "input/input_window.h"
#include "input/web_panels_window.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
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

// The samples under which, between them, every number box of every window
// takes entries: the one above, then rule (b) of the step window's block
// addition (its box), then a box girder (the rib-count and box-girder
// thickness boxes).
std::vector<DataSet> EveryBoxSamples() {
  std::vector<DataSet> samples(3, EveryBoxSample());
  samples[1].BlockAddMode = 1;
  samples[2].BridgeType = 2;
  return samples;
}

// A box's text with one more decimal digit: "1.0" gives "1.05", "0.0000"
// "0.00005", "2.00E+08" "2.005E+08" (the mantissa's), "100" "100.5".
std::string OneDigitFiner(const std::string& shown, char digit) {
  if (shown.empty()) return std::string("1.") + digit;
  const std::size_t exponent = std::min(shown.find_first_of("Ee"), shown.size());
  std::string mantissa = shown.substr(0, exponent);
  if (mantissa.find('.') == std::string::npos) mantissa += '.';
  return mantissa + digit + shown.substr(exponent);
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

  // Whether the box's text area, as the style lays it out for painting,
  // holds its whole text.
  static bool ShowsWhole(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect area = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                           .marginsRemoved(box.textMargins());
    constexpr int kSideMargin = 2;  // the line edit's own, each side of the text
    return box.fontMetrics().horizontalAdvance(box.text()) <= area.width() - 2 * kSideMargin;
  }

  // The project saved and opened again: its data file's bytes read back.
  void SaveAndOpen() {
    DataSet reopened;
    girvane::testing::ScriptedUi quiet;
    ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(*ds), quiet));
    OpenProject(std::move(reopened));
  }

  // The window `id` opened on the first of `samples` under which its box
  // `box` takes entries; nullptr, the window closed, when none does.
  InputWindow* OpenWithBoxInForce(const std::vector<DataSet>& samples, const std::string& id,
                                  const std::string& box) {
    for (const DataSet& sample : samples) {
      OpenProject(sample);
      InputWindow* w = OpenWindowOf(id.c_str());
      if (w == nullptr) return nullptr;
      auto* shown = w->findChild<QLineEdit*>(QString::fromStdString(box));
      if (shown != nullptr && shown->isEnabled()) return w;
      if (!CloseChild(id.c_str())) return nullptr;
    }
    return nullptr;
  }

  // The boxes of one input window's own list, and in the list's order those
  // that take entries.
  struct WindowBoxes {
    std::vector<std::string> listed;
    std::vector<std::string> enabled;
  };

  // The input windows of the navigation tree opened on `project`, each with
  // the boxes of its own list.
  std::map<std::string, WindowBoxes> ListedBoxes(const DataSet& project) {
    OpenProject(project);
    std::map<std::string, WindowBoxes> listed;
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
          listed[id].listed.push_back(field.control);
          auto* box = w->findChild<QLineEdit*>(field.control);
          if (box != nullptr && box->isEnabled()) listed[id].enabled.push_back(field.control);
        }
      }
      if (child != nullptr && !child->close()) delete child;
      if (QWidget* own = window->ownWindow(id)) own->close();
      QApplication::processEvents();
    }
    ui.events.clear();
    return listed;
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
      // Kept as typed, and shown so.
      {"frmInStep", "Text1", "1.23456", "1.23456", [](const DataSet& d) { return d.StepStart; },
       1.23456},
      {"frmInFix", "Text2", "-12.34567", "-12.34567",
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

// The boxes found showing fewer digits than they store, each typed one digit
// finer than its format: once left, in the window opened again and after
// Save and Open it shows what was typed, which is what is stored.
TEST_F(BoxesShowStoredTest, ABoxTypedFinerThanItsFormatShowsEveryDigitItStores) {
  const NamedCase cases[] = {
      {"frmInStep", "Text1", "12.34565", "12.34565", [](const DataSet& d) { return d.StepStart; },
       12.34565},
      {"frmInStep", "Text2", "100.00004", "100.00004", [](const DataSet& d) { return d.StepTotal; },
       100.00004},
      {"frmInStep", "Text3", "5.12345", "5.12345", [](const DataSet& d) { return d.StepPitch; },
       5.12345},
      {"frmInStep", "Text4_0", "1.25", "1.25",
       [](const DataSet& d) { return d.StepPierBeforeDist; }, 1.25},
      {"frmInStep", "Text4_2", "2.25", "2.25", [](const DataSet& d) { return d.StepPierAfterDist; },
       2.25},
      // Fifteen digits in the narrowest boxes.
      {"frmInStep", "Text4_0", "12345.6789012345", "12345.6789012345",
       [](const DataSet& d) { return d.StepPierBeforeDist; }, 12345.6789012345},
      {"frmInStep", "Text51_0", "-12345.6789012345", "-12345.6789012345",
       [](const DataSet& d) { return d.BlockAddDistA; }, -12345.6789012345},
      {"frmInCond", "Text3", "123456789", "123456789",
       [](const DataSet& d) { return static_cast<double>(d.NoseElevNode); }, 123456789},
      {"frmInStep", "Text51_0", "50.12345", "50.12345",
       [](const DataSet& d) { return d.BlockAddDistA; }, 50.12345},
      {"frmInStep", "Text51_1", "3.0004", "3.0004",
       [](const DataSet& d) { return d.BlockAddDistB; }, 3.0004},
      {"frmInStep", "Text52", "7.0004", "7.0004", [](const DataSet& d) { return d.MoveRemoveDist; },
       7.0004},
      {"frmInFix", "Text2", "-50.00004", "-50.00004",
       [](const DataSet& d) { return d.FirstSupportPos; }, -50.00004},
      {"frmInCond", "Text14", "2.055E+08", "2.055E+08",
       [](const DataSet& d) { return d.YoungModulus; }, 2.055E+08},
      // The mantissa takes the digits of a modulus typed out.
      {"frmInCond", "Text14", "205500000", "2.055E+08",
       [](const DataSet& d) { return d.YoungModulus; }, 2.055E+08},
      // A factor its store rounds to two decimals shows the two it keeps.
      {"frmInCond", "Text15", "1.255", "1.26", [](const DataSet& d) { return d.TurnSafetyFactor; },
       1.26},
  };
  const std::vector<DataSet> samples = EveryBoxSamples();
  for (const NamedCase& k : cases) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.box + " \"" + k.typed + "\"");
    InputWindow* w = OpenWithBoxInForce(samples, k.windowId, k.box);
    ASSERT_NE(w, nullptr);
    TypeAndLeave(w->findChild<QLineEdit*>(k.box), k.typed);
    EXPECT_EQ(Shown(w, k.box), k.shown) << "once left";
    EXPECT_TRUE(ShowsWhole(*w->findChild<QLineEdit*>(k.box))) << "once left";
    ASSERT_TRUE(CloseChild(k.windowId));
    EXPECT_EQ(k.stored(*ds), k.value);
    w = OpenWindowOf(k.windowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w, k.box), k.shown) << "opened again";
    EXPECT_TRUE(ShowsWhole(*w->findChild<QLineEdit*>(k.box))) << "opened again";
    ASSERT_TRUE(CloseChild(k.windowId));
    SaveAndOpen();
    EXPECT_EQ(k.stored(*ds), k.value) << "saved and opened";
    w = OpenWindowOf(k.windowId);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w, k.box), k.shown) << "saved and opened";
    ASSERT_TRUE(CloseChild(k.windowId));
  }
}

// Every number box of every input window, found from each window's own list
// (on the samples under which, between them, each box takes entries), typed
// one digit finer than it shows on opening, the digit drawn from a seed, and
// left: the text it shows, read as a number, is the value the store keeps to
// 15 significant digits (the value the window opened again puts in it), and
// the window opened again, and after Save and Open, shows the same text.
TEST_F(BoxesShowStoredTest, EveryBoxTypedOneDigitFinerShowsTheValueItStores) {
  const std::vector<DataSet> samples = EveryBoxSamples();
  std::map<std::string, std::set<std::string>> listed, enabled;
  for (const DataSet& sample : samples)
    for (const auto& [id, boxes] : ListedBoxes(sample)) {
      listed[id].insert(boxes.listed.begin(), boxes.listed.end());
      if (!boxes.enabled.empty()) enabled[id].insert(boxes.enabled.begin(), boxes.enabled.end());
    }
  for (const char* id : {"frmInCond", "frmInFix", "frmInStep", "frmInSectCond", "frmInWebCond"})
    EXPECT_TRUE(listed.contains(id)) << id << " lists no box";
  // No box is left out: each takes entries under one sample or another.
  EXPECT_EQ(enabled, listed);

  std::mt19937 random(20261217);
  int boxesTried = 0;
  for (const auto& [id, boxes] : enabled) {
    for (const std::string& name : boxes) {
      InputWindow* w = OpenWithBoxInForce(samples, id, name);
      ASSERT_NE(w, nullptr) << id << " " << name;
      const std::string opening = Shown(w, name);
      const char digit = static_cast<char>('0' + std::uniform_int_distribution<int>(1, 9)(random));
      const std::string typed = OneDigitFiner(opening, digit);
      SCOPED_TRACE(id + " " + name + ": \"" + opening + "\" typed as \"" + typed + "\"");
      TypeAndLeave(w->findChild<QLineEdit*>(QString::fromStdString(name)), typed);
      const std::string left = Shown(w, name);
      EXPECT_TRUE(ShowsWhole(*w->findChild<QLineEdit*>(QString::fromStdString(name))))
          << "once left";
      ui.events.clear();
      ASSERT_TRUE(CloseChild(id.c_str())) << (ui.boxes().empty() ? "" : ui.boxes()[0].text);

      for (const char* when : {"opened again", "saved and opened"}) {
        if (std::string_view(when) == "saved and opened") SaveAndOpen();
        w = OpenWindowOf(id.c_str());
        ASSERT_NE(w, nullptr) << when;
        EXPECT_EQ(Shown(w, name), left) << when;
        EXPECT_TRUE(ShowsWhole(*w->findChild<QLineEdit*>(QString::fromStdString(name)))) << when;
        const NumberEntry* read = nullptr;
        for (const NumberBoxField& field : w->numberBoxes())
          if (field.control == name) read = field.entry;
        ASSERT_NE(read, nullptr) << when;
        ASSERT_TRUE(read->shown.has_value()) << when << ": the read put no value in";
        const std::optional<double> number = parseEnteredNumber(left);
        ASSERT_TRUE(number.has_value()) << left;
        EXPECT_EQ(formatPlain(*number), formatPlain(*read->shown))
            << when << ": \"" << left << "\" for the value stored";
        ASSERT_TRUE(CloseChild(id.c_str())) << when;
      }
      ++boxesTried;
    }
  }
  EXPECT_GT(boxesTried, 30);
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
  // The input windows of the navigation tree, each with the boxes of its
  // own list that take entries.
  std::map<std::string, std::vector<std::string>> windows;
  for (auto& [id, boxes] : ListedBoxes(EveryBoxSample()))
    if (!boxes.enabled.empty()) windows[id] = std::move(boxes.enabled);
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
