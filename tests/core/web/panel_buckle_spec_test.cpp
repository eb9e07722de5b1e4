/*
 * Checks the single-panel buckling check, which turns the edge stresses and shear into a buckling
 * safety factor and compares it with a required factor. `panel` builds the record with the web
 * height at twice the panel height and an allowable increase of 1.25. `eulerStress` recomputes the
 * plate buckling stress by hand for comparison. The tests cover the worked example, the skip and
 * shear-only paths, the swapping of the edge stresses, the required factor and parameter R across
 * stress ratios, and the strict pass limit.
 */
#include "web/panel_buckle_spec.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/web/printed_value.h"
#include "web/buckle_coefficients.h"

namespace girvane {
namespace {

SpecCheckRecord panel(Double a, Double b, Double t, Double s1, Double s2, Double tau) {
  SpecCheckRecord rec;
  rec.A = a;
  rec.B = b;
  rec.WebHeight = 2 * b;
  rec.T = t;
  rec.AllowInc = 1.25;
  rec.Sigma1 = s1;
  rec.Sigma2 = s2;
  rec.Tau = tau;
  return rec;
}

// σe = π²·200000/10.92·(T/b)², by hand.
Double eulerStress(Double t, Double b) {
  const Double pi = 3.14159265358979323846;
  // π²·200000/10.92 is about 180762, so (10/1000)² gives 18.0762.
  return pi * pi * 200000.0 / 10.92 * (t / b) * (t / b);
}

TEST(PanelBuckleSpecTest, WorkedExample) {
  SpecCheckRecord rec = panel(1000, 2000, 10, 100, -100, 20);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.Computed, 1);
  // Alpha = 1000/2000, and ψ = −100/100.
  EXPECT_PRINTED(rec.Alpha, "0.5");
  EXPECT_PRINTED(rec.Psi, "-1");
  EXPECT_PRINTED(rec.Eta, "0.2");
  // 180762·(10/2000)² = 4.519.
  EXPECT_PRINTED(rec.SigmaE, "4.519");
  EXPECT_PRINTED(rec.KSigma, "25.5");
  EXPECT_PRINTED(rec.KTau, "25.36");
  EXPECT_PRINTED(rec.ParamR, "1.0");
  EXPECT_PRINTED(rec.NuB, "1.3135");
  EXPECT_PRINTED(rec.Nu, "1.4111");
  // Nu/NuB = 1.4111/1.3135 = 1.0743. This is above 1, so the check passes.
  EXPECT_PRINTED(rec.NuRatio, "1.0743");
  EXPECT_NEAR(rec.SigmaCr, rec.SigmaE * 25.5, 1e-9);
  EXPECT_NEAR(rec.TauCr, rec.SigmaE * 25.36, 1e-9);
  EXPECT_EQ(rec.OK, 1);
}

TEST(PanelBuckleSpecTest, NothingLoadsThePanelLeavesTheRecord) {
  SpecCheckRecord rec = panel(1000, 2000, 10, -5, 0, 0);
  rec.Alpha = 7;
  rec.Nu = 8;
  rec.NuRatio = 9;
  rec.OK = 1;
  rec.Computed = 1;
  CalcPanelBuckleSpec(rec);
  // With the compression tensile, zero shear and no check made, every output field keeps its
  // preset value.
  EXPECT_EQ(rec.Computed, 0);
  EXPECT_EQ(rec.Sigma1, -5);
  EXPECT_EQ(rec.Sigma2, 0);
  EXPECT_EQ(rec.Alpha, 7);
  EXPECT_EQ(rec.Nu, 8);
  EXPECT_EQ(rec.NuRatio, 9);
  EXPECT_EQ(rec.OK, 1);
}

TEST(PanelBuckleSpecTest, TensionOnlyIsCheckedForShearAlone) {
  SpecCheckRecord rec = panel(1000, 1000, 10, -40, -80, 50);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.Computed, 1);
  // Tensile edge stresses are zeroed, so only shear governs and the required factor is the base
  // 1.25.
  EXPECT_EQ(rec.Sigma1, 0);
  EXPECT_EQ(rec.Sigma2, 0);
  EXPECT_EQ(rec.Psi, 0);
  EXPECT_EQ(rec.Eta, 0);
  EXPECT_EQ(rec.KSigma, 0);
  EXPECT_EQ(rec.SigmaCr, 0);
  EXPECT_EQ(rec.ParamR, 1.0);
  EXPECT_EQ(rec.NuB, 1.25);
  const Double sigmaE = eulerStress(10, 1000);
  EXPECT_NEAR(rec.KTau, 9.34, 1e-12);
  EXPECT_NEAR(rec.Nu, sigmaE * 9.34 / 50, 1e-9);
  // The ratio is σe·kτ/τ divided by the required 1.25.
  EXPECT_NEAR(rec.NuRatio, sigmaE * 9.34 / 50 / 1.25, 1e-9);
  EXPECT_EQ(rec.OK, rec.NuRatio > 1.0 ? 1 : 0);
}

