/*
 * Checks the step-control window's round trip: ReadInStep fills a StepControls from a DataSet, a
 * test edits box texts or choices, and WriteInStep stores them back, correcting some values and
 * returning success. StepEnablingOnOpen, the three click handlers and SetInStepEnabled work out
 * which controls are enabled from the mode, the block rule and the pier check boxes.
 * StepTableEdited refreshes the total box from the step table's feeds. Every test starts from a
 * data set filled by InitNewFile, so its defaults are the baseline each expectation is measured
 * against.
 */
#include "app/input/step_control_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The zeros and modes expected of a new project are whatever InitNewFile sets here.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The window opened on ds: the controls as read.
StepControls Opened(const DataSet& ds) {
  // The controls are a separate copy, so edits to them reach the data set only through
  // WriteInStep.
  StepControls c;
  ReadInStep(ds, c);
  return c;
}

TEST(StepControlInput, NewProjectShowsZerosManualModeAndRuleA) {
  const DataSet ds = NewProject();
  const StepControls c = Opened(ds);
  // Start, total and interval show four decimals, the pier distances one, and the block and
  // removal distances three; these formats also set the fewest decimals shown for stored values.
  for (const NumberEntry* e : {&c.start, &c.total, &c.pitch}) EXPECT_EQ(e->text, "0.0000");
  for (const NumberEntry* e : {&c.pierBeforeDist, &c.pierAfterDist}) EXPECT_EQ(e->text, "0.0");
  for (const NumberEntry* e : {&c.blockDistA, &c.blockDistB, &c.moveRemoveDist})
    EXPECT_EQ(e->text, "0.000");
  // Mode 0 is the manual mode and rule 0 is rule (a), as the test name reads them.
  EXPECT_EQ(c.mode, 0);
  EXPECT_EQ(c.blockRule, 0);
  EXPECT_EQ(c.pierSteps, (std::array<bool, 3>{false, false, false}));
}

TEST(StepControlInput, UnchangedCloseOfANewProjectCorrectsIntervalAndPierDistances) {
  DataSet ds = NewProject();
  ScriptedUi ui;
  // A close without edits still corrects the store: an interval and pier distances of 0 become
  // 1.0, while a total, start and block distance of 0 are kept and the choices stay 0.
  ASSERT_TRUE(WriteInStep(ds, Opened(ds), ui));
  EXPECT_EQ(ds.StepPitch, 1.0);
  EXPECT_EQ(ds.StepPierBeforeDist, 1.0);
  EXPECT_EQ(ds.StepPierAfterDist, 1.0);
  EXPECT_EQ(ds.StepTotal, 0.0);
  EXPECT_EQ(ds.StepStart, 0.0);
  EXPECT_EQ(ds.BlockAddDistA, 0.0);
  EXPECT_EQ(ds.StepAutoMode, 0);
  EXPECT_EQ(ds.BlockAddMode, 0);
}

TEST(StepControlInput, TypedValuesAreCorrectedOrKeptByTheirBox) {
  struct Case {
    const char* what;
    // Pointers to members let one loop type into any box and read back the field that box stores.
    NumberEntry StepControls::*box;
    Double DataSet::*field;
    Double stored;
    const char* typed;
    Double expected;
  };
  // Interval and pier distances not above zero become 1.0, a negative total becomes 0, and start,
  // block distance and removal distance keep any typed value, negatives included.
  const Case cases[] = {
      {"interval 0", &StepControls::pitch, &DataSet::StepPitch, 3, "0", 1.0},
      {"interval -2", &StepControls::pitch, &DataSet::StepPitch, 3, "-2", 1.0},
      {"interval 2.5", &StepControls::pitch, &DataSet::StepPitch, 3, "2.5", 2.5},
      {"total -5", &StepControls::total, &DataSet::StepTotal, 7, "-5", 0.0},
      {"total 12", &StepControls::total, &DataSet::StepTotal, 7, "12", 12.0},
      {"pier before 0", &StepControls::pierBeforeDist, &DataSet::StepPierBeforeDist, 4, "0", 1.0},
      {"pier after -1", &StepControls::pierAfterDist, &DataSet::StepPierAfterDist, 4, "-1", 1.0},
      {"start -3", &StepControls::start, &DataSet::StepStart, 1, "-3", -3.0},
      {"distance a -2", &StepControls::blockDistA, &DataSet::BlockAddDistA, 1, "-2", -2.0},
      {"removal 0.25", &StepControls::moveRemoveDist, &DataSet::MoveRemoveDist, 6, "0.25", 0.25},
      // Typed text is taken as typed, not rounded to the box's display.
      {"pier before 1.27", &StepControls::pierBeforeDist, &DataSet::StepPierBeforeDist, 4, "1.27",
       1.27},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = NewProject();
    // Storing the value before Opened makes the box start from it, so each case shows the typed
    // text replacing a stored value and not the default.
    ds.*k.field = k.stored;
    StepControls c = Opened(ds);
    (c.*k.box).take(k.typed);
    ScriptedUi ui;
    ASSERT_TRUE(WriteInStep(ds, c, ui));
    EXPECT_EQ(ds.*k.field, k.expected);
  }
}

