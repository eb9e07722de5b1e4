/*
 * Checks CalcStepForce on two kinds of input: steps built by hand with the fixture helpers, and
 * random bridges whose steps come from CalcStepMain. It reads the results from the DataSet arrays
 * that CalcStepForce fills for each step. Those results are tested against statics, the fixture's
 * known geometry, and SolveBeam run on one step's beam at a time. A ScriptedUi records the
 * progress texts and message boxes, so the tests can check what the user is shown. The tests also
 * cover flags cleared at the start, figure axis scales, per-step failure reporting, and the
 * refusal when the step models were made for other counts.
 */
#include "analysis/step_forces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/beam_solver.h"
#include "analysis/step_main.h"

#include "core/analysis/step_forces_fixture.h"
#include "sample_bridges.h"
#include "scripted_ui.h"

using namespace girvane;
using girvane::testing::AddPointLoad;
using girvane::testing::AddSupport;
using girvane::testing::LaunchSequence;
using girvane::testing::LayGirder;
using girvane::testing::ScriptedUi;
using girvane::testing::StepFixture;
using girvane::testing::UiEvent;

namespace {

// Keeps only the Progress events, in the order they were raised; events of other kinds are
// skipped.
std::vector<std::string> ProgressTexts(const ScriptedUi& ui) {
  std::vector<std::string> texts;
  for (const auto& e : ui.events)
    if (e.kind == UiEvent::Kind::Progress) texts.push_back(e.text);
  return texts;
}

// Every LaunchSequence step lays the whole 60 m girder, so each step carries 50·10 + 10·4 + 50 =
// 590 kN.
TEST(CalcStepForce, StaticsHoldInEveryStep) {
  DataSet ds = LaunchSequence();
  ScriptedUi ui;
  const auto result = CalcStepForce(ds, ui);
  ASSERT_TRUE(result.Ok);
  EXPECT_TRUE(result.FailedSteps.empty());

  for (std::size_t s = 0; s < 5; ++s) {
    const auto n = static_cast<std::size_t>(ds.StepElemCounts[s]);
    double loads = 0;
    for (std::size_t k = 0; k < n; ++k)
      loads += ds.StepElems(s, k).Load * ds.StepElems(s, k).Length;
    // This must match the AddPointLoad in LaunchSequence; change both together.
    loads += 50;  // the counterweight
    double reactions = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepSupportCounts[s]); ++k)
      reactions += ds.StepReacts(s, k).Reaction;
    EXPECT_NEAR(reactions, loads, 1e-8) << s;

    // The leading support: the moment over it is that of the loads ahead.
    std::size_t lead = 0;
    // The leading support is the one with the largest girder coordinate, wherever it sits in the
    // support order.
    for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepSupportCounts[s]); ++k)
      if (ds.StepSupports(s, k).X > ds.StepSupports(s, lead).X) lead = k;
    const double xf = ds.StepSupports(s, lead).X;
    double ahead = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const auto& e = ds.StepElems(s, k);
      // Only elements lying wholly ahead of the support count, which holds because AddSupport puts
      // supports on element boundaries. Step 1 (feed 10) leads at x = 50 with 4 kN/m ahead: 20·2.5
      // + 20·7.5 = 200 kN·m, so the expected moment is -200.
      if (e.XStart >= xf - 1e-9) ahead += e.Load * e.Length * ((e.XStart + e.XEnd) / 2 - xf);
    }
    const auto node = static_cast<std::size_t>(ds.StepSupports(s, lead).Node);
    // The node equals the index of the first element starting at the support, so element node - 1
    // ends there. At x = 50 the node is 10.
    EXPECT_NEAR(ds.StepElemForces(s, node - 1).M2, -ahead, 1e-7) << s;
    // At feed 30 pier 2 stands at the tip, x = 60, where NodeAt returns n. There is no element to
    // its right and nothing ahead, so only M2 = 0 is checked.
    if (node < n) {
      EXPECT_NEAR(ds.StepElemForces(s, node).M1, -ahead, 1e-7) << s;
    }
  }
}

