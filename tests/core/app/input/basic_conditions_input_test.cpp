/*
 * Tests drive the basic conditions window as it runs: ReadInCond fills CondControls from a
 * DataSet, the test edits the controls, and WriteInCond checks every entry and stores it back.
 * WriteInCond reports a refusal through a message box on ScriptedUi and stores nothing. The click
 * handlers CondHeightsClicked and CondGirderTypeClicked change the status arrays at the moment of
 * the click and ask the host for one "refresh". The cases cover fallback values for bad numbers
 * and rounding on store. They also cover codes out of range, the region choice, title characters
 * and exact round trips of unchanged data.
 */
#include "app/input/basic_conditions_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedHost;
using testing::ScriptedUi;

// The window opened on a data set: the controls as the reading leaves them.
struct OpenWindow {
  // Reading runs in the constructor, so any box or host call made while reading is already
  // recorded when a test begins.
  explicit OpenWindow(DataSet start) : ds(std::move(start)) { ReadInCond(ds, c, ui, host); }
  OpenWindow() : OpenWindow(NewProject()) {}
  static DataSet NewProject() {
    DataSet ds;
    InitNewFile(ds);
    return ds;
  }
  // Returns false when an entry is refused; the test may then mend the control and call Close
  // again on the same window.
  bool Close() { return WriteInCond(ds, c, ui); }
  DataSet ds;
  CondControls c;
  ScriptedUi ui;
  ScriptedHost host;
};

// One bad number refuses the whole close: the title, direction and factor typed before it are not
// stored either.
TEST(BasicConditionsInput, ModulusThatIsNoNumberRefusesBeforeAnythingIsStored) {
  OpenWindow w;
  w.ds.YoungModulus = 2.1E+08;
  const DataSet before = w.ds;
  w.c.title = "第一橋梁";
  w.c.launchDirection = 1;
  w.c.youngModulus.take("abc");
  w.c.turnSafetyFactor.take("1.5");
  EXPECT_FALSE(w.Close());
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text,
            "「⑭縦弾性係数」に数値として読めない値（abc）が入力されています。"
            "数値を入力し直して下さい。");
  EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
  EXPECT_TRUE(w.ds == before);

  // Once the modulus reads as a number, a second close stores all four entries together.
  w.c.youngModulus.take("2.05E+08");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.ProjectTitle, "第一橋梁");
  EXPECT_EQ(w.ds.LaunchDirection, 1);
  EXPECT_EQ(w.ds.YoungModulus, 2.05E+08);
  EXPECT_EQ(w.ds.TurnSafetyFactor, 1.5);
}

TEST(BasicConditionsInput, ModulusAndSafetyFactorEntries) {
  struct Case {
    const char* modulus;
    const char* factor;
    double storedModulus, storedFactor;
    const char* shownModulus;
  };
  // Traced: a modulus of 0 or below stores 2.0E+08 and rewrites the box as "2.00E+08"; 205000000
  // is stored as 2.05E+08 but stays shown as typed. Factors keep two decimals (1.234 gives 1.23,
  // 1.235 gives 1.24), and 0 or a negative factor stores 1.20.
  const Case cases[] = {
      {"-5", "1.234", 2.0E+08, 1.23, "2.00E+08"},
      {"0", "0", 2.0E+08, 1.20, "2.00E+08"},
      {"2.1E+08", "1.235", 2.1E+08, 1.24, "2.1E+08"},
      {"205000000", "-1", 2.05E+08, 1.20, "205000000"},
      {"2.0E+08", "1.3", 2.0E+08, 1.3, "2.0E+08"},
  };
  for (const Case& k : cases) {
    DataSet start = OpenWindow::NewProject();
    // 1.3 differs from the 1.20 that a refused factor stores, so the cases show a fallback and not
    // the old value kept.
    start.TurnSafetyFactor = 1.3;
    OpenWindow w(start);
    w.c.youngModulus.take(k.modulus);
    w.c.turnSafetyFactor.take(k.factor);
    ASSERT_TRUE(w.Close()) << k.modulus;
    EXPECT_EQ(w.ds.YoungModulus, k.storedModulus) << k.modulus;
    EXPECT_DOUBLE_EQ(w.ds.TurnSafetyFactor, k.storedFactor) << k.factor;
    // The box is rewritten only when the entry was replaced; an accepted entry keeps its own text.
    EXPECT_EQ(w.c.youngModulus.text, k.shownModulus) << k.modulus;
    EXPECT_TRUE(w.ui.boxes().empty());
  }
}