TEST(StepControlInput, UntouchedBoxesGiveTheStoredValuesExactly) {
  ScriptedUi ui;
  DataSet ds = NewProject();
  ds.StepStart = 12.34567;
  ds.StepPierBeforeDist = 1.27;
  ds.StepPierAfterDist = 2.049;
  ds.BlockAddDistB = 0.12345;
  ds.StepPitch = 0.3;
  // The copy lets the last check cover every GirderInput field, not only the five set here.
  const DataSet before = ds;
  StepControls c = Opened(ds);
  // Every stored digit shown, never fewer decimals than the box's format.
  EXPECT_EQ(c.start.text, "12.34567");
  EXPECT_EQ(c.pierBeforeDist.text, "1.27");
  EXPECT_EQ(c.pierAfterDist.text, "2.049");
  EXPECT_EQ(c.blockDistB.text, "0.12345");
  // 0.3 has fewer digits than the pitch box's four decimals, so it is padded to 0.3000 and still
  // reads back as exactly 0.3.
  EXPECT_EQ(c.pitch.text, "0.3000");
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  EXPECT_EQ(ds.StepStart, 12.34567);
  EXPECT_EQ(ds.StepPierBeforeDist, 1.27);
  EXPECT_EQ(ds.StepPierAfterDist, 2.049);
  EXPECT_EQ(ds.BlockAddDistB, 0.12345);
  EXPECT_EQ(ds.StepPitch, 0.3);
  // Comparing through the GirderInput base shows an unchanged close alters no other stored field.
  EXPECT_EQ(static_cast<const GirderInput&>(ds), static_cast<const GirderInput&>(before));
}

TEST(StepControlInput, ChoicesAndBoxesAreStoredEvenWhenDisabled) {
  ScriptedUi ui;
  DataSet ds = NewProject();
  StepControls c = Opened(ds);
  // These boxes and checks are disabled in manual mode, yet the close stores them all the same.
  c.pierSteps = {true, false, true};
  c.pierBeforeDist.take("2.5");
  c.blockDistA.take("8");
  c.moveRemoveDist.take("3");
  c.blockRule = 1;
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  // Each pier check box goes to its own field as 1 or 0: before, on, after.
  EXPECT_EQ(ds.StepPierBefore, 1);
  EXPECT_EQ(ds.StepPierOn, 0);
  EXPECT_EQ(ds.StepPierAfter, 1);
  EXPECT_EQ(ds.StepPierBeforeDist, 2.5);
  EXPECT_EQ(ds.BlockAddDistA, 8.0);
  EXPECT_EQ(ds.MoveRemoveDist, 3.0);
  EXPECT_EQ(ds.StepAutoMode, 0);
  EXPECT_EQ(ds.BlockAddMode, 1);
  // A second close with only the mode changed shows the mode is written on each close.
  c.mode = 1;
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  EXPECT_EQ(ds.StepAutoMode, 1);
}

