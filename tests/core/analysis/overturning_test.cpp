/*
 * Tests the overturning check, which fills one TurnRecord per step with the pivot support, the
 * resisting and overturning moments about it, and their ratio. CalcTurnStep works from the step
 * models alone. CalcTurnForce works from the reactions CalcStepForce has computed, so it passes
 * over supports that lift off. Cantilever lays out girders whose moments can be worked by hand:
 * w·b²/2 + W·b behind the pivot and w·a²/2 ahead of it. An empty string means no step failed;
 * otherwise the text carries the message, and TurnStepMessageTitle takes its title from that text
 * alone.
 */
#include "analysis/overturning.h"

#include <gtest/gtest.h>

#include "core/analysis/step_forces_fixture.h"
#include "scripted_ui.h"

using namespace girvane;
using girvane::testing::AddPointLoad;
using girvane::testing::AddSupport;
using girvane::testing::LayGirder;
using girvane::testing::ScriptedUi;
using girvane::testing::StepFixture;

namespace {

// Second line shared by the warning and the overturning messages; the message for too few supports
// ends with a line of its own.
const std::string kReview = "支点条件を見直すか、またはカウンターウェイトを設定して下さい。";

// Step s: a uniform girder (w kN/m) held at its rear end x = 0 by the
// carriage and at x = b by pier 1, cantilevering a metres beyond it, with a
// counterweight W at the rear end.
void Cantilever(DataSet& ds, std::size_t s, double b, double a, double w, double weight) {
  LayGirder(ds, s, {0, b, b + a}, w);
  AddSupport(ds, s, 0, b);
  AddSupport(ds, s, 3, 0);
  if (weight != 0) AddPointLoad(ds, s, 0, weight);
}

DataSet Steps(Long count) {
  return StepFixture({.steps = count});
}

TEST(CalcTurnStep, UniformGirderGivesTheSquareOfTheLengthRatio) {
  DataSet ds = Steps(2);
  // Step 0 resists 7·30²/2 = 3150 against an overhang of 7·10²/2 = 350, so the ratio is 9 with no
  // counterweight.
  Cantilever(ds, 0, 30, 10, 7, 0);
  Cantilever(ds, 1, 30, 10, 7, 40);
  EXPECT_EQ(CalcTurnStep(ds), "");
  const TurnRecord& r = ds.TurnStepData[0];
  EXPECT_EQ(r.PivotSupport, 0);
  EXPECT_NEAR(r.Resisting, 7 * 30 * 30 / 2.0, 1e-9);
  EXPECT_NEAR(r.Overturning, 7 * 10 * 10 / 2.0, 1e-9);
  EXPECT_NEAR(r.Ratio, 9.0, 1e-12);  // (b / a)²
  // The counterweight adds its moment about the pivot to the resisting side.
  EXPECT_NEAR(ds.TurnStepData[1].Resisting, 7 * 30 * 30 / 2.0 + 40 * 30, 1e-9);
  // 4350 / 350 ≈ 12.43, because the counterweight acts on the full 30 m lever behind the pivot.
  EXPECT_NEAR(ds.TurnStepData[1].Ratio, (3150.0 + 1200) / 350, 1e-12);
  // The records hold one more entry than the two steps.
  EXPECT_EQ(ds.TurnStepData.size(), 3u);
}

TEST(CalcTurnStep, RightToLeftTurnsAboutTheSmallestSupport) {
  DataSet ds = Steps(1);
  // Launching in this direction, the front end lies at small x, so the 10 m from x = 0 to the
  // support at x = 10 overhangs and that support is the pivot.
  ds.LaunchDirection = 1;
  // Overhang of 10 m on the small side, 30 m held behind pier 1 at x = 10.
  LayGirder(ds, 0, {0, 10, 40}, 2);
  AddSupport(ds, 0, 0, 10);
  AddSupport(ds, 0, 3, 40);
  EXPECT_EQ(CalcTurnStep(ds), "");
  // 2·30²/2 = 900 is held back and 2·10²/2 = 100 overhangs.
  EXPECT_NEAR(ds.TurnStepData[0].Resisting, 900, 1e-9);
  EXPECT_NEAR(ds.TurnStepData[0].Overturning, 100, 1e-9);
  EXPECT_NEAR(ds.TurnStepData[0].Ratio, 9, 1e-12);
}

TEST(CalcTurnStep, StepWithFewerThanTwoSupportsStopsTheCheck) {
  DataSet ds = Steps(4);
  for (std::size_t s = 0; s < 4; ++s) Cantilever(ds, s, 30, 10, 1, 0);
  // Step index 2 appears as STEP=3 in the message; the check stops there, so earlier steps keep
  // their results and later ones stay default.
  ds.StepSupportCounts[2] = 1;
  EXPECT_EQ(CalcTurnStep(ds), "1STEP=3は支点が２個以上ありません！\r\n支点条件を見直して下さい。");
  EXPECT_GT(ds.TurnStepData[1].Ratio, 0);
  EXPECT_EQ(ds.TurnStepData[2], TurnRecord{});
  EXPECT_EQ(ds.TurnStepData[3], TurnRecord{});
}

TEST(CalcTurnStep, ReportsTheSmallestRatioBelowTheAllowableValue) {
  DataSet ds = Steps(8);
  // Overturning 50 kN·m everywhere; resisting 12.5 + 5·W.
  for (std::size_t s = 0; s < 8; ++s) {
    // Resisting 12.5 + 5·9 = 57.5 gives 1.15 at index 3, and 12.5 + 5·8.5 = 55 gives 1.1 at index
    // 6; both are under 1.2, but only the smaller, STEP=7, is named.
    const double weight = s == 3 ? 9 : (s == 6 ? 8.5 : 100);
    Cantilever(ds, s, 5, 10, 1, weight);
  }
  ds.TurnSafetyFactor = 1.2;
  const std::string text = CalcTurnStep(ds);
  EXPECT_EQ(
      text,
      "0STEP=7は転倒安定において、計算値=1.100（=55.00/50.00）は許容値=1.20を越えています！\r\n" +
          kReview);
  EXPECT_EQ(TurnStepMessageTitle(text), "ステップ計算エラー（転倒安定：危険）");
  EXPECT_NEAR(ds.TurnStepData[3].Ratio, 1.15, 1e-12);
  // A ratio under the allowable value but not under 1 does not stop the check, so the last step is
  // still computed.
  EXPECT_GT(ds.TurnStepData[7].Ratio, 1.2);
}

TEST(CalcTurnStep, ARatioBelowOneFailsWhateverTheAllowableValue) {
  // With 0.9 as the allowable value, the 0.95 step would clear it, yet falling under 1 fails
  // either way.
  for (double factor : {1.2, 0.9}) {
    DataSet ds = Steps(3);
    Cantilever(ds, 0, 5, 10, 1, 9);  // 1.15: a warning only
    Cantilever(ds, 1, 5, 10, 1, 7);  // 47.5 / 50 = 0.95
    Cantilever(ds, 2, 5, 10, 1, 100);
    ds.TurnSafetyFactor = factor;
    const std::string text = CalcTurnStep(ds);
    // The first step under 1 ends the check and is named even when an earlier step only warns;
    // this message gives the ratio without the moment pair.
    EXPECT_EQ(text,
              "1STEP=2は転倒安定において、計算値=0.950は１.０より小さく転倒します！\r\n" + kReview);
    EXPECT_EQ(TurnStepMessageTitle(text), "ステップ計算エラー（転倒安定：不可）");
    // Steps after the failing one are left default.
    EXPECT_EQ(ds.TurnStepData[2], TurnRecord{});
  }
}

TEST(CalcTurnStep, RatioEqualToTheAllowableValuePasses) {
  DataSet ds = Steps(1);
  // Resisting 20·10²/2 + 20·10 = 1200 against 20·10²/2 = 1000 gives exactly the allowable 1.2,
  // which passes.
  Cantilever(ds, 0, 10, 10, 20, 20);  // 1200 against 1000
  ds.TurnSafetyFactor = 1.2;
  EXPECT_EQ(CalcTurnStep(ds), "");
  EXPECT_NEAR(ds.TurnStepData[0].Resisting, 1200, 1e-9);
  EXPECT_NEAR(ds.TurnStepData[0].Overturning, 1000, 1e-9);
}

TEST(CalcTurnStep, NothingAheadOfThePivot) {
  DataSet ds = Steps(1);
  LayGirder(ds, 0, {0, 10, 20}, 3);
  AddSupport(ds, 0, 3, 0);
  AddSupport(ds, 0, 0, 20);
  AddSupport(ds, 0, 1, 20);      // a second support at the front: not the pivot
  AddPointLoad(ds, 0, 20, 500);  // at the pivot: no moment
  EXPECT_EQ(CalcTurnStep(ds), "");
  // Nothing lies ahead of the pivot, so the overturning moment is 0 and the ratio takes the cap
  // 9999.999.
  EXPECT_EQ(ds.TurnStepData[0].Ratio, 9999.999);
  EXPECT_EQ(ds.TurnStepData[0].PivotSupport, 0);
  EXPECT_EQ(ds.TurnStepData[0].Overturning, 0);
  // 3·20²/2 = 600 about x = 20; the 500 kN load at the pivot adds no moment.
  EXPECT_NEAR(ds.TurnStepData[0].Resisting, 600, 1e-9);
}

TEST(CalcTurnStep, CapsTheRatio) {
  DataSet ds = Steps(1);
  // Resisting 30²/2 = 450 against 0.01²/2 = 0.00005 would give 9 000 000; the stored ratio is
  // capped.
  Cantilever(ds, 0, 30, 0.01, 1, 0);
  EXPECT_EQ(CalcTurnStep(ds), "");
  EXPECT_EQ(ds.TurnStepData[0].Ratio, 9999.999);
}

TEST(CalcTurnForce, PivotsOnTheFrontSupportThatCarries) {
  DataSet ds = Steps(1);
  LayGirder(ds, 0, {0, 10, 20, 30}, 2);
  AddSupport(ds, 0, 3, 0);
  AddSupport(ds, 0, 0, 20);
  AddSupport(ds, 0, 1, 30, -0.5);  // far below the girder: lifts off
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  // The third support's reaction is 0 after the force run, which lets CalcTurnForce pass over it
  // and pivot at x = 20.
  ASSERT_EQ(ds.StepReacts(0, 2).Reaction, 0);
  EXPECT_EQ(CalcTurnForce(ds, ui), "");
  const TurnRecord& r = ds.TurnForceData[0];
  EXPECT_EQ(r.PivotSupport, 0);
  // 2·20²/2 = 400 behind and 2·10²/2 = 100 ahead of x = 20 give a ratio of 4.
  EXPECT_NEAR(r.Resisting, 400, 1e-9);
  EXPECT_NEAR(r.Overturning, 100, 1e-9);
  EXPECT_NEAR(r.Ratio, 4, 1e-12);
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(CalcTurnForce, StopsQuietlyAtAStepThatOverturns) {
  DataSet ds = Steps(3);
  Cantilever(ds, 0, 5, 10, 1, 100);
  Cantilever(ds, 1, 5, 10, 1, 100);
  Cantilever(ds, 2, 5, 10, 1, 100);
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  // Overturning after the forces: step 2's model loses its counterweight.
  ds.StepPointLoadCounts[1] = 0;
  EXPECT_EQ(CalcTurnForce(ds, ui), "");
  // Without its weight, the second step resists only 12.5 against 50, giving 0.25; the check stops
  // there with no text and no box.
  EXPECT_NEAR(ds.TurnForceData[1].Ratio, 0.25, 1e-12);
  EXPECT_EQ(ds.TurnForceData[2], TurnRecord{});
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(CalcTurnForce, RefusesForcesOfOtherCounts) {
  DataSet ds = Steps(1);
  Cantilever(ds, 0, 30, 10, 1, 0);
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  // Changing BlockCount after the force run makes the stored forces no longer match the input.
  ds.BlockCount = 9;
  const DataSet before = ds;
  EXPECT_EQ(CalcTurnForce(ds, ui), "");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
  // The refusal shows as a box while the returned text stays empty and the data keeps every value.
  EXPECT_TRUE(ds == before);
}

TEST(CalcTurnStep, StepModelsOfOtherCountsAreNotChecked) {
  DataSet ds = Steps(1);
  Cantilever(ds, 0, 30, 10, 1, 0);
  // A count changed after the step models were built is refused before any record is written.
  ds.SupportCount = 1;
  const DataSet before = ds;
  const std::string text = CalcTurnStep(ds);
  EXPECT_EQ(text, "1入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_EQ(TurnStepMessageTitle(text), "計算エラー");
  EXPECT_TRUE(ds == before);
}

}  // namespace