TEST(BasicConditionsInput, UntouchedBoxesKeepTheStoredValuesExactly) {
  DataSet start = OpenWindow::NewProject();
  start.YoungModulus = 2.0594E+08;
  start.TurnSafetyFactor = 1.234;
  start.ConsiderHeight = 1;
  start.NoseElevMode = 0;
  start.NoseElevation = 0.0123456789;
  start.NoseElevNode = 4;
  start.WeightConstant = 1;
  start.ConstantWeight = 12.345678;
  // The status bytes as a store with these conditions leaves them.
  start.InputStatus[3] = 4;
  start.SectInputStatus = {0, 5, 2, 5, 5, 5, 5, 0, 0};
  OpenWindow w(start);
  EXPECT_EQ(w.c.youngModulus.text, "2.0594E+08");
  EXPECT_EQ(w.c.turnSafetyFactor.text, "1.234");
  // The nose elevation is held as a fraction and shown multiplied by 100 in mode 0: 0.0123456789
  // shows as 1.23456789.
  EXPECT_EQ(w.c.noseElevation.text, "1.23456789");
  EXPECT_EQ(w.c.constantWeight.text, "12.345678");
  ASSERT_TRUE(w.Close());
  // Untouched boxes store their held numbers, not a re-read of their texts, so the close changes
  // nothing at all.
  EXPECT_EQ(w.ds, start);

  // Typing a box again over what it shows takes the value it showed;
  // another text is rounded as the box's store rounds it.
  OpenWindow typed(start);
  typed.c.turnSafetyFactor.take("1.234");
  // Traced: 1.23456 / 100 = 0.0123456, kept to six decimals as 0.012346.
  typed.c.noseElevation.take("1.23456");
  ASSERT_TRUE(typed.Close());
  EXPECT_EQ(typed.ds.TurnSafetyFactor, 1.234);
  EXPECT_DOUBLE_EQ(typed.ds.NoseElevation, 0.012346);
}

TEST(BasicConditionsInput, NoseElevationByGradientOrHeight) {
  struct Case {
    int mode;
    const char* entry;
    double stored;
    const char* reopened;
  };
  // Mode 0 divides the entry by 100 and reopens with four decimals; mode 1 divides by 1000 and
  // reopens with two, so 350.004 stores the same 0.35 as 350.
  const Case cases[] = {
      {0, "2.5", 0.025, "2.5000"},
      {1, "350", 0.35, "350.00"},
      {1, "350.004", 0.35, "350.00"},
      {0, "-1.23456", -0.012346, "-1.2346"},
  };
  for (const Case& k : cases) {
    DataSet start = OpenWindow::NewProject();
    start.ConsiderHeight = 1;
    OpenWindow w(start);
    // The nose controls follow considerHeight in the controls, which the stored ConsiderHeight of
    // 1 has set.
    EXPECT_TRUE(CondNoseControlsEnabled(w.c));
    w.c.noseElevMode = k.mode;
    w.c.noseElevation.take(k.entry);
    ASSERT_TRUE(w.Close());
    EXPECT_DOUBLE_EQ(w.ds.NoseElevation, k.stored) << k.entry;
    EXPECT_EQ(w.ds.NoseElevMode, k.mode);
    OpenWindow again(w.ds);
    EXPECT_EQ(again.c.noseElevation.text, k.reopened) << k.entry;
  }
}

