/*
 * Checks CalcWebUpper and CalcWebLower one row at a time on one-row tables from HandTable, reading
 * state 0 of row 0 through Sum, Detail and Guide. The upper tests trace how stiffener rows, flange
 * escape and verticals divide the web into sub-panels. They also check how stresses are
 * interpolated onto those sub-panels and how the safety factors match hand-worked values. The
 * lower tests cover the detail form chosen by reaction, sub-panels measured up from the bottom
 * flange, the guideline cap at 999.999, the handbook's reciprocal ratio and rows that leave every
 * slot empty. Stresses are 1000 per N/mm², lengths in metres, while the cases give millimetres.
 */
#include "web/web_panel_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/web/web_fixture.h"

namespace girvane {
namespace {

using testing::HandTable;
using testing::PlainHalf;

// Each helper reads state 0, row 0 of the given web; web 1 is the right web.
const WebSumRecord& Sum(const DataSet& ds, int web = 0) {
  return ds.WebResultSum(0, static_cast<std::size_t>(web), 0);
}
const WebDetailRecord& Detail(const DataSet& ds, int web = 0) {
  return ds.WebResultDetail(0, static_cast<std::size_t>(web), 0);
}
const WebGuideRecord& Guide(const DataSet& ds, int web = 0) {
  return ds.WebResultGuide(0, static_cast<std::size_t>(web), 0);
}

DataSet UpperChecked(const WebPanelPartRecord& half) {
  DataSet ds = HandTable(half);
  CalcWebUpper(ds, 0, 0, 0);
  return ds;
}

// The third argument picks the web, as TheRightWebUsesItsOwnHalfAndSlots shows by filling only web
// 1's slots.
DataSet LowerChecked(const WebPanelPartRecord& half, Byte method, Byte web = 0) {
  DataSet ds = HandTable(half, 1, method);
  CalcWebLower(ds, 0, web, 0);
  return ds;
}

// Euler plate buckling stress, N/mm², of a plate t thick and b high.
double Euler(double t, double b) {
  // π²E/(12(1 − ν²))·(t/b)² with E = 200000 N/mm² and ν = 0.3; for t = 12 and b = 2000 it is about
  // 6.51 N/mm².
  return std::numbers::pi * std::numbers::pi * 200000 / (12 * (1 - 0.09)) * (t / b) * (t / b);
}

// ---- Upper side ---------------------------------------------------------

struct UpperCase {
  const char* name;
  // Counts of upper rows, lower rows and vertical stiffeners, written to state 0.
  Byte nU, nL, nV;
  // Row positions in metres from the outer face of the nearer flange; the escape cases subtract
  // that flange's thickness.
  Double pU1, pU21, pU22, pL1, pL22;
  Byte escape;
  // Sub-panels: length a and top and bottom depth, mm.
  std::vector<std::array<Double, 3>> subs;
};

TEST(CalcWebUpper, SubPanelsBetweenTheStiffeners) {
  // Verticals split only the bottom sub-panel: in the two-row case 1500 / (1 + 1) = 750 applies
  // below 700 mm while the two upper sub-panels keep 1500. A lower row 500 mm up with escape ends
  // the region at 2000 − (500 − 20) = 1520; with two lower rows, the higher at 0.6 ends it at
  // 1400.
  const UpperCase cases[] = {
      {"no stiffener, two verticals", 0, 0, 2, 0, 0, 0, 0, 0, 0, {{500, 0, 2000}}},
      // The stiffener 410 mm from the flange's outer face, the flange 20 mm
      // thick and escaping inward: 390 mm below the web's top.
      {"one row, escape", 1, 0, 0, 0.41, 0, 0, 0, 0, 1, {{1500, 0, 390}, {1500, 390, 2000}}},
      {"two rows, one vertical",
       2,
       0,
       1,
       0,
       0.3,
       0.7,
       0,
       0,
       0,
       {{1500, 0, 300}, {1500, 300, 700}, {750, 700, 2000}}},
      {"two lower rows end the region", 0, 2, 0, 0, 0, 0, 0.2, 0.6, 0, {{1500, 0, 1400}}},
      {"one lower row, escape", 1, 1, 2, 0.4, 0, 0, 0.5, 0, 1, {{1500, 0, 380}, {500, 380, 1520}}},
  };
  for (const UpperCase& c : cases) {
    SCOPED_TRACE(c.name);
    WebPanelPartRecord h = PlainHalf();
    h.HRowsUpper[0] = c.nU;
    h.HRowsLower[0] = c.nL;
    h.VStiffCount[0] = c.nV;
    h.PosUpper1[0] = c.pU1;
    h.PosUpper21[0] = c.pU21;
    h.PosUpper22[0] = c.pU22;
    h.PosLower1[0] = c.pL1;
    // With two lower rows the region end came from PosLower22 (1400 = 2000 − 600), so this filler
    // value does not reach the expected sub-panels.
    h.PosLower21[0] = c.pL1 / 2;
    h.PosLower22[0] = c.pL22;
    h.UpperEscape = h.LowerEscape = c.escape;
    h.SigmaU = 100000;
    h.SigmaL = 80000;
    const DataSet ds = UpperChecked(h);
    // All five slots are checked, so a layout with fewer sub-panels must leave the rest at their
    // default records.
    for (std::size_t i = 0; i < 5; ++i) {
      const WebUpperDetailRecord& d = Detail(ds).UpperSub[i];
      if (i >= c.subs.size()) {
        EXPECT_TRUE(d == WebUpperDetailRecord{}) << i;
        EXPECT_EQ(Sum(ds).UpperComputed[i], 0) << i;
        continue;
      }
      const auto& [a, top, bottom] = c.subs[i];
      EXPECT_NEAR(d.A, a / 1000, 1e-12) << i;
      EXPECT_NEAR(d.B, (bottom - top) / 1000, 1e-12) << i;
      EXPECT_EQ(d.T, 0.012);
      EXPECT_EQ(d.Label, "4(1)-L");
      // Linear between 100 at the top and 80 N/mm² at the bottom edge.
      EXPECT_NEAR(d.Sigma1, 100000 - 10 * top, 1e-6) << i;
      EXPECT_NEAR(d.Sigma2, 100000 - 10 * bottom, 1e-6) << i;
      EXPECT_EQ(Sum(ds).UpperComputed[i], 1) << i;
    }
    // The text counts only upper rows, e.g. H2; lower rows and verticals do not enter it.
    EXPECT_EQ(Sum(ds).UpperStiffText, "H" + std::to_string(c.nU));
    EXPECT_EQ(Sum(ds).AnyComputed, 1);
  }
}

TEST(CalcWebUpper, StressesAcrossAStiffener) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 100000;
  h.SigmaL = -100000;
  // The row 400 mm down cuts the 200 N/mm² spread a fifth of the way: 100 − 200·0.2 = 60 N/mm²,
  // the bottom of sub-panel 0 and the top of sub-panel 1.
  h.HRowsUpper[0] = 1;
  h.PosUpper1[0] = 0.4;
  const DataSet ds = UpperChecked(h);
  EXPECT_NEAR(Detail(ds).UpperSub[0].Sigma1, 100000, 1e-9);
  EXPECT_NEAR(Detail(ds).UpperSub[0].Sigma2, 60000, 1e-9);
  EXPECT_NEAR(Detail(ds).UpperSub[1].Sigma1, 60000, 1e-9);
  EXPECT_NEAR(Detail(ds).UpperSub[1].Sigma2, -100000, 1e-9);
}

// Against the formula worked by hand. Pure bending of a 1500 × 2000 × 12 mm
// panel at 100 N/mm²: ψ = −1, α = 0.75, kσ = 23.9, νb = 1.25 + 0.15 = 1.4,
// R = 1.0 and ν = (t/b)²·1.25·4kσ/((3 − ψ)·σ1/425²)
//   = 0.000036·1.25·23.9·180625/100 = 1.942621875.
// Pure shear of 50 N/mm² on 500 × 2000: kτ = 4 + 5.34/0.25² = 89.44 and
// ν = σe·kτ/τ with νb = 1.25.
TEST(CalcWebUpper, SafetyFactorsByHand) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 100000;
  h.SigmaL = -100000;
  DataSet ds = UpperChecked(h);
  EXPECT_NEAR(Sum(ds).UpperNu[0], 1.942621875, 1e-9);
  // The ratio divides ν by the required 1.4: 1.942621875 / 1.4 ≈ 1.388, above 1, so the sub-panel
  // passes.
  EXPECT_NEAR(Sum(ds).UpperNuReq[0], 1.4, 1e-12);
  EXPECT_NEAR(Sum(ds).UpperRatio[0], 1.942621875 / 1.4, 1e-9);
  EXPECT_EQ(Sum(ds).UpperOK[0], 1);
  EXPECT_NEAR(Detail(ds).UpperSub[0].KSigma, 23.9, 1e-12);
  // SigmaE is stored in table units, hence the factor 1000 on Euler's N/mm².
  EXPECT_NEAR(Detail(ds).UpperSub[0].SigmaE, 1000 * Euler(12, 2000), 1e-6);

