#include "analysis/envelopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/analysis/step_forces_fixture.h"
#include "scripted_ui.h"

using namespace girvane;
using girvane::testing::HandResults;
using girvane::testing::LaunchSequence;
using girvane::testing::ScriptedUi;
using girvane::testing::UiEvent;

namespace {

DataSet SolvedSequence() {
  DataSet ds = LaunchSequence();
  ScriptedUi ui;
  EXPECT_TRUE(CalcStepForce(ds, ui).Ok);
  return ds;
}

// Brute force: in every step, every element whose span (clipped to the
// stretch) reaches the position; the value is linear, so the extremes of a
// stretch lie at the clipped ends of the elements.
struct Extremes {
  double mMax = -std::numeric_limits<double>::infinity();
  double mMin = std::numeric_limits<double>::infinity();
  double sMax = -std::numeric_limits<double>::infinity();
  double sMin = std::numeric_limits<double>::infinity();
  void take(double m, double s) {
    mMax = std::max(mMax, m);
    mMin = std::min(mMin, m);
    sMax = std::max(sMax, s);
    sMin = std::min(sMin, s);
  }
};

Extremes BruteStretch(const DataSet& ds, double xl, double xr) {
  Extremes ex;
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepElemCounts[s]); ++k) {
      const auto& e = ds.StepElemForces(s, k);
      const double a = std::max(e.X1, xl), b = std::min(e.X2, xr);
      if (!(a < b)) continue;  // only the side inside the stretch counts at its ends
      for (double x : {a, b}) {
        const double t = (x - e.X1) / (e.X2 - e.X1);
        ex.take(e.M1 + (e.M2 - e.M1) * t, e.S1 + (e.S2 - e.S1) * t);
      }
    }
  }
  return ex;
}

// At a point: the element that starts at or runs over x ("L"), or that ends
// at or runs over it ("R").
Extremes BrutePoint(const DataSet& ds, double x, bool left) {
  Extremes ex;
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepElemCounts[s]); ++k) {
      const auto& e = ds.StepElemForces(s, k);
      const bool holds = left ? (e.X1 <= x && x < e.X2) : (e.X1 < x && x <= e.X2);
      if (!holds) continue;
      const double t = (x - e.X1) / (e.X2 - e.X1);
      ex.take(e.M1 + (e.M2 - e.M1) * t, e.S1 + (e.S2 - e.S1) * t);
    }
  }
  return ex;
}

void ExpectSearchesAgree(const DataSet& ds, const char* side, double xl, double xr,
                         const Extremes& want) {
  const auto at = [&](const char* q, const char* x) {
    return SumMaxForceAt(ds, side, q, x, xl, xr);
  };
  EXPECT_NEAR(at("M", "X").M, want.mMax, 1e-9) << side << xl << " " << xr;
  EXPECT_NEAR(at("M", "N").M, want.mMin, 1e-9) << side << xl << " " << xr;
  EXPECT_NEAR(at("S", "X").S, want.sMax, 1e-9) << side << xl << " " << xr;
  EXPECT_NEAR(at("S", "N").S, want.sMin, 1e-9) << side << xl << " " << xr;
}

TEST(SumMaxForceAt, AgreesWithABruteForceScanOverAllSteps) {
  const DataSet ds = SolvedSequence();
  for (double x : {0.0, 2.5, 5.0, 7.3, 20.0, 24.99, 33.3, 50.0, 55.0, 59.9}) {
    ExpectSearchesAgree(ds, "L", x, 0, BrutePoint(ds, x, true));
  }
  for (double x : {0.1, 5.0, 7.3, 20.0, 33.3, 50.0, 60.0}) {
    ExpectSearchesAgree(ds, "R", 0, x, BrutePoint(ds, x, false));
  }
  const std::pair<double, double> stretches[] = {{0, 60}, {12, 37}, {25, 30}, {2.2, 3.1}, {50, 60}};
  for (const auto& [xl, xr] : stretches) {
    ExpectSearchesAgree(ds, "C", xl, xr, BruteStretch(ds, xl, xr));
  }
}

