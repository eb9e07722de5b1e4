#pragma once
// Hand-built launching steps for the tests of the step analysis: a data set
// with the counts and step arrays sized as the step generation sizes them,
// and helpers that lay a girder, its supports and loads into one step.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "analysis/step_model.h"
#include "model/dataset.h"

namespace girvane::testing {

inline constexpr Double kTestModulus = 2.0e8;
inline constexpr Double kTestInertia = 0.01;  // E·I = 2.0E+06 kN·m²

struct StepFixtureCounts {
  Long members = 20;
  Long blocks = 4;
  Long supports = 3;
  Long carriages = 1;
  Long weights = 1;
  Long steps = 1;
};

// Counts set and every step array allocated empty, as after step generation.
inline DataSet StepFixture(const StepFixtureCounts& c) {
  DataSet ds;
  ds.MemberCount = c.members;
  ds.BlockCount = c.blocks;
  ds.SupportCount = c.supports;
  ds.CarriageCount = c.carriages;
  ds.WeightCount = c.weights;
  ds.StepCount = c.steps;
  ds.Members.assign(static_cast<std::size_t>(c.members) + 2, MemberRecord{});
  ds.Blocks.assign(static_cast<std::size_t>(c.blocks) + 1, BlockRecord{});
  ds.FixedSupports.assign(static_cast<std::size_t>(c.supports) + 1, FixedSupportRecord{});
  ds.Carriages.assign(static_cast<std::size_t>(c.carriages) + 1, CarriageRecord{});
  ds.CounterWeights.assign(static_cast<std::size_t>(c.weights) + 1, CounterWeightRecord{});
  const auto steps = static_cast<std::size_t>(c.steps) + 1;
  const auto elements =
      static_cast<std::size_t>(c.members + c.blocks + c.supports + c.carriages + c.weights) + 1;
  ds.StepData.assign(steps, StepRecord{});
  ds.StepElemCounts.assign(steps, 0);
  ds.StepPointLoadCounts.assign(steps, 0);
  ds.StepSupportCounts.assign(steps, 0);
  ds.StepElems.resize(steps, elements);
  ds.StepElemShapes.resize(steps, elements);
  ds.StepPointLoads.resize(steps, static_cast<std::size_t>(c.members + c.weights) + 2);
  ds.StepSupports.resize(steps, static_cast<std::size_t>(c.supports + c.carriages) + 1);
  ds.StepModelCounts = ModelCountsOf(ds);
  return ds;
}

// Elements of step s between consecutive positions, all with load w (kN/m).
inline void LayGirder(DataSet& ds, std::size_t s, const std::vector<Double>& xs, Double w,
                      Double inertia = kTestInertia) {
  Long& n = ds.StepElemCounts[s];
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    StepElemRecord& e = ds.StepElems(s, static_cast<std::size_t>(n));
    e = {xs[i + 1] - xs[i], xs[i], xs[i + 1], inertia, kTestModulus, w};
    ++n;
  }
}

// Node of step s at girder coordinate x (the start of the element there, or
// the last node).
inline Long NodeAt(const DataSet& ds, std::size_t s, Double x) {
  const Long n = ds.StepElemCounts[s];
  for (Long k = 0; k < n; ++k) {
    if (std::abs(ds.StepElems(s, static_cast<std::size_t>(k)).XStart - x) < 1e-9) return k;
  }
  return n;
}

inline void AddSupport(DataSet& ds, std::size_t s, Long supportNo, Double x, Double preset = 0) {
  Long& m = ds.StepSupportCounts[s];
  ds.StepSupports(s, static_cast<std::size_t>(m)) = {x, supportNo, NodeAt(ds, s, x), preset, 10, 1};
  ++m;
}

inline void AddPointLoad(DataSet& ds, std::size_t s, Double x, Double load) {
  Long& p = ds.StepPointLoadCounts[s];
  ds.StepPointLoads(s, static_cast<std::size_t>(p)) = {NodeAt(ds, s, x), load};
  ++p;
}

// Section forces and reactions written by hand, with S fixed supports and C
// carriages, counted as made for the current step models.
struct HandResults {
  DataSet ds;
  HandResults(Long steps, Long supports, Long carriages)
      : ds(StepFixture({.supports = supports, .carriages = carriages, .steps = steps})) {
    const auto rows = static_cast<std::size_t>(steps) + 1;
    ds.StepElemForces.resize(rows, 8);
    ds.StepReacts.resize(rows, static_cast<std::size_t>(supports + carriages) + 1);
    ds.StepReactData.resize(rows, static_cast<std::size_t>(supports + carriages) + 1);
    ds.StepNodeHeights.resize(rows, 9);
    ds.ForceCounts = ds.StepModelCounts;
  }
  void element(std::size_t step, ElemForceRecord e) {
    Long& n = ds.StepElemCounts[step];
    ds.StepElemForces(step, static_cast<std::size_t>(n)) = e;
    ++n;
  }
  // Support number j acting in the step at x with the reaction.
  void react(std::size_t step, std::size_t j, Double x, Double reaction) {
    ds.StepReactData(step, j) = {1, x, reaction};
    Long& m = ds.StepSupportCounts[step];
    ds.StepSupports(step, static_cast<std::size_t>(m)).X = x;
    ds.StepSupports(step, static_cast<std::size_t>(m)).SupportNo = static_cast<Long>(j);
    ds.StepReacts(step, static_cast<std::size_t>(m)).Reaction = reaction;
    ++m;
  }
};

// A girder of 60 m (a 10 m nose of 4 kN/m ahead of 50 m of girder of
// 10 kN/m, cut every 5 m) launched over two piers at ground positions 0 and
// 30 from a carriage under its rear end, which carries a counterweight of
// 50 kN. Feeds 10, 20, 30, 35 and 40 m with StepStart 0, so pier p stands at
// girder coordinate 60 - feed + 30·p.
inline DataSet LaunchSequence() {
  const std::vector<Double> feeds = {10, 20, 30, 35, 40};
  DataSet ds = StepFixture({.members = 12,
                            .blocks = 1,
                            .supports = 2,
                            .carriages = 1,
                            .weights = 1,
                            .steps = static_cast<Long>(feeds.size())});
  ds.MemberTotalLength = 60;
  ds.FixedSupports[0] = {"P1", 0, 0, 0, 0, 0};
  ds.FixedSupports[1] = {"P2", 30, 30, 0, 0, 0};
  for (std::size_t s = 0; s < feeds.size(); ++s) {
    ds.StepData[s].Name = "STEP-" + std::to_string(s + 1);
    ds.StepData[s].Feed = feeds[s];
    ds.StepData[s].Origin = feeds[s] - 60;
    LayGirder(ds, s, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, 10);
    LayGirder(ds, s, {50, 55, 60}, 4);
    for (Long p = 0; p < 2; ++p) {
      const Double x = 60 - feeds[s] + 30.0 * p;
      if (x <= 60 + 1e-9) AddSupport(ds, s, p, x);
    }
    AddSupport(ds, s, 2, 0);
    AddPointLoad(ds, s, 0, 50);
  }
  return ds;
}

}  // namespace girvane::testing