  h = PlainHalf();
  h.Tau = 50000;
  h.VStiffCount[0] = 2;
  ds = UpperChecked(h);
  // With σe ≈ 6.51 N/mm², ν ≈ 6.51·89.44/50 ≈ 11.64.
  const double nu = Euler(12, 2000) * 89.44 / 50;
  EXPECT_NEAR(Sum(ds).UpperNu[0], nu, 1e-9 * nu);
  EXPECT_NEAR(Sum(ds).UpperRatio[0], nu / 1.25, 1e-9 * nu);
  EXPECT_NEAR(Detail(ds).UpperSub[0].KTau, 89.44, 1e-12);

  // The non-uniformity factors scale the table's stresses.
  ds = HandTable(h);
  // UnevenFactorS multiplies the shear, so 50 becomes 100 N/mm² (stored as 100000) and ν,
  // inversely proportional to τ, halves.
  ds.UnevenFactorS = 2.0;
  CalcWebUpper(ds, 0, 0, 0);
  EXPECT_NEAR(Sum(ds).UpperNu[0], nu / 2, 1e-9 * nu);
  EXPECT_NEAR(Detail(ds).UpperSub[0].Tau, 100000, 1e-9);
}

// With no stress at all the only sub-panel stays uncomputed, yet its label and the H0 text are
// still written, so neither record is default.
TEST(CalcWebUpper, UnloadedSubPanelIsNotComputed) {
  const DataSet ds = UpperChecked(PlainHalf());
  EXPECT_EQ(Sum(ds).UpperComputed[0], 0);
  EXPECT_EQ(Sum(ds).UpperRatio[0], 0);
  EXPECT_EQ(Sum(ds).UpperOK[0], 0);
  EXPECT_EQ(Sum(ds).AnyComputed, 0);
  EXPECT_EQ(Sum(ds).UpperStiffText, "H0");
  EXPECT_EQ(Detail(ds).UpperSub[0].Label, "4(1)-L");
}

