/*
 * Tests the functions that copy one sub-panel's check record into a display row for a given label.
 * They turn mm into m and N/mm² into kN/m², and the method chosen decides which fields are filled.
 * DastLowerDetailOf marks Method 1 and fills only the DASt fields. SpecLowerDetailOf marks Method
 * 0 and leaves grade, yield and DASt fields 0. UpperDetailOf applies the same conversions to the
 * upper side. GuideSubOf also limits two of its values.
 */
#include "web/web_result_records.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

// Lengths go from mm to m, stresses from N/mm² to kN/m²; the DASt values land
// in their own fields and the formula's fields stay 0.
TEST(WebResultRecords, DastSubPanelIsStoredInItsOwnFields) {
  DastCheckRecord rec;
  rec.Computed = 1;
  rec.A = 1500;
  rec.B = 400;
  rec.WebHeight = 2000;
  rec.T = 12;
  rec.Grade = 3;
  rec.SigmaF = 355;
  rec.CY1 = 620;
  rec.CY2 = 1020;
  rec.Tau = 40;
  rec.Psi = -0.5;
  rec.SigmaE = 6.5;
  rec.KTau = 9.1;
  rec.SigmaX1Ki = 120;
  rec.VorhNuB = 1.8;
  rec.ErfNuB = 1.5;
  rec.NuRatio = 1.2;
  rec.OK = 1;
  const WebLowerDetailRecord d = DastLowerDetailOf(rec, "5(2)-C");
  // Method 1 marks a DASt row; for example, 1500 mm becomes 1.5 m and 355 N/mm² becomes 355000
  // kN/m².
  EXPECT_EQ(d.Method, 1);
  EXPECT_EQ(d.Label, "5(2)-C");
  EXPECT_DOUBLE_EQ(d.A, 1.5);
  EXPECT_DOUBLE_EQ(d.B, 0.4);
  EXPECT_DOUBLE_EQ(d.WebHeight, 2.0);
  EXPECT_DOUBLE_EQ(d.T, 0.012);
  EXPECT_EQ(d.Grade, 3);
  EXPECT_DOUBLE_EQ(d.SigmaF, 355000);
  EXPECT_DOUBLE_EQ(d.CY1, 0.62);
  EXPECT_DOUBLE_EQ(d.CY2, 1.02);
  EXPECT_DOUBLE_EQ(d.DastTau, 40000);
  EXPECT_DOUBLE_EQ(d.DastPsi, -0.5);
  EXPECT_DOUBLE_EQ(d.DastSigmaE, 6500);
  EXPECT_DOUBLE_EQ(d.DastKTau, 9.1);
  EXPECT_DOUBLE_EQ(d.SigmaX1Ki, 120000);
  EXPECT_DOUBLE_EQ(d.VorhNuB, 1.8);
  EXPECT_DOUBLE_EQ(d.ErfNuB, 1.5);
  EXPECT_DOUBLE_EQ(d.DastNuRatio, 1.2);
  EXPECT_EQ(d.DastOK, 1);
  EXPECT_EQ(d.Tau, 0);
  EXPECT_EQ(d.SigmaE, 0);
  EXPECT_EQ(d.NuRatio, 0);
  EXPECT_EQ(d.OK, 0);
}

// SF of 1500 and NuRatio of 1500 / 1.35 ≈ 1111 are both shown as 999.999. Values at or below that,
// such as 999.0, pass as they are, and Nu is never capped.
TEST(WebResultRecords, GuideSubPanelCapsWhatIsShown) {
  GuideCheckRecord rec;
  rec.Computed = 1;
  rec.CEff = 560;
  rec.ACr = 900;
  rec.TauCr = 88;
  rec.SF = 1500;
  rec.Nu = 1.35;
  rec.NuRatio = 1500 / 1.35;
  rec.OK = 1;
  WebGuideSubRecord g = GuideSubOf(rec, "4(1)-R");
  EXPECT_DOUBLE_EQ(g.CEff, 0.56);
  EXPECT_DOUBLE_EQ(g.ACr, 0.9);
  EXPECT_DOUBLE_EQ(g.TauCr, 88000);
  EXPECT_EQ(g.SF, 999.999);
  EXPECT_EQ(g.NuRatio, 999.999);
  EXPECT_EQ(g.Nu, 1.35);
  rec.SF = 999.0;
  rec.NuRatio = 999.0;
  g = GuideSubOf(rec, "4(1)-R");
  EXPECT_EQ(g.SF, 999.0);
  EXPECT_EQ(g.NuRatio, 999.0);
}

TEST(WebResultRecords, HighwayCodeSubPanelOnTheLowerSide) {
  SpecCheckRecord rec;
  rec.Computed = 1;
  rec.A = 750;
  rec.B = 1280;
  rec.WebHeight = 2000;
  rec.T = 10;
  rec.Sigma1 = 60;
  rec.SigmaE = 5.5;
  rec.NuRatio = 0.9;
  const WebLowerDetailRecord d = SpecLowerDetailOf(rec, "4(1)-L");
  // Method 0 marks the highway code row; its grade, yield and DASt fields stay 0.
  EXPECT_EQ(d.Method, 0);
  EXPECT_DOUBLE_EQ(d.WebHeight, 2.0);
  EXPECT_DOUBLE_EQ(d.Sigma1, 60000);
  EXPECT_DOUBLE_EQ(d.SigmaE, 5500);
  EXPECT_DOUBLE_EQ(d.NuRatio, 0.9);
  EXPECT_EQ(d.Grade, 0);
  EXPECT_EQ(d.SigmaF, 0);
  EXPECT_EQ(d.DastSigmaE, 0);
  const WebUpperDetailRecord u = UpperDetailOf(rec, "4(1)-L");
  EXPECT_DOUBLE_EQ(u.B, 1.28);
  EXPECT_DOUBLE_EQ(u.SigmaE, 5500);
}

}  // namespace
}  // namespace girvane