TEST(BasicConditionsInput, HeightsOnMarksTheDependentItemsAtTheClick) {
  OpenWindow w;
  // The click changes items 1, 2 and 9 from 1 to 2, and items 3 and 7 to 4; item 8 and the others
  // keep their values.
  w.ds.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  EXPECT_FALSE(CondNoseControlsEnabled(w.c));
  w.c.considerHeight = 1;
  CondHeightsClicked(w.ds, 1, w.host);
  // These marks are written by the click itself, before any close.
  const std::array<Byte, 11> marked = {1, 2, 2, 4, 1, 1, 1, 4, 3, 2, 0};
  EXPECT_EQ(w.ds.InputStatus, marked);
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"refresh"});
  EXPECT_TRUE(CondNoseControlsEnabled(w.c));
  // Back to the stored choice: the marks stay.
  w.c.considerHeight = 0;
  // Clicking back to the stored choice does not undo marks already made.
  CondHeightsClicked(w.ds, 0, w.host);
  EXPECT_EQ(w.ds.InputStatus, marked);
  w.c.considerHeight = 1;
  CondHeightsClicked(w.ds, 1, w.host);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.ConsiderHeight, 1);
  EXPECT_EQ(w.ds.InputStatus, marked);
}

TEST(BasicConditionsInput, HeightsOffClearsTheNoseAndTakesTheStageAway) {
  DataSet start = OpenWindow::NewProject();
  start.ConsiderHeight = 1;
  start.NoseElevation = 0.02;
  start.NoseElevNode = 3;
  start.InputStatus[3] = 3;
  OpenWindow w(start);
  EXPECT_EQ(w.c.noseElevNode.text, "3");
  w.c.considerHeight = 0;
  // Switching heights off sets item 3 to 5 at the click; the close then stores a zero elevation
  // and node.
  CondHeightsClicked(w.ds, 0, w.host);
  EXPECT_EQ(w.ds.InputStatus[3], 5);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.ConsiderHeight, 0);
  EXPECT_EQ(w.ds.NoseElevation, 0.0);
  EXPECT_EQ(w.ds.NoseElevNode, 0);
  EXPECT_EQ(w.ds.InputStatus[3], 5);
  OpenWindow again(w.ds);
  EXPECT_EQ(again.c.noseElevation.text, "0");
  // A stored node of 0 reopens as an empty box, while the elevation shows "0".
  EXPECT_EQ(again.c.noseElevNode.text, "");
}

TEST(BasicConditionsInput, HeightsOnWithTheStageAbsentOffersIt) {
  OpenWindow w;
  w.c.considerHeight = 1;
  // Without a click, WriteInCond sets item 3 to 4 by itself; an unchanged window leaves a 3
  // already there alone.
  ASSERT_TRUE(w.Close());  // no click: the store alone
  EXPECT_EQ(w.ds.InputStatus[3], 4);
  w.ds.InputStatus[3] = 3;
  OpenWindow again(w.ds);
  ASSERT_TRUE(again.Close());
  EXPECT_EQ(again.ds.InputStatus[3], 3);
}

TEST(BasicConditionsInput, DistributedWeightsMarkMembersAndBlocks) {
  OpenWindow w;
  w.ds.InputStatus[1] = 1;
  w.ds.InputStatus[5] = 1;
  // Ticking weights[0] stores WeightPerMember 1 and marks item 1 as 2, while item 5 is left alone.
  w.c.weights[0] = true;
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.WeightPerMember, 1);
  EXPECT_EQ(w.ds.InputStatus[1], 2);
  EXPECT_EQ(w.ds.InputStatus[5], 1);

  OpenWindow blocks(w.ds);
  blocks.ds.InputStatus[1] = 1;
  blocks.c.weights[2] = true;
  blocks.c.weights[1] = true;
  ASSERT_TRUE(blocks.Close());
  // weights[0] was already stored, so item 1 is not marked again; only the newly ticked pair marks
  // item 5.
  EXPECT_EQ(blocks.ds.InputStatus[1], 1);
  EXPECT_EQ(blocks.ds.InputStatus[5], 2);
  EXPECT_EQ(blocks.ds.WeightPerBlock, 1);
  EXPECT_EQ(blocks.ds.WeightPerSection, 1);
}

