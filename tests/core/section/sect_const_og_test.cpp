#include "section/sect_const_og.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::BlockCase;
using testing::NodeCase;
using testing::PanelCase;
using testing::SectCase;

SectCheckRecord GeneralRow(Double scale, Double heightCorrection, Byte grade) {
  SectCheckRecord row;
  row.GradeWeb = grade;
  row.I = 1.0 * scale;
  row.As = 0.01 * scale;
  row.Yfu = 0.5 * scale;
  row.Yfl = 0.7 * scale;
  row.Ywu = 0.45 * scale;
  row.Ywl = 0.65 * scale;
  row.Tw = 0.01 * scale;
  row.SigmaTua = 100000 * scale;
  row.SigmaTla = 110000 * scale;
  row.SigmaCua = 120000 * scale;
  row.SigmaCla = 130000 * scale;
  row.TauA = 80000 * scale;
  row.HeightCorrection = heightCorrection;
  return row;
}

// Nose 0-5, connection structure 5-10, main girder 10-20 and 20-30 (members
// and sections alike); blocks 0-5, 5-10, 10-12.5, 12.5-30. Every main-girder
// section has row L at scale 1 and row R at scale 2.
DataSet GeneralGirder() {
  DataSet ds =
      testing::SectionModel({{0, 5}, {1, 5}, {2, 10}, {2, 10}}, {{0, 5}, {1, 5}, {2, 10}, {2, 10}},
                            {{0, 5}, {1, 5}, {2, 2.5}, {2, 17.5}});
  for (Long j = 2; j <= 3; ++j) {
    ds.SectCheckData(0, 2 * j) = GeneralRow(1, 1.0, 1);
    ds.SectCheckData(0, 2 * j + 1) = GeneralRow(2, 1.2, 2);
  }
  return ds;
}

void ExpectScale(const SectCaseResult& c, Double scale, Double heightCorrection, Byte grade) {
  EXPECT_EQ(c.Present, 1);
  EXPECT_EQ(c.GradeWeb, grade);
  EXPECT_NEAR(c.Inertia, 1.0 * scale, 1e-12);
  EXPECT_NEAR(c.FibreYUpper, -0.5 * scale, 1e-12);
  EXPECT_NEAR(c.FibreYLower, 0.7 * scale, 1e-12);
  EXPECT_NEAR(c.WebYUpper, -0.45 * scale, 1e-12);
  EXPECT_NEAR(c.WebYLower, 0.65 * scale, 1e-12);
  EXPECT_NEAR(c.WebThick, 0.01 * scale, 1e-12);
  EXPECT_NEAR(c.WebHeight, 1.1 * scale * heightCorrection, 1e-12);
  EXPECT_NEAR(c.InputAllowTensionUpper, 100000 * scale, 1e-6);
  EXPECT_NEAR(c.InputAllowTensionLower, 110000 * scale, 1e-6);
  EXPECT_NEAR(c.InputAllowCompUpper, 120000 * scale, 1e-6);
  EXPECT_NEAR(c.InputAllowCompLower, 130000 * scale, 1e-6);
  EXPECT_NEAR(c.InputTauAllow, 80000 * scale, 1e-6);
  EXPECT_EQ(c.ThickUpper, 0);
  EXPECT_EQ(c.ThickLower, 0);
  EXPECT_EQ(c.InertiaLateral, 0);
  EXPECT_EQ(c.InertiaProduct, 0);
  const Double shear[4] = {0, 0.01 * scale, 0.01 * scale, 0};
  const Double y[4] = {-0.5 * scale, -0.45 * scale, 0.65 * scale, 0.7 * scale};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(c.Points[k].ShearCoef, shear[k], 1e-12);
    EXPECT_NEAR(c.Points[k].PosY, y[k], 1e-12);
    EXPECT_EQ(c.Points[k].PosZ, 0);
  }
  EXPECT_EQ(c.Points[4], StressPointResult{});
}