// Rows the division cannot take keep the side empty, also of what an earlier
// check stored there.
TEST(CalcWebUpper, UnusableRowsAreSkippedAndLeaveNothing) {
  struct Case {
    const char* name;
    void (*edit)(DataSet&);
  };
  // The first run fills slot 0; each edit then makes the row unusable, and the rerun must return
  // both records to defaults. The cases are a reaction factor of −0.1 (refused even on the upper
  // side), a panel width of 0, three rows on either side, and a declared upper row while PlainHalf
  // sets no PosUpper1.
  const Case cases[] = {
      {"reaction factor unset", [](DataSet& d) { d.UnevenFactorR = -0.1; }},
      {"no panel length", [](DataSet& d) { d.WebPanels(0, 0).Upper.PanelWidth = 0; }},
      {"three upper rows", [](DataSet& d) { d.WebPanels(0, 0).Upper.HRowsUpper[0] = 3; }},
      {"three lower rows", [](DataSet& d) { d.WebPanels(0, 0).Upper.HRowsLower[0] = 3; }},
      {"a row without position", [](DataSet& d) { d.WebPanels(0, 0).Upper.HRowsUpper[0] = 1; }},
  };
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 100000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = HandTable(h);
    CalcWebUpper(ds, 0, 0, 0);
    ASSERT_EQ(Sum(ds).UpperComputed[0], 1);
    c.edit(ds);
    CalcWebUpper(ds, 0, 0, 0);
    EXPECT_TRUE(Sum(ds) == WebSumRecord{});
    EXPECT_TRUE(Detail(ds) == WebDetailRecord{});
  }
}

