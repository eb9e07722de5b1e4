#include "section/sect_judge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

DataSet OneSpan() {
  return SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
}

constexpr Double kTauAllow = 131072;  // a power of two keeps the shear ratio exact

// One point with tension 100000, compression 90000 and local 80000 allowed.
StressPointResult Point(Double sigma, Double tau) {
  StressPointResult p;
  p.PosY = -0.5;
  p.ShearCoef = 0.02;
  p.Sigma = sigma;
  p.Tau = tau;
  p.SigmaAllowTension = 100000;
  p.SigmaAllowComp = 90000;
  p.SigmaAllowLocal = 80000;
  p.TauAllow = kTauAllow;
  return p;
}

// Judges point 1 of a present plate-girder case whose other points pass.
StressPointResult JudgeOne(const StressPointResult& point, bool box = false) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultSect(0, 0, 0).Cases[0];
  r.Present = 1;
  r.Inertia = 0.01;
  for (auto& p : r.Points) p = Point(0, 0);
  r.Points[1] = point;
  EXPECT_EQ(box ? CalcSectJudgeBG(ds, 0) : CalcSectJudgeIG(ds, 0), "");
  EXPECT_EQ(r.Ok, r.Points[1].Ok);
  return r.Points[1];
}

TEST(SectJudgeTest, PointRule) {
  const Double rootFifth = 0.4472135954999579;  // (τ/τa)² = 0.2 exactly in binary
  struct Case {
    const char* what;
    Double sigma, tau;
    Double sigmaAllow;
    Byte ok;
  };
  const Case cases[] = {
      {"zero stress takes the tension allowable", 0, 0, 100000, 1},
      {"tension at its allowable", 100000, 0, 100000, 1},
      {"tension beyond", 100000.001, 0, 100000, 0},
      {"compression against the smaller of comp and local", -80000, 0, -80000, 1},
      {"compression beyond local", -80000.01, 0, -80000, 0},
      {"shear at its allowable", 0, kTauAllow, 100000, 1},
      {"shear beyond", 0, -kTauAllow - 0.01, 100000, 0},
      {"combined exactly 1.2", 100000, rootFifth * kTauAllow, 100000, 1},
      {"combined above 1.2", 100000, 0.4473 * kTauAllow, 100000, 0},
      {"0.9 and 0.8 pass alone but not together", 90000, 0.8 * kTauAllow, 100000, 0},
      // Compression is tested against 80000, but its ratio uses 100000:
      // 0.5625 + 0.49 passes (with 80000 it would be 1.37).
      {"compressed ratio uses the tension allowable", -75000, 0.7 * kTauAllow, -80000, 1},
  };
  for (const Case& c : cases) {
    const StressPointResult p = JudgeOne(Point(c.sigma, c.tau));
    EXPECT_EQ(p.SigmaAllow, c.sigmaAllow) << c.what;
    EXPECT_EQ(p.Ok, c.ok) << c.what;
    const Double ratio = std::pow(c.sigma / 100000, 2) + std::pow(c.tau / kTauAllow, 2);
    EXPECT_NEAR(p.CombinedRatio, ratio, 1e-12) << c.what;
  }
}

TEST(SectJudgeTest, CompressedFlangeOfAPlateGirderTakesTheSmallerAllowable) {
  StressPointResult p = Point(-50000, 0);
  p.SigmaAllowLocal = 95000;  // now compression governs
  EXPECT_EQ(JudgeOne(p).SigmaAllow, -90000);
}

TEST(SectJudgeTest, ResistMoment) {
  // f = 1 up to r = 0.45, sqrt(1.2 - r²) above, 0 from r² >= 1.2.
  EXPECT_DOUBLE_EQ(CalcResistMoment(0.01, -0.5, -100000, 45, 100), 2000);
  EXPECT_DOUBLE_EQ(CalcResistMoment(0.01, -0.5, -100000, -50, 100), 2000 * std::sqrt(0.95));
  EXPECT_EQ(CalcResistMoment(0.01, -0.5, -100000, 110, 100), 0);
  EXPECT_NEAR(CalcResistMoment(0.01, -0.5, -100000, std::sqrt(1.2) * 100, 100), 0, 1e-3);
  EXPECT_DOUBLE_EQ(CalcResistMoment(0.01, -0.5, -100000, 500, 0), 2000);
  EXPECT_EQ(CalcResistMoment(0.01, 0, 100000, 0, 100), 0);
  // A moment that puts the lower fibre in tension is positive; one that puts
  // the upper fibre in tension negative.
  EXPECT_DOUBLE_EQ(CalcResistMoment(0.01, 0.6, 120000, 0, 100), 2000);
  EXPECT_DOUBLE_EQ(CalcResistMoment(0.01, -0.5, 100000, 0, 100), -2000);
}