TEST(BasicConditionsInput, ConstantWeight) {
  DataSet start = OpenWindow::NewProject();
  // The old weight still shows in the box even though the constant weight is not in force.
  start.ConstantWeight = 8.5;  // left from before: WeightConstant is 0
  OpenWindow w(start);
  EXPECT_EQ(w.c.constantWeight.text, "8.5");
  w.c.weights[3] = true;
  w.c.constantWeight.take("");
  // Ticked, an empty box is no weight: refused rather than the old one kept.
  EXPECT_FALSE(w.Close());
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text,
            "「⑦分布重量の入力（全長一定）」に数値が入力されていません。数値を入力して下さい。");
  EXPECT_EQ(w.ds.WeightConstant, 0);
  w.c.constantWeight.take("8.5");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.WeightConstant, 1);
  EXPECT_EQ(w.ds.ConstantWeight, 8.5);

  OpenWindow negative(w.ds);
  negative.c.constantWeight.take("-3");
  ASSERT_TRUE(negative.Close());
  // A negative weight stores 0.
  EXPECT_EQ(negative.ds.ConstantWeight, 0.0);
  // A weight of 0 in force shows, and the window closed unchanged stores it.
  OpenWindow zero(negative.ds);
  // A weight of 0 in force shows as "0", so closing unchanged stores it without a refusal.
  EXPECT_EQ(zero.c.constantWeight.text, "0");
  ASSERT_TRUE(zero.Close());
  EXPECT_TRUE(zero.ui.boxes().empty());

  OpenWindow typed(w.ds);
  typed.c.constantWeight.take("12.5");
  ASSERT_TRUE(typed.Close());
  EXPECT_EQ(typed.ds.ConstantWeight, 12.5);

  OpenWindow unticked(typed.ds);
  unticked.c.weights[3] = false;
  ASSERT_TRUE(unticked.Close());
  EXPECT_EQ(unticked.ds.WeightConstant, 0);
  // Unticking clears the stored weight as well as the flag.
  EXPECT_EQ(unticked.ds.ConstantWeight, 0.0);
}

TEST(BasicConditionsInput, GirderTypeMarksTheSectionDimensionItems) {
  struct Case {
    Byte boxItemBefore;
    Byte boxItemAfter;
  };
  for (const Case k : {Case{1, 1}, Case{5, 2}, Case{2, 2}}) {
    OpenWindow w;
    // The click sets items 1, 2 and 7 to 5 and turns item 3 from 5 into 2; an item 3 of 1 or 2 is
    // kept.
    w.ds.SectInputStatus = {0, 2, 1, k.boxItemBefore, 5, 5, 5, 3, 0};
    w.c.bridgeType = 2;
    CondGirderTypeClicked(w.ds, 2, w.host);
    const std::array<Byte, 9> atClick = {0, 5, 5, k.boxItemAfter, 5, 5, 5, 5, 0};
    EXPECT_EQ(w.ds.SectInputStatus, atClick);
    EXPECT_EQ(w.host.calls, std::vector<std::string>{"refresh"});
    w.ds.SectInputStatus[7] = 3;  // the store leaves the simplified item alone
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.BridgeType, 2);
    const std::array<Byte, 9> stored = {0, 5, 5, k.boxItemAfter, 5, 5, 5, 3, 0};
    EXPECT_EQ(w.ds.SectInputStatus, stored);
  }
}

