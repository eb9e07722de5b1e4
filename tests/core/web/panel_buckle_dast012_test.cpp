/*
 * Checks the sub-panel buckling calculation against one fully worked example, then changes one
 * input at a time to reach each branch. `workedExample` builds a 1000 mm long, 1600 mm high
 * sub-panel that lies 400 mm up a 2000 mm web. Each test copies it, edits a few fields and calls
 * `CalcPanelBuckleDast012` with an increase mode and an increase factor. The tests then read the
 * record's derived fields. Printed values are compared at the precision shown, through
 * `EXPECT_PRINTED`. Further tests cover the grade lookup for the yield point, the required safety
 * factors per load case, the load spread under the reaction, the reduction curve and the inputs
 * that must fail.
 */
#include "web/panel_buckle_dast012.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/web/printed_value.h"
#include "web/patch_buckle_coefficients.h"

namespace girvane {
namespace {

// The sub-panel of the worked example: the lower 1600 mm of a 2000 mm web
// starting 400 mm above the loaded edge.
DastCheckRecord workedExample() {
  DastCheckRecord rec;
  rec.LoadCase = 0;
  rec.TensionMode = 0;
  rec.FlangeMode = 0;
  rec.A = 1000;
  rec.B = 1600;
  rec.WebHeight = 2000;
  rec.T = 10;
  rec.Y1 = 400;
  rec.Y2 = 2000;
  rec.C = 600;
  rec.SigmaF = 235;
  // The loaded-edge stress of 80 and far-edge stress of 0.1 give the stress ratio 0.1/80 = 0.00125
  // that the tests expect as PsiWeb, and A/B = 1000/1600 gives Alpha 0.625.
  rec.SigmaLoaded = 80;
  rec.SigmaFar = 0.1;
  rec.Tau = 10;
  rec.Reaction = 500000;
  return rec;
}

TEST(PanelBuckleDast012Test, WorkedExample) {
  DastCheckRecord rec = workedExample();
  CalcPanelBuckleDast012(rec, 0, 1.25);
  EXPECT_EQ(rec.Computed, 1);
  // The web stress is linear between the edges: 80 + (0.1 − 80)·400/2000 = 64.02 at Y1, and 0.1 at
  // Y2 = 2000.
  EXPECT_PRINTED(rec.SigmaX1, "64.02");
  EXPECT_PRINTED(rec.SigmaX2, "0.1");
  EXPECT_PRINTED(rec.Alpha, "0.625");
  EXPECT_PRINTED(rec.PsiWeb, "0.00125");
  // Matches π²·200000/10.92·(10/1600)² = 7.061, the same plate buckling stress that the spec test
  // computes by hand, here over the sub-panel height B.
  EXPECT_PRINTED(rec.SigmaE, "7.0610");
  EXPECT_PRINTED(rec.KSigmaX, "9.4378");
  EXPECT_PRINTED(rec.SigmaY1, "50.802");
  // SigmaY1 is the edge share P1 spread over the web thickness and width CY1: 400000/(10·787.37) =
  // 50.80.
  EXPECT_PRINTED(rec.CY1, "787.37");
  EXPECT_EQ(rec.SigmaY2, 0.0);
  EXPECT_EQ(rec.CY2, 0.0);
  EXPECT_PRINTED(rec.KP1, "12.351");
  EXPECT_EQ(rec.KP2, 0.0);
  EXPECT_PRINTED(rec.KTau, "17.6704");
  // P1 = 500000·(1 − 400/2000). The load spread test below checks this share rule in general.
  EXPECT_PRINTED(rec.P1, "400000");
  EXPECT_EQ(rec.P2, 0.0);
  EXPECT_PRINTED(rec.PKi, "872116");
  EXPECT_EQ(rec.PKi, rec.P1Ki);
  EXPECT_PRINTED(rec.SigmaY1Ki, "110.76");
  EXPECT_PRINTED(rec.SigmaV0, "66.322");
  EXPECT_PRINTED(rec.SigmaVKi0, "68.718");
  EXPECT_PRINTED(rec.SigmaV, "61.050");
  EXPECT_PRINTED(rec.SigmaVKi, "43.167");
  EXPECT_PRINTED(rec.FTau, "0.08343");
  EXPECT_PRINTED(rec.LambdaV, "2.3332");
  EXPECT_PRINTED(rec.Kappa, "0.18369");
  EXPECT_PRINTED(rec.VorhNuB0, "1.0361");
  EXPECT_PRINTED(rec.VorhNuB, "0.70708");
  // Equals 1/(α²·kσx) = 1/(0.390625·9.4378) = 0.27125. This is below 0.5, so the bending factor
  // keeps its base form.
  EXPECT_PRINTED(rec.RatioKiX, "0.27125");
  EXPECT_PRINTED(rec.RatioKiY, "0.06375");
  // For load case 0 this is 1.32 + 0.09·(1 + 0.00125) = 1.41011. The transverse and shear factors
  // stay at their base values.
  EXPECT_PRINTED(rec.ErfNuBX, "1.41011");
  EXPECT_PRINTED(rec.ErfNuBY, "1.5");
  EXPECT_PRINTED(rec.ErfNuBTau, "1.32");
  EXPECT_PRINTED(rec.ErfNuB0, "1.40942");
  EXPECT_PRINTED(rec.ErfNuB, "1.42491");
  // 0.70708/1.42491 = 0.49623 is the existing over required factor. It is below 1, so OK is 0.
  EXPECT_PRINTED(rec.NuRatio, "0.49623");
  EXPECT_NEAR(rec.NuRatio0, rec.VorhNuB0 / rec.ErfNuB0, 1e-12);
  EXPECT_EQ(rec.OK, 0);
  EXPECT_EQ(rec.SpareA, 0.0);
  EXPECT_EQ(rec.SpareB, 0.0);
}

TEST(PanelBuckleDast012Test, YieldPointFromGrade) {
  DastCheckRecord rec = workedExample();
  // With SigmaF 0, the yield point comes from Grade; grade 1 gives 235, so every result matches
  // the worked example.
  rec.SigmaF = 0;
  rec.Grade = 1;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  EXPECT_EQ(rec.SigmaF, 235);
  EXPECT_PRINTED(rec.NuRatio, "0.49623");
}

TEST(PanelBuckleDast012Test, AllowableIncreaseDividesTheRequiredFactors) {
  DastCheckRecord plain = workedExample();
  CalcPanelBuckleDast012(plain, 0, 1.25);
  DastCheckRecord increased = workedExample();
  // Mode 1 divides every required factor by the increase factor and so multiplies the ratio by it.
  // The check on mode 2 below shows that only mode 1 applies the increase.
  CalcPanelBuckleDast012(increased, 1, 1.25);
  EXPECT_NEAR(increased.ErfNuB, plain.ErfNuB / 1.25, 1e-12);
  EXPECT_NEAR(increased.ErfNuB0, plain.ErfNuB0 / 1.25, 1e-12);
  EXPECT_NEAR(increased.NuRatio, plain.NuRatio * 1.25, 1e-12);
  DastCheckRecord other = workedExample();
  CalcPanelBuckleDast012(other, 2, 1.25);
  EXPECT_EQ(other.ErfNuB, plain.ErfNuB);
}

TEST(PanelBuckleDast012Test, BaseRequiredFactorsByLoadCase) {
  struct Case {
    Byte loadCase;
    Double x, y, tau, slope;
  };
  const Case cases[] = {
      {0, 1.32, 1.50, 1.32, 0.09}, {1, 1.16, 1.32, 1.16, 0.08}, {2, 1.02, 1.16, 1.02, 0.07}};
  for (const auto& c : cases) {
    DastCheckRecord rec = workedExample();
    rec.LoadCase = c.loadCase;
    CalcPanelBuckleDast012(rec, 0, 1.25);
    // The bending factor is the case's base value plus its slope times (1 + ψ), using the worked
    // example's ψ of 0.00125.
    EXPECT_NEAR(rec.ErfNuBX, c.x + c.slope * (1 + 0.00125), 1e-12);
    EXPECT_EQ(rec.ErfNuBY, c.y);
    EXPECT_EQ(rec.ErfNuBTau, c.tau);
  }
  DastCheckRecord unknown = workedExample();
  // A load case outside 0–2 leaves the required factors exactly as they were set before the call.
  unknown.LoadCase = 3;
  unknown.ErfNuBX = 2.0;
  unknown.ErfNuBY = 2.0;
  unknown.ErfNuBTau = 2.0;
  CalcPanelBuckleDast012(unknown, 0, 1.25);
  EXPECT_EQ(unknown.ErfNuBX, 2.0);
  EXPECT_EQ(unknown.ErfNuBY, 2.0);
  EXPECT_EQ(unknown.ErfNuBTau, 2.0);
}

TEST(PanelBuckleDast012Test, NoCompressionWithoutTensionCheckIsNotNeeded) {
  DastCheckRecord rec = workedExample();
  rec.SigmaLoaded = -50;
  rec.SigmaFar = -10;
  rec.SigmaF = 0;
  rec.Grade = 2;
  rec.Alpha = 99;
  rec.PsiWeb = 99;
  rec.NuRatio = 99;
  rec.OK = 1;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // Both edges are in tension and TensionMode is 0, so Computed is 2. Only the edge stresses and
  // the yield point are written.
  EXPECT_EQ(rec.Computed, 2);
  // Written in edge order, not exchanged: σx(400) = −42, σx(2000) = −10.
  EXPECT_NEAR(rec.SigmaX1, -42, 1e-12);
  EXPECT_NEAR(rec.SigmaX2, -10, 1e-12);
  // Grade 2 gives a yield point of 315.
  EXPECT_EQ(rec.SigmaF, 315);
  // Fields already set before the call, including the input SigmaLoaded, come back unchanged.
  EXPECT_EQ(rec.Alpha, 99);
  EXPECT_EQ(rec.PsiWeb, 99);
  EXPECT_EQ(rec.NuRatio, 99);
  EXPECT_EQ(rec.OK, 1);
  EXPECT_EQ(rec.SigmaLoaded, -50);
}

TEST(PanelBuckleDast012Test, NoCompressionWithShearAndPatchCheckUsesTinyStresses) {
  DastCheckRecord rec = workedExample();
  rec.TensionMode = 1;
  rec.SigmaLoaded = -50;
  rec.SigmaFar = -10;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // With TensionMode 1 the sub-panel is still computed. Both edge stresses become 0.001, so ψ = 1
  // and no division by a zero stress occurs.
  EXPECT_EQ(rec.Computed, 1);
  EXPECT_EQ(rec.SigmaX1, 0.001);
  EXPECT_EQ(rec.SigmaX2, 0.001);
  EXPECT_EQ(rec.Psi, 1.0);
  EXPECT_TRUE(std::isfinite(rec.NuRatio));
}

TEST(PanelBuckleDast012Test, ZeroLoadedEdgeStressOverTensionGivesStrongBendingRatio) {
  DastCheckRecord rec = workedExample();
  rec.A = 1200;  // α = 0.75 keeps 1/(α²·kσx) below 0.5
  rec.TensionMode = 1;
  rec.SigmaLoaded = 0;
  rec.SigmaFar = -60;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // A zero loaded-edge stress is replaced in the record by 0.001, which makes PsiWeb −60/0.001 =
  // −60000.
  EXPECT_EQ(rec.SigmaLoaded, 0.001);
  EXPECT_NEAR(rec.PsiWeb, -60000, 1e-6);
  EXPECT_LT(rec.RatioKiX, 0.5);
  // The result is the base 1.32 rather than 1.32 + 0.09·(1 − 60000), which the slope term alone
  // would give.
  EXPECT_EQ(rec.ErfNuBX, 1.32);
}

TEST(PanelBuckleDast012Test, EqualEdgeStresses) {
  DastCheckRecord rec = workedExample();
  rec.A = 1200;  // α = 0.75 keeps 1/(α²·kσx) below 0.5
  rec.SigmaLoaded = 50;
  rec.SigmaFar = 50;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  EXPECT_EQ(rec.PsiWeb, 1.0);
  EXPECT_EQ(rec.Psi, 1.0);
  EXPECT_LT(rec.RatioKiX, 0.5);
  // Equal stresses give ψ = 1, so the factor is 1.32 + 0.09·2 = 1.50.
  EXPECT_NEAR(rec.ErfNuBX, 1.50, 1e-12);
}

TEST(PanelBuckleDast012Test, SubPanelAtTheLoadedEdgeCarriesTheBearingStress) {
  DastCheckRecord rec = workedExample();
  rec.Y1 = 0;
  rec.Y2 = 600;
  rec.B = 600;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // At Y1 = 0 the spread width is the load length C itself, and P1 is the full reaction.
  EXPECT_EQ(rec.SigmaY1, 500000.0 / (10 * 600));
  EXPECT_EQ(rec.CY1, 600);
  EXPECT_GT(rec.SigmaY2, 0);
  EXPECT_LT(rec.SigmaY2, rec.SigmaY1);
  EXPECT_GT(rec.CY2, rec.CY1);
  EXPECT_GT(rec.P2, 0);
  // The critical load combines the two edge shares: 1/PKi = P2/(P2Ki·P1) + 1/P1Ki.
  EXPECT_NEAR(rec.PKi, 1.0 / (rec.P2 / (rec.P2Ki * rec.P1) + 1.0 / rec.P1Ki), 1e-6);
}

TEST(PanelBuckleDast012Test, ColumnLikeBehaviourRaisesTheRequiredFactor) {
  // A short, tall sub-panel: 1/(α²·kσx) passes 0.5.
  DastCheckRecord rec = workedExample();
  rec.A = 500;
  rec.Y1 = 0;
  rec.B = 2000;
  rec.SigmaLoaded = 80;
  rec.SigmaFar = 80;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // α = 0.25, kσx = (0.25 + 4)²·2.1/2.1 = 18.0625
  EXPECT_NEAR(rec.KSigmaX, 18.0625, 1e-9);
  EXPECT_NEAR(rec.RatioKiX, 1.0 / (0.0625 * 18.0625), 1e-12);
  const Double k = PatchBuckleCoefTable(rec.SigmaX1Ki / 235);
  EXPECT_GT(k, 0);
  // Once 1/(α²·kσx) passes 0.5, the base 1.50 (that is, 1.32 + 0.09·2) is raised by (2·ratio − 1)
  // times the patch coefficient read at σx1,ki/235.
  EXPECT_NEAR(rec.ErfNuBX, 1.50 * (1 + (2 * rec.RatioKiX - 1) * k), 1e-12);
}

// The load spread keeps the load: the share carried at distance d is the part
// (1 − d/H) of the reaction.
TEST(PanelBuckleDast012Test, LoadSpreadKeepsTheLoad) {
  int checked = 0;
  // There are 2 flange modes × 4 load lengths × 3 web heights × 5 start heights, each giving two
  // edges. Only edges that carry a bearing stress are compared.
  for (Byte flange : {Byte{0}, Byte{1}}) {
    for (Double c : {50.0, 300.0, 800.0, 2500.0}) {
      for (Double h : {900.0, 2000.0, 3500.0}) {
        for (Double y1 : {0.0, 1.0, 0.1 * h, 0.45 * h, 0.9 * h}) {
          DastCheckRecord rec = workedExample();
          rec.FlangeMode = flange;
          rec.LowerFlangeThick = 25;
          rec.C = c;
          rec.WebHeight = h;
          rec.Y1 = y1;
          rec.Y2 = y1 + 0.5 * (h - y1);
          rec.B = rec.Y2 - rec.Y1;
          rec.Reaction = 730000;
          CalcPanelBuckleDast012(rec, 0, 1.25);
          // With FlangeMode 1, the lower flange thickness adds both to each edge's distance and to
          // the height the load spreads over.
          const Double tf = flange == 1 ? 25.0 : 0.0;
          const Double spread = h + tf;
          const struct {
            Double sigmaY, share, d;
          } edges[] = {{rec.SigmaY1, rec.P1, y1 + tf}, {rec.SigmaY2, rec.P2, rec.Y2 + tf}};
          for (const auto& e : edges) {
            if (e.sigmaY > 1e-6) {
              EXPECT_NEAR(e.share, 730000 * (1 - e.d / spread), 1e-6 * 730000)
                  << "c " << c << " h " << h << " d " << e.d;
              ++checked;
            }
          }
        }
      }
    }
  }
  // Guards against the loop passing because few edges carried stress.
  EXPECT_GT(checked, 150);
}

TEST(PanelBuckleDast012Test, ReductionCurveIsContinuousAtItsLimits) {
  for (Double limit : {0.7, 1.291}) {
    // Values just below and above each limit of the curve must agree to within 2e-4.
    const Double below = DastReductionFactor(limit - 1e-9);
    const Double above = DastReductionFactor(limit + 1e-9);
    EXPECT_NEAR(below, above, 2e-4) << limit;
  }
  EXPECT_EQ(DastReductionFactor(0.0), 1.0);
  EXPECT_EQ(DastReductionFactor(0.7), 1.0);
  EXPECT_NEAR(DastReductionFactor(1.0), 0.797, 1e-12);
  EXPECT_NEAR(DastReductionFactor(2.0), 0.25, 1e-12);
}

// A grade left empty gives no yield point: the sub-panel fails rather than
// passing or being taken as not needing a check.
TEST(PanelBuckleDast012Test, MissingYieldPointFails) {
  for (Byte grade : {Byte{0}, Byte{9}}) {
    DastCheckRecord rec = workedExample();
    rec.SigmaF = 0;
    rec.Grade = grade;
    CalcPanelBuckleDast012(rec, 0, 1.25);
    // A missing yield point still computes the edge stresses but marks the check failed, with zero
    // ratio and existing factor. Even the all-tension input below gives Computed 1, not 2.
    EXPECT_EQ(rec.Computed, 1);
    EXPECT_EQ(rec.OK, 0);
    EXPECT_EQ(rec.NuRatio, 0.0);
    EXPECT_EQ(rec.VorhNuB, 0.0);
    EXPECT_PRINTED(rec.SigmaX1, "64.02");
  }
  DastCheckRecord tension = workedExample();
  tension.SigmaF = 0;
  tension.SigmaLoaded = -50;
  tension.SigmaFar = -10;
  CalcPanelBuckleDast012(tension, 0, 1.25);
  EXPECT_EQ(tension.Computed, 1);
  EXPECT_EQ(tension.OK, 0);
}

// α = 10 under a load twice the panel length wide: the patch coefficient is
// negative, and the sub-panel fails instead of dividing by it.
TEST(PanelBuckleDast012Test, NegativePatchCoefficientFails) {
  DastCheckRecord rec = workedExample();
  rec.A = 2000;
  rec.B = 200;
  rec.Y1 = 0;
  rec.Y2 = 200;
  rec.C = 4000;
  rec.SigmaLoaded = 20;
  rec.SigmaFar = 20;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // KP1 is −0.56. It is negative, yet P1 is positive, so the code must refuse the division.
  EXPECT_PRINTED(rec.KP1, "-0.56");
  EXPECT_GT(rec.P1, 0);
  EXPECT_EQ(rec.Computed, 1);
  EXPECT_EQ(rec.OK, 0);
  EXPECT_EQ(rec.NuRatio, 0.0);
}

// A positive near-edge coefficient with a negative one at the far edge, where
// the load has spread wider: the far share's critical load is not positive.
TEST(PanelBuckleDast012Test, NegativeFarEdgeCriticalLoadFails) {
  DastCheckRecord rec = workedExample();
  rec.A = 1500;
  rec.B = 150;
  rec.WebHeight = 2000;
  rec.Y1 = 0;
  rec.Y2 = 150;
  rec.C = 2200;
  rec.SigmaLoaded = 20;
  rec.SigmaFar = 20;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  // The ASSERTs confirm that the inputs reach the intended branch (near coefficient positive, far
  // share present, far coefficient not positive) before the outcome is checked.
  ASSERT_GT(rec.KP1, 0);
  ASSERT_GT(rec.P2, 0);
  ASSERT_LE(rec.KP2, 0);
  EXPECT_EQ(rec.Computed, 1);
  EXPECT_EQ(rec.OK, 0);
  EXPECT_EQ(rec.NuRatio, 0.0);
}

}  // namespace
}  // namespace girvane