// A stiffener below the end of the region gives a sub-panel without height:
// it is computed and fails instead of reaching the formula.
TEST(CalcWebUpper, ASubPanelWithoutHeightFails) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 100000;
  h.HRowsUpper[0] = 1;
  // The row 1900 mm down lies below the region's end at 1500 mm, so the expected B is (1500 −
  // 1900) / 1000 = −0.4.
  h.PosUpper1[0] = 1.9;
  h.HRowsLower[0] = 1;
  h.PosLower1[0] = 0.5;  // the region ends 1500 mm down
  const DataSet ds = UpperChecked(h);
  // The slot counts as computed, so the failure shows in the summary instead of as an empty slot.
  EXPECT_EQ(Sum(ds).UpperComputed[1], 1);
  EXPECT_EQ(Sum(ds).UpperOK[1], 0);
  EXPECT_EQ(Sum(ds).UpperRatio[1], 0);
  EXPECT_NEAR(Detail(ds).UpperSub[1].B, -0.4, 1e-12);
  EXPECT_TRUE(std::isfinite(Detail(ds).UpperSub[1].Nu));
}

// ---- Lower side ---------------------------------------------------------

TEST(CalcWebLower, MethodByReaction) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 50000;
  h.SigmaL = 50000;
  // Under lower method 0 without a reaction, the stored Method is 0, Sigma1 comes from the table
  // and grade and yield stay 0.
  DataSet ds = LowerChecked(h, 0);
  const WebLowerDetailRecord& spec = Detail(ds).LowerSub[0];
  EXPECT_EQ(spec.Method, 0);
  EXPECT_EQ(spec.Grade, 0);
  EXPECT_EQ(spec.SigmaF, 0);
  EXPECT_EQ(spec.Computed, 1);
  EXPECT_NEAR(spec.Sigma1, 50000, 1e-9);

  // A reaction of 10 switches to Method 1, which copies grade and yield, leaves Sigma1 0 and feeds
  // VorhNuB, ErfNuB and DastOK into the summary; the guide record stays empty.
  h.Reaction = 10;
  ds = LowerChecked(h, 0);
  const WebLowerDetailRecord& dast = Detail(ds).LowerSub[0];
  EXPECT_EQ(dast.Method, 1);
  EXPECT_EQ(dast.Grade, 1);
  EXPECT_EQ(dast.SigmaF, 235000);
  EXPECT_EQ(dast.Sigma1, 0);
  EXPECT_EQ(dast.Computed, 1);
  EXPECT_EQ(Sum(ds).LowerNu[0], dast.VorhNuB);
  EXPECT_EQ(Sum(ds).LowerNuReq[0], dast.ErfNuB);
  EXPECT_EQ(Sum(ds).LowerOK[0], dast.DastOK);
  EXPECT_TRUE(Guide(ds) == WebGuideRecord{});
}

struct LowerCase {
  const char* name;
  Byte nU, nL, nV;
  Double pU1, pU22, pL1, pL21, pL22;
  Byte escape;
  // Unlike the upper side, verticals divide every lower sub-panel alike: 1600 / (3 + 1) = 400 in
  // the two-row case.
  Double length;
  Double a;
  std::vector<std::array<Double, 2>> subs;  // Y1, Y2, mm
};