TEST(CalcStepForce, FillsTheResultsOfEveryStep) {
  DataSet ds = LaunchSequence();
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  // Step 3 (feed 30): pier 1 at x = 30, pier 2 at the tip, carriage at 0.
  const std::size_t s = 2;
  ASSERT_EQ(ds.StepSupportCounts[s], 3);
  // AddSupport stored NodeAt(30) = 6, the element starting at 30. The reaction record expects 7,
  // so it numbers nodes from 1.
  EXPECT_EQ(ds.StepReacts(s, 0).Node, 7);  // node 6, counted from 1
  EXPECT_EQ(ds.StepReacts(s, 0).X, 30);
  EXPECT_EQ(ds.StepReacts(s, 1).X, 60);
  EXPECT_EQ(ds.StepReactData(s, 0).Acting, 1);
  EXPECT_EQ(ds.StepReactData(s, 1).X, 60);
  EXPECT_EQ(ds.StepReactData(s, 2).Reaction, ds.StepReacts(s, 2).Reaction);
  EXPECT_EQ(ds.StepElemForces(s, 3).X1, 15);
  EXPECT_EQ(ds.StepElemForces(s, 3).X2, 20);
  // Node displacements are also numbered from 1, but the node heights expect 0 here.
  EXPECT_EQ(ds.StepNodeDisps(s, 4).Node, 5);
  EXPECT_EQ(ds.StepNodeHeights(s, 4).Node, 0);
  // Step 1 (feed 10): pier 2 is not under the girder.
  EXPECT_EQ(ds.StepReactData(0, 1).Acting, 0);
  EXPECT_EQ(ds.StepReactData(0, 1).X, 0);
  EXPECT_EQ(ds.StepReactData(0, 1).Reaction, 0);
  // A successful run records the counts its models were made for.
  EXPECT_EQ(ds.ForceCounts, ds.StepModelCounts);
}

TEST(CalcStepForce, WritesOneProgressTextPerStep) {
  DataSet ds = LaunchSequence();
  ScriptedUi ui;
  CalcStepForce(ds, ui);
  const auto texts = ProgressTexts(ui);
  ASSERT_EQ(texts.size(), 5u);
  // The step in the text counts from 0, so five steps give STEP = 0 to STEP = 4.
  EXPECT_EQ(texts.front(), "梁計算,STEP = 0");
  EXPECT_EQ(texts.back(), "梁計算,STEP = 4");
}