// The girder type stored by this window too marks the web panel table to be
// built again when it changes.
TEST(BasicConditionsInput, AnotherGirderTypeMarksTheWebPanelTable) {
  // A new project's girder type is 1, so only 0 and 2 count as a change and mark the web panel
  // items.
  for (const int type : {1, 2, 0}) {
    OpenWindow w;
    w.ds.WebDataReady[0] = 1;
    w.ds.WebInputStatus[1] = 1;
    w.c.bridgeType = type;
    ASSERT_TRUE(w.Close());
    const bool changed = type != 1;
    EXPECT_EQ(w.ds.WebDataReady[0], changed ? 0 : 1) << type;
    EXPECT_EQ(w.ds.WebInputStatus[1], changed ? 2 : 1) << type;
  }
}

TEST(BasicConditionsInput, ReadingAnotherGirderTypeRunsItsClick) {
  DataSet start = OpenWindow::NewProject();
  start.BridgeType = 2;
  start.SectInputStatus = {0, 2, 2, 1, 2, 2, 2, 2, 0};
  OpenWindow w(start);
  EXPECT_EQ(w.c.bridgeType, 2);
  // Reading a stored type 2 runs the same marking as a click, with one host refresh.
  EXPECT_EQ(w.ds.SectInputStatus, (std::array<Byte, 9>{0, 5, 5, 1, 5, 5, 5, 5, 0}));
  EXPECT_EQ(w.host.calls, std::vector<std::string>{"refresh"});

  OpenWindow plate;  // the designed plate girder: no click
  EXPECT_TRUE(plate.host.calls.empty());
}

TEST(BasicConditionsInput, CodesFromElsewhereShowTheDesignOption) {
  DataSet start = OpenWindow::NewProject();
  start.BridgeType = 9;
  start.LaunchDirection = 4;
  start.SteelSpec = 2;
  start.WeightPerMember = 7;
  start.InputStatus[1] = 1;
  OpenWindow w(start);
  // Stored codes outside the choices read as the first choice (type 1, the others 0), and the
  // close stores that choice.
  EXPECT_EQ(w.c.bridgeType, 1);
  EXPECT_EQ(w.c.launchDirection, 0);
  EXPECT_EQ(w.c.steelSpec, 0);
  EXPECT_TRUE(w.c.weights[0]);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.BridgeType, 1);
  EXPECT_EQ(w.ds.LaunchDirection, 0);
  EXPECT_EQ(w.ds.SteelSpec, 0);
  // Any nonzero WeightPerMember ticks the box, and the close stores 1.
  EXPECT_EQ(w.ds.WeightPerMember, 1);
  EXPECT_EQ(w.ds.InputStatus[1], 1);  // still ticked: nothing to confirm again
}

TEST(BasicConditionsInput, OnlyTheFirstRegionCanBeChosen) {
  for (Byte region : {Byte{2}, Byte{4}, Byte{7}}) {
    DataSet start = OpenWindow::NewProject();
    start.SteelRegion = region;
    OpenWindow w(start);
    // Reading a region other than 0 shows one error box and selects 0, so the close stores 0 even
    // though five entries are listed.
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text, "現在、選択出来ません！");
    EXPECT_EQ(w.ui.boxes()[0].title, "メッセージ");
    EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
    EXPECT_EQ(w.c.steelRegion, 0);
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(w.ds.SteelRegion, 0);
  }
  OpenWindow w;
  w.c.steelRegion = 1;
  // Choosing any other region from the list is turned back to 0 the same way.
  CondRegionChosen(w.c, w.ui);
  EXPECT_EQ(w.c.steelRegion, 0);
  EXPECT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(SteelRegionEntries().size(), 5u);
}