TEST(StepControlInput, EnablingFollowsModeRuleAndCheckBoxes) {
  DataSet ds = NewProject();
  {
    SCOPED_TRACE("manual");
    const StepControlsEnabled e = StepEnablingOnOpen(Opened(ds));
    // The whole struct is compared, so every field not set here must keep its default value when
    // the window opens in manual mode.
    StepControlsEnabled manual;
    manual.total = false;
    manual.pierSteps = {false, false, false};
    manual.pierBeforeDist = manual.pierAfterDist = false;
    manual.blockRules = manual.blockDistA = manual.blockDistB = manual.moveRemoveDist = false;
    manual.setButton = true;
    manual.note = RgbBlack;
    EXPECT_EQ(e, manual);
  }
  ds.StepAutoMode = 1;
  ds.StepPierBefore = 1;
  {
    SCOPED_TRACE("automatic, rule (a), no step after the pier");
    // Pier-before checked and pier-after not: only the before distance is enabled; rule (a)
    // enables distance A only; the set button goes off and the note turns red.
    const StepControlsEnabled e = StepEnablingOnOpen(Opened(ds));
    EXPECT_TRUE(e.total);
    EXPECT_EQ(e.pierSteps, (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(e.pierBeforeDist);
    EXPECT_FALSE(e.pierAfterDist);
    EXPECT_TRUE(e.blockRules);
    EXPECT_TRUE(e.blockDistA);
    EXPECT_FALSE(e.blockDistB);
    EXPECT_TRUE(e.moveRemoveDist);
    EXPECT_FALSE(e.setButton);
    EXPECT_EQ(e.note, (Rgb{255, 0, 0}));
  }
  {
    SCOPED_TRACE("clicks");
    StepControls c = Opened(ds);
    StepControlsEnabled e = StepEnablingOnOpen(c);
    c.blockRule = 1;
    // Each handler reads only the controls, so the choice is changed before the call.
    StepBlockRuleClicked(c, e);
    EXPECT_FALSE(e.blockDistA);
    EXPECT_TRUE(e.blockDistB);
    c.pierSteps = {false, false, true};
    StepPierCheckClicked(c, e);
    EXPECT_FALSE(e.pierBeforeDist);
    EXPECT_TRUE(e.pierAfterDist);
    c.mode = 0;
    // Back in manual mode the mode click disables the automatic controls again, whatever the rule
    // and check boxes had last enabled.
    StepModeClicked(c, e);
    EXPECT_FALSE(e.total);
    EXPECT_FALSE(e.pierAfterDist);
    EXPECT_FALSE(e.blockDistB);
    EXPECT_TRUE(e.setButton);
    EXPECT_EQ(e.note, RgbBlack);
  }
}

TEST(StepControlInput, WithoutASelectedModeTheTableChangesNothing) {
  StepControls c;
  StepControlsEnabled e;
  e.setButton = false;
  const StepControlsEnabled before = e;
  // With default controls, which the test name takes as no selected mode, every flag keeps its
  // value, setButton included.
  SetInStepEnabled(c, e);
  EXPECT_EQ(e, before);
}

TEST(StepControlInput, EditedTableGivesTheFeedSumStoredExactly) {
  ScriptedUi ui;
  DataSet ds = NewProject();
  // The count is 3 but four records are held; only feeds 0 to 2 are summed: 0 + 10 + 12.5 = 22.5.
  ds.StepInCount = 3;
  ds.StepInData.resize(4);
  ds.StepInData[1].Feed = 10;
  ds.StepInData[2].Feed = 12.5;
  ds.StepInData[3].Feed = 99;  // the spare element does not count
  StepControls c = Opened(ds);
  // The sum is written into the total box's text, and the close stores a value equal to the exact
  // double sum.
  StepTableEdited(ds, c);
  EXPECT_EQ(c.total.text, "22.5000");
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  EXPECT_EQ(ds.StepTotal, 22.5);

  ds.StepInData[1].Feed = 0.1;
  ds.StepInData[2].Feed = 0.2;
  StepTableEdited(ds, c);
  EXPECT_EQ(c.total.text, "0.3000");
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  // 0.1 + 0.2 is not 0.3 in binary: the box shows 0.3000, yet the store equals the exact sum.
  EXPECT_EQ(ds.StepTotal, 0.1 + 0.2);

  // 30.299999999999997: the binary noise past the 15th digit is not shown,
  // and the sum is kept to its bits.
  ds.StepInData[1].Feed = 10.1;
  ds.StepInData[2].Feed = 20.2;
  StepTableEdited(ds, c);
  EXPECT_EQ(c.total.text, "30.3000");
  ASSERT_TRUE(WriteInStep(ds, c, ui));
  EXPECT_EQ(ds.StepTotal, 10.1 + 20.2);

  ds.StepInData[1].Feed = 10.00002;
  ds.StepInData[2].Feed = 2.5;
  StepTableEdited(ds, c);
  // A sum with more than four decimals shows all five, as untouched stored values do.
  EXPECT_EQ(c.total.text, "12.50002");
}

}  // namespace
}  // namespace girvane
