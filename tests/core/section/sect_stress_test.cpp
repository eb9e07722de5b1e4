/*
 * Checks CalcSectStressIG, CalcSectStressOG and CalcSectStressBG, which turn one state's envelope
 * forces into point stresses written back into the present SectCaseResult entries. Normal stress
 * is M·PosY / Inertia times UnevenFactorM. For plate girders the web-edge shear is S / ShearCoef
 * times UnevenFactorS, while box points multiply S by their ShearCoef. The tests hold references
 * into the result tables, so reading them after the call shows what was written. Errors come back
 * as a non-empty string.
 */
#include "section/sect_stress.h"

#include <gtest/gtest.h>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

// One main-girder member, section and block of 10 m.
DataSet OneSpan() {
  return SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
}

// Gives a writable reference to case c of section 0 at the given state and position.
SectCaseResult& Case(DataSet& ds, Byte state, Long position, int c) {
  return ds.SectResultSect(state, 0, position).Cases[static_cast<std::size_t>(c)];
}

// A plate-girder case: I = 0.01 m4, flange fibres at -0.5 and +0.6 m, web
// edges at -0.48 and +0.58 m with a shear area of 0.02 m2.
void SetPlateCase(SectCaseResult& r) {
  // Points 0 and 3 get no ShearCoef, so no shear stress is expected at the flange fibres.
  r.Present = 1;
  r.Inertia = 0.01;
  r.Points[0].PosY = -0.5;
  r.Points[1].PosY = -0.48;
  r.Points[1].ShearCoef = 0.02;
  r.Points[2].PosY = 0.58;
  r.Points[2].ShearCoef = 0.02;
  r.Points[3].PosY = 0.6;
}

TEST(SectStressTest, PlateGirderWorkedExample) {
  DataSet ds = OneSpan();
  ds.UnevenFactorM = 1.1;
  ds.UnevenFactorS = 1.0;
  SectCaseResult& r = Case(ds, 0, 1, 0);
  SetPlateCase(r);
  ds.MaxForceSect(0, 1).Cases[0].M = 1000;
  ds.MaxForceSect(0, 1).Cases[0].S = 500;

  EXPECT_EQ(CalcSectStressIG(ds, 0), "");
  // 1000 kN·m × (−0.5 m) / 0.01 m4 × 1.1
  EXPECT_DOUBLE_EQ(r.Points[0].Sigma, -55000);
  EXPECT_DOUBLE_EQ(r.Points[3].Sigma, 1000 * 0.6 / 0.01 * 1.1);
  // 500 kN / 0.02 m2 at the web edges, nothing at the flange fibres.
  EXPECT_DOUBLE_EQ(r.Points[1].Tau, 25000);
  EXPECT_DOUBLE_EQ(r.Points[2].Tau, 25000);
  EXPECT_EQ(r.Points[0].Tau, 0);
  EXPECT_EQ(r.Points[3].Tau, 0);
}

TEST(SectStressTest, UnitFactorsGivePlainBeamStresses) {
  DataSet ds = OneSpan();
  ds.UnevenFactorM = 1;
  ds.UnevenFactorS = 1;
  SectCaseResult& r = Case(ds, 0, 0, 2);
  SetPlateCase(r);
  // A negative moment gives −250 × −0.5 / 0.01 = 12500 at the top and −250 × 0.6 / 0.01 = −15000
  // at the bottom. Shear is 300 / 0.02 = 15000.
  ds.MaxForceSect(0, 0).Cases[2].M = -250;
  ds.MaxForceSect(0, 0).Cases[2].S = 300;
  EXPECT_EQ(CalcSectStressOG(ds, 0), "");
  EXPECT_DOUBLE_EQ(r.Points[0].Sigma, 12500);  // hogging: tension on top
  EXPECT_DOUBLE_EQ(r.Points[3].Sigma, -15000);
  EXPECT_DOUBLE_EQ(r.Points[1].Tau, 15000);
}