TEST(SumMaxForceAt, ReportsTheStepAndPositionOfTheExtreme) {
  const DataSet ds = SolvedSequence();
  // Largest hogging over the whole girder: find it by brute force.
  double best = 1e100, where = 0;
  Long step = 0;
  for (std::size_t s = 0; s < 5; ++s) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepElemCounts[s]); ++k) {
      const auto& e = ds.StepElemForces(s, k);
      if (e.M1 < best) best = e.M1, where = e.X1, step = static_cast<Long>(s + 1);
      if (e.M2 < best) best = e.M2, where = e.X2, step = static_cast<Long>(s + 1);
    }
  }
  const StepValueAt v = SumMaxForceAt(ds, "C", "M", "N", 0, 60);
  EXPECT_EQ(v.StepNo, step);
  EXPECT_NEAR(v.XFound, where, 1e-12);
  EXPECT_EQ(v.Advance, 0);
  // A moment over a support comes with the reaction of that support.
  EXPECT_EQ(v.R, GetStepReactAt(ds, v.XFound, v.StepNo));
  EXPECT_GT(v.R, 0);
}

TEST(SumMaxForceAt, UnknownTextsFindNothing) {
  const DataSet ds = SolvedSequence();
  for (auto [side, q, x] :
       {std::tuple{"L", "Q", "X"}, {"L", "M", "A"}, {"Z", "M", "X"}, {"Z", "R", "X"}}) {
    const StepValueAt v = SumMaxForceAt(ds, side, q, x, 10, 20);
    EXPECT_EQ(v.StepNo, 0);
    EXPECT_EQ(v.M, 0);
    EXPECT_EQ(v.XFound, 0);
  }
  // "N" with "R" still looks for the largest reaction.
  EXPECT_EQ(SumMaxForceAt(ds, "C", "R", "N", 0, 60).R, SumMaxForceAt(ds, "C", "R", "X", 0, 60).R);
}

TEST(SumMaxForceAt, RoundsTheAdvanceToFourDecimals) {
  HandResults h(2, 1, 0);
  h.element(0, {0, 20, 0, 0, 0, 0});
  h.element(1, {0, 20, 0, 0, 0, 0});
  h.react(0, 0, 10, 300);
  h.react(1, 0, 8, 100);
  const StepValueAt v = SumMaxForceAt(h.ds, "L", "R", "X", 10 - 1.23456, 0);
  EXPECT_DOUBLE_EQ(v.Advance, 1.2346);
}

// The launching sequence with three sections, one block, twelve members of
// 5 m and stiffener panels on the main-girder members 2 to 11.
DataSet EnvelopeModel() {
  DataSet ds = SolvedSequence();
  ds.SectionCount = 3;
  ds.Sections.assign(4, SectionRecord{});
  const double ends[] = {0, 10, 40, 60};
  for (std::size_t i = 0; i < 3; ++i) {
    ds.Sections[i].XStart = ends[i];
    ds.Sections[i].XEnd = ends[i + 1];
  }
  ds.Blocks[0].XStart = 0;
  ds.Blocks[0].XEnd = 60;
  for (std::size_t i = 0; i < 12; ++i) {
    ds.Members[i].XStart = 5.0 * static_cast<double>(i);
    ds.Members[i].XEnd = 5.0 * static_cast<double>(i + 1);
  }
  ds.MainGirderFirst = 2;
  ds.MainGirderLast = 11;
  ds.StiffPanels.assign(11, StiffPanelRecord{});
  ds.StiffPanels[0].PanelCount = 2;
  ds.StiffPanels[0].Widths[0] = 2;
  ds.StiffPanels[0].Widths[1] = 3;
  ds.StiffPanels[1].PanelCount = 1;
  ds.StiffPanels[1].Widths[0] = 5;
  return ds;
}