TEST(SectConstOGTest, SectionEndsTakeTheirRows) {
  DataSet ds = GeneralGirder();
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  for (int c = 0; c < 5; ++c) {
    ExpectScale(SectCase(ds, 0, 2, 0, c), 1, 1.0, 1);
    ExpectScale(SectCase(ds, 0, 2, 2, c), 2, 1.2, 2);
  }
}

TEST(SectConstOGTest, SectionCentreCopiesAnEndRowOrInterpolates) {
  DataSet ds = GeneralGirder();
  MaxForceRecord& centre = ds.MaxForceSect(2, 1);
  centre.Cases[0].X = 10 + 5e-6;  // within the tolerance of position L
  centre.Cases[1].X = 20 - 5e-6;  // of position R
  centre.Cases[2].X = 12.5;       // a quarter of the way
  centre.Cases[3].X = 17.5;
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  ExpectScale(SectCase(ds, 0, 2, 1, 0), 1, 1.0, 1);
  ExpectScale(SectCase(ds, 0, 2, 1, 1), 2, 1.2, 2);
  // Every value a quarter of the way from row L to row R, the grade of row L;
  // the web height from the interpolated distances and correction.
  ExpectScale(SectCase(ds, 0, 2, 1, 2), 1.25, 1.05, 1);
  ExpectScale(SectCase(ds, 0, 2, 1, 3), 1.75, 1.15, 1);
}

TEST(SectConstOGTest, HeightCorrectionOfZeroBecomesOneInTheRow) {
  DataSet ds = GeneralGirder();
  ds.SectCheckData(0, 6).HeightCorrection = 0;
  ds.SectCheckData(0, 7).HeightCorrection = -3;
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  EXPECT_NEAR(SectCase(ds, 0, 3, 0, 0).WebHeight, 1.1, 1e-12);
  EXPECT_NEAR(SectCase(ds, 0, 3, 2, 0).WebHeight, 2.2, 1e-12);
  EXPECT_EQ(ds.SectCheckData(0, 6).HeightCorrection, 1.0);
  EXPECT_EQ(ds.SectCheckData(0, 7).HeightCorrection, 1.0);
}

TEST(SectConstOGTest, PresenceFollowsTheEnvelopeAndOtherKindsAreAbsent) {
  DataSet ds = GeneralGirder();
  ds.MaxForceSect(3, 0).Cases[2].Step = 0;
  ds.MaxForceSect(3, 1).Cases[4].Step = 0;
  for (std::size_t q = 0; q < 3; ++q) ds.SectResultSect(0, 0, q).Cases[1].Present = 1;
  ds.SectResultSect(0, 3, 0).Cases[2].Inertia = 9;
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  EXPECT_EQ(SectCase(ds, 0, 3, 0, 2).Present, 0);
  EXPECT_EQ(SectCase(ds, 0, 3, 0, 2).Inertia, 9);  // an absent case keeps the rest
  EXPECT_EQ(SectCase(ds, 0, 3, 1, 4).Present, 0);
  for (Long j = 0; j <= 1; ++j)
    for (Long q = 0; q < 3; ++q)
      for (int c = 0; c < 5; ++c) EXPECT_EQ(SectCase(ds, 0, j, q, c).Present, 0);
  // Block 1 starts in the connection structure: absent whatever its envelope.
  for (int c = 0; c < 5; ++c) EXPECT_EQ(BlockCase(ds, 0, 1, 0, c).Present, 0);
}

TEST(SectConstOGTest, BlockAndNodeEndsInterpolateOverTheirSection) {
  DataSet ds = GeneralGirder();
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  // Block 3 starts at 12.5, a quarter into section 2 (10-20).
  ExpectScale(BlockCase(ds, 0, 3, 0, 0), 1.25, 1.05, 1);
  // Block 2 starts at 10 (section 2's start) and ends at 12.5.
  ExpectScale(BlockCase(ds, 0, 2, 0, 4), 1, 1.0, 1);
  ExpectScale(BlockCase(ds, 0, 2, 1, 4), 1.25, 1.05, 1);
  // Member 2 (10-20): L at its section's start, R at its end.
  ExpectScale(NodeCase(ds, 0, 2, 0, 1), 1, 1.0, 1);
  // At the section's end the interpolated set equals row R, except for the
  // web grade, which an interpolated set always takes from row L.
  ExpectScale(NodeCase(ds, 0, 2, 2, 1), 2, 1.2, 1);
}

