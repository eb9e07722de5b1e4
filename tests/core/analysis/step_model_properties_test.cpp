// Properties of the step models of many bridges of varied shape, checked
// against the step table and the input rather than against the code's own
// intermediate results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>
#include <sstream>

#include "analysis/step_main.h"
#include "sample_bridges.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

// On/off flags of one step, one entry per block, fixed support, carriage and counterweight, in
// table order.
struct States {
  std::vector<int> blocks, fixed, moves, weights;
};

// Applies one A/D list as written: "A" or "D" switches the part, the numbers
// after it are 1-based item numbers.
void Apply(const std::string& list, std::vector<int>& items, const std::vector<Long>* groups) {
  // Additions and deletions are gathered apart and applied adds first, so a D wins over an A for
  // the same number in one list.
  std::vector<std::pair<bool, long>> adds, dels;
  // A list without a leading letter adds, and a letter holds until the next letter.
  bool adding = true;
  std::stringstream in(list);
  std::string token;
  while (std::getline(in, token, ',')) {
    // Skips empty entries such as one after a trailing comma.
    if (token.empty()) continue;
    if (token[0] == 'A' || token[0] == 'D') {
      adding = token[0] == 'A';
      token = token.substr(1);
    }
    (adding ? adds : dels).push_back({adding, std::stol(token)});
  }
  // With groups, k is a group number and every block of that group is set, so a group that no
  // block has changes nothing. Without groups, k is a 1-based item number.
  auto set = [&](long k, int value) {
    if (groups) {
      for (std::size_t i = 0; i < items.size(); ++i)
        if ((*groups)[i] == k) items[i] = value;
    } else {
      items[static_cast<std::size_t>(k - 1)] = value;
    }
  };
  for (auto& [_, k] : adds) set(k, 1);
  for (auto& [_, k] : dels) set(k, 0);
}

// The state of every step, replayed from the step table.
std::vector<States> ReplayStates(const DataSet& ds) {
  std::vector<Long> groups;
  for (Long i = 0; i < ds.BlockCount; ++i) groups.push_back(ds.Blocks[i].Group);
  // Starting state: all blocks and fixed supports on, all carriages and counterweights off.
  States state{std::vector<int>(ds.BlockCount, 1), std::vector<int>(ds.SupportCount, 1),
               std::vector<int>(ds.CarriageCount, 0), std::vector<int>(ds.WeightCount, 0)};
  std::vector<States> steps;
  for (Long r = 0; r < ds.StepInCount; ++r) {
    const StepInRecord& row = ds.StepInData[r];
    // Before a row's own step, one step per full pitch that fits strictly inside its feed is
    // added, with the state before the row. Pitch 5 and feed 12 give steps at 5 and 10, then the
    // row's at 12, while feed 10 gives only 5 then 10. The first row's feed moves nothing.
    if (r > 0) {
      for (Double done = 0; done + ds.StepPitch < row.Feed - 1e-6; done += ds.StepPitch)
        steps.push_back(state);
    }
    Apply(row.BlockList, state.blocks, &groups);
    Apply(row.FixList, state.fixed, nullptr);
    Apply(row.MoveList, state.moves, nullptr);
    Apply(row.WeightList, state.weights, nullptr);
    // The row's last step carries the state after its lists.
    steps.push_back(state);
  }
  return steps;
}