TEST(SumMaxForce, FillsEveryPositionOfEveryLocation) {
  DataSet ds = EnvelopeModel();
  ScriptedUi ui;
  ASSERT_TRUE(SumMaxForce(ds, ui));
  EXPECT_EQ(ds.MaxForceSect.rows(), 4u);
  EXPECT_EQ(ds.MaxForceSect.cols(), 4u);
  EXPECT_EQ(ds.MaxForceBlock.cols(), 3u);
  EXPECT_EQ(ds.MaxForceNode.rows(), 13u);
  EXPECT_EQ(ds.MaxForcePanel.extent(0), 11u);
  EXPECT_EQ(ds.MaxForcePanel.extent(1), 11u);
  EXPECT_EQ(ds.MaxForcePanel.extent(2), 4u);

  for (std::size_t i = 0; i < 3; ++i) {
    const auto& section = ds.Sections[i];
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(ds.MaxForceSect(i, 0).Cases[c].X, section.XStart);
      EXPECT_EQ(ds.MaxForceSect(i, 2).Cases[c].X, section.XEnd);
    }
    // Each force case is at least the search's own extreme (the reaction
    // configuration may only improve it).
    const StepValueAt mMax = SumMaxForceAt(ds, "C", "M", "X", section.XStart, section.XEnd);
    EXPECT_GE(ds.MaxForceSect(i, 1).Cases[0].M, mMax.M);
    const StepValueAt sMin = SumMaxForceAt(ds, "L", "S", "N", section.XStart, 0);
    EXPECT_LE(ds.MaxForceSect(i, 0).Cases[3].S, sMin.S);
    EXPECT_EQ(ds.MaxForceSect(i, 1).Cases[5], MaxForceCase{});
  }
  EXPECT_EQ(ds.MaxForceBlock(0, 1).Cases[0].X, 60);  // index 1 is the right end
  EXPECT_EQ(ds.MaxForceBlock(0, 2), MaxForceRecord{});
  EXPECT_EQ(ds.MaxForceNode(7, 2).Cases[4].X, 40);

  // Panels of member 2: 10 to 12 and 12 to 15; of member 3: 15 to 20.
  EXPECT_EQ(ds.MaxForcePanel(0, 0, 0).Cases[0].X, 10);
  EXPECT_EQ(ds.MaxForcePanel(0, 0, 2).Cases[0].X, 12);
  EXPECT_EQ(ds.MaxForcePanel(0, 1, 0).Cases[0].X, 12);
  EXPECT_EQ(ds.MaxForcePanel(0, 1, 2).Cases[0].X, 15);
  EXPECT_EQ(ds.MaxForcePanel(1, 0, 2).Cases[0].X, 20);
  EXPECT_EQ(ds.MaxForcePanel(0, 2, 0), MaxForceRecord{});
  EXPECT_EQ(ds.MaxForcePanel(2, 0, 0), MaxForceRecord{});  // no panels
  EXPECT_GT(ds.MaxForcePanel(1, 0, 1).Cases[0].Step, 0);
}

TEST(SumMaxForce, WritesOneProgressTextPerLocation) {
  DataSet ds = EnvelopeModel();
  ScriptedUi ui;
  ASSERT_TRUE(SumMaxForce(ds, ui));
  std::vector<std::string> texts;
  for (const auto& e : ui.events)
    if (e.kind == UiEvent::Kind::Progress) texts.push_back(e.text);
  ASSERT_EQ(texts.size(), 3u + 1u + 12u + 10u);
  EXPECT_EQ(texts[0], "断面力集計（断面=0）");
  EXPECT_EQ(texts[3], "断面力集計（ブロック=0）");
  EXPECT_EQ(texts[4], "断面力集計（部材=0）");
  EXPECT_EQ(texts[15], "断面力集計（部材=11）");
  EXPECT_EQ(texts[16], "断面力集計（パネル=0）");
  EXPECT_EQ(texts.back(), "断面力集計（パネル=9）");
}