TEST(CalcStepForce, InvalidatesLaterResultsWhenItStarts) {
  DataSet ds = LaunchSequence();
  // Index 0 is set and must survive; indices 1 to 5 must be cleared by the run, whatever its
  // outcome.
  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
  ds.OutputStatus.fill(1);
  ScriptedUi ui;
  CalcStepForce(ds, ui);
  EXPECT_EQ(ds.CalcDone[0], 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(ds.CalcDone[i], 0) << i;
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(ds.OutputStatus[i], 5) << i;
  // Entries 2 to 7 are expected to become 5, and entry 8 must stay untouched.
  EXPECT_EQ(ds.OutputStatus[8], 1);
}

TEST(CalcStepForce, LoadedHeightOfASupportedNodeIsTheSupportTop) {
  DataSet ds = StepFixture({.steps = 1});
  LayGirder(ds, 0, {0, 10, 20, 30}, 8);
  // Cambers rise 10 mm per element; the support tops stand at 0.05 m.
  for (std::size_t k = 0; k < 3; ++k) {
    ds.StepElemShapes(0, k).StartCamber = 0.01 * static_cast<double>(k);
    ds.StepElemShapes(0, k).EndCamber = 0.01 * static_cast<double>(k + 1);
  }
  // Each preset is the support top of 0.05 minus the camber at that node. The cambers are 0 at
  // node 0, 0.02 at node 2 (start of element 2) and 0.03 at node 3 (end of element 2).
  AddSupport(ds, 0, 0, 0, 0.05 - 0.00);
  AddSupport(ds, 0, 1, 20, 0.05 - 0.02);
  AddSupport(ds, 0, 2, 30, 0.05 - 0.03);
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  for (std::size_t node : {0u, 2u, 3u})
    EXPECT_NEAR(ds.StepNodeHeights(0, node).Value1, 0.05, 1e-12);
  // Node 3 is unsupported by an element to its right, yet its base height still takes the end
  // camber of the last element.
  EXPECT_NEAR(ds.StepNodeBaseHeights(0, 3).Value1, 0.03, 1e-15);
  // Node 1 has no support, so its loaded height is its base height plus its computed deflection.
  EXPECT_NEAR(ds.StepNodeHeights(0, 1).Value1,
              ds.StepNodeBaseHeights(0, 1).Value1 + ds.StepNodeDisps(0, 1).Value1, 1e-15);
}

TEST(CalcStepForce, ReleasedSupportActsWithZeroReaction) {
  DataSet ds = StepFixture({.steps = 1});
  LayGirder(ds, 0, {0, 10, 20}, 1);
  AddSupport(ds, 0, 0, 0);
  // Raising the middle support by 0.1 lifts the girder off the end supports. The whole 20 kN goes
  // to the middle support, and support 0 keeps Acting = 1 with a zero reaction.
  AddSupport(ds, 0, 1, 10, 0.1);
  AddSupport(ds, 0, 2, 20);
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  EXPECT_EQ(ds.StepReacts(0, 0).Reaction, 0);
  EXPECT_EQ(ds.StepReactData(0, 0).Acting, 1);
  EXPECT_EQ(ds.StepReactData(0, 0).Reaction, 0);
  EXPECT_NEAR(ds.StepReactData(0, 1).Reaction, 20, 1e-9);
  // The zero of the released support takes part in the reaction range.
  EXPECT_EQ(ds.FigReactScaleY.Auto, 1);
  EXPECT_LE(ds.FigReactScaleY.Min, 0);
}

TEST(CalcStepForce, CarriageAtAPierNodeSharesTheFullReaction) {
  DataSet ds = StepFixture({.steps = 1});
  LayGirder(ds, 0, {0, 10, 20}, 1);
  AddSupport(ds, 0, 0, 0);
  AddSupport(ds, 0, 1, 10);
  // SupportCount is 3 by default, so support number 3 is the first carriage.
  AddSupport(ds, 0, 3, 10);  // the carriage, support number SupportCount + 0
  AddSupport(ds, 0, 2, 20);
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  // A two-span beam of 10 m spans under 1 kN/m has a middle reaction of 1.25·1·10 = 12.5 kN. Both
  // supports at that node report the full value rather than half each.
  EXPECT_NEAR(ds.StepReacts(0, 1).Reaction, 12.5, 1e-9);
  EXPECT_EQ(ds.StepReacts(0, 2).Reaction, ds.StepReacts(0, 1).Reaction);
  EXPECT_EQ(ds.StepReactData(0, 3).Reaction, ds.StepReactData(0, 1).Reaction);
  EXPECT_EQ(ds.StepReactData(0, 3).Acting, 1);
}

TEST(CalcStepForce, SetsTheAxisScalesOfTheFigures) {
  DataSet ds = StepFixture({.steps = 3});
  ds.MemberTotalLength = 20;
  const double feeds[] = {30, 60, 90};
  for (std::size_t s = 0; s < 3; ++s) {
    ds.StepData[s].Feed = feeds[s];
    // Zero loads make every force and reaction zero, so only geometry and feeds can drive the
    // scales.
    LayGirder(ds, s, {0, 10, 20}, 0);  // no load: every force is zero
    AddSupport(ds, s, 0, 0);
    AddSupport(ds, s, 1, 20);
  }
  // The moment scale is preset to test what a run with zero moments does to an existing setting.
  ds.FigForceScaleM = {1, -7, 7, 1, -7, 7, 1};
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  EXPECT_EQ(ds.FigForceScaleX, (AxisScaleRecord{1, 0, 20, 20, 0, 20, 20}));
  // All moments zero: no scale, the automatic triple kept.
  EXPECT_EQ(ds.FigForceScaleM, (AxisScaleRecord{0, -7, 7, 1, 0, 0, 0}));
  // Launched lengths 21.0 (not 30) to 90: multiples of 5 from 20 to 90, step 10.
  EXPECT_EQ(ds.FigReactScaleX, (AxisScaleRecord{1, 20, 90, 10, 20, 90, 10}));
  // The defaults are S = 3 and C = 1, giving entries for support numbers 0 to 4. The last entry is
  // left as {0, 0}.
  ASSERT_EQ(ds.ReactShowFlags.size(), 5u);  // support numbers 0 To S + C
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(ds.ReactShowFlags[j], (ReactShowEntry{1, 1}));
  EXPECT_EQ(ds.ReactShowFlags[4], (ReactShowEntry{0, 0}));  // the spare entry
}

TEST(CalcStepForce, StepsTheSupportsCannotHoldFailTheCalculation) {
  DataSet ds = StepFixture({.steps = 4});
  for (std::size_t s = 0; s < 4; ++s) {
    ds.StepData[s].Feed = 10.0 * static_cast<double>(s);
    LayGirder(ds, s, {0, 10, 20}, 1);
  }
  AddSupport(ds, 0, 0, 0);
  AddSupport(ds, 0, 1, 20);
  // Step 1 has one support and step 2 has none; both must fail while steps 0 and 3 are still
  // solved.
  AddSupport(ds, 1, 0, 10);  // one support only
  // step 3 has no support at all
  AddSupport(ds, 3, 0, 0);
  AddSupport(ds, 3, 1, 10);
  ds.CalcDone[0] = 1;
  ScriptedUi ui;
  const auto result = CalcStepForce(ds, ui);
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Refused);
  EXPECT_EQ(result.FailedSteps, (std::vector<Long>{1, 2}));
  // A failed step is reported through the result and StepForceFailureText, not through a message
  // box.
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds.CalcDone[1], 0);
  // After a failure the recorded counts are reset, so StepForcesCurrent reports the results as not
  // current.
  EXPECT_EQ(ds.ForceCounts, ModelCounts{});
  // The steps around the failed ones were analysed; the failed ones hold zeros.
  EXPECT_NEAR(ds.StepReacts(0, 0).Reaction, 10, 1e-9);
  EXPECT_EQ(ds.StepReacts(1, 0).Reaction, 0);
  EXPECT_EQ(ds.StepReactData(1, 0).Acting, 0);
  // Step 3 is a 10 m cantilever past the support at x = 10. Taking moments about x = 0 gives 20·10
  // = R·10, so R = 20 kN at support index 1 and 0 at the other.
  EXPECT_NEAR(ds.StepReacts(3, 1).Reaction, 20, 1e-9);
  EXPECT_FALSE(StepForcesCurrent(ds));
  // The step indices 1 and 2 are named from 1, as STEP-2 and STEP-3.
  EXPECT_EQ(StepForceFailureText(result.FailedSteps),
            "断面力の計算が失敗しました！（STEP-2, STEP-3）");
}

