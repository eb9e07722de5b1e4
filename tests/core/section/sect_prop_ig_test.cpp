/*
 * Checks CalcSectPropIG, which fills a SectPropIG from upper flange width and thickness, web
 * height and thickness, and lower flange width and thickness, in metres, and returns false for an
 * all-empty section. The tests check the area, the centroid offset NeutralY, both inertias, the
 * torsion constant, the per-plate tables, and the four stress points with their Y measured from
 * the centroid and their shear areas. Y grows downward, so the upper flange lies at negative Y.
 */
#include "section/sect_prop_ig.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(SectPropIGTest, UnsymmetricISectionMatchesHandCalculation) {
  // Upper flange 300 x 20, web 1200 x 10, lower flange 400 x 25 (mm).
  SectPropIG p;
  ASSERT_TRUE(CalcSectPropIG(0.3, 0.02, 1.2, 0.01, 0.4, 0.025, p));
  // Area sums the three plates: 0.006 + 0.012 + 0.010 = 0.028.
  EXPECT_NEAR(p.Area, 0.028, 1e-15);
  // e = (0.006 * -0.61 + 0.01 * 0.6125) / 0.028
  EXPECT_NEAR(p.NeutralY, 0.0880357142857, 1e-12);
  EXPECT_NEAR(p.Inertia, 7.207875e-3, 1e-9);
  // The torsion constant is the sum of b·t³/3 over the plates: 8e-7 + 4e-7 + 2.0833e-6.
  EXPECT_NEAR(p.TorsionJ, 3.28333333e-6, 1e-13);
  // The lateral moment has only the plates' own terms.
  EXPECT_NEAR(p.InertiaZ, 0.02 * 0.027 / 12 + 1.2 * 1e-6 / 12 + 0.025 * 0.064 / 12, 1e-15);
  EXPECT_DOUBLE_EQ(p.NeutralZ, 0);

  const Double e = 0.0880357142857143;
  // Points run from the top flange fibre to the upper web edge, the lower web edge and the bottom
  // fibre, each measured from the centroid.
  EXPECT_NEAR(p.Points[0].Y, -0.02 - 0.6 - e, 1e-12);
  EXPECT_NEAR(p.Points[1].Y, -0.6 - e, 1e-12);
  EXPECT_NEAR(p.Points[2].Y, 0.6 - e, 1e-12);
  EXPECT_NEAR(p.Points[3].Y, 0.625 - e, 1e-12);
  EXPECT_DOUBLE_EQ(p.Points[0].ShearArea, 0);
  // The web edges carry the web area 1.2 × 0.01 as shear area, and the outer fibres carry none.
  EXPECT_DOUBLE_EQ(p.Points[1].ShearArea, 0.012);
  EXPECT_DOUBLE_EQ(p.Points[2].ShearArea, 0.012);
  EXPECT_DOUBLE_EQ(p.Points[3].ShearArea, 0);
  for (const StressPointIG& point : p.Points) EXPECT_DOUBLE_EQ(point.Z, 0);

  EXPECT_DOUBLE_EQ(p.PlateArea[0], 0.3 * 0.02);
  // Plate centroids are measured from web mid-height: −(0.6 + 0.01) for the upper flange and 0.6 +
  // 0.0125 for the lower one.
  EXPECT_DOUBLE_EQ(p.PlateY[0], -0.61);
  EXPECT_DOUBLE_EQ(p.PlateY[2], 0.6125);
  EXPECT_NEAR(p.PlateIy[1], 0.01 * 1.728 / 12, 1e-15);
  EXPECT_NEAR(p.PlateOwnIz[2], 0.025 * 0.064 / 12, 1e-15);
}

TEST(SectPropIGTest, SymmetricSectionHasCentroidAtWebMiddle) {
  SectPropIG p;
  ASSERT_TRUE(CalcSectPropIG(0.4, 0.03, 2.0, 0.012, 0.4, 0.03, p));
  EXPECT_NEAR(p.NeutralY, 0, 1e-15);
  // With the centroid at the web middle, the top fibre is −(1.0 + 0.03).
  EXPECT_NEAR(p.Points[0].Y, -1.03, 1e-12);
  EXPECT_NEAR(p.Points[3].Y, 1.03, 1e-12);
  EXPECT_NEAR(p.Points[1].Y, -1.0, 1e-12);
  // Rectangle-difference form of the same I.
  const Double expected = 0.4 * 2.06 * 2.06 * 2.06 / 12 - (0.4 - 0.012) * 8.0 / 12;
  // That is B·H³/12 with H = 2.06, minus the two voids of (0.4 − 0.012) by a 2 m web (2³ = 8).
  EXPECT_NEAR(p.Inertia, expected, 1e-12);
}

TEST(SectPropIGTest, HeavierUpperFlangeRaisesCentroid) {
  SectPropIG p;
  ASSERT_TRUE(CalcSectPropIG(0.6, 0.04, 1.5, 0.01, 0.3, 0.02, p));
  // The heavier top flange pulls the centroid toward negative Y, so the top fibre sits nearer than
  // 0.79 m and the bottom fibre farther than 0.77 m.
  EXPECT_LT(p.NeutralY, 0);
  EXPECT_LT(-p.Points[0].Y, 0.04 + 0.75);
  EXPECT_GT(p.Points[3].Y, 0.75 + 0.02);
}

TEST(SectPropIGTest, FlangesWithoutWebAndEmptySection) {
  SectPropIG p;
  // Zero web height leaves two 0.3 × 0.02 flanges: area 0.012 and no web shear area.
  ASSERT_TRUE(CalcSectPropIG(0.3, 0.02, 0, 0.01, 0.3, 0.02, p));
  EXPECT_NEAR(p.Area, 0.012, 1e-15);
  EXPECT_DOUBLE_EQ(p.Points[1].ShearArea, 0);
  EXPECT_NEAR(p.Points[1].Y, 0, 1e-15);  // the web points meet at the junction

  // An all-zero section makes the call return false.
  EXPECT_FALSE(CalcSectPropIG(0, 0, 0, 0, 0, 0, p));
}

}  // namespace
}  // namespace girvane