TEST(SectConstOGTest, NodeCentreChoosesItsRuleByTheEndPositions) {
  DataSet ds = GeneralGirder();
  MaxForceRecord& centre = ds.MaxForceNode(3, 1);  // member 3, 20-30
  centre.Cases[0].X = 20;                          // at position L's X: left-end rule, section 3
  centre.Cases[1].X = 22.5;                        // inside: closed rule, interpolated
  centre.Cases[2].X = 30;                          // at position R's X: right-end rule, section 3
  // Member 2 (10-20): an extreme at 20 that is not its position R's X
  // (moved away): the closed rule takes the first section holding 20.
  ds.MaxForceNode(2, 2).Cases[3].X = 19;
  ds.MaxForceNode(2, 1).Cases[3].X = 20;
  ds.MaxForceNode(2, 1).Cases[4].Step = 0;
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  ExpectScale(NodeCase(ds, 0, 3, 1, 0), 1, 1.0, 1);
  ExpectScale(NodeCase(ds, 0, 3, 1, 1), 1.25, 1.05, 1);
  ExpectScale(NodeCase(ds, 0, 3, 1, 2), 2, 1.2, 1);
  ExpectScale(NodeCase(ds, 0, 2, 1, 3), 2, 1.2, 1);
  EXPECT_EQ(NodeCase(ds, 0, 2, 1, 4).Present, 0);
  // Member 1 lies on the connection structure.
  EXPECT_EQ(NodeCase(ds, 0, 1, 1, 0).Present, 0);
}

TEST(SectConstOGTest, PanelsTakeRowLAndCopyTheirEnds) {
  DataSet ds = GeneralGirder();
  testing::SetPanels(ds, 0, {4, 6});  // member 2: panels 10-14 and 14-20
  testing::FillEnvelopes(ds, 1);
  ds.MaxForcePanel(0, 1, 1).Cases[0].X = 14;  // the second panel's start
  ds.MaxForcePanel(0, 1, 1).Cases[1].X = 20;  // its end
  ds.MaxForcePanel(0, 1, 0).Cases[2].Step = 0;
  ds.MaxForcePanel(0, 1, 1).Cases[3].Step = 0;
  ASSERT_EQ(SetSectConstOG(ds, 0), "");
  // Both ends from row L of the section found, no interpolation.
  ExpectScale(PanelCase(ds, 0, 0, 1, 0, 0), 1, 1.0, 1);
  ExpectScale(PanelCase(ds, 0, 0, 1, 2, 0), 1, 1.0, 1);
  EXPECT_EQ(PanelCase(ds, 0, 0, 1, 0, 2).Present, 0);
  ExpectScale(PanelCase(ds, 0, 0, 1, 1, 0), 1, 1.0, 1);
  ExpectScale(PanelCase(ds, 0, 0, 1, 1, 1), 1, 1.0, 1);
  ExpectScale(PanelCase(ds, 0, 0, 1, 1, 2), 1, 1.0, 1);
  EXPECT_EQ(PanelCase(ds, 0, 0, 1, 1, 3).Present, 0);
}

TEST(SectConstOGTest, InterpolationBetweenCoincidingPositionsFails) {
  DataSet ds = GeneralGirder();
  ds.MaxForceSect(2, 0).Cases[1].X = 15;
  ds.MaxForceSect(2, 2).Cases[1].X = 15;
  ds.MaxForceSect(2, 1).Cases[1].X = 12;
  EXPECT_EQ(SetSectConstOG(ds, 0), "ErrS3_1");
  EXPECT_EQ(SectCase(ds, 0, 2, 1, 1).Present, 0);
  EXPECT_TRUE(std::isfinite(SectCase(ds, 0, 2, 1, 1).Inertia));
}

}  // namespace
}  // namespace girvane