TEST(CalcStepForce, FailureTextNamesAtMostTenSteps) {
  std::vector<Long> steps;
  for (Long s = 0; s < 12; ++s) steps.push_back(s);
  // Of twelve failed steps only the first ten are named, followed by an ellipsis.
  EXPECT_EQ(StepForceFailureText(steps),
            "断面力の計算が失敗しました！（STEP-1, STEP-2, STEP-3, STEP-4, STEP-5, STEP-6, "
            "STEP-7, STEP-8, STEP-9, STEP-10, …）");
}

TEST(CalcStepForce, RefusesStepModelsMadeForOtherCounts) {
  struct Case {
    const char* name;
    void (*edit)(DataSet&);
  };
  // Each case changes one count after LaunchSequence has stored StepModelCounts, so the stored
  // models no longer match.
  const Case cases[] = {
      {"members", [](DataSet& d) { d.MemberCount += 1; }},
      {"blocks", [](DataSet& d) { d.BlockCount -= 1; }},
      {"supports", [](DataSet& d) { d.SupportCount += 1; }},
      {"carriages", [](DataSet& d) { d.CarriageCount += 1; }},
      {"counterweights", [](DataSet& d) { d.WeightCount = 0; }},
  };
  for (const auto& c : cases) {
    DataSet ds = LaunchSequence();
    ds.CalcDone[1] = 1;
    c.edit(ds);
    // This copy lets the test prove that a refused run writes nothing, not even the clearing of
    // CalcDone[1].
    const DataSet before = ds;
    ScriptedUi ui;
    const auto result = CalcStepForce(ds, ui);
    EXPECT_FALSE(result.Ok) << c.name;
    EXPECT_TRUE(result.Refused) << c.name;
    ASSERT_EQ(ui.boxes().size(), 1u) << c.name;
    EXPECT_EQ(ui.boxes()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
    EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    EXPECT_TRUE(ds == before) << c.name;
  }
}

TEST(CalcStepForce, NoStepsAnalysesNothing) {
  DataSet ds = StepFixture({.steps = 0});
  ScriptedUi ui;
  EXPECT_TRUE(CalcStepForce(ds, ui).Ok);
  EXPECT_TRUE(ProgressTexts(ui).empty());
}

}  // namespace

