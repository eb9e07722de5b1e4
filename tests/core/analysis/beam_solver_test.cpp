#include "analysis/beam_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

using namespace girvane;

namespace {

constexpr Double kE = 2.0e8;  // kN/m²
// E·I = 2.0E+06 kN·m² with the default modulus.
constexpr Double kInertia = 0.01;

BeamElement element(Double length, Double load, Double inertia = kInertia) {
  return {length, inertia, kE, load};
}

BeamSupport support(Long node, Double preset = 0, Byte code = 10, Byte liftOff = 1) {
  return {node, preset, code, liftOff};
}

// The solution of a model the solver must solve. A model it does not solve
// fails the test that asked for it, and ends that test (the framework takes
// the exception as the test's failure) before anything reads the empty
// solution.
BeamSolution solve(const BeamModel& model) {
  BeamSolution s;
  const BeamSolveStatus status = SolveBeam(model, s);
  if (status != BeamSolveStatus::Solved) {
    ADD_FAILURE() << "SolveBeam returned status " << static_cast<int>(status);
    throw std::runtime_error("the model was not solved");
  }
  return s;
}

BeamModel twoSpans(Double presetMiddle = 0) {
  BeamModel m;
  m.Elements = {element(10, 1), element(10, 1)};
  m.Supports = {support(0), support(1, presetMiddle), support(2)};
  return m;
}

// ---------------------------------------------------------------------------
// Small hand-checked models.

TEST(SolveBeam, TwoEqualSpansUnderUniformLoad) {
  const auto s = solve(twoSpans());
  EXPECT_NEAR(s.VerticalReaction[0], 3.75, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[1], 12.5, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[2], 3.75, 1e-9);
  EXPECT_NEAR(s.M1[0], 0, 1e-9);
  EXPECT_NEAR(s.M2[0], -12.5, 1e-9);
  EXPECT_NEAR(s.M1[1], -12.5, 1e-9);
  EXPECT_NEAR(s.M2[1], 0, 1e-9);
  EXPECT_NEAR(s.S1[0], 3.75, 1e-9);
  EXPECT_NEAR(s.S2[0], -6.25, 1e-9);
  EXPECT_NEAR(s.S1[1], 6.25, 1e-9);
  EXPECT_NEAR(s.S2[1], -3.75, 1e-9);
  for (Double r : s.RotationReaction) EXPECT_EQ(r, 0);
}

TEST(SolveBeam, PointLoadAtMidspanOfSimpleBeam) {
  BeamModel m;
  m.Elements = {element(5, 0), element(5, 0)};
  m.PointLoads = {{1, 10}};
  m.Supports = {support(0), support(2)};
  const auto s = solve(m);
  EXPECT_NEAR(s.VerticalReaction[0], 5, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[1], 5, 1e-9);
  EXPECT_NEAR(s.M2[0], 25, 1e-9);
  EXPECT_NEAR(s.M1[1], 25, 1e-9);
  // P·L³ / (48·E·I) with L = 10 m, downward.
  EXPECT_NEAR(s.NodeDeflection[1], -10.0 * 1000 / (48 * 2.0e6), 1e-12);
  EXPECT_NEAR(s.NodeDeflection[1], -1.0417e-4, 1e-8);
  EXPECT_NEAR(s.NodeRotation[1], 0, 1e-15);
}

TEST(SolveBeam, RaisedMiddleSupportLiftsTheFirstEndSupportOff) {
  const auto s = solve(twoSpans(0.1));
  EXPECT_EQ(s.VerticalReaction[0], 0);
  EXPECT_NEAR(s.VerticalReaction[1], 20, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[2], 0, 1e-8);
  // The girder now pivots on the raised support: the released end rises past
  // it, while the other end stays on its support.
  EXPECT_GT(s.NodeDeflection[0], 0.1);
  EXPECT_NEAR(s.NodeDeflection[1], 0.1, 1e-15);
  EXPECT_NEAR(s.NodeDeflection[2], 0, 1e-15);
}

// A raised middle support with no load makes both end supports pull by
// 3·E·I·δ / L³; δ is chosen for the wanted pull.
struct LiftOffThresholdCase {
  Double pull;
  Byte liftOff;
  bool released;
};

class LiftOffThreshold : public ::testing::TestWithParam<LiftOffThresholdCase> {};

TEST_P(LiftOffThreshold, ReleasesOnlyBeyondTheTolerance) {
  const auto c = GetParam();
  const Double delta = c.pull * 1000 / (3 * 2.0e6);
  BeamModel m;
  m.Elements = {element(10, 0), element(10, 0)};
  m.Supports = {support(0, 0, 10, c.liftOff), support(1, delta, 10, c.liftOff),
                support(2, 0, 10, c.liftOff)};
  const auto s = solve(m);
  if (c.released) {
    EXPECT_EQ(s.VerticalReaction[0], 0);
    EXPECT_NEAR(s.VerticalReaction[1], 0, 1e-15);
    EXPECT_NEAR(s.VerticalReaction[2], 0, 1e-15);
  } else {
    EXPECT_NEAR(s.VerticalReaction[0], -c.pull, c.pull * 1e-6);
    EXPECT_NEAR(s.VerticalReaction[1], 2 * c.pull, c.pull * 1e-6);
    EXPECT_NEAR(s.VerticalReaction[2], -c.pull, c.pull * 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LiftOffThreshold,
                         ::testing::Values(LiftOffThresholdCase{1e-9, 1, false},
                                           LiftOffThresholdCase{2e-8, 1, true},
                                           LiftOffThresholdCase{2e-8, 0, false},
                                           LiftOffThresholdCase{5.0, 0, false}));

TEST(SolveBeam, SpanWithHeavyOverhangLosesItsLastSecondSupport) {
  BeamModel m;
  m.Elements = {element(10, 1), element(10, 5)};
  m.Supports = {support(0), support(1)};
  BeamSolution s;
  EXPECT_EQ(SolveBeam(m, s), BeamSolveStatus::Singular);
  EXPECT_TRUE(s.VerticalReaction.empty());  // nothing filled
}

TEST(SolveBeam, SpanWithOverhangBeforeReleaseHasTheStaticReaction) {
  // Same girder with the end support not releasable: statics give −20 kN there.
  BeamModel m;
  m.Elements = {element(10, 1), element(10, 5)};
  m.Supports = {support(0, 0, 10, 0), support(1)};
  const auto s = solve(m);
  EXPECT_NEAR(s.VerticalReaction[0], -20, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[1], 80, 1e-9);
}

TEST(SolveBeam, TwoSupportsOnOneNodeShareTheDofAndTheReaction) {
  BeamModel m = twoSpans();
  m.Supports = {support(0), support(1, 0.0), support(1, 0.001), support(2)};
  auto s = solve(m);
  EXPECT_NEAR(s.NodeDeflection[1], 0.001, 1e-15);  // the later support's value
  EXPECT_EQ(s.VerticalReaction[1], s.VerticalReaction[2]);
  EXPECT_NEAR(s.VerticalReaction[0] + s.VerticalReaction[1] + s.VerticalReaction[3], 20, 1e-9);

  // Pulled down far enough, the shared node pulls; releasing one releases both.
  m.Supports[2].PresetDisp = -0.1;
  s = solve(m);
  EXPECT_EQ(s.VerticalReaction[1], 0);
  EXPECT_EQ(s.VerticalReaction[2], 0);
  EXPECT_NEAR(s.VerticalReaction[0], 10, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[3], 10, 1e-9);
  // Simple span of 20 m: 5·w·L⁴ / (384·E·I).
  EXPECT_NEAR(s.NodeDeflection[1], -5.0 * 160000 / (384 * 2.0e6), 1e-12);
}

TEST(SolveBeam, EqualSettlementOfAllSupportsGivesNoForces) {
  BeamModel m;
  m.Elements = {element(7, 0), element(3, 0), element(12, 0)};
  m.Supports = {support(0, 0.02), support(2, 0.02), support(3, 0.02)};
  const auto s = solve(m);
  for (Double v : s.NodeDeflection) EXPECT_NEAR(v, 0.02, 1e-14);
  for (const auto* values : {&s.M1, &s.M2, &s.S1, &s.S2, &s.VerticalReaction}) {
    for (Double v : *values) EXPECT_NEAR(v, 0, 1e-9);
  }
}

// ---------------------------------------------------------------------------
// Systems the supports cannot hold.

TEST(SolveBeam, RecognisesSupportsThatDoNotHoldTheGirder) {
  struct Case {
    const char* name;
    std::vector<BeamSupport> supports;
    BeamSolveStatus expected;
  };
  const std::vector<Case> cases = {
      {"no support", {}, BeamSolveStatus::Singular},
      {"one vertical", {support(1)}, BeamSolveStatus::Singular},
      {"two verticals on one node", {support(1), support(1)}, BeamSolveStatus::Singular},
      {"rotations only", {support(0, 0, 1), support(3, 0, 1)}, BeamSolveStatus::Singular},
      {"clamped end", {support(0, 0, 11)}, BeamSolveStatus::Solved},
      {"vertical and rotation apart", {support(0, 0, 1), support(2)}, BeamSolveStatus::Solved},
      {"tens digit other than 1", {support(0, 0, 20), support(3)}, BeamSolveStatus::Singular},
      {"two verticals", {support(0), support(3)}, BeamSolveStatus::Solved},
  };
  for (const auto& c : cases) {
    BeamModel m;
    m.Elements = {element(4, 2), element(5, 2), element(6, 2)};
    m.Supports = c.supports;
    BeamSolution s;
    EXPECT_EQ(SolveBeam(m, s), c.expected) << c.name;
  }
}

TEST(SolveBeam, ZeroStiffnessElementBetweenSupportedEndsIsAMechanism) {
  BeamModel m;
  m.Elements = {element(5, 1), element(5, 1, 0.0), element(5, 1)};
  m.Supports = {support(0), support(3)};
  BeamSolution s;
  EXPECT_EQ(SolveBeam(m, s), BeamSolveStatus::Singular);
}

TEST(SolveBeam, RefusesModelsItCannotRead) {
  BeamSolution s;
  BeamModel empty;
  empty.Supports = {support(0), support(1)};
  EXPECT_EQ(SolveBeam(empty, s), BeamSolveStatus::InvalidModel);

  BeamModel m;
  m.Elements = {element(5, 1)};
  m.Supports = {support(0), support(2)};
  EXPECT_EQ(SolveBeam(m, s), BeamSolveStatus::InvalidModel);

  m.Supports = {support(0), support(1)};
  m.PointLoads = {{-1, 3}};
  EXPECT_EQ(SolveBeam(m, s), BeamSolveStatus::InvalidModel);

  m.PointLoads.clear();
  m.Elements[0].Length = 0;
  EXPECT_EQ(SolveBeam(m, s), BeamSolveStatus::InvalidModel);
}

// ---------------------------------------------------------------------------
// Closed forms.

// Each span cut into `parts` equal elements; supports at the span ends.
BeamModel continuousBeam(const std::vector<Double>& spans, Double w, int parts) {
  BeamModel m;
  Long node = 0;
  m.Supports.push_back(support(0));
  for (Double span : spans) {
    for (int p = 0; p < parts; ++p) m.Elements.push_back(element(span / parts, w));
    node += parts;
    m.Supports.push_back(support(node));
  }
  return m;
}

TEST(SolveBeam, ThreeSpanBeamAgreesWithTheThreeMomentEquation) {
  const Double l1 = 8, l2 = 12, l3 = 10, w = 3.5;
  // Three-moment equation with M0 = M3 = 0:
  //   2(l1 + l2)·M1 + l2·M2 = −w(l1³ + l2³)/4
  //   l2·M1 + 2(l2 + l3)·M2 = −w(l2³ + l3³)/4
  const Double a11 = 2 * (l1 + l2), a12 = l2, a22 = 2 * (l2 + l3);
  const Double b1 = -w * (l1 * l1 * l1 + l2 * l2 * l2) / 4;
  const Double b2 = -w * (l2 * l2 * l2 + l3 * l3 * l3) / 4;
  const Double det = a11 * a22 - a12 * a12;
  const Double moment1 = (b1 * a22 - a12 * b2) / det;
  const Double moment2 = (a11 * b2 - a12 * b1) / det;

  for (int parts : {1, 4}) {
    const auto s = solve(continuousBeam({l1, l2, l3}, w, parts));
    EXPECT_NEAR(s.M2[parts - 1], moment1, 1e-9) << parts;
    EXPECT_NEAR(s.M1[parts], moment1, 1e-9) << parts;
    EXPECT_NEAR(s.M2[2 * parts - 1], moment2, 1e-9) << parts;
    EXPECT_NEAR(s.M1[2 * parts], moment2, 1e-9) << parts;
    // Reactions from the support moments, span by span.
    const Double r0 = w * l1 / 2 + moment1 / l1;
    const Double r1 = w * l1 / 2 - moment1 / l1 + w * l2 / 2 + (moment2 - moment1) / l2;
    const Double r2 = w * l2 / 2 - (moment2 - moment1) / l2 + w * l3 / 2 - moment2 / l3;
    const Double r3 = w * l3 / 2 + moment2 / l3;
    EXPECT_NEAR(s.VerticalReaction[0], r0, 1e-9);
    EXPECT_NEAR(s.VerticalReaction[1], r1, 1e-9);
    EXPECT_NEAR(s.VerticalReaction[2], r2, 1e-9);
    EXPECT_NEAR(s.VerticalReaction[3], r3, 1e-9);
  }
  // Equal spans: the textbook −w·L²/10 over both inner supports.
  const auto s = solve(continuousBeam({10, 10, 10}, 2, 3));
  EXPECT_NEAR(s.M2[2], -20, 1e-9);
  EXPECT_NEAR(s.M2[5], -20, 1e-9);
}

TEST(SolveBeam, CantileverTipDeflectionAndRotation) {
  const Double length = 12, w = 4, p = 30;
  const Double ei = kE * kInertia;
  for (int parts : {1, 3, 8}) {
    BeamModel m;
    for (int k = 0; k < parts; ++k) m.Elements.push_back(element(length / parts, w));
    m.PointLoads = {{parts, p}};
    m.Supports = {support(0, 0, 11)};
    const auto s = solve(m);
    const Double tip = w * std::pow(length, 4) / (8 * ei) + p * std::pow(length, 3) / (3 * ei);
    const Double rotation = w * std::pow(length, 3) / (6 * ei) + p * length * length / (2 * ei);
    EXPECT_NEAR(s.NodeDeflection[parts], -tip, tip * 1e-12) << parts;
    EXPECT_NEAR(s.NodeRotation[parts], rotation, rotation * 1e-12) << parts;
    EXPECT_NEAR(s.VerticalReaction[0], w * length + p, 1e-9);
    EXPECT_NEAR(s.M1[0], -(w * length * length / 2 + p * length), 1e-9);
    EXPECT_NEAR(s.RotationReaction[0], s.M1[0], 1e-12);
  }
}

// ---------------------------------------------------------------------------
// Supports that cannot pull: the result is the contact state, in which every
// held releasable support pushes and every released node is clear of its
// support.

// Three spans of 10 m, E·I = 1.0E+06 kN·m², w = 10 kN/m, the end support at
// node 0 lowered by 0.1 m. Releasing the hardest pull first lets node 2 go
// (−25 kN), then node 0; the girder then hangs 8.3 mm below node 2's support.
BeamModel threeSpansWithLoweredEnd() {
  BeamModel m;
  m.Elements = {element(10, 10, 0.005), element(10, 10, 0.005), element(10, 10, 0.005)};
  m.Supports = {support(0, -0.1), support(1), support(2), support(3)};
  return m;
}

TEST(SolveBeam, GirderRestsOnASupportThatAnEarlierPassReleased) {
  const auto s = solve(threeSpansWithLoweredEnd());
  // Node 2 held, node 0 free: the overhang of 10 m gives −500 kN·m over node 1,
  // and the three-moment equation then gives 0 over node 2.
  EXPECT_EQ(s.VerticalReaction[0], 0);
  EXPECT_NEAR(s.VerticalReaction[1], 200, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[2], 50, 1e-9);
  EXPECT_NEAR(s.VerticalReaction[3], 50, 1e-9);
  EXPECT_NEAR(s.M2[0], -500, 1e-9);
  EXPECT_NEAR(s.M2[1], 0, 1e-9);
  // Tip of the overhang: w·L⁴/(8·E·I) from its own load plus L times the
  // rotation over node 1, (M·L/3 − w·L³/24)/(E·I): 12.5 + 12.5 mm down, well
  // clear of the lowered support.
  EXPECT_NEAR(s.NodeDeflection[0], -0.025, 1e-12);
  EXPECT_EQ(s.NodeDeflection[2], 0);
}

// Where two supports share a node, the later one in table order gives the
// position the node is held to, and the position it must stay clear of.
TEST(SolveBeam, SharedNodeIsClearOfThePositionOfTheLaterSupport) {
  struct Case {
    Double first, later;
    std::vector<Double> reactions;
    Double node2;
  };
  const std::vector<Case> cases = {
      // Held at 0: the girder rests on node 2 as above.
      {-0.05, 0.0, {0, 200, 50, 50, 50}, 0.0},
      // Held at −0.05: nodes 1 and 3 carry a span of 20 m with the overhang
      // (225 and 75 kN); node 2 sags 5·w·L⁴/(384·E·I) − M·L²/(16·E·I) =
      // 8.3 mm, clear of −0.05.
      {0.0, -0.05, {0, 225, 0, 0, 75}, -0.025 / 3},
  };
  for (const auto& c : cases) {
    BeamModel m = threeSpansWithLoweredEnd();
    m.Supports = {support(0, -0.1), support(1), support(2, c.first), support(2, c.later),
                  support(3)};
    const auto s = solve(m);
    for (std::size_t k = 0; k < c.reactions.size(); ++k) {
      EXPECT_NEAR(s.VerticalReaction[k], c.reactions[k], 1e-9) << c.later << " support " << k;
    }
    EXPECT_NEAR(s.NodeDeflection[2], c.node2, 1e-12) << c.later;
  }
}

// The position a node is held to: that of the last support holding its vertical.
std::optional<Double> heldPosition(const BeamModel& model, Long node) {
  std::optional<Double> position;
  for (const auto& s : model.Supports) {
    if (s.Node == node && s.RestraintCode / 10 == 1) position = s.PresetDisp;
  }
  return position;
}

bool releasableNode(const BeamModel& model, Long node) {
  if (!heldPosition(model, node)) return false;
  return std::any_of(model.Supports.begin(), model.Supports.end(),
                     [&](const BeamSupport& s) { return s.Node == node && s.LiftOff == 1; });
}

// A held node sits exactly at its position; a released one practically never does.
bool releasedInResult(const BeamModel& model, const BeamSolution& s, Long node) {
  return releasableNode(model, node) &&
         s.NodeDeflection[static_cast<std::size_t>(node)] != *heldPosition(model, node);
}

void expectContactState(const BeamModel& model, const BeamSolution& s, int id) {
  for (std::size_t k = 0; k < model.Supports.size(); ++k) {
    const Long node = model.Supports[k].Node;
    if (!releasableNode(model, node)) continue;
    EXPECT_GE(s.VerticalReaction[k], -kLiftOffTolerance) << "support " << k << " model " << id;
    EXPECT_GE(s.NodeDeflection[static_cast<std::size_t>(node)],
              *heldPosition(model, node) - kLiftOffClearance)
        << "node " << node << " model " << id;
  }
}

// The result is one plain analysis with the final held set, bit for bit: the
// model with the released supports' vertical holds removed and nothing
// releasable gives exactly the same numbers.
void expectSameAsFinalHeldSet(const BeamModel& model, const BeamSolution& s, int id) {
  BeamModel fixedModel = model;
  for (auto& sup : fixedModel.Supports) {
    if (releasedInResult(model, s, sup.Node)) sup.RestraintCode = sup.RestraintCode % 10;
    sup.LiftOff = 0;
  }
  BeamSolution once;
  ASSERT_EQ(SolveBeam(fixedModel, once), BeamSolveStatus::Solved) << "model " << id;
  EXPECT_EQ(once.NodeDeflection, s.NodeDeflection) << "model " << id;
  EXPECT_EQ(once.NodeRotation, s.NodeRotation) << "model " << id;
  EXPECT_EQ(once.M1, s.M1) << "model " << id;
  EXPECT_EQ(once.M2, s.M2) << "model " << id;
  EXPECT_EQ(once.S1, s.S1) << "model " << id;
  EXPECT_EQ(once.S2, s.S2) << "model " << id;
  EXPECT_EQ(once.VerticalReaction, s.VerticalReaction) << "model " << id;
  EXPECT_EQ(once.RotationReaction, s.RotationReaction) << "model " << id;
}

TEST(SolveBeam, ResultIsOneAnalysisWithTheFinalHeldSet) {
  for (const auto& m : {threeSpansWithLoweredEnd(), twoSpans(0.1)}) {
    const auto s = solve(m);
    expectSameAsFinalHeldSet(m, s, 0);
  }
}

// ---------------------------------------------------------------------------
// An independent contact solution: full matrix, partial-pivot LU in extended
// precision, reactions from the global residual. Every held set of the
// releasable nodes is solved; the contact states are those in which every held
// releasable node pushes and every released one is clear of its support.

using Wide = long double;

struct DenseResult {
  std::vector<Double> deflection, rotation, m1, m2, s1, s2, reaction;
};

bool luSolve(std::vector<std::vector<Wide>> a, std::vector<Wide>& b) {
  const std::size_t n = b.size();
  Wide largest = 0;
  for (const auto& row : a)
    for (Wide v : row) largest = std::max(largest, std::abs(v));
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r)
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    if (std::abs(a[pivot][col]) <= 1e-11 * largest) return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (std::size_t r = col + 1; r < n; ++r) {
      const Wide f = a[r][col] / a[col][col];
      if (f == 0) continue;
      for (std::size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  for (std::size_t r = n; r-- > 0;) {
    for (std::size_t c = r + 1; c < n; ++c) b[r] -= a[r][c] * b[c];
    b[r] /= a[r][r];
  }
  return true;
}

class DenseBeam {
 public:
  explicit DenseBeam(const BeamModel& model)
      : model_(model),
        n_(model.Elements.size()),
        dofs_(2 * (n_ + 1)),
        k_(dofs_, std::vector<Wide>(dofs_, 0.0)),
        f_(dofs_, 0.0),
        ke_(n_),
        fe_(n_),
        allHeld_(dofs_, false),
        value_(dofs_, 0.0) {
    for (std::size_t e = 0; e < n_; ++e) {
      const auto& el = model.Elements[e];
      const Wide l = el.Length, ei = Wide(el.Elasticity) * el.Inertia, w = el.Load;
      const Wide c = ei / (l * l * l);
      ke_[e] = {{{12 * c, 6 * l * c, -12 * c, 6 * l * c},
                 {6 * l * c, 4 * l * l * c, -6 * l * c, 2 * l * l * c},
                 {-12 * c, -6 * l * c, 12 * c, -6 * l * c},
                 {6 * l * c, 2 * l * l * c, -6 * l * c, 4 * l * l * c}}};
      fe_[e] = {w * l / 2, w * l * l / 12, w * l / 2, -w * l * l / 12};
      for (std::size_t i = 0; i < 4; ++i) {
        f_[2 * e + i] += fe_[e][i];
        for (std::size_t j = 0; j < 4; ++j) k_[2 * e + i][2 * e + j] += ke_[e][i][j];
      }
    }
    for (const auto& p : model.PointLoads) f_[2 * p.Node] += p.Load;
    for (const auto& s : model.Supports) {
      if (s.RestraintCode / 10 == 1) {
        allHeld_[2 * s.Node] = true;
        value_[2 * s.Node] = -s.PresetDisp;
      }
      if (s.RestraintCode % 10 == 1) allHeld_[2 * s.Node + 1] = true;
    }
    for (std::size_t node = 0; node <= n_; ++node) {
      if (releasableNode(model, static_cast<Long>(node))) releasable_.push_back(node);
    }
  }

  const std::vector<std::size_t>& releasable() const { return releasable_; }
  const std::vector<bool>& allHeld() const { return allHeld_; }

  // Solves with the given held dofs; false for a mechanism.
  bool solve(const std::vector<bool>& held) {
    held_ = held;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < dofs_; ++i)
      if (!held[i]) free.push_back(i);
    std::vector<std::vector<Wide>> a(free.size(), std::vector<Wide>(free.size()));
    std::vector<Wide> b(free.size());
    for (std::size_t r = 0; r < free.size(); ++r) {
      b[r] = f_[free[r]];
      for (std::size_t h = 0; h < dofs_; ++h)
        if (held[h]) b[r] -= k_[free[r]][h] * value_[h];
      for (std::size_t c = 0; c < free.size(); ++c) a[r][c] = k_[free[r]][free[c]];
    }
    if (!luSolve(a, b)) return false;
    d_.assign(dofs_, 0.0);
    for (std::size_t i = 0; i < dofs_; ++i) d_[i] = held[i] ? value_[i] : 0.0;
    for (std::size_t r = 0; r < free.size(); ++r) d_[free[r]] = b[r];
    // Upward support force at each dof: loads minus what the stiffness takes.
    residual_.assign(dofs_, 0.0);
    for (std::size_t i = 0; i < dofs_; ++i) {
      if (!held[i]) continue;
      Wide kd = 0;
      for (std::size_t j = 0; j < dofs_; ++j) kd += k_[i][j] * d_[j];
      residual_[i] = f_[i] - kd;
    }
    return true;
  }

  // The support that pulls hardest, as the release-only rule picks it.
  std::optional<std::size_t> hardestPull() const {
    Wide limit = 0;
    std::optional<std::size_t> node;
    for (const auto& s : model_.Supports) {
      if (s.LiftOff == 1 && residual_[2 * s.Node] < limit - 1e-8) {
        node = static_cast<std::size_t>(s.Node);
        limit = residual_[2 * s.Node];
      }
    }
    return node;
  }

  // The released node furthest below its support, by more than 1e-6 m.
  std::optional<std::size_t> deepestSunk() const {
    Wide limit = 1e-6;
    std::optional<std::size_t> node;
    for (std::size_t k : releasable_) {
      if (!held_[2 * k] && d_[2 * k] - value_[2 * k] > limit) {
        node = k;
        limit = d_[2 * k] - value_[2 * k];
      }
    }
    return node;
  }

  bool isContactState() const {
    for (std::size_t node : releasable_) {
      const std::size_t dof = 2 * node;
      if (held_[dof] && residual_[dof] < -1e-8) return false;
      if (!held_[dof] && d_[dof] - value_[dof] > 1e-6) return false;
    }
    return true;
  }

  DenseResult result() const {
    DenseResult out;
    for (std::size_t node = 0; node <= n_; ++node) {
      out.deflection.push_back(static_cast<Double>(-d_[2 * node]));
      out.rotation.push_back(static_cast<Double>(d_[2 * node + 1]));
    }
    for (std::size_t e = 0; e < n_; ++e) {
      Wide end[4];
      for (std::size_t i = 0; i < 4; ++i) {
        end[i] = -fe_[e][i];
        for (std::size_t j = 0; j < 4; ++j) end[i] += ke_[e][i][j] * d_[2 * e + j];
      }
      out.m1.push_back(static_cast<Double>(end[1]));
      out.m2.push_back(static_cast<Double>(-end[3]));
      out.s1.push_back(static_cast<Double>(-end[0]));
      out.s2.push_back(static_cast<Double>(end[2]));
    }
    for (const auto& s : model_.Supports)
      out.reaction.push_back(
          static_cast<Double>(s.RestraintCode / 10 == 1 ? residual_[2 * s.Node] : Wide{0}));
    return out;
  }

 private:
  const BeamModel& model_;
  std::size_t n_, dofs_;
  std::vector<std::vector<Wide>> k_;
  std::vector<Wide> f_;
  std::vector<std::array<std::array<Wide, 4>, 4>> ke_;
  std::vector<std::array<Wide, 4>> fe_;
  std::vector<bool> allHeld_;
  std::vector<Wide> value_;  // prescribed downward deflection of the held dofs
  std::vector<std::size_t> releasable_;
  std::vector<bool> held_;
  std::vector<Wide> d_, residual_;
};

// Every contact state, by trying all held sets of the releasable nodes. Near a
// tolerance more than one set may pass.
std::vector<DenseResult> contactStates(const BeamModel& model) {
  DenseBeam beam(model);
  const auto& nodes = beam.releasable();
  std::vector<DenseResult> states;
  for (unsigned mask = 0; mask < (1u << nodes.size()); ++mask) {
    auto held = beam.allHeld();
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (mask & (1u << i)) held[2 * nodes[i]] = false;
    if (beam.solve(held) && beam.isContactState()) states.push_back(beam.result());
  }
  return states;
}

enum class ReleaseOnly { Contact, NotContact, Mechanism };

// Releasing the hardest pull, and restoring the deepest sunk node whenever
// nothing pulls, one change per pass.
ReleaseOnly restoreAndReleaseOutcome(const BeamModel& model) {
  DenseBeam beam(model);
  auto held = beam.allHeld();
  for (int pass = 0; pass < 100; ++pass) {
    if (!beam.solve(held)) return ReleaseOnly::Mechanism;
    if (const auto pull = beam.hardestPull()) {
      held[2 * *pull] = false;
    } else if (const auto sunk = beam.deepestSunk()) {
      held[2 * *sunk] = true;
    } else {
      return ReleaseOnly::Contact;
    }
  }
  return ReleaseOnly::NotContact;  // it goes round in circles
}

// Releasing the hardest pull pass after pass, never restoring.
ReleaseOnly releaseOnlyOutcome(const BeamModel& model) {
  DenseBeam beam(model);
  auto held = beam.allHeld();
  for (;;) {
    if (!beam.solve(held)) return ReleaseOnly::Mechanism;
    const auto node = beam.hardestPull();
    if (!node) break;
    held[2 * *node] = false;
  }
  return beam.isContactState() ? ReleaseOnly::Contact : ReleaseOnly::NotContact;
}

// The held set the solver ended with, solved densely.
std::optional<DenseResult> denseWithHeldSetOf(const BeamModel& model, const BeamSolution& s,
                                              bool& isContact) {
  DenseBeam beam(model);
  auto held = beam.allHeld();
  for (std::size_t node : beam.releasable())
    if (releasedInResult(model, s, static_cast<Long>(node))) held[2 * node] = false;
  if (!beam.solve(held)) return std::nullopt;
  isContact = beam.isContactState();
  return beam.result();
}

BeamModel randomModel(std::mt19937& rng, int minElements, int maxElements) {
  std::uniform_int_distribution<int> count(minElements, maxElements);
  std::uniform_real_distribution<Double> length(1, 15), inertia(0.02, 0.4), load(0, 60);
  std::uniform_real_distribution<Double> pointLoad(-50, 400), preset(-0.06, 0.06), unit(0, 1);
  BeamModel m;
  const int n = count(rng);
  for (int e = 0; e < n; ++e) m.Elements.push_back({length(rng), inertia(rng), kE, load(rng)});
  std::uniform_int_distribution<Long> node(0, n);
  const int loads = std::uniform_int_distribution<int>(0, 3)(rng);
  for (int p = 0; p < loads; ++p) m.PointLoads.push_back({node(rng), pointLoad(rng)});
  const int supports = std::uniform_int_distribution<int>(2, std::min(8, n + 3))(rng);
  for (int s = 0; s < supports; ++s) {
    const Double kind = unit(rng);
    const Byte code = kind < 0.9 ? 10 : (kind < 0.96 ? 11 : 1);
    const Byte liftOff = unit(rng) < 0.85 ? 1 : 0;
    m.Supports.push_back({node(rng), unit(rng) < 0.5 ? 0.0 : preset(rng), code, liftOff});
  }
  return m;
}

Double scaleOf(const std::vector<Double>& v, Double floor) {
  Double s = floor;
  for (Double x : v) s = std::max(s, std::abs(x));
  return s;
}

Double largestDifference(const std::vector<Double>& a, const std::vector<Double>& b) {
  Double d = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::abs(a[i] - b[i]));
  return d;
}

void expectAgree(const std::vector<Double>& got, const std::vector<Double>& want, Double floor,
                 Double tolerance, const char* what, int model) {
  ASSERT_EQ(got.size(), want.size()) << what << " model " << model;
  const Double scale = scaleOf(want, floor);
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_NEAR(got[i], want[i], tolerance * scale) << what << "[" << i << "] model " << model;
  }
}

void expectAgree(const BeamModel& m, const BeamSolution& s, const DenseResult& dense,
                 Double tolerance, int id) {
  Double totalLoad = 0, length = 0;
  for (const auto& e : m.Elements) {
    totalLoad += std::abs(e.Load * e.Length);
    length += e.Length;
  }
  for (const auto& p : m.PointLoads) totalLoad += std::abs(p.Load);
  const Double forceFloor = std::max(totalLoad, 1.0);
  expectAgree(s.NodeDeflection, dense.deflection, 1e-6, tolerance, "deflection", id);
  expectAgree(s.NodeRotation, dense.rotation, 1e-8, tolerance, "rotation", id);
  expectAgree(s.M1, dense.m1, forceFloor * length, tolerance, "M1", id);
  expectAgree(s.M2, dense.m2, forceFloor * length, tolerance, "M2", id);
  expectAgree(s.S1, dense.s1, forceFloor, tolerance, "S1", id);
  expectAgree(s.S2, dense.s2, forceFloor, tolerance, "S2", id);
  expectAgree(s.VerticalReaction, dense.reaction, forceFloor, tolerance, "reaction", id);
}

// Statically determinate end states, so the reactions follow from statics.
// Each is one the simple rules cannot reach.
struct HardContactCase {
  const char* name;
  BeamModel model;
  ReleaseOnly releaseOnly;        // where releasing alone ends
  ReleaseOnly restoreAndRelease;  // where also restoring sunk nodes ends
  std::vector<Double> reactions;  // from statics, where the end state allows
};

std::vector<HardContactCase> hardContactCases() {
  std::vector<HardContactCase> cases;
  {
    // Overhang of 12 m (w = 1) and a span of 5 m (w = 17) with the supports
    // at nodes 1 (+20 mm) and 2 (−60 mm) holding; node 0 (−50 mm) pulls at
    // first, but node 2 pulls harder and is released first, after which node
    // 0 goes too and one support is left. Moments about node 2:
    // R1 = (12·11 + 85·2.5) / 5 = 68.9 kN, R2 = 97 − 68.9 = 28.1 kN.
    BeamModel m;
    m.Elements = {element(12, 1, 0.1), element(5, 17, 0.1)};
    m.Supports = {support(1, 0.02), support(2, -0.06), support(0, -0.05)};
    cases.push_back({"release order leaves one support",
                     m,
                     ReleaseOnly::Mechanism,
                     ReleaseOnly::Mechanism,
                     {68.9, 28.1, 0}});
  }
  {
    // Four elements; the girder ends on nodes 1 (x = 14) and 2 (x = 19.5)
    // with both ends hanging clear. The loads 84, 236.5, 96 and 72 kN act at
    // x = 7, 16.75, 25.5 and 33.5: moments about node 2 give
    // R1 = 116.375 / 5.5 kN and R2 = 488.5 kN − R1.
    BeamModel m;
    m.Elements = {{14, 0.35, kE, 6}, {5.5, 0.3, kE, 43}, {12, 0.09, kE, 8}, {4, 0.1, kE, 18}};
    m.Supports = {support(1, 0.034), support(4, -0.064), support(2, 0.018), support(0, 0.045)};
    const Double r1 = 116.375 / 5.5;
    cases.push_back({"restoring then releasing leaves one support",
                     m,
                     ReleaseOnly::NotContact,
                     ReleaseOnly::Mechanism,
                     {r1, 0, 488.5 - r1, 0}});
  }
  {
    // Restoring and releasing one node per pass comes back to a held set it
    // has had before. Reactions from the contact states below.
    BeamModel m;
    m.Elements = {{7.4797412815528981, 0.13843266481777231, kE, 54.674020222441726},
                  {9.2553993686444365, 0.1201278124220999, kE, 1.1294123305594579},
                  {13.732763032138767, 0.069328393760257123, kE, 58.478173090755078},
                  {9.1161434156790726, 0.033902375857882507, kE, 26.743531137995909},
                  {7.30005469316791, 0.31092550390431029, kE, 7.3673331834291735},
                  {4.5416125673960623, 0.35410751560987186, kE, 0.78534514568409286},
                  {10.839033197220779, 0.33393997354806898, kE, 52.631154089186111},
                  {13.422180522378719, 0.37341955145698141, kE, 25.491131173461159}};
    m.PointLoads = {{3, -30.352342587465234}, {3, -23.66647408527858}};
    m.Supports = {support(7, 0),
                  support(4, -0.051962257717909452),
                  support(5, -0.0286082996681431),
                  support(0, 0.057628692044991478),
                  support(5, -0.011101123311327357),
                  support(0, -0.0057171380093816587),
                  support(7, 0.024543877124360916),
                  support(6, 0.0060949413082841269)};
    cases.push_back({"restoring and releasing cycles",
                     m,
                     ReleaseOnly::NotContact,
                     ReleaseOnly::NotContact,
                     {}});
  }
  return cases;
}

TEST(SolveBeam, FindsContactStatesTheReleaseRulesMiss) {
  for (const auto& c : hardContactCases()) {
    EXPECT_EQ(releaseOnlyOutcome(c.model), c.releaseOnly) << c.name;
    EXPECT_EQ(restoreAndReleaseOutcome(c.model), c.restoreAndRelease) << c.name;
    const auto s = solve(c.model);
    for (std::size_t k = 0; k < c.reactions.size(); ++k) {
      EXPECT_NEAR(s.VerticalReaction[k], c.reactions[k], 1e-9) << c.name << " support " << k;
    }
    expectContactState(c.model, s, 0);
    expectSameAsFinalHeldSet(c.model, s, 0);
    const auto states = contactStates(c.model);
    ASSERT_EQ(states.size(), 1u) << c.name;
    expectAgree(c.model, s, states.front(), 1e-9, 0);
  }
}

struct Outcomes {
  int solved = 0, singular = 0, released = 0;
  int releaseOnlyNotContact = 0;  // the release-only rule ends with a node through its support
  int releaseOnlyMechanism = 0;   // it ends in a mechanism although a contact state exists
};

Outcomes compareWithContactStates(int models, int minElements, int maxElements, Double tolerance,
                                  unsigned seed) {
  std::mt19937 rng(seed);
  Outcomes o;
  for (int i = 0; i < models; ++i) {
    const BeamModel m = randomModel(rng, minElements, maxElements);
    BeamSolution s;
    const auto status = SolveBeam(m, s);
    const auto states = contactStates(m);
    EXPECT_EQ(status == BeamSolveStatus::Solved, !states.empty()) << "model " << i;
    if (states.empty() || status != BeamSolveStatus::Solved) {
      ++o.singular;
      continue;
    }
    ++o.solved;
    expectContactState(m, s, i);
    expectSameAsFinalHeldSet(m, s, i);
    const auto closest = std::min_element(
        states.begin(), states.end(), [&](const DenseResult& a, const DenseResult& b) {
          return largestDifference(s.VerticalReaction, a.reaction) <
                 largestDifference(s.VerticalReaction, b.reaction);
        });
    expectAgree(m, s, *closest, tolerance, i);

    switch (releaseOnlyOutcome(m)) {
      case ReleaseOnly::Contact: break;
      case ReleaseOnly::NotContact: ++o.releaseOnlyNotContact; break;
      case ReleaseOnly::Mechanism: ++o.releaseOnlyMechanism; break;
    }
    for (std::size_t k = 0; k < m.Supports.size(); ++k) {
      if (releasedInResult(m, s, m.Supports[k].Node)) {
        ++o.released;
        break;
      }
    }
  }
  return o;
}

TEST(SolveBeam, AgreesWithTheContactStateOnSmallRandomModels) {
  const auto o = compareWithContactStates(400, 1, 14, 1e-9, 20240611);
  // The random models must exercise both outcomes and lift-off.
  EXPECT_GT(o.solved, 200);
  EXPECT_GT(o.singular, 0);
  EXPECT_GT(o.released, 40);
}

TEST(SolveBeam, FindsTheContactStateWhereReleasingAloneFails) {
  const auto o = compareWithContactStates(4000, 2, 10, 1e-9, 911);
  EXPECT_GT(o.releaseOnlyNotContact, 5);
  EXPECT_GT(o.releaseOnlyMechanism, 0);
}

TEST(SolveBeam, AgreesWithADenseSolverOnLargerRandomModels) {
  // Rounding grows with the size of the model. The held set is the solver's
  // own; the dense solution must confirm it as a contact state.
  std::mt19937 rng(77);
  int solved = 0;
  for (int i = 0; i < 6; ++i) {
    const BeamModel m = randomModel(rng, 120, 220);
    BeamSolution s;
    if (SolveBeam(m, s) != BeamSolveStatus::Solved) continue;
    ++solved;
    expectContactState(m, s, i);
    bool isContact = false;
    const auto dense = denseWithHeldSetOf(m, s, isContact);
    ASSERT_TRUE(dense.has_value()) << "model " << i;
    EXPECT_TRUE(isContact) << "model " << i;
    expectAgree(m, s, *dense, 1e-6, i);
  }
  EXPECT_GT(solved, 0);
}

}  // namespace