TEST(SectJudgeTest, ResistShear) {
  EXPECT_DOUBLE_EQ(CalcResistShear(0.02, 100000), 2000);
  EXPECT_EQ(CalcResistShear(0, 100000), 0);
  EXPECT_DOUBLE_EQ(CalcResistShearBG(2.0, 100000), 50000);
  EXPECT_EQ(CalcResistShearBG(0, 100000), 1e100);
  EXPECT_EQ(CalcResistShearBG(0, 0), 1e100);
  EXPECT_EQ(CalcResistShearBG(-1, -5), -1e100);
}

TEST(SectJudgeTest, PointsCarryTheirResistingValues) {
  const StressPointResult p = JudgeOne(Point(-40000, 0.5 * kTauAllow));
  // σa = -80000 at y = -0.5 with I = 0.01, r = 0.5.
  EXPECT_DOUBLE_EQ(p.ResistMoment, 0.01 * -80000 / -0.5 * std::sqrt(0.95));
  EXPECT_DOUBLE_EQ(p.ResistShear, 0.02 * kTauAllow);
  const StressPointResult box = JudgeOne(Point(-40000, 0.5 * kTauAllow), true);
  EXPECT_DOUBLE_EQ(box.ResistShear, kTauAllow / 0.02);
}

// A general case with the points of a hogging moment: tension on top.
void SetGeneralCase(SectCaseResult& r) {
  r.Present = 1;
  r.Inertia = 0.01;
  const Double sigma[4] = {95000, 60000, -50000, -60000};
  const Double tau[4] = {0, 20000, 20000, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    r.Points[k] = Point(sigma[k], tau[k]);
    r.Points[k].TauAllow = 80000;
  }
}

TEST(SectJudgeTest, GeneralSectionsRateTheWebOnlyExceptAtPanels) {
  DataSet ds = OneSpan();
  SectCaseResult& atNode = ds.SectResultNode(0, 0, 1).Cases[1];
  SetGeneralCase(atNode);
  SectCaseResult& atPanel = ds.SectResultPanel(0, 0, 0, 1).Cases[1];
  SetGeneralCase(atPanel);
  EXPECT_EQ(CalcSectJudgeOG(ds, 0), "");
  const Double web = std::pow(0.6, 2) + std::pow(0.25, 2);
  EXPECT_DOUBLE_EQ(atNode.RatioMax, web);
  EXPECT_DOUBLE_EQ(atPanel.RatioMax, 0.95 * 0.95);
  // Summary: points 0 and 3 for the flanges, point 1 for the web.
  EXPECT_EQ(atNode.SigmaUpper, 95000);
  EXPECT_EQ(atNode.SigmaAllowUpper, 100000);
  EXPECT_EQ(atNode.SigmaLower, -60000);
  EXPECT_EQ(atNode.SigmaAllowLower, -90000);  // the general rule: comp only
  EXPECT_EQ(atNode.TauWeb, 20000);
  EXPECT_EQ(atNode.TauAllowWeb, 80000);
  EXPECT_EQ(atNode.Ok, 1);
}

TEST(SectJudgeTest, GeneralShearTestUsesTheStoredAllowableOffPanels) {
  DataSet ds = OneSpan();
  SectCaseResult& atSection = ds.SectResultSect(0, 0, 1).Cases[0];
  SetGeneralCase(atSection);
  SectCaseResult& atPanel = ds.SectResultPanel(0, 0, 0, 1).Cases[0];
  SetGeneralCase(atPanel);
  for (SectCaseResult* r : {&atSection, &atPanel}) {
    r->Points[1].Tau = 1000;
    r->Points[1].TauAllow = -2000;  // a negative entered allowable
  }
  EXPECT_EQ(CalcSectJudgeOG(ds, 0), "");
  EXPECT_EQ(atSection.Points[1].Ok, 0);
  EXPECT_EQ(atPanel.Points[1].Ok, 1);
}