TEST(BasicConditionsInput, NoseElevationNode) {
  struct Case {
    const char* entry;
    bool refused;
    Long stored;
  };
  // Traced: negatives store 0, and fractions round with halves to the even integer (2.5 gives 2,
  // 3.5 gives 4). Empty text, text that is not a number, and values above 2147483647 (the largest
  // 32-bit signed integer) are refused, and the old 5 stays.
  const Case cases[] = {
      {"-3", false, 0},        {"7", false, 7},   {"2.5", false, 2},
      {"3.5", false, 4},       {"", true, 5},     {"x", true, 5},
      {"3000000000", true, 5}, {"1e10", true, 5}, {"2147483647", false, 2147483647},
  };
  for (const Case& k : cases) {
    DataSet start = OpenWindow::NewProject();
    start.ConsiderHeight = 1;
    start.NoseElevNode = 5;
    OpenWindow w(start);
    w.c.noseElevNode.take(k.entry);
    EXPECT_EQ(w.Close(), !k.refused) << k.entry;
    EXPECT_EQ(w.ds.NoseElevNode, k.stored) << k.entry;
  }
}

TEST(BasicConditionsInput, TitleFollowsTheTextRule) {
  OpenWindow w;
  w.ds.ProjectTitle = "旧";
  // A character no title can hold refuses the close, the title box named,
  // with nothing stored: the box keeps what was typed for the user to mend.
  w.c.title = "A\"B";
  const DataSet before = w.ds;
  // WriteInCond's optional fourth argument names the box that was refused, here "Text1" for the
  // title.
  RefusedEntry at;
  EXPECT_FALSE(WriteInCond(w.ds, w.c, w.ui, &at));
  EXPECT_EQ(w.ds, before);
  EXPECT_EQ(w.c.title, "A\"B");
  EXPECT_EQ(at.box, "Text1");
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text, "入力できない文字（\"）が含まれています。");
  EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
  w.c.title = "AB";
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.ProjectTitle, "AB");

  OpenWindow dash;
  dash.c.title = "A−B";  // U+2212 is written as what CP932 reads back
  ASSERT_TRUE(dash.Close());
  EXPECT_EQ(dash.ds.ProjectTitle, "A－B");
}

TEST(BasicConditionsInput, SampleProjectSurvivesAnUnchangedOpenAndClose) {
  // A full sample project read and written without edits must compare equal and raise no box.
  const DataSet sample = testing::MakeSampleProject();
  OpenWindow w(sample);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds, sample);
  EXPECT_TRUE(w.ui.boxes().empty());
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// Heights switched off in the open window: the nose boxes show what the
// close stores, whatever they held ("abc" included); switched on again
// before the close, they hold what they held, an untouched value exactly.
TEST(BasicConditionsInput, NoseBoxesFollowHeightsSwitchedOffAndOnAgain) {
  // held stores the nose boxes while heights are off; it is empty while heights are on and nothing
  // waits to be restored.
  CondControls c;
  c.considerHeight = 1;
  c.noseElevation.put(1.23456, "1.2346");
  // A box can hold text with no number, which must survive being held and restored.
  c.noseElevNode = NumberEntry{"abc", std::nullopt};
  std::optional<HeldNoseBoxes> held;

  c.considerHeight = 0;
  // The first switch off moves both boxes into held and shows what the close would store.
  CondNoseBoxesFollowHeights(c, held);
  EXPECT_EQ(c.noseElevation.text, "0");
  EXPECT_EQ(c.noseElevNode.text, "");
  // Off once more changes nothing, and keeps what was held first.
  CondNoseBoxesFollowHeights(c, held);
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->node.text, "abc");

  c.considerHeight = 1;
  CondNoseBoxesFollowHeights(c, held);
  EXPECT_FALSE(held.has_value());
  EXPECT_EQ(c.noseElevation.text, "1.2346");
  // put keeps the number alongside its shown text, so the restored box still holds 1.23456 exactly
  // and not the rounded 1.2346.
  EXPECT_EQ(c.noseElevation.number(), 1.23456);
  EXPECT_EQ(c.noseElevNode.text, "abc");
  // On without anything held: the boxes stay as they are.
  CondNoseBoxesFollowHeights(c, held);
  EXPECT_EQ(c.noseElevNode.text, "abc");
}

}  // namespace
}  // namespace girvane
