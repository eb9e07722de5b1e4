/*
 * Checks that PanelInMmOf turns one web half, given in metres and kN/m², into millimetres and
 * N/mm². Each test starts from the same half, varies one input (the state index, the two stress
 * factors or the escape flags) and compares the converted fields.
 */
#include "web/panel_in_mm.h"

#include <gtest/gtest.h>

#include "web_fixture.h"

namespace girvane {
namespace {

// The plain half (m, kN/m²) with a thicker lower flange, stresses, and
// another stiffener layout in each state.
WebPanelPartRecord Half() {
  WebPanelPartRecord h = testing::PlainHalf();
  h.LowerFlangeThick = 0.03;
  h.SigmaU = -150000;
  h.SigmaL = 120000;
  h.Tau = 80000;
  h.HRowsUpper = {1, 2};
  h.HRowsLower = {0, 1};
  h.VStiffCount = {3, 4};
  h.PosUpper1 = {0.4, 0.45};
  h.PosUpper21 = {0.3, 0.35};
  h.PosUpper22 = {0.7, 0.75};
  h.PosLower1 = {0.25, 0.2};
  h.PosLower21 = {0.15, 0.1};
  h.PosLower22 = {0.55, 0.5};
  return h;
}

// Lengths are multiplied by 1000 and stresses divided by 1000: a 0.03 m lower flange gives TL =
// 30, and −150000 kN/m² gives −150 N/mm².
TEST(PanelInMm, LengthsInMillimetresStressesInNewtonsPerSquareMillimetre) {
  const PanelInMm in = PanelInMmOf(Half(), 0, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(in.L, 1500);
  EXPECT_DOUBLE_EQ(in.Hw, 2000);
  EXPECT_DOUBLE_EQ(in.C, 500);
  EXPECT_DOUBLE_EQ(in.T, 12);
  EXPECT_DOUBLE_EQ(in.TU, 20);
  EXPECT_DOUBLE_EQ(in.TL, 30);
  EXPECT_DOUBLE_EQ(in.SigmaU, -150);
  EXPECT_DOUBLE_EQ(in.SigmaL, 120);
  EXPECT_DOUBLE_EQ(in.Tau, 80);
}

// Element 0 of each two-element array belongs to state 0 and element 1 to state 1. Counts pass
// through as they are, and positions are multiplied by 1000, so PosUpper1[1] = 0.45 gives 450.
TEST(PanelInMm, TheStateChoosesTheStiffenerLayout) {
  struct Case {
    Byte state;
    int nu, nl, nv;
    double pu1, pu21, pu22, pl1, pl21, pl22;
  } cases[] = {
      {0, 1, 0, 3, 400, 300, 700, 250, 150, 550},
      {1, 2, 1, 4, 450, 350, 750, 200, 100, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    const PanelInMm in = PanelInMmOf(Half(), c.state, 1.0, 1.0);
    EXPECT_EQ(in.NU, c.nu);
    EXPECT_EQ(in.NL, c.nl);
    EXPECT_EQ(in.NV, c.nv);
    EXPECT_DOUBLE_EQ(in.PU1, c.pu1);
    EXPECT_DOUBLE_EQ(in.PU21, c.pu21);
    EXPECT_DOUBLE_EQ(in.PU22, c.pu22);
    EXPECT_DOUBLE_EQ(in.PL1, c.pl1);
    EXPECT_DOUBLE_EQ(in.PL21, c.pl21);
    EXPECT_DOUBLE_EQ(in.PL22, c.pl22);
  }
}

TEST(PanelInMm, FactorsScaleTheirStressesOnly) {
  // 1.1 scales both normal stresses, 1.25 the shear; the lengths stay.
  const PanelInMm in = PanelInMmOf(Half(), 0, 1.1, 1.25);
  // −150 × 1.1 = −165, 120 × 1.1 = 132, 80 × 1.25 = 100.
  EXPECT_DOUBLE_EQ(in.SigmaU, -165);
  EXPECT_DOUBLE_EQ(in.SigmaL, 132);
  EXPECT_DOUBLE_EQ(in.Tau, 100);
  EXPECT_DOUBLE_EQ(in.L, 1500);
  EXPECT_DOUBLE_EQ(in.Hw, 2000);
}

// Any nonzero escape flag, 2 included, gives EU the upper flange's 20 mm or EL the lower flange's
// 30 mm; a flag of zero gives 0.
TEST(PanelInMm, AFlangeEscapingInwardTakesItsThicknessFromTheWeb) {
  struct Case {
    Byte upper, lower;
    double eu, el;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 20, 0}, {0, 1, 0, 30}, {1, 1, 20, 30}, {2, 0, 20, 0}};
  for (const Case& c : cases) {
    WebPanelPartRecord h = Half();
    h.UpperEscape = c.upper;
    h.LowerEscape = c.lower;
    const PanelInMm in = PanelInMmOf(h, 1, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(in.EU, c.eu) << int(c.upper);
    EXPECT_DOUBLE_EQ(in.EL, c.el) << int(c.lower);
  }
}

}  // namespace
}  // namespace girvane