TEST(PanelBuckleSpecTest, TinyStressesTakeTheShearBranchAndAreKept) {
  SpecCheckRecord rec = panel(1000, 1000, 10, 0.0005, -0.0009, 20);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.Computed, 1);
  // Stresses below the threshold are left as given but are treated as absent, so only shear is
  // checked.
  EXPECT_EQ(rec.Sigma1, 0.0005);
  EXPECT_EQ(rec.Sigma2, -0.0009);
  EXPECT_EQ(rec.KSigma, 0);
  EXPECT_EQ(rec.NuB, 1.25);
  EXPECT_NEAR(rec.Nu, eulerStress(10, 1000) * 9.34 / 20, 1e-9);
}

TEST(PanelBuckleSpecTest, TinyStressesAndTinyShearAreNotComputed) {
  SpecCheckRecord rec = panel(1000, 1000, 10, 0.0005, 0.0002, 0.001);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.Computed, 0);
  EXPECT_EQ(rec.Nu, 0);
}

TEST(PanelBuckleSpecTest, LargerStressIsExchangedIntoSigma1) {
  SpecCheckRecord rec = panel(1000, 2000, 10, -100, 100, 20);
  CalcPanelBuckleSpec(rec);
  // The larger stress is moved into Sigma1, so the result matches the worked example.
  EXPECT_EQ(rec.Sigma1, 100);
  EXPECT_EQ(rec.Sigma2, -100);
  EXPECT_PRINTED(rec.NuRatio, "1.0743");
}

TEST(PanelBuckleSpecTest, RequiredFactorWithoutShear) {
  struct Case {
    Double s1, s2, nuB;
  };
  // The required factor is 1.55 + 0.15ψ for ψ from 1 to −1. With ψ = −30 it is 1.25 rather than
  // the line's value.
  const Case cases[] = {{100, 100, 1.70}, {100, 0, 1.55}, {100, -100, 1.40}, {10, -300, 1.25}};
  for (const auto& c : cases) {
    SpecCheckRecord rec = panel(1000, 1000, 10, c.s1, c.s2, 0);
    CalcPanelBuckleSpec(rec);
    EXPECT_NEAR(rec.NuB, c.nuB, 1e-12) << c.s2;
  }
}

// Bending with a deep tension zone: the parameter R stays at its pure-bending
// value, so a panel that buckles elastically under its stresses fails instead
// of passing by orders of magnitude.
TEST(PanelBuckleSpecTest, DeepTensionZoneDoesNotInflateTheSafetyFactor) {
  SpecCheckRecord rec = panel(1000, 1000, 10, 0.01, -100, 300);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.Computed, 1);
  EXPECT_EQ(rec.ParamR, 1.0);
  EXPECT_LT(rec.NuRatio, 1.0);
  EXPECT_EQ(rec.OK, 0);

  // Elastic buckling check by hand: the shear alone reaches
  // τ/τcr = 300/(9.34·σe) > 1.7, so the panel cannot be safe.
  EXPECT_GT(300 / (9.34 * eulerStress(10, 1000)), 1.0);

  SpecCheckRecord noCompression = panel(1000, 1000, 10, 0, -100, 300);
  CalcPanelBuckleSpec(noCompression);
  EXPECT_EQ(noCompression.Computed, 1);
  EXPECT_EQ(noCompression.OK, 0);
}

TEST(PanelBuckleSpecTest, ParamRUpToPureBending) {
  for (Double s2 : {100.0, 0.0, -50.0, -100.0}) {
    SpecCheckRecord rec = panel(1000, 1000, 10, 100, s2, 10);
    CalcPanelBuckleSpec(rec);
    // R = 0.9 − 0.1ψ gives 0.8, 0.9, 0.95 and 1.0. For ψ below −1 it stays at 1.0.
    EXPECT_NEAR(rec.ParamR, 0.9 - 0.1 * s2 / 100, 1e-12);
  }
  SpecCheckRecord rec = panel(1000, 1000, 10, 100, -150, 10);
  CalcPanelBuckleSpec(rec);
  EXPECT_EQ(rec.ParamR, 1.0);
}

// Adjusts the shear until the ratio is exactly 1.0: an equal ratio fails.
TEST(PanelBuckleSpecTest, RatioOfExactlyOneFails) {
  const Double capacity = eulerStress(10, 1000) * 9.34;
  Double tau = capacity / 1.25;
  SpecCheckRecord rec;
  bool found = false;
  for (int step = 0; step < 200 && !found; ++step) {
    rec = panel(1000, 1000, 10, -1, -1, tau);
    CalcPanelBuckleSpec(rec);
    if (rec.NuRatio == 1.0) {
      found = true;
    } else {
      // The shear is nudged one representable value at a time until the ratio lands exactly on
      // 1.0.
      tau = std::nextafter(tau, rec.NuRatio > 1.0 ? 1e9 : 0.0);
    }
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(rec.Computed, 1);
  // Unlike the guideline check, the ratio must be strictly above 1 to pass.
  EXPECT_EQ(rec.OK, 0);
}

}  // namespace
}  // namespace girvane
