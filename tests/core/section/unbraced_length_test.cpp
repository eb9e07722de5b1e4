#include "section/unbraced_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace girvane {
namespace {

// One step whose elements run between these nodes; crossbeam[i] marks node i.
DataSet StepModel(const std::vector<Double>& nodes, const std::vector<bool>& crossbeam) {
  DataSet ds;
  const std::size_t n = nodes.size() - 1;
  ds.StepCount = 1;
  ds.StepElemCounts = {static_cast<Long>(n), 0};
  ds.StepElems.resize(2, n + 1);
  ds.StepElemShapes.resize(2, n + 1);
  for (std::size_t d = 0; d < n; ++d) {
    ds.StepElems(0, d).XStart = nodes[d];
    ds.StepElems(0, d).XEnd = nodes[d + 1];
    ds.StepElems(0, d).Length = nodes[d + 1] - nodes[d];
    ds.StepElemShapes(0, d).StartCrossbeam = crossbeam[d] ? 1.0 : 0.0;
    ds.StepElemShapes(0, d).EndCrossbeam = crossbeam[d + 1] ? 1.0 : 0.0;
  }
  return ds;
}

Double Length(const DataSet& ds, Double x, const std::string& side, Long step = 1) {
  Double upper = -1, lower = -2;
  GetUnbracedLength(ds, step, x, side, upper, lower);
  EXPECT_EQ(upper, lower);
  return upper;
}

std::vector<Double> Evenly(int count, Double length) {
  std::vector<Double> nodes;
  for (int i = 0; i <= count; ++i) nodes.push_back(i * length);
  return nodes;
}

TEST(UnbracedLengthTest, CrossbeamsEveryTenMetresOnFiveMetreElements) {
  // Nodes every 5 m from 0 to 30, crossbeams at 0, 10, 20, 30.
  const DataSet ds = StepModel(Evenly(6, 5), {true, false, true, false, true, false, true});
  EXPECT_DOUBLE_EQ(Length(ds, 7, "C"), 10);
  EXPECT_DOUBLE_EQ(Length(ds, 10, "L"), 10);  // the panel 10 to 20
  EXPECT_DOUBLE_EQ(Length(ds, 10, "R"), 10);  // the panel 0 to 10
  EXPECT_DOUBLE_EQ(Length(ds, 15, "C"), 10);  // a node without crossbeam
}

TEST(UnbracedLengthTest, OnACrossbeamTheLargerPanelCounts) {
  // Crossbeams at 0, 10 and 25.
  const DataSet ds = StepModel({0, 5, 10, 15, 20, 25}, {true, false, true, false, false, true});
  EXPECT_DOUBLE_EQ(Length(ds, 10, "C"), 15);
  EXPECT_DOUBLE_EQ(Length(ds, 10, "L"), 15);
  EXPECT_DOUBLE_EQ(Length(ds, 10, "R"), 10);
}

TEST(UnbracedLengthTest, OpenEndsDoubleTheLengthOnce) {
  // Only the crossbeam at 10: right of it the girder is open up to 30.
  const DataSet right = StepModel(Evenly(3, 10), {false, true, false, false});
  EXPECT_DOUBLE_EQ(Length(right, 15, "C"), 40);  // (30 - 10) doubled
  EXPECT_DOUBLE_EQ(Length(right, 5, "C"), 20);   // (10 - 0) doubled
  // No crossbeam at all: twice the whole model, not four times.
  const DataSet none = StepModel({2, 7, 12, 20}, {false, false, false, false});
  EXPECT_DOUBLE_EQ(Length(none, 9, "C"), 36);
  EXPECT_DOUBLE_EQ(Length(none, 7, "L"), 36);
}

TEST(UnbracedLengthTest, CrossbeamAtEitherEndOfTheModel) {
  const DataSet ds = StepModel(Evenly(3, 10), {true, false, true, true});
  // First node: no panel to the left; the right panel 0 to 20.
  EXPECT_DOUBLE_EQ(Length(ds, 0, "C"), 20);
  // Last node: only the panel to its left, 20 to 30.
  EXPECT_DOUBLE_EQ(Length(ds, 30, "C"), 10);
}

TEST(UnbracedLengthTest, StepOutsideTheModelGivesFalseAndZero) {
  const DataSet ds = StepModel(Evenly(2, 10), {true, false, true});
  Double upper = 5, lower = 5;
  EXPECT_FALSE(GetUnbracedLength(ds, 0, 5, "C", upper, lower));
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(lower, 0);
  upper = lower = 5;
  EXPECT_FALSE(GetUnbracedLength(ds, 2, 5, "C", upper, lower));
  EXPECT_EQ(upper, 0);
  EXPECT_TRUE(GetUnbracedLength(ds, 1, 5, "C", upper, lower));
  EXPECT_EQ(upper, 20);
}

TEST(UnbracedLengthTest, PositionOutsideEveryElement) {
  // Crossbeams at 0 and 10 only; the panel of element 0 is 0 to 10.
  const DataSet ds = StepModel(Evenly(3, 10), {true, true, false, false});
  EXPECT_DOUBLE_EQ(Length(ds, 50, "C"), 0);
  EXPECT_DOUBLE_EQ(Length(ds, 50, "L"), 10);  // falls back to element 0
  EXPECT_DOUBLE_EQ(Length(ds, 30, "L"), 10);  // the last node is no left end
  EXPECT_DOUBLE_EQ(Length(ds, 5, "X"), 0);
}

// Independent oracle: the panel around a point between nodes is bounded by
// the nearest crossbeams on either side, open sides running to the model's
// ends and doubling the length once.
Double PanelAround(const std::vector<Double>& nodes, const std::vector<bool>& crossbeam,
                   Double point) {
  Double left = nodes.front(), right = nodes.back();
  bool leftFound = false, rightFound = false;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!crossbeam[i]) continue;
    if (nodes[i] < point && (!leftFound || nodes[i] > left)) {
      left = nodes[i];
      leftFound = true;
    }
    if (nodes[i] > point && (!rightFound || nodes[i] < right)) {
      right = nodes[i];
      rightFound = true;
    }
  }
  const Double length = right - left;
  return leftFound && rightFound ? length : 2 * length;
}

