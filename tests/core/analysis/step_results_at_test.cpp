#include "analysis/step_results_at.h"

#include <gtest/gtest.h>

#include "analysis/envelopes.h"
#include "core/analysis/step_forces_fixture.h"

using namespace girvane;
using girvane::testing::HandResults;

namespace {

HandResults TwoElements() {
  HandResults h(1, 1, 0);
  h.element(0, {0, 10, 1, 5, 2, -3});
  h.element(0, {10, 20, -7, 0, 3, 1});
  return h;
}

struct ForceCase {
  const char* side;
  Double x;
  Double m, s;
};

TEST(GetStepForceAt, ChoosesTheElementBySide) {
  const HandResults h = TwoElements();
  const ForceCase cases[] = {
      {"L", 10, -7, 3},   // the element that begins at the node
      {"R", 10, 5, -3},   // the element that ends there
      {"C", 10, -7, -3},  // larger magnitude; shear tie: the left element
      {"L", 5, 3, -0.5},  // linear inside the element
      {"L", 10 - 5e-6, -7 - 7 * 5e-7, 3 + 2 * 5e-7},  // within 1e-5 of the node: on it
      {"R", 10 + 5e-6, 5 + 4 * 5e-7, -3 - 5 * 5e-7},
      {"R", 0, 0, 0},          // first node: no element ends there
      {"L", 20, 0, 0},         // last node: no element begins there
      {"C", 20 + 1e-5, 0, 0},  // beyond the end
      {"X", 5, 0, 0},          // unknown side
  };
  for (const auto& c : cases) {
    Double m = 99, s = 99;
    EXPECT_TRUE(GetStepForceAt(h.ds, c.side, c.x, 1, m, s)) << c.side << c.x;
    EXPECT_NEAR(m, c.m, 1e-9) << c.side << " " << c.x;
    EXPECT_NEAR(s, c.s, 1e-9) << c.side << " " << c.x;
  }
}

TEST(GetStepForceAt, StepNumberOutsideTheStepsLeavesTheOutputs) {
  const HandResults h = TwoElements();
  for (Long step : {0, -1, 2}) {
    Double m = 11, s = 12;
    EXPECT_FALSE(GetStepForceAt(h.ds, "L", 5, step, m, s));
    EXPECT_EQ(m, 11);
    EXPECT_EQ(s, 12);
  }
}

TEST(GetStepReactAt, TakesTheFirstSupportStandingAtThePosition) {
  HandResults h(1, 2, 0);
  h.element(0, {0, 20, 0, 0, 0, 0});
  h.react(0, 0, 10, 40);
  h.react(0, 1, 10 + 5e-7, 60);
  EXPECT_EQ(GetStepReactAt(h.ds, 10, 1), 40);
  EXPECT_EQ(GetStepReactAt(h.ds, 10 + 1.2e-6, 1), 60);
  EXPECT_EQ(GetStepReactAt(h.ds, 12, 1), 0);
  EXPECT_EQ(GetStepReactAt(h.ds, 10, 0), 0);
}

// A pier at Xp = 10 m in one step and Xe = 8 m in the next, reactions 300 and
// 100 kN; at p = 9 m it passes under the position halfway.
HandResults PassingPier() {
  HandResults h(2, 1, 0);
  h.element(0, {0, 20, -10, -10, 4, 4});
  h.element(1, {0, 20, -30, -30, 8, 8});
  h.react(0, 0, 10, 300);
  h.react(1, 0, 8, 100);
  return h;
}

TEST(GetMaxRollerReact, PierPassingBetweenTwoSteps) {
  const HandResults h = PassingPier();
  const StepValueAt v = GetMaxRollerReact(h.ds, "L", 9, 0);
  EXPECT_DOUBLE_EQ(v.R, 200);
  EXPECT_EQ(v.StepNo, 1);  // the earlier step
  EXPECT_DOUBLE_EQ(v.Advance, 1);
  EXPECT_EQ(v.XFound, 9);
  EXPECT_DOUBLE_EQ(v.M, -20);
  EXPECT_DOUBLE_EQ(v.S, 6);
  // The envelope search returns the same configuration.
  const StepValueAt e = SumMaxForceAt(h.ds, "L", "R", "X", 9, 0);
  EXPECT_DOUBLE_EQ(e.R, 200);
  EXPECT_EQ(e.StepNo, 1);
  EXPECT_DOUBLE_EQ(e.Advance, 1);
  // At the pier's own position in a step it is a direct hit.
  const StepValueAt direct = GetMaxRollerReact(h.ds, "R", 0, 10);
  EXPECT_DOUBLE_EQ(direct.R, 300);
  EXPECT_EQ(direct.StepNo, 1);
  EXPECT_EQ(direct.Advance, 0);
  EXPECT_DOUBLE_EQ(direct.M, -10);
}

TEST(GetMaxRollerReact, EqualReactionsOfOneSupportInTwoSteps) {
  // A pier standing at the position in two steps: the later step.
  HandResults pier(2, 1, 0);
  for (std::size_t s = 0; s < 2; ++s) {
    pier.element(s, {0, 20, 0, 0, 0, 0});
    pier.react(s, 0, 5, 70);
  }
  EXPECT_EQ(GetMaxRollerReact(pier.ds, "L", 5, 0).StepNo, 2);
  // A carriage: the earlier step.
  HandResults carriage(2, 0, 1);
  for (std::size_t s = 0; s < 2; ++s) {
    carriage.element(s, {0, 20, 0, 0, 0, 0});
    carriage.react(s, 0, 5, 70);
  }
  EXPECT_EQ(GetMaxRollerReact(carriage.ds, "L", 5, 0).StepNo, 1);
}

TEST(GetMaxRollerReact, NothingAboveTheThreshold) {
  HandResults h(2, 1, 1);
  for (std::size_t s = 0; s < 2; ++s) h.element(s, {0, 20, 0, 0, 0, 0});
  h.react(0, 0, 5, 0.01);
  h.react(1, 1, 5, 0.005);
  const StepValueAt v = GetMaxRollerReact(h.ds, "C", 0, 10);
  EXPECT_EQ(v.StepNo, 0);
  EXPECT_EQ(v.R, 0);
  EXPECT_EQ(v.XFound, 0);
}

TEST(GetMaxRollerReact, OneStepFindsOnlyCarriagesAtAPosition) {
  HandResults h(1, 1, 1);
  h.element(0, {0, 20, 0, 0, 0, 0});
  h.react(0, 0, 5, 80);
  h.react(0, 1, 15, 20);
  EXPECT_EQ(GetMaxRollerReact(h.ds, "L", 5, 0).StepNo, 0);
  EXPECT_DOUBLE_EQ(GetMaxRollerReact(h.ds, "R", 0, 15).R, 20);
  // A stretch still finds the pier inside it.
  const StepValueAt v = GetMaxRollerReact(h.ds, "C", 2, 10);
  EXPECT_DOUBLE_EQ(v.R, 80);
  EXPECT_EQ(v.XFound, 5);
}

TEST(GetMaxRollerReact, StretchEndsBeforeTheInterior) {
  HandResults h(2, 0, 3);
  for (std::size_t s = 0; s < 2; ++s) h.element(s, {0, 30, 0, 0, 0, 0});
  h.react(0, 0, 10 + 5e-6, 50);  // within 1e-5 of the left end: an end support
  h.react(0, 1, 20, 50);         // at the right end, equal reaction
  h.react(1, 2, 15, 50);         // inside, equal reaction
  StepValueAt v = GetMaxRollerReact(h.ds, "C", 10, 20);
  EXPECT_EQ(v.XFound, 10);  // the left end wins the tie
  EXPECT_DOUBLE_EQ(v.R, 50);
  h.ds.StepReactData(1, 2).Reaction = 50.5;
  v = GetMaxRollerReact(h.ds, "C", 10, 20);
  EXPECT_EQ(v.XFound, 15);
  EXPECT_EQ(v.StepNo, 2);
}

}  // namespace