TEST(SumMaxForce, NeedsSectionsBlocksAndMembers) {
  for (int which = 0; which < 3; ++which) {
    DataSet ds = EnvelopeModel();
    ScriptedUi ui;
    ASSERT_TRUE(SumMaxForce(ds, ui));
    if (which == 0) ds.SectionCount = 0;
    if (which == 1) ds.BlockCount = 0;
    if (which == 2) ds.MemberCount = 0;
    const DataSet before = ds;
    EXPECT_FALSE(SumMaxForce(ds, ui));
    EXPECT_TRUE(ds == before);
    EXPECT_TRUE(ui.boxes().empty());
  }
}

TEST(SumMaxForce, RefusesForcesOfOtherCounts) {
  DataSet ds = EnvelopeModel();
  ds.WeightCount = 2;
  const DataSet before = ds;
  ScriptedUi ui;
  EXPECT_FALSE(SumMaxForce(ds, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_TRUE(ds == before);
}

TEST(SumMaxForce, TheReactionConfigurationCompetesInTheForceCases) {
  // A carriage at x = 10 with a shear jump across it: the position search by
  // the "L" rule sees the shear right of the node, the carriage's
  // configuration takes the larger magnitude, from the left.
  HandResults h(1, 0, 1);
  h.element(0, {0, 10, 0, -100, 20, -30});
  h.element(0, {10, 20, -100, 0, 20, 0});
  h.react(0, 0, 10, 50);
  DataSet& ds = h.ds;
  ds.SectionCount = 1;
  ds.Sections.assign(2, SectionRecord{});
  ds.Sections[0].XStart = 10;
  ds.Sections[0].XEnd = 20;
  ds.MemberCount = 1;
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = -1;
  ds.StepModelCounts.MemberCount = ds.ForceCounts.MemberCount = 1;
  ScriptedUi ui;
  ASSERT_TRUE(SumMaxForce(ds, ui));
  const auto& cases = ds.MaxForceSect(0, 0).Cases;
  EXPECT_EQ(cases[4].R, 50);
  EXPECT_EQ(cases[4].S, -30);
  EXPECT_EQ(cases[3], cases[4]);  // Smin replaced by the whole reaction case
  EXPECT_EQ(cases[2].S, 20);      // Smax kept
  EXPECT_EQ(cases[2].R, 50);      // with the reaction of the support at X
  EXPECT_EQ(cases[0].M, -100);    // equal moments: nothing copied
  EXPECT_EQ(cases[0].Step, 1);
  EXPECT_EQ(cases[0].R, 50);
}

TEST(FixEnvelopeStepRef, RenumbersAnAdvanceThatReachesTheNextStep) {
  DataSet ds = EnvelopeModel();  // feeds 10, 20, 30, 35, 40
  ScriptedUi ui;
  ASSERT_TRUE(SumMaxForce(ds, ui));
  struct Case {
    Long step;
    double advance;
    Long wantStep;
    double wantAdvance;
  };
  const Case cases[] = {
      {2, 10, 3, 0},                       // feed 20 + 10 is step 3
      {2, 10 + 5e-7, 3, 0},                // within 1e-6
      {2, 4, 2, 4},                        // short of the next step
      {4, 5, 5, 0},         {5, 5, 5, 5},  // the last step is never renumbered
      {2, 1e-6, 2, 1e-6},                  // no advance to speak of
      {0, 10, 0, 10},
  };
  for (const auto& c : cases) {
    MaxForceCase& target = ds.MaxForceNode(3, 1).Cases[2];
    target.Step = c.step;
    target.Advance = c.advance;
    target.M = 7;
    FixEnvelopeStepRef(ds);
    EXPECT_EQ(target.Step, c.wantStep) << c.step << " " << c.advance;
    EXPECT_EQ(target.Advance, c.wantAdvance) << c.step << " " << c.advance;
    EXPECT_EQ(target.M, 7);
  }
}

// A girder section from xStart to xEnd checked over its stretch (C) and at
// its ends (L, R) in hand-made steps: each step's elements as given, and in
// the first step a carriage at `support` m carrying 50 kN when it is given.
DataSet HandSection(Long steps, const std::vector<std::vector<ElemForceRecord>>& elements,
                    Double xStart = 0, Double xEnd = 20, Double support = -1) {
  HandResults h(steps, 0, 1);
  for (std::size_t s = 0; s < elements.size(); ++s)
    for (const ElemForceRecord& e : elements[s]) h.element(s, e);
  if (support >= 0) h.react(0, 0, support, 50);
  DataSet ds = h.ds;
  ds.SectionCount = 1;
  ds.Sections.assign(2, SectionRecord{});
  ds.Sections[0].XStart = xStart;
  ds.Sections[0].XEnd = xEnd;
  ds.MemberCount = 1;
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = -1;
  ds.StepModelCounts.MemberCount = ds.ForceCounts.MemberCount = 1;
  return ds;
}

Double Ulp(Double v, int direction) {
  return std::nextafter(v, direction > 0 ? 1e300 : -1e300);
}

struct Kept {
  Long step;
  Double x, m, s, r = 0;
};

// The case both searches keep: the position search and the envelope sweep.
void ExpectKept(DataSet ds, const char* side, const char* q, const char* extreme, int slot,
                int position, const Kept& want, const std::string& what) {
  const StepValueAt v =
      SumMaxForceAt(ds, side, q, extreme, ds.Sections[0].XStart, ds.Sections[0].XEnd);
  EXPECT_EQ(v.StepNo, want.step) << what;
  EXPECT_EQ(v.XFound, want.x) << what;
  EXPECT_NEAR(v.M, want.m, 1e-9) << what;
  EXPECT_EQ(v.S, want.s) << what;
  EXPECT_EQ(v.R, want.r) << what;
  ScriptedUi ui;
  ASSERT_TRUE(SumMaxForce(ds, ui)) << what;
  const MaxForceCase& c = ds.MaxForceSect(0, static_cast<std::size_t>(position)).Cases[slot];
  EXPECT_EQ(c.Step, want.step) << what;
  EXPECT_EQ(c.X, want.x) << what;
  EXPECT_EQ(c.S, want.s) << what;
  EXPECT_EQ(c.R, want.r) << what;
}

// A support at 10 m in the one step: the smallest moment sits on it, equal
// from both sides, with the shear -30 on its left and +40 on its right. The
// lower element's end is first in visiting order, and stays the one kept
// when either side's moment is one unit in the last place off.
TEST(SumMaxForceAt, ATieOverASupportKeepsTheLowerElementWhateverTheRounding) {
  for (const int left : {-1, 0, 1}) {
    for (const int right : {-1, 0, 1}) {
      const Double mLeft = left == 0 ? -4534.136 : Ulp(-4534.136, left);
      const Double mRight = right == 0 ? -4534.136 : Ulp(-4534.136, right);
      const DataSet ds =
          HandSection(1, {{{0, 10, 0, mLeft, 20, -30}, {10, 20, mRight, 0, 40, 0}}}, 0, 20, 10);
      const std::string what = "ulps " + std::to_string(left) + " " + std::to_string(right);
      ExpectKept(ds, "C", "M", "N", 1, 1, {1, 10, -4534.136, -30, 50}, what);
    }
  }
}

// The same girder in two steps that mirror each other about the position:
// the largest moment at its left end is the same in both, its shear of
// opposite sign. The first step is kept, also when either step's moment is
// one unit in the last place off.
TEST(SumMaxForceAt, ATieOfTwoStepsKeepsTheFirstWhateverTheRounding) {
  for (const int first : {-1, 0, 1}) {
    for (const int second : {-1, 0, 1}) {
      const Double m1 = first == 0 ? 812.25 : Ulp(812.25, first);
      const Double m2 = second == 0 ? 812.25 : Ulp(812.25, second);
      const DataSet ds = HandSection(2,
                                     {{{0, 10, 0, 0, 0, 0}, {10, 30, m1, 0, 40, -40}},
                                      {{0, 10, 0, 0, 0, 0}, {10, 30, m2, 0, -40, 40}}},
                                     10, 20);
      const std::string what = "ulps " + std::to_string(first) + " " + std::to_string(second);
      ExpectKept(ds, "L", "M", "X", 0, 0, {1, 10, 812.25, 40}, what);
    }
  }
  // A difference well beyond rounding still decides.
  const DataSet ds = HandSection(2,
                                 {{{0, 10, 0, 0, 0, 0}, {10, 30, 812.25, 0, 40, -40}},
                                  {{0, 10, 0, 0, 0, 0}, {10, 30, 812.26, 0, -40, 40}}},
                                 10, 20);
  ExpectKept(ds, "L", "M", "X", 0, 0, {2, 10, 812.26, -40}, "apart");
}

// Values near zero at a position whose moments elsewhere are large count as
// equal by the largest magnitude there, not by their own size.
TEST(SumMaxForceAt, TheToleranceScalesWithTheLargestMagnitudeAtThePosition) {
  const DataSet ds = HandSection(3,
                                 {{{0, 10, 0, 0, 5, 0}, {10, 30, 1e-13, 0, 5, 0}},
                                  {{0, 10, 0, 0, 5, 0}, {10, 30, 3e-13, 0, 7, 0}},
                                  {{0, 10, 0, 0, 5, 0}, {10, 30, -2000, 0, 9, 0}}},
                                 10, 20);
  ExpectKept(ds, "L", "M", "X", 0, 0, {1, 10, 1e-13, 5}, "near zero");
}

// At a free end the moment and the shear of every step are the rounding of
// the beam solutions, 1e-13 to 1e-11, while the run's forces reach some 1e3
// elsewhere: all the candidates tie, and each force case keeps the first step,
// wherever the largest and the smallest of the rounding lie. Values that are
// small but apart still decide.
TEST(SumMaxForceAt, AtAFreeEndEveryCaseKeepsTheFirstStepWhateverTheRounding) {
  struct Case {
    const char* q;
    const char* extreme;
    int slot;
  };
  const Case cases[] = {{"M", "X", 0}, {"M", "N", 1}, {"S", "X", 2}, {"S", "N", 3}};
  auto freeEnd = [](const std::array<Double, 4>& values) {
    std::vector<std::vector<ElemForceRecord>> steps;
    for (std::size_t s = 0; s < 4; ++s) {
      const Double m = values[s];
      const Double v = values[(s + 1) % 4];
      const Double support = -850.0 - 40.0 * static_cast<Double>(s);
      steps.push_back({{0, 10, m, support, v, -170}, {10, 30, support, 0, 120, -60}});
    }
    return HandSection(4, steps, 0, 20);
  };
  const std::array<Double, 4> noise{3e-12, -1e-13, 1e-11, -8e-12};
  for (std::size_t first = 0; first < 4; ++first) {
    std::array<Double, 4> values{};
    for (std::size_t s = 0; s < 4; ++s) values[s] = noise[(first + s) % 4];
    const DataSet ds = freeEnd(values);
    for (const Case& c : cases) {
      ExpectKept(ds, "L", c.q, c.extreme, c.slot, 0, {1, 0, values[0], values[1]},
                 std::string(c.q) + c.extreme + " rotation " + std::to_string(first));
    }
  }
  const DataSet apart = freeEnd({0.5, 0.7, 0.2, 0.6});
  ExpectKept(apart, "L", "M", "X", 0, 0, {2, 0, 0.7, 0.2}, "apart, largest");
  ExpectKept(apart, "L", "M", "N", 1, 0, {3, 0, 0.2, 0.6}, "apart, smallest");
}

}  // namespace