Double Oracle(const std::vector<Double>& nodes, const std::vector<bool>& crossbeam,
              std::size_t node, Double offset, const std::string& side) {
  const Double x = nodes[node] + offset;
  if (offset != 0) return PanelAround(nodes, crossbeam, x);
  const Double nudge = 1e-3;
  if (side == "L") return PanelAround(nodes, crossbeam, x + nudge);
  if (side == "R") return PanelAround(nodes, crossbeam, x - nudge);
  if (!crossbeam[node]) return PanelAround(nodes, crossbeam, x - (node > 0 ? nudge : -nudge));
  const Double before = node > 0 ? PanelAround(nodes, crossbeam, x - nudge) : 0;
  const Double after = node + 1 < nodes.size() ? PanelAround(nodes, crossbeam, x + nudge) : 0;
  return std::max(before, after);
}

TEST(UnbracedLengthTest, AgreesWithCrossbeamOracleOnRandomModels) {
  std::mt19937 rng(20240);
  std::uniform_int_distribution<int> elements(1, 8), halfMetres(1, 10), coin(0, 1);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = elements(rng);
    std::vector<Double> nodes{static_cast<Double>(halfMetres(rng))};
    std::vector<bool> crossbeam{coin(rng) == 1};
    for (int d = 0; d < n; ++d) {
      nodes.push_back(nodes.back() + 0.5 * halfMetres(rng));
      crossbeam.push_back(coin(rng) == 1);
    }
    const DataSet ds = StepModel(nodes, crossbeam);
    for (std::size_t node = 0; node < nodes.size(); ++node) {
      for (const char* side : {"L", "R", "C"}) {
        const std::string s = side;
        if (s == "L" && node + 1 == nodes.size()) continue;  // no element starts there
        if (s == "R" && node == 0) continue;                 // none ends there
        SCOPED_TRACE("trial " + std::to_string(trial) + " node " + std::to_string(node) + " " + s);
        EXPECT_NEAR(Length(ds, nodes[node], s), Oracle(nodes, crossbeam, node, 0, s), 1e-9);
        if (node + 1 < nodes.size()) {
          const Double inside = (nodes[node + 1] - nodes[node]) * 0.3;
          EXPECT_NEAR(Length(ds, nodes[node] + inside, s),
                      Oracle(nodes, crossbeam, node, inside, s), 1e-9);
        }
      }
    }
  }
}

}  // namespace
}  // namespace girvane
