#include "section/sect_allow_og.h"

#include <gtest/gtest.h>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

SectCheckRecord Row(Double tua, Double tla, Double cua, Double cla, Double ta) {
  SectCheckRecord row;
  row.SigmaTua = tua;
  row.SigmaTla = tla;
  row.SigmaCua = cua;
  row.SigmaCla = cla;
  row.TauA = ta;
  return row;
}

// A nose of 5 m, then two main-girder sections of 10 m (rows L and R per
// section); blocks of 5, 10 and 10 m; members of 5, 12 and 8 m.
DataSet Girder() {
  DataSet ds = SectionModel({{0, 5}, {2, 12}, {2, 8}}, {{0, 5}, {2, 10}, {2, 10}},
                            {{0, 5}, {2, 10}, {2, 10}});
  ds.AllowIncFactor = 1.25;
  ds.SectCheckData(0, 2) = Row(140000, 150000, 120000, 130000, 80000);
  ds.SectCheckData(0, 3) = Row(160000, 170000, 160000, 170000, 100000);
  ds.SectCheckData(0, 4) = Row(200000, 210000, 190000, 180000, 120000);
  ds.SectCheckData(0, 5) = Row(220000, 230000, 210000, 200000, 140000);
  return ds;
}

const StressPointResult& Point(const SectResultRecord& record, int c, int k) {
  return record.Cases[static_cast<std::size_t>(c)].Points[static_cast<std::size_t>(k)];
}

TEST(SectAllowOGTest, SectionEndsTakeTheirRowsTimesTheFactor) {
  DataSet ds = Girder();
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  const SectResultRecord& left = ds.SectResultSect(0, 1, 0);
  for (int c = 0; c < 5; ++c) {
    EXPECT_DOUBLE_EQ(Point(left, c, 0).SigmaAllowTension, 1.25 * 140000);
    EXPECT_DOUBLE_EQ(Point(left, c, 0).SigmaAllowComp, 1.25 * 120000);
    EXPECT_DOUBLE_EQ(Point(left, c, 1).SigmaAllowTension, 1.25 * 140000);
    // The web edges take the tensile allowable of their side as compressive.
    EXPECT_DOUBLE_EQ(Point(left, c, 1).SigmaAllowComp, 1.25 * 140000);
    EXPECT_DOUBLE_EQ(Point(left, c, 2).SigmaAllowComp, 1.25 * 150000);
    EXPECT_DOUBLE_EQ(Point(left, c, 3).SigmaAllowTension, 1.25 * 150000);
    EXPECT_DOUBLE_EQ(Point(left, c, 3).SigmaAllowComp, 1.25 * 130000);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(Point(left, c, k).TauAllow, 1.25 * 80000);
    EXPECT_EQ(Point(left, c, 0).SigmaAllowLocal, 0);
  }
  EXPECT_DOUBLE_EQ(Point(ds.SectResultSect(0, 1, 2), 2, 0).SigmaAllowComp, 1.25 * 160000);
  // Centre halfway along the section (the fixture's envelopes sit there).
  EXPECT_DOUBLE_EQ(Point(ds.SectResultSect(0, 1, 1), 0, 0).SigmaAllowComp, 1.25 * 140000);
}

TEST(SectAllowOGTest, SectionsOutsideTheMainGirderAreExcluded) {
  DataSet ds = Girder();
  for (Long q = 0; q < 3; ++q)
    for (auto& c : ds.SectResultSect(0, 0, q).Cases) c.Present = 1;
  ds.SectResultBlock(0, 0, 0).Cases[0].Present = 1;
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  for (Long q = 0; q < 3; ++q) {
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(ds.SectResultSect(0, 0, q).Cases[static_cast<std::size_t>(c)].Present, 0);
      EXPECT_EQ(Point(ds.SectResultSect(0, 0, q), c, 0).SigmaAllowTension, 0);
    }
    EXPECT_EQ(ds.SectResultSect(0, 0, q).Cases[5].Present, 1);  // the sixth case is not touched
  }
  // The nose block lies on the nose section: nothing written, Present kept.
  EXPECT_EQ(ds.SectResultBlock(0, 0, 0).Cases[0].Present, 1);
  EXPECT_EQ(Point(ds.SectResultBlock(0, 0, 0), 0, 0).SigmaAllowTension, 0);
}

