/*
 * Checks the guideline sub-panel check in its 2001 and 2012 editions and the handbook method on
 * one shared worked example. In that example, a 1500 × 1200 mm sub-panel at the loaded edge of a
 * 2000 mm web carries bending, a patch load and shear. `expectCommonPart` checks the values that
 * all three methods share. `expectMethod` adds each method's critical stresses, interaction sum,
 * safety factor and ratio. The guideline editions are compared through 1/SF and the handbook
 * through SF itself. Later tests vary one input to reach the slender and stocky branches, the
 * effective length cases, the zero-load and missing-yield paths and the exact pass limits.
 */
#include "web/panel_buckle_guide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/web/printed_value.h"
#include "web/buckle_coefficients.h"

namespace girvane {
namespace {

GuideCheckRecord workedExample() {
  GuideCheckRecord rec;
  // With FlangeMode 1 the effective load length is 500 + 2·22 = 544, as CEff shows.
  rec.FlangeMode = 1;
  rec.NuRequired = 1.35;
  rec.A = 1500;
  rec.B = 1200;
  rec.C = 500;
  rec.WebHeight = 2000;
  rec.T = 12;
  rec.LowerFlangeThick = 22;
  rec.Grade = 2;
  rec.SigmaF = 0;
  rec.SigmaLoaded = 80;
  rec.SigmaFar = -60;
  rec.Y1 = 0;
  rec.Y2 = 1200;
  rec.Reaction = 400000;
  rec.Tau = 30;
  return rec;
}

void expectCommonPart(const GuideCheckRecord& rec) {
  EXPECT_EQ(rec.SigmaF, 315);
  EXPECT_PRINTED(rec.CEff, "544");
  EXPECT_PRINTED(rec.Alpha, "1.25");
  EXPECT_PRINTED(rec.SigmaX0, "80");
  // At the sub-panel's far edge: 80 + (−60 − 80)·1200/2000 = −4.
  EXPECT_PRINTED(rec.SigmaX1, "-4");
  // The compression part is the mean (80 − 4)/2 = 38. The bending part is half the difference (80
  // + 4)/2 = 42.
  EXPECT_PRINTED(rec.SigmaC, "38");
  EXPECT_PRINTED(rec.SigmaB, "42");
  // The patch stress at the loaded edge is 400000/(12·544) = 61.2745.
  EXPECT_PRINTED(rec.SigmaP0, "61.2745");
  EXPECT_PRINTED(rec.SigmaP1, "24.5098");
  EXPECT_PRINTED(rec.SigmaE, "18.0762");
  // Since b = 1200 exceeds c′ = 544, acr = 1.5·1200 + 0.6·544 = 2126.4.
  EXPECT_PRINTED(rec.ACr, "2126.4");
  // 24.5098/61.2745 = 0.4.
  EXPECT_PRINTED(rec.PsiP, "0.4");
  EXPECT_PRINTED(rec.EtaP, "0.86006");
  EXPECT_PRINTED(rec.KP, "6.26842");
  EXPECT_PRINTED(rec.RP, "1.66733");
  EXPECT_PRINTED(rec.KC, "4.0");
  EXPECT_PRINTED(rec.RC, "2.08724");
  EXPECT_PRINTED(rec.KB, "23.9");
  EXPECT_PRINTED(rec.RB, "0.85389");
  EXPECT_PRINTED(rec.KTau, "7.9");
  EXPECT_PRINTED(rec.RTau, "1.48521");
}

struct MethodResult {
  const char* name;
  const char *sigmaPCr, *sigmaCCr, *sigmaBCr, *tauCr, *d, *sf, *nu, *nuRatio;
};

// `interactionSum` is supplied by the caller because the methods define it differently: 1/SF for
// the guideline editions, SF for the handbook.
void expectMethod(const GuideCheckRecord& rec, const MethodResult& m, Double interactionSum) {
  SCOPED_TRACE(m.name);
  expectCommonPart(rec);
  EXPECT_PRINTED(rec.SigmaPCr, m.sigmaPCr);
  EXPECT_PRINTED(rec.SigmaCCr, m.sigmaCCr);
  EXPECT_PRINTED(rec.SigmaBCr, m.sigmaBCr);
  EXPECT_PRINTED(rec.TauCr, m.tauCr);
  EXPECT_PRINTED(interactionSum, m.d);
  EXPECT_PRINTED(rec.SF, m.sf);
  EXPECT_PRINTED(rec.Nu, m.nu);
  EXPECT_PRINTED(rec.NuRatio, m.nuRatio);
  EXPECT_EQ(rec.OK, 1);
  EXPECT_EQ(rec.Computed, 1);
}

TEST(PanelBuckleGuideTest, WorkedExampleEdition2001) {
  GuideCheckRecord rec = workedExample();
  CalcPanelBuckleGuide(rec, kGuideEdition2001);
  // Here SF/Nu = 1.47793/1.35 = 1.09476 gives the ratio, and the sum is 1/1.47793 = 0.67662.
  expectMethod(
      rec,
      {"2001", "132.145", "110.411", "315", "105.161", "0.67662", "1.47793", "1.35", "1.09476"},
      1.0 / rec.SF);
  // The 2001 edition reduces the patch, compression and shear terms by 0.84 and leaves bending at
  // 1.0.
  EXPECT_EQ(rec.FactorP, 0.84);
  EXPECT_EQ(rec.FactorC, 0.84);
  EXPECT_EQ(rec.FactorB, 1.0);
  EXPECT_EQ(rec.FactorTau, 0.84);
}

TEST(PanelBuckleGuideTest, WorkedExampleEdition2012) {
  GuideCheckRecord rec = workedExample();
  CalcPanelBuckleGuide(rec, kGuideEdition2012);
  expectMethod(
      rec,
      {"2012", "132.145", "110.411", "289.8", "114.305", "0.66735", "1.49846", "1.35", "1.10997"},
      1.0 / rec.SF);
  EXPECT_EQ(rec.FactorB, 0.92);
}

TEST(PanelBuckleGuideTest, WorkedExampleHandbook) {
  GuideCheckRecord rec = workedExample();
  CalcPanelBuckleHandbook(rec, 1.25);
  // The handbook takes the interaction sum itself as SF with a required value of 1.0. Its ratio is
  // Nu/SF = 1/0.93282 = 1.07202.
  expectMethod(rec,
               {"handbook", "143.014", "111.910", "286.364", "134.730", "0.93282", "0.93282", "1.0",
                "1.07202"},
               rec.SF);
  // The handbook does not use the reduction factors.
  EXPECT_EQ(rec.FactorP, 0.0);
  EXPECT_EQ(rec.FactorTau, 0.0);
}

// Slender and stocky sides of every limit of the critical-stress curves.
TEST(PanelBuckleGuideTest, CriticalStressBranches) {
  // A thick, short web: every R at or below its limit.
  GuideCheckRecord stocky = workedExample();
  // A 40 mm web puts every slenderness parameter at or below its limit, so each critical stress
  // reaches its plateau.
  stocky.T = 40;
  stocky.SigmaF = 315;
  CalcPanelBuckleGuide(stocky, kGuideEdition2012);
  ASSERT_LE(stocky.RP, 0.63);
  ASSERT_LE(stocky.RC, 0.63);
  ASSERT_LE(stocky.RB, 0.89);
  ASSERT_LE(stocky.RTau, 0.45);
  EXPECT_NEAR(stocky.SigmaPCr, 0.92 * 315, 1e-9);
  EXPECT_NEAR(stocky.SigmaCCr, 0.92 * 315, 1e-9);
  EXPECT_NEAR(stocky.SigmaBCr, 0.92 * 315, 1e-9);
  EXPECT_NEAR(stocky.TauCr, 0.92 * 315 / std::sqrt(3.0), 1e-9);
  EXPECT_EQ(stocky.FactorTau, 0.92);

  // The 2001 edition's shear limit is lower: the same web is slender in shear.
  CalcPanelBuckleGuide(stocky, kGuideEdition2001);
  // The 2001 shear limit is 0.35 rather than 0.45, so the shear stress follows the
  // 0.84·(0.6/R)^0.32 curve, while bending reaches the full 315.
  ASSERT_GT(stocky.RTau, 0.35);
  const Double tauY2001 = 0.92 * 315 / std::sqrt(3.0);
  EXPECT_NEAR(stocky.TauCr, 0.84 * std::pow(0.6 / stocky.RTau, 0.32) * tauY2001, 1e-9);
  EXPECT_EQ(stocky.FactorTau, 0.84);
  EXPECT_NEAR(stocky.SigmaBCr, 315, 1e-9);

  GuideCheckRecord handbook = workedExample();
  handbook.T = 40;
  CalcPanelBuckleHandbook(handbook, 1.25);
  // On the handbook plateau the normal stresses are σf/1.1 and shear is σf/√3/1.01.
  EXPECT_NEAR(handbook.SigmaPCr, 315 / 1.1, 1e-9);
  EXPECT_NEAR(handbook.SigmaCCr, 315 / 1.1, 1e-9);
  EXPECT_NEAR(handbook.SigmaBCr, 315 / 1.1, 1e-9);
  EXPECT_NEAR(handbook.TauCr, 315 / std::sqrt(3.0) / 1.01, 1e-9);
}

TEST(PanelBuckleGuideTest, CompressionAndBendingParts) {
  struct Case {
    Double loaded, far, sigmaB, sigmaC;
  };
  // Over the full web height the edge stresses are the sub-panel's.
  const Case cases[] = {{10, -30, 20, 0}, {-30, 10, 20, 0}, {80, -4, 42, 38}, {-5, -20, 0, 0}};
  // Each case gives the stresses over the full web height. The compression part is clipped at zero
  // when the mean is tensile. The bending part is zero when both edges are in tension.
  for (const auto& c : cases) {
    GuideCheckRecord rec = workedExample();
    rec.Y2 = 2000;
    rec.B = 2000;
    rec.SigmaLoaded = c.loaded;
    rec.SigmaFar = c.far;
    CalcPanelBuckleGuide(rec, kGuideEdition2012);
    EXPECT_NEAR(rec.SigmaB, c.sigmaB, 1e-12) << c.loaded;
    EXPECT_NEAR(rec.SigmaC, c.sigmaC, 1e-12) << c.loaded;
    if (c.sigmaC == 0) {
      EXPECT_EQ(rec.KC, 0);
      EXPECT_EQ(rec.SigmaCCr, 0);
    }
    if (c.sigmaB == 0) {
      EXPECT_EQ(rec.KB, 0);
      EXPECT_EQ(rec.SigmaBCr, 0);
    }
  }
}

TEST(PanelBuckleGuideTest, EffectiveLength) {
  // b > c′: 1.5b + 0.6c′; b ≤ c′: 0.1b²/c′ + b + c′.
  GuideCheckRecord tall = workedExample();
  tall.FlangeMode = 0;
  CalcPanelBuckleGuide(tall, kGuideEdition2012);
  // With FlangeMode 0, c′ is C itself, and b = 1200 > 500 selects 1.5b + 0.6c′.
  EXPECT_NEAR(tall.ACr, 1.5 * 1200 + 0.6 * 500, 1e-9);

  GuideCheckRecord low = workedExample();
  low.FlangeMode = 0;
  low.B = 400;
  low.Y2 = 400;
  low.A = 800;
  CalcPanelBuckleGuide(low, kGuideEdition2012);
  // b = 400 ≤ c′ = 500 selects 0.1b²/c′ + b + c′ = 932.
  EXPECT_NEAR(low.ACr, 0.1 * 400 * 400 / 500 + 400 + 500, 1e-9);
  // acr = 932 > a = 800: the patch load spreads over the sub-panel's length.
  const Double aEff = 800;
  const Double expectedKp =
      (2.4 * (400 / aEff) * (400 / aEff) + 0.8) * (500 / aEff + aEff / 500) * low.EtaP;
  // Because acr exceeds the panel length, a replaces acr in the patch coefficient.
  EXPECT_NEAR(low.KP, expectedKp, 1e-12);

  GuideCheckRecord shortPanel = workedExample();
  shortPanel.A = 1000;  // acr = 2126.4 > a
  CalcPanelBuckleGuide(shortPanel, kGuideEdition2012);
  const Double kp = (2.4 * 1.2 * 1.2 + 0.8) * (544.0 / 1000 + 1000 / 544.0) * shortPanel.EtaP;
  EXPECT_NEAR(shortPanel.KP, kp, 1e-12);

  GuideCheckRecord longPanel = workedExample();
  longPanel.A = 3000;  // acr governs
  CalcPanelBuckleGuide(longPanel, kGuideEdition2012);
  const Double acr = 2126.4;
  const Double kpLong =
      (2.4 * (1200 / acr) * (1200 / acr) + 0.8) * (544 / acr + acr / 544) * longPanel.EtaP;
  // Here acr = 2126.4 < 3000, so acr stays in both terms.
  EXPECT_NEAR(longPanel.KP, kpLong, 1e-9);
}

TEST(PanelBuckleGuideTest, NothingActsIsNotComputed) {
  GuideCheckRecord rec = workedExample();
  rec.SigmaLoaded = -10;
  rec.SigmaFar = -20;
  rec.Reaction = 0;
  rec.Tau = 0;
  GuideCheckRecord handbook = rec;
  CalcPanelBuckleGuide(rec, kGuideEdition2001);
  // With both edges in tension and no reaction or shear, neither method computes anything. Each
  // reports a pass with zero outputs.
  EXPECT_EQ(rec.Computed, 0);
  EXPECT_EQ(rec.OK, 1);
  EXPECT_EQ(rec.SF, 0);
  EXPECT_EQ(rec.Nu, 0);
  EXPECT_EQ(rec.NuRatio, 0);
  CalcPanelBuckleHandbook(handbook, 1.25);
  EXPECT_EQ(handbook.Computed, 0);
  EXPECT_EQ(handbook.OK, 1);
  EXPECT_EQ(handbook.SF, 0);
  EXPECT_EQ(handbook.Nu, 0);
  EXPECT_EQ(handbook.NuRatio, 0);
}

TEST(PanelBuckleGuideTest, GuidelineRatioOfExactlyOnePasses) {
  GuideCheckRecord first = workedExample();
  CalcPanelBuckleGuide(first, kGuideEdition2012);
  GuideCheckRecord rec = workedExample();
  rec.NuRequired = first.SF;
  CalcPanelBuckleGuide(rec, kGuideEdition2012);
  // The ratio is SF/NuRequired. Equality passes, while the next representable larger requirement
  // fails.
  ASSERT_EQ(rec.NuRatio, 1.0);
  EXPECT_EQ(rec.OK, 1);
  rec = workedExample();
  rec.NuRequired = std::nextafter(first.SF, 10.0);
  CalcPanelBuckleGuide(rec, kGuideEdition2012);
  EXPECT_EQ(rec.OK, 0);
}

// Only compression acts, so the interaction sum is γ·σc/σccr; the increase
// factor is adjusted until the sum is exactly 1.
TEST(PanelBuckleGuideTest, HandbookSumOfExactlyOnePasses) {
  GuideCheckRecord base = workedExample();
  base.SigmaLoaded = 60;
  base.SigmaFar = 60;
  base.Reaction = 0;
  base.Tau = 0;
  GuideCheckRecord rec = base;
  CalcPanelBuckleHandbook(rec, 1.25);
  Double factor = 1.7 * 60 / rec.SigmaCCr;
  bool found = false;
  // The search steps the increase factor one representable value at a time until the sum is
  // exactly 1.0. It gives up after 200 steps.
  for (int step = 0; step < 200 && !found; ++step) {
    rec = base;
    CalcPanelBuckleHandbook(rec, factor);
    if (rec.SF == 1.0) {
      found = true;
    } else {
      factor = std::nextafter(factor, rec.SF > 1.0 ? 10.0 : 0.0);
    }
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(rec.NuRatio, 1.0);
  EXPECT_EQ(rec.OK, 1);
  EXPECT_EQ(rec.Computed, 1);
}

// A grade left empty gives no yield point: a loaded or unloaded sub-panel
// fails, never passes as unloaded.
TEST(PanelBuckleGuideTest, MissingYieldPointFails) {
  for (bool loaded : {true, false}) {
    GuideCheckRecord rec = workedExample();
    rec.Grade = 0;
    if (!loaded) {
      // The unloaded variant would otherwise take the nothing-acts path. A missing yield point
      // must fail first.
      rec.SigmaLoaded = rec.SigmaFar = rec.Reaction = rec.Tau = 0;
    }
    GuideCheckRecord handbook = rec;
    CalcPanelBuckleGuide(rec, kGuideEdition2012);
    EXPECT_EQ(rec.Computed, 1) << loaded;
    EXPECT_EQ(rec.OK, 0) << loaded;
    EXPECT_EQ(rec.NuRatio, 0) << loaded;
    // The required factor is still copied to Nu.
    EXPECT_EQ(rec.Nu, 1.35);
    CalcPanelBuckleHandbook(handbook, 1.25);
    EXPECT_EQ(handbook.Computed, 1) << loaded;
    EXPECT_EQ(handbook.OK, 0) << loaded;
    EXPECT_EQ(handbook.NuRatio, 0) << loaded;
  }
  GuideCheckRecord unknownGrade = workedExample();
  unknownGrade.Grade = 9;
  CalcPanelBuckleGuide(unknownGrade, kGuideEdition2001);
  EXPECT_EQ(unknownGrade.Computed, 1);
  EXPECT_EQ(unknownGrade.OK, 0);
}

TEST(PanelBuckleGuideTest, UnknownEditionGivesNoRatio) {
  GuideCheckRecord rec = workedExample();
  // Edition 0 is neither known edition, so no critical stresses or ratio are produced and the
  // check fails.
  CalcPanelBuckleGuide(rec, 0);
  EXPECT_EQ(rec.SigmaBCr, 0);
  EXPECT_EQ(rec.TauCr, 0);
  EXPECT_EQ(rec.SF, 0);
  EXPECT_EQ(rec.NuRatio, 0);
  EXPECT_EQ(rec.OK, 0);
}

}  // namespace
}  // namespace girvane