TEST(CalcWebLower, SubPanelsFromTheBottomFlange) {
  // Two upper rows, the lower at 0.72 m down, end the region at 2000 − 720 = 1280 mm up. A lower
  // row 410 mm up on a 10 mm flange with escape sits at 400. An upper row 500 mm down ends the
  // region at 1500.
  const LowerCase cases[] = {
      {"two upper rows end the region", 2, 0, 0, 0, 0.72, 0, 0, 0, 0, 1500, 1500, {{0, 1280}}},
      // 410 mm from the outer face of a 10 mm flange escaping inward.
      {"one row, escape", 0, 1, 1, 0, 0, 0.41, 0, 0, 1, 1600, 800, {{0, 400}, {400, 2000}}},
      {"two rows", 1, 2, 3, 0.5, 0, 0, 0.2, 0.6, 0, 1600, 400, {{0, 200}, {200, 600}, {600, 1500}}},
  };
  for (const LowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    WebPanelPartRecord h = PlainHalf();
    h.LowerFlangeThick = 0.01;
    h.PanelWidth = c.length / 1000;
    h.HRowsUpper[0] = c.nU;
    h.HRowsLower[0] = c.nL;
    h.VStiffCount[0] = c.nV;
    h.PosUpper1[0] = c.pU1;
    h.PosUpper21[0] = c.pU22 / 2;
    h.PosUpper22[0] = c.pU22;
    h.PosLower1[0] = c.pL1;
    h.PosLower21[0] = c.pL21;
    h.PosLower22[0] = c.pL22;
    h.UpperEscape = h.LowerEscape = c.escape;
    h.Reaction = 200;
    h.SigmaL = 20000;
    const DataSet ds = LowerChecked(h, 2);
    for (std::size_t i = 0; i < 5; ++i) {
      const WebGuideSubRecord& g = Guide(ds).GuideSub[i];
      if (i >= c.subs.size()) {
        EXPECT_TRUE(g == WebGuideSubRecord{}) << i;
        continue;
      }
      EXPECT_NEAR(g.Y1, c.subs[i][0] / 1000, 1e-12) << i;
      EXPECT_NEAR(g.Y2, c.subs[i][1] / 1000, 1e-12) << i;
      EXPECT_NEAR(g.B, (c.subs[i][1] - c.subs[i][0]) / 1000, 1e-12) << i;
      EXPECT_NEAR(g.A, c.a / 1000, 1e-12) << i;
      EXPECT_EQ(g.Label, "4(1)-L");
      // Each summary slot copies the Computed flag of its guide sub-panel, whichever value it has.
      EXPECT_EQ(Sum(ds).LowerComputed[i], g.Computed);
    }
    EXPECT_EQ(Sum(ds).LowerStiffText, "H" + std::to_string(c.nL));
    EXPECT_EQ(Sum(ds).VertStiffText, c.nV > 0 ? "V" + std::to_string(c.nV) : "");
    // The guideline method writes only the guide record and the summary; the detail record stays
    // at its default.
    EXPECT_TRUE(Detail(ds) == WebDetailRecord{});
  }
}

// The bottom edge in tension, no shear: the highway-bridge code check gets −50 and
// −20 N/mm² and finds nothing to check.
TEST(CalcWebLower, HighwayCodeStressesFromTheBottomEdge) {
  // Linear over 2000 mm from −50 at the bottom to 100 N/mm² at the top: 400 mm up the stress is
  // −50 + 150·0.2 = −20.
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 100000;
  h.SigmaL = -50000;
  h.HRowsLower[0] = 1;
  h.PosLower1[0] = 0.4;
  const DataSet ds = LowerChecked(h, 0);
  EXPECT_NEAR(Detail(ds).LowerSub[0].Sigma1, -50000, 1e-9);
  EXPECT_NEAR(Detail(ds).LowerSub[0].Sigma2, -20000, 1e-9);
  EXPECT_EQ(Sum(ds).LowerComputed[0], 0);
  EXPECT_EQ(Sum(ds).LowerComputed[1], 1);  // reaches into compression
}

// A shear-only sub-panel scales with τ²: the load is set so that the guide
// factor or the handbook's interaction sum takes a chosen value.
DataSet ShearOnlyLower(Byte method, double tau) {
  WebPanelPartRecord h = PlainHalf();
  h.Tau = tau * 1000;
  return LowerChecked(h, method);
}

double TauFor(Byte method, double target, bool handbook) {
  const DataSet probe = ShearOnlyLower(method, 10);
  // The probe at τ = 10 N/mm² fixes the constant. For example, a guideline target four times the
  // probe's SF gives τ = 10·√(1/4) = 5 N/mm².
  const double sf = Guide(probe).GuideSub[0].SF;
  // Guideline SF = 1/d with d ∝ τ²; handbook sum ∝ τ².
  return handbook ? 10 * std::sqrt(target / sf) : 10 * std::sqrt(sf / target);
}