TEST(SectAllowOGTest, BoundaryRulesPickTheSectionThatBeginsOrEnds) {
  DataSet ds = Girder();
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  // Block 1 spans 5..15 = section 1 exactly: L row at its start, R row at
  // its end.
  EXPECT_DOUBLE_EQ(Point(ds.SectResultBlock(0, 1, 0), 0, 0).SigmaAllowComp, 1.25 * 120000);
  EXPECT_DOUBLE_EQ(Point(ds.SectResultBlock(0, 1, 1), 0, 0).SigmaAllowComp, 1.25 * 160000);
  // Block 2 starts at 15, on the boundary: the section that begins there.
  EXPECT_DOUBLE_EQ(Point(ds.SectResultBlock(0, 2, 0), 4, 0).SigmaAllowComp, 1.25 * 190000);

  // Member 1 spans 5..17: its end lies 2 m into section 2 (of 10 m).
  const Double at17 = 190000 + (210000 - 190000) * 0.2;
  EXPECT_DOUBLE_EQ(Point(ds.SectResultNode(0, 1, 2), 3, 0).SigmaAllowComp, 1.25 * at17);
}

TEST(SectAllowOGTest, HalfwayAlongASectionInterpolates) {
  DataSet ds = Girder();
  // Move block 1 to start halfway along section 1 (at 10 m).
  ds.Blocks[1].XStart = 10;
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  EXPECT_DOUBLE_EQ(Point(ds.SectResultBlock(0, 1, 0), 1, 0).SigmaAllowComp, 1.25 * 140000);
}

TEST(SectAllowOGTest, StartRuleToleranceAtBlockEnds) {
  DataSet ds = Girder();
  // Less than 1e-5 m before the boundary at 15 still takes section 2.
  ds.Blocks[2].XStart = 15 - 0.5e-5;
  // Less than 1e-5 m after it at a right end still takes section 1.
  ds.Blocks[1].XEnd = 15 + 0.5e-5;
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  EXPECT_NEAR(Point(ds.SectResultBlock(0, 2, 0), 0, 0).SigmaAllowComp, 1.25 * 190000, 0.1);
  EXPECT_NEAR(Point(ds.SectResultBlock(0, 1, 1), 0, 0).SigmaAllowComp, 1.25 * 160000, 0.1);
}

TEST(SectAllowOGTest, CentreCasesFollowTheirEnvelopePositions) {
  DataSet ds = Girder();
  // Section 1 (5..15): case 0 just after its start, case 1 just before its
  // end, case 2 at a quarter of its length.
  ds.MaxForceSect(1, 1).Cases[0].X = 5 + 0.5e-5;
  ds.MaxForceSect(1, 1).Cases[1].X = 15 - 0.5e-5;
  ds.MaxForceSect(1, 1).Cases[2].X = 7.5;
  // Member 1 (5..17) holds the section boundary at 15; its case 3 lies on it.
  ds.MaxForceNode(1, 1).Cases[3].X = 15;
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  const SectResultRecord& centre = ds.SectResultSect(0, 1, 1);
  EXPECT_DOUBLE_EQ(Point(centre, 0, 0).SigmaAllowComp, 1.25 * 120000);
  EXPECT_DOUBLE_EQ(Point(centre, 1, 0).SigmaAllowComp, 1.25 * 160000);
  EXPECT_DOUBLE_EQ(Point(centre, 2, 0).SigmaAllowComp, 1.25 * 130000);
  // Inside a member on an interior boundary: the section that ends there.
  EXPECT_DOUBLE_EQ(Point(ds.SectResultNode(0, 1, 1), 3, 0).SigmaAllowComp, 1.25 * 160000);
}

TEST(SectAllowOGTest, RunningTwiceGivesTheSameValues) {
  DataSet ds = Girder();
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  const DataSet once = ds;
  EXPECT_EQ(CalcSectAllowOG(ds, 0), "");
  EXPECT_TRUE(ds.SectResultNode == once.SectResultNode);
  EXPECT_TRUE(ds.SectResultPanel == once.SectResultPanel);
}

}  // namespace
}  // namespace girvane