TEST(SectStressTest, BoxPointsMultiplyByTheirShearFactor) {
  DataSet ds = OneSpan();
  ds.UnevenFactorM = 1;
  ds.UnevenFactorS = 1.3;
  SectCaseResult& r = Case(ds, 0, 2, 3);
  r.Present = 1;
  r.Inertia = 0.2;
  // Point 9 gives 500 × 2.0 × 1.3 = 1300. Point 15 gives a sigma of 400 × 1.0 / 0.2 = 2000.
  r.Points[9].ShearCoef = 2.0;
  r.Points[15].PosY = 1.0;
  r.Points[15].ShearCoef = -1.0;  // no shear at a negative factor
  ds.MaxForceSect(0, 2).Cases[3].M = 400;
  ds.MaxForceSect(0, 2).Cases[3].S = 500;
  EXPECT_EQ(CalcSectStressBG(ds, 0), "");
  EXPECT_DOUBLE_EQ(r.Points[9].Tau, 1000 * 1.3);
  EXPECT_DOUBLE_EQ(r.Points[15].Sigma, 2000);
  EXPECT_EQ(r.Points[15].Tau, 0);
  EXPECT_EQ(r.Points[16].Sigma, 0);  // the spare slot stays untouched
}

TEST(SectStressTest, AbsentCasesOtherStatesAndPanelsPastTheCountStayUntouched) {
  DataSet ds = SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
  // Member 0 gets two panels, 4 m and 6 m wide, and the envelopes are refilled so panel positions
  // follow. Panel index 2 lies past the count of 2.
  testing::SetPanels(ds, 0, {4, 6});
  testing::FillEnvelopes(ds, 1);
  ds.UnevenFactorM = 1;
  ds.UnevenFactorS = 1;
  for (int c = 0; c < 5; ++c) {
    // The envelopes for panels 1 and 2 of main member 0, at position 0, carry a moment in every
    // case.
    ds.MaxForcePanel(0, 1, 0).Cases[static_cast<std::size_t>(c)].M = 100;
    ds.MaxForcePanel(0, 2, 0).Cases[static_cast<std::size_t>(c)].M = 100;
  }
  SectCaseResult& absent = Case(ds, 0, 0, 0);
  // Present stays 0 here, so the preset sigma of 7 must survive.
  absent.Inertia = 1;
  absent.Points[0].PosY = 1;
  absent.Points[0].Sigma = 7;
  SectCaseResult& otherState = Case(ds, 1, 0, 0);
  SetPlateCase(otherState);
  SectCaseResult& panel1 = ds.SectResultPanel(0, 0, 1, 0).Cases[0];
  SetPlateCase(panel1);
  SectCaseResult& panel2 = ds.SectResultPanel(0, 0, 2, 0).Cases[0];  // past the count
  SetPlateCase(panel2);
  ds.MaxForceSect(0, 0).Cases[0].M = 100;

  EXPECT_EQ(CalcSectStressIG(ds, 0), "");
  EXPECT_EQ(absent.Points[0].Sigma, 7);
  EXPECT_EQ(otherState.Points[0].Sigma, 0);
  // Panel 1 gives 100 × −0.5 / 0.01 = −5000 with a unit factor.
  EXPECT_DOUBLE_EQ(panel1.Points[0].Sigma, -5000);
  EXPECT_EQ(panel2.Points[0].Sigma, 0);
}

TEST(SectStressTest, ZeroInertiaIsReportedAndLeavesTheCase) {
  DataSet ds = OneSpan();
  ds.UnevenFactorM = 1;
  ds.UnevenFactorS = 1;
  SectCaseResult& r = Case(ds, 0, 1, 4);
  SetPlateCase(r);
  r.Inertia = 0;
  // The preset sigma shows that nothing is written once the zero inertia is met.
  r.Points[0].Sigma = 3;
  ds.MaxForceSect(0, 1).Cases[4].M = 100;
  EXPECT_NE(CalcSectStressOG(ds, 0), "");
  EXPECT_EQ(r.Points[0].Sigma, 3);
}

}  // namespace
}  // namespace girvane