namespace {

// Step models made by the step generation of varied bridges: in every step
// that the supports can hold, the reactions carry the loads.
TEST(CalcStepForce, ReactionsCarryTheLoadsOfGeneratedSteps) {
  // The fixed seed makes the 40 random bridges the same on every run.
  std::mt19937 rng(4242);
  int checkedSteps = 0;
  for (int bridge = 0; bridge < 40; ++bridge) {
    DataSet ds = girvane::testing::RandomBridge(rng);
    ScriptedUi ui;
    // A bridge whose step generation fails has no step models to analyse, so it is skipped.
    if (!CalcStepMain(ds, ui)) continue;
    const auto result = CalcStepForce(ds, ui);
    for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s) {
      // Steps listed as failed hold no results to check.
      if (std::find(result.FailedSteps.begin(), result.FailedSteps.end(), static_cast<Long>(s)) !=
          result.FailedSteps.end()) {
        continue;
      }
      double loads = 0, reactions = 0, magnitude = 0;
      for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepElemCounts[s]); ++k)
        loads += ds.StepElems(s, k).Load * ds.StepElems(s, k).Length;
      for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepPointLoadCounts[s]); ++k)
        loads += ds.StepPointLoads(s, k).Load;
      for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepSupportCounts[s]); ++k) {
        reactions += ds.StepReacts(s, k).Reaction;
        magnitude += std::abs(ds.StepReacts(s, k).Reaction);
      }
      // Short elements under imposed support heights carry large stiffness
      // terms that cancel; their rounding reaches about 1e-7 of the reactions.
      EXPECT_NEAR(reactions, loads, 1e-6 * std::max({magnitude, loads, 10.0}))
          << bridge << " step " << s;
      ++checkedSteps;
    }
    // Ok must be true exactly when no step failed.
    EXPECT_EQ(result.Ok, result.FailedSteps.empty());
  }
  // Guards against the test passing while checking almost no steps.
  EXPECT_GT(checkedSteps, 100);
}

}  // namespace

namespace {

// The steps are solved side by side: each step's results are those of its
// beam solved alone, bit for bit, and failed steps are listed in order.
TEST(CalcStepForce, EveryStepHasTheResultsOfItsBeamSolvedAlone) {
  std::mt19937 rng(777);
  int compared = 0;
  for (int bridge = 0; bridge < 12; ++bridge) {
    DataSet ds = girvane::testing::RandomBridge(rng);
    ScriptedUi ui;
    if (!CalcStepMain(ds, ui)) continue;
    const StepForceResult result = CalcStepForce(ds, ui);
    // The failed steps must come back in ascending order even though the steps are solved side by
    // side.
    EXPECT_TRUE(std::is_sorted(result.FailedSteps.begin(), result.FailedSteps.end()));
    for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s) {
      const auto n = static_cast<std::size_t>(ds.StepElemCounts[s]);
      BeamModel model;
      for (std::size_t k = 0; k < n; ++k) {
        const StepElemRecord& e = ds.StepElems(s, k);
        // The model is built from the step arrays in their stored order, so its results line up
        // with the step's result indices.
        model.Elements.push_back({e.Length, e.Inertia, e.Elasticity, e.Load});
      }
      for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepSupportCounts[s]); ++k) {
        const StepSupportRecord& r = ds.StepSupports(s, k);
        model.Supports.push_back({r.Node, r.PresetDisp, r.RestraintCode, r.LiftOff});
      }
      for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepPointLoadCounts[s]); ++k)
        model.PointLoads.push_back({ds.StepPointLoads(s, k).Node, ds.StepPointLoads(s, k).Load});
      BeamSolution alone;
      // A step with no elements or no supports counts as unsolvable without calling SolveBeam,
      // matching how CalcStepForce lists it as failed.
      const bool solved = !model.Elements.empty() && !model.Supports.empty() &&
                          SolveBeam(model, alone) == BeamSolveStatus::Solved;
      const bool failed = std::find(result.FailedSteps.begin(), result.FailedSteps.end(),
                                    static_cast<Long>(s)) != result.FailedSteps.end();
      ASSERT_EQ(solved, !failed) << bridge << " step " << s;
      if (!solved) continue;
      for (std::size_t k = 0; k < n; ++k) {
        const ElemForceRecord& f = ds.StepElemForces(s, k);
        // The exact == comparison requires bit-for-bit equality, so the side-by-side solution may
        // not reorder any arithmetic.
        EXPECT_TRUE(f.M1 == alone.M1[k] && f.M2 == alone.M2[k] && f.S1 == alone.S1[k] &&
                    f.S2 == alone.S2[k])
            << bridge << " step " << s << " element " << k;
      }
      // The loop runs to n inclusive because n elements have n + 1 nodes.
      for (std::size_t k = 0; k <= n; ++k) {
        EXPECT_TRUE(ds.StepNodeDisps(s, k).Value1 == alone.NodeDeflection[k] &&
                    ds.StepNodeDisps(s, k).Value2 == alone.NodeRotation[k])
            << bridge << " step " << s << " node " << k;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 50);
}

}  // namespace