TEST(SectJudgeTest, AbsentCasePassesAndKeepsItsFields) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultBlock(0, 0, 1).Cases[3];
  r.Points[0].Sigma = 1e9;
  r.RatioMax = 7;
  EXPECT_EQ(CalcSectJudgeIG(ds, 0), "");
  EXPECT_EQ(r.Ok, 1);
  EXPECT_EQ(r.RatioMax, 7);
  EXPECT_EQ(r.Points[0].Ok, 0);
  EXPECT_EQ(ds.SectResultBlock(0, 0, 1).Cases[5].Ok, 0);  // the sixth case is not visited
}

TEST(SectJudgeTest, OneFailingPointFailsTheCase) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultSect(0, 0, 2).Cases[0];
  r.Present = 1;
  r.Inertia = 0.01;
  for (auto& p : r.Points) p = Point(1000, 0);
  r.Points[13].Sigma = -85000;  // beyond the local allowable of 80000
  EXPECT_EQ(CalcSectJudgeBG(ds, 0), "");
  EXPECT_EQ(r.Points[13].Ok, 0);
  EXPECT_EQ(r.Ok, 0);
  EXPECT_EQ(r.Points[16].Ok, 0);  // slot 16 is not judged
}

TEST(SectJudgeTest, BoxSummarySearchesTheGoverningPoints) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultSect(0, 0, 1).Cases[0];
  r.Present = 1;
  r.Inertia = 0.01;
  for (auto& p : r.Points) p = Point(0, 0);
  // Upper group: points 1 and 3 share the largest ratio 0.5; the later wins.
  r.Points[1].Sigma = 50000;
  r.Points[3].Sigma = 60000;
  r.Points[3].SigmaAllowTension = 120000;
  r.Points[2].Sigma = 20000;
  // Lower group: compression 40000 of 80000 (0.5) against tension 30000 of
  // 100000 (0.3) at point 15.
  r.Points[5].Sigma = -40000;
  r.Points[15].Sigma = 30000;
  // Web group by magnitude: point 12 at -0.6 τa beats point 9 at 0.5 τa.
  r.Points[9].Tau = 0.5 * kTauAllow;
  r.Points[12].Tau = -0.6 * kTauAllow;
  EXPECT_EQ(CalcSectJudgeBG(ds, 0), "");
  EXPECT_EQ(r.SigmaUpper, 60000);
  EXPECT_EQ(r.SigmaAllowUpper, 120000);
  EXPECT_EQ(r.SigmaLower, -40000);
  EXPECT_EQ(r.SigmaAllowLower, -80000);
  EXPECT_EQ(r.TauWeb, -0.6 * kTauAllow);
  EXPECT_EQ(r.TauAllowWeb, kTauAllow);
  EXPECT_DOUBLE_EQ(r.RatioMax, 0.36);
  EXPECT_EQ(r.Ok, 1);
}

TEST(SectJudgeTest, BoxWithoutMomentTakesTheRibPoints) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultSect(0, 0, 1).Cases[0];
  r.Present = 1;
  r.Inertia = 0.01;
  for (auto& p : r.Points) p = Point(0, 0);
  r.Points[14].SigmaAllowTension = 111;
  r.Points[15].SigmaAllowTension = 222;
  EXPECT_EQ(CalcSectJudgeBG(ds, 0), "");
  EXPECT_EQ(r.SigmaAllowUpper, 111);
  EXPECT_EQ(r.SigmaAllowLower, 222);
}

TEST(SectJudgeTest, BoxNodesAreJudgedAtEveryPosition) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultNode(0, 0, 1).Cases[0];
  r.Present = 1;
  r.Inertia = 0.01;
  for (auto& p : r.Points) p = Point(-40000, 0);
  EXPECT_EQ(CalcSectJudgeBG(ds, 0), "");
  EXPECT_EQ(r.Points[5].SigmaAllow, -80000);
  EXPECT_DOUBLE_EQ(r.Points[5].ResistMoment, 0.01 * -80000 / -0.5);
}

TEST(SectJudgeTest, ZeroAllowableIsReportedAndFails) {
  DataSet ds = OneSpan();
  SectCaseResult& r = ds.SectResultSect(0, 0, 0).Cases[2];
  SetGeneralCase(r);
  r.Points[2].TauAllow = 0;  // an entered shear allowable of 0
  EXPECT_NE(CalcSectJudgeOG(ds, 0), "");
  EXPECT_EQ(r.Points[2].Ok, 0);
  EXPECT_EQ(r.Ok, 0);
  EXPECT_TRUE(std::isfinite(r.Points[2].CombinedRatio));
}

}  // namespace
}  // namespace girvane