TEST(CalcWebLower, GuidelineFactorsAboveNineHundredNinetyNineAreCapped) {
  // A target of 1500 lies above the cap, so SF and the ratio both come out as 999.999, and the
  // verdict still passes.
  const double tau = TauFor(2, 1500, false);
  const DataSet ds = ShearOnlyLower(2, tau);
  EXPECT_EQ(Sum(ds).LowerNu[0], 999.999);
  EXPECT_EQ(Guide(ds).GuideSub[0].SF, 999.999);
  EXPECT_EQ(Sum(ds).LowerRatio[0], 999.999);  // 1500 / 1.35
  EXPECT_EQ(Guide(ds).GuideSub[0].NuRatio, 999.999);
  EXPECT_EQ(Sum(ds).LowerOK[0], 1);

  // A target just below the cap is kept as is, with the ratio 998 / 1.35 ≈ 739.26.
  const DataSet kept = ShearOnlyLower(2, TauFor(2, 998, false));
  EXPECT_NEAR(Sum(kept).LowerNu[0], 998, 1e-6);
  EXPECT_NEAR(Sum(kept).LowerRatio[0], 998 / 1.35, 1e-6);
}

TEST(CalcWebLower, HandbookRatioIsTheReciprocalOfTheSum) {
  // For method 3 LowerNu holds the interaction sum itself, the required value is 1.0 and the ratio
  // is its reciprocal: 1 / 0.5 = 2, a pass.
  const DataSet ds = ShearOnlyLower(3, TauFor(3, 0.5, true));
  EXPECT_NEAR(Sum(ds).LowerNu[0], 0.5, 1e-12);
  EXPECT_EQ(Sum(ds).LowerNuReq[0], 1.0);
  EXPECT_NEAR(Sum(ds).LowerRatio[0], 2.0, 1e-12);
  EXPECT_EQ(Sum(ds).LowerOK[0], 1);
  // Nothing acting: sum 0, ratio and verdict 0.
  const DataSet none = ShearOnlyLower(3, 0);
  EXPECT_EQ(Sum(none).LowerRatio[0], 0);
  EXPECT_EQ(Sum(none).LowerOK[0], 0);
}

TEST(CalcWebLower, ARequiredFactorOfZeroFails) {
  WebPanelPartRecord h = PlainHalf();
  h.Tau = 50000;
  DataSet ds = HandTable(h, 1, 2);
  // With a required factor of 0, the sub-panel counts as computed but its ratio is 0 and it fails.
  ds.GuideSafetyFactor = 0;
  CalcWebLower(ds, 0, 0, 0);
  EXPECT_EQ(Sum(ds).LowerComputed[0], 1);
  EXPECT_EQ(Sum(ds).LowerRatio[0], 0);
  EXPECT_EQ(Sum(ds).LowerOK[0], 0);
}

TEST(CalcWebLower, TheRightWebUsesItsOwnHalfAndSlots) {
  WebPanelPartRecord h = PlainHalf();
  h.Tau = 50000;
  DataSet ds = HandTable(h, 1, 1);
  // Only web 1's half carries this label and three verticals, so the output shows which half was
  // read: the expected A is 1.5 / (3 + 1) = 0.375.
  ds.WebPanels(1, 0).Lower.Label = "4(1)-L right";
  ds.WebPanels(1, 0).Lower.VStiffCount[0] = 3;
  CalcWebLower(ds, 0, 1, 0);
  EXPECT_EQ(Guide(ds, 1).GuideSub[0].Label, "4(1)-L right");
  EXPECT_EQ(Sum(ds, 1).VertStiffText, "V3");
  EXPECT_NEAR(Guide(ds, 1).GuideSub[0].A, 0.375, 1e-12);
  // Web 0's slots stay default.
  EXPECT_TRUE(Sum(ds, 0) == WebSumRecord{});
  EXPECT_TRUE(Guide(ds, 0) == WebGuideRecord{});
}

// Without bearing width or web thickness the lower side is not checked.
TEST(CalcWebLower, UnusableRowsAreSkipped) {
  // The unary + turns each captureless lambda into a plain function pointer, so the braced list
  // has one element type for the range-for. A count of seven upper rows also makes the row
  // unusable.
  for (auto edit : {+[](WebPanelPartRecord& h) { h.BearingWidth = 0; },
                    +[](WebPanelPartRecord& h) { h.WebThick = 0; },
                    +[](WebPanelPartRecord& h) { h.HRowsUpper[0] = 7; }}) {
    WebPanelPartRecord h = PlainHalf();
    h.Tau = 50000;
    edit(h);
    const DataSet ds = LowerChecked(h, 2);
    EXPECT_TRUE(Sum(ds) == WebSumRecord{});
    EXPECT_TRUE(Guide(ds) == WebGuideRecord{});
  }
}

}  // namespace
}  // namespace girvane