// Length shared by two intervals, or 0 when they do not meet.
Double Overlap(Double a0, Double a1, Double b0, Double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

void CheckStep(const DataSet& ds, Long s, const States& expected) {
  SCOPED_TRACE("step " + std::to_string(s + 1));
  for (Long i = 0; i < ds.BlockCount; ++i) ASSERT_EQ(ds.StepBlockOn(s, i), expected.blocks[i]);
  for (Long i = 0; i < ds.SupportCount; ++i) ASSERT_EQ(ds.StepFixOn(s, i), expected.fixed[i]);
  for (Long i = 0; i < ds.CarriageCount; ++i) ASSERT_EQ(ds.StepMoveOn(s, i), expected.moves[i]);
  for (Long i = 0; i < ds.WeightCount; ++i) ASSERT_EQ(ds.StepWeightOn(s, i), expected.weights[i]);

  // The girder present in the step: the blocks that are on.
  Double from = 1e100, to = -1e100, presentLength = 0, blockWeight = 0;
  // Span and summed length of the blocks that are on. Equal values mean no gap.
  for (Long i = 0; i < ds.BlockCount; ++i) {
    if (!expected.blocks[i]) continue;
    from = std::min(from, ds.Blocks[i].XStart);
    to = std::max(to, ds.Blocks[i].XEnd);
    presentLength += ds.Blocks[i].Length;
    if (ds.WeightPerBlock == 1) blockWeight += ds.Blocks[i].Weight;
  }
  ASSERT_NEAR(to - from, presentLength, 1e-9) << "the blocks that are on lie in one stretch";

  // Elements tile it without gap or overlap.
  const Long n = ds.StepElemCounts[s];
  ASSERT_GT(n, 0);
  EXPECT_NEAR(ds.StepElems(s, 0).XStart, from, 1e-9);
  EXPECT_NEAR(ds.StepElems(s, n - 1).XEnd, to, 1e-9);
  Double load = 0;
  // Element load is taken as uniform per element, so Load times Length is its total.
  for (Long k = 0; k < n; ++k) {
    const StepElemRecord& e = ds.StepElems(s, k);
    EXPECT_GT(e.Length, 0);
    EXPECT_NEAR(e.Length, e.XEnd - e.XStart, 1e-9);
    if (k > 0) {
      EXPECT_DOUBLE_EQ(e.XStart, ds.StepElems(s, k - 1).XEnd);
      EXPECT_DOUBLE_EQ(ds.StepElemShapes(s, k).StartCamber, ds.StepElemShapes(s, k - 1).EndCamber);
    }
    load += e.Load * e.Length;
  }

  // Distributed load: members and blocks present plus the constant weight.
  Double memberWeight = 0;
  // Member self-weight counts only over the part of each member under the present girder. Block
  // weights count in full, and the constant weight is per unit of present length.
  if (ds.WeightPerMember == 1) {
    for (Long j = 0; j < ds.MemberCount; ++j) {
      const MemberRecord& m = ds.Members[j];
      memberWeight += m.Weight * Overlap(m.XStart, m.XEnd, from, to);
    }
  }
  const Double constant = ds.WeightConstant == 1 ? ds.ConstantWeight * presentLength : 0.0;
  EXPECT_NEAR(load, memberWeight + blockWeight + constant, 1e-7 * (1 + load));

  // Every support stands on a node; every support that is on and under the
  // girder carries it.
  auto nodeX = [&](Long node) {
    return node < n ? ds.StepElems(s, node).XStart : ds.StepElems(s, n - 1).XEnd;
  };
  const Double origin = ds.StepData[s].Origin;
  std::vector<int> fixedFound(ds.SupportCount, 0), movesFound(ds.CarriageCount, 0);
  for (Long m = 0; m < ds.StepSupportCounts[s]; ++m) {
    const StepSupportRecord& sup = ds.StepSupports(s, m);
    ASSERT_GE(sup.Node, 0);
    ASSERT_LE(sup.Node, n);
    EXPECT_NEAR(sup.X, nodeX(sup.Node), 1e-6);
    EXPECT_EQ(sup.RestraintCode, 10);
    EXPECT_EQ(sup.LiftOff, 1);
    // SupportNo below SupportCount is a fixed support. Higher numbers are carriages offset by
    // SupportCount.
    if (sup.SupportNo < ds.SupportCount) {
      ++fixedFound[sup.SupportNo];
      EXPECT_NEAR(sup.X, ds.FixedSupports[sup.SupportNo].Position - origin, 1e-9);
      EXPECT_LE(m, ds.StepSupportCounts[s]);
    } else {
      ++movesFound[sup.SupportNo - ds.SupportCount];
    }
  }
  for (Long p = 0; p < ds.SupportCount; ++p) {
    const Double x = ds.FixedSupports[p].Position - origin;
    const bool under = x >= from - 1e-6 && x <= to + 1e-6;
    // Each fixed support that is on and lies under the girder, in step coordinates (table position
    // minus origin), must appear exactly once, and no other may.
    EXPECT_EQ(fixedFound[p], expected.fixed[p] && under ? 1 : 0) << "fixed support " << p + 1;
  }
  for (Long c = 0; c < ds.CarriageCount; ++c) {
    // Carriage positions are compared as stored in MoveSupportNames, without the origin.
    const Double x = ds.MoveSupportNames[c].X;
    const bool under = x >= from - 1e-6 && x <= to + 1e-6;
    EXPECT_EQ(movesFound[c], expected.moves[c] && under ? 1 : 0) << "carriage " << c + 1;
  }
  // Point loads must total the weights of the counterweights that are on and stand under the
  // girder.
  Double pointLoads = 0, expectedPointLoads = 0;
  for (Long w = 0; w < ds.WeightCount; ++w) {
    const Double x = ds.WeightNames[w].X;
    if (expected.weights[w] && x >= from - 1e-6 && x <= to + 1e-6)
      expectedPointLoads += ds.CounterWeights[w].Weight;
  }
  for (Long k = 0; k < ds.StepPointLoadCounts[s]; ++k) {
    ASSERT_GE(ds.StepPointLoads(s, k).Node, 0);
    ASSERT_LE(ds.StepPointLoads(s, k).Node, n);
    pointLoads += ds.StepPointLoads(s, k).Load;
  }
  EXPECT_DOUBLE_EQ(pointLoads, expectedPointLoads);

  // The girder in global coordinates must stay inside the figure range.
  EXPECT_GE(origin + from, ds.FigStepXMin);
  EXPECT_LE(origin + to, ds.FigStepXMax);
}

TEST(StepModelProperties, HoldForVariedBridges) {
  // Fixed seed, so the 300 bridges are the same on every run.
  std::mt19937 rng(7);
  // What the bridges exercised, so the generator cannot silently become
  // trivial.
  long steps = 0, carriageSupports = 0, pointLoads = 0, automatic = 0, partialGirders = 0,
       fixedSupports = 0;
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE("bridge " + std::to_string(trial));
    DataSet ds = testing::RandomBridge(rng);
    testing::ScriptedUi ui;
    const bool built = CalcStepMain(ds, ui);
    // Any box, even on success, is reported as a failure with its title and text.
    for (const auto& box : ui.boxes()) ADD_FAILURE() << box.title << ": " << box.text;
    ASSERT_TRUE(built);
    automatic += ds.StepAutoMode;
    const std::vector<States> expected = ReplayStates(ds);
    // Step count must match the replayed cutting of the table.
    ASSERT_EQ(ds.StepCount, static_cast<Long>(expected.size()));
    Double feed = 0;
    for (Long s = 0; s < ds.StepCount; ++s) {
      feed += ds.StepData[s].Advance;
      EXPECT_NEAR(ds.StepData[s].Feed, feed, 1e-9);
      EXPECT_GE(ds.StepData[s].Advance, 0);
      // An advance never exceeds the pitch, allowing 1e-6.
      EXPECT_LE(ds.StepData[s].Advance, ds.StepPitch + 1e-6);
      CheckStep(ds, s, expected[s]);
      // An ASSERT inside CheckStep only leaves that helper, so the test stops here to avoid
      // indexing past broken data.
      if (::testing::Test::HasFatalFailure()) return;
      ++steps;
      pointLoads += ds.StepPointLoadCounts[s];
      for (Long m = 0; m < ds.StepSupportCounts[s]; ++m)
        (ds.StepSupports(s, m).SupportNo < ds.SupportCount ? fixedSupports : carriageSupports)++;
      // A step counts once as partial when at least one block is off.
      for (Long b = 0; b < ds.BlockCount; ++b) {
        if (!ds.StepBlockOn(s, b)) {
          ++partialGirders;
          break;
        }
      }
    }
    EXPECT_NEAR(feed, ds.StepTotal, 1e-6);
  }
  // Coverage floors, so a change to the generator that stopped exercising these cases fails here.
  EXPECT_GT(steps, 3000);
  EXPECT_GT(automatic, 150);
  EXPECT_GT(fixedSupports, 3000);
  EXPECT_GT(carriageSupports, 300);
  EXPECT_GT(pointLoads, 100);
  EXPECT_GT(partialGirders, 300);
  std::cout << steps << " steps, " << automatic << " automatic tables, " << fixedSupports
            << " fixed and " << carriageSupports << " moving supports, " << pointLoads
            << " counterweight loads, " << partialGirders << " steps of a partial girder\n";
}

}  // namespace
}  // namespace girvane
