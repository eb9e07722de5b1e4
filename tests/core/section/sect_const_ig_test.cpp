#include "section/sect_const_ig.h"

#include <gtest/gtest.h>

#include <string>

#include "core/section/section_fixture.h"
#include "section/sect_prop_ig.h"

namespace girvane {
namespace {

using testing::BlockCase;
using testing::NodeCase;
using testing::PanelCase;
using testing::SectCase;

SectCheckRecord PlateRow(Double tw) {
  SectCheckRecord row;
  row.GradeUpper = 1;
  row.GradeLower = 2;
  row.GradeWeb = 3;
  row.Bfu = 0.3;
  row.Tfu = 0.02;
  row.Hwl = 1.2;
  row.Tw = tw;
  row.Bfl = 0.4;
  row.Tfl = 0.025;
  return row;
}

// Nose 0-5, main-girder sections 5-15, 15-25, 25-35 (members alike); blocks
// 0-5, 5-15, 15-35. Row L of section j has a web of j cm, row R j cm + 1 mm,
// so the row a position took shows in its web thickness.
DataSet PlateGirder() {
  DataSet ds =
      testing::SectionModel({{0, 5}, {2, 10}, {2, 10}, {2, 10}},
                            {{0, 5}, {2, 10}, {2, 10}, {2, 10}}, {{0, 5}, {2, 10}, {2, 20}});
  for (Long j = 1; j <= 3; ++j) {
    ds.SectCheckData(0, 2 * j) = PlateRow(0.01 * j);
    ds.SectCheckData(0, 2 * j + 1) = PlateRow(0.01 * j + 0.001);
  }
  return ds;
}

TEST(SectConstIGTest, SectionPositionsTakeTheirRowsAndCentreTakesRowL) {
  DataSet ds = PlateGirder();
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  for (int c = 0; c < 5; ++c) {
    EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 0, c).WebThick, 0.02);
    EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 1, c).WebThick, 0.02);
    EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 2, c).WebThick, 0.021);
    EXPECT_EQ(SectCase(ds, 0, 2, 1, c).Present, 1);
  }
  // The nose section is not written.
  EXPECT_EQ(SectCase(ds, 0, 0, 0, 0), SectCaseResult{});
  EXPECT_EQ(ds.SectResultSect(0, 0, 1).Cases[5], SectCaseResult{});
  // Block 0 on the nose finds no main-girder section.
  EXPECT_EQ(BlockCase(ds, 0, 0, 0, 0), SectCaseResult{});
  const SectCaseResult& c = SectCase(ds, 0, 1, 0, 0);
  EXPECT_EQ(c.GradeUpper, 1);
  EXPECT_EQ(c.GradeLower, 2);
  EXPECT_EQ(c.GradeWeb, 3);
  EXPECT_DOUBLE_EQ(c.WidthUpper, 0.3);
  EXPECT_DOUBLE_EQ(c.ThickLower, 0.025);
  EXPECT_DOUBLE_EQ(c.WebHeight, 1.2);
}

TEST(SectConstIGTest, BlockEndsOnASectionBoundary) {
  DataSet ds = PlateGirder();
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  // Block 1 ends at 15 (section 1's end), block 2 starts there.
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 1, 1, 0).WebThick, 0.01);
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 2, 0, 0).WebThick, 0.02);
  // Right ends take row L of their section too.
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 2, 1, 4).WebThick, 0.03);
}

TEST(SectConstIGTest, EveryFilledCaseIsPresentWithoutAStep) {
  DataSet ds = PlateGirder();
  ds.MaxForceSect(2, 0).Cases[3].Step = 0;
  ds.MaxForceBlock(1, 1).Cases[4].Step = 0;
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  EXPECT_EQ(SectCase(ds, 0, 2, 0, 3).Present, 1);
  EXPECT_GT(SectCase(ds, 0, 2, 0, 3).Inertia, 0);
  EXPECT_EQ(BlockCase(ds, 0, 1, 1, 4).Present, 1);
  // Its fixed distance comes from no step: 0.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 0, 3).UnbracedUpper, 0);
}

TEST(SectConstIGTest, ConstantsAndStressPointsOfTheThreePlates) {
  DataSet ds = PlateGirder();
  ds.SectCheckData(0, 2) = PlateRow(0.01);
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  const SectCaseResult& c = SectCase(ds, 0, 1, 0, 2);
  EXPECT_NEAR(c.Area, 0.028, 1e-15);
  EXPECT_NEAR(c.CentroidY, 0.0880357142857, 1e-12);
  EXPECT_NEAR(c.Inertia, 7.207875e-3, 1e-9);
  EXPECT_NEAR(c.TorsionConst, 3.28333333e-6, 1e-13);
  EXPECT_NEAR(c.Points[0].PosY, -0.62 - 0.0880357142857, 1e-12);
  EXPECT_NEAR(c.Points[3].PosY, 0.625 - 0.0880357142857, 1e-12);
  EXPECT_DOUBLE_EQ(c.Points[1].ShearCoef, 0.012);
  EXPECT_DOUBLE_EQ(c.CompArea[0], 0.006);
  EXPECT_DOUBLE_EQ(c.CompY[2], 0.6125);
  EXPECT_EQ(c.CompArea[3], 0);
  EXPECT_EQ(c.Points[4], StressPointResult{});
  EXPECT_EQ(c.InertiaProduct, 0);
}

struct WebHeightCase {
  Byte upperInward;
  Byte lowerInward;
  Double girderHeight;
  Double expected;
};

TEST(SectConstIGTest, WebHeightFromGirderHeight) {
  const WebHeightCase cases[] = {
      {1, 1, 2.0, 1.95}, {1, 0, 2.0, 1.98}, {0, 0, 2.0, 2.0}, {0, 1, 2.0, 1.97}, {1, 1, 0, 0}};
  for (const WebHeightCase& wc : cases) {
    DataSet ds = PlateGirder();
    SectCheckRecord row = PlateRow(0.01);
    row.Hwl = 0;
    row.Tfu = 0.02;
    row.Tfl = 0.03;
    testing::SetAllRows(ds, 0, row);
    ds.GirderHeightIG = wc.girderHeight;
    ds.ThickEscapeUpper = wc.upperInward;
    ds.ThickEscapeLower = wc.lowerInward;
    ASSERT_EQ(SetSectConstIG(ds, 0), "");
    EXPECT_NEAR(SectCase(ds, 0, 3, 2, 1).WebHeight, wc.expected, 1e-12);
    Double height = -1;
    EXPECT_EQ(GetWebHeightIG(ds, 0.02, 0.03, height), wc.girderHeight > 0);
    EXPECT_NEAR(height, wc.expected, 1e-12);
  }
}

TEST(SectConstIGTest, NodeCentreCopiesAnEndOrTakesTheSpanningSection) {
  DataSet ds = PlateGirder();
  // Member 2 runs 15-25. Its case 0 extreme lies at its start: a copy of
  // its position L (section 2), although the span rule would find section 1.
  ds.MaxForceNode(2, 1).Cases[0].X = 15;
  // Case 1 at its end: a copy of position R (section 2's row L).
  ds.MaxForceNode(2, 1).Cases[1].X = 25;
  // Case 2 inside: the span rule.
  ds.MaxForceNode(2, 1).Cases[2].X = 20;
  // Case 3 beyond the girder: nothing is written.
  ds.MaxForceNode(2, 1).Cases[3].X = 99;
  ds.SectResultNode(0, 2, 1).Cases[3].WebThick = 7;
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 0).WebThick, 0.02);
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 1).WebThick, 0.02);
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 2).WebThick, 0.02);
  EXPECT_EQ(NodeCase(ds, 0, 2, 1, 3).Present, 0);
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 3).WebThick, 7);
  // Member 1's start (5) lies on the nose boundary: position L is section 1.
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 1, 0, 0).WebThick, 0.01);
  // The nose member's positions find no main-girder section.
  EXPECT_EQ(NodeCase(ds, 0, 0, 0, 0).Present, 0);
  EXPECT_EQ(NodeCase(ds, 0, 0, 1, 0).Present, 0);
}

TEST(SectConstIGTest, FixedDistancesFromTheCrossbeamsOfEachCasesStep) {
  DataSet ds = PlateGirder();
  // Step 1: nodes 0, 5, 15, 25, 35, crossbeams at 0, 15 and 35.
  const Double nodes[] = {0, 5, 15, 25, 35};
  const bool crossbeam[] = {true, false, true, false, true};
  ds.StepCount = 1;
  ds.StepElemCounts = {4, 0};
  ds.StepElems.resize(2, 5);
  ds.StepElemShapes.resize(2, 5);
  for (std::size_t d = 0; d < 4; ++d) {
    ds.StepElems(0, d).XStart = nodes[d];
    ds.StepElems(0, d).XEnd = nodes[d + 1];
    ds.StepElemShapes(0, d).StartCrossbeam = crossbeam[d] ? 1 : 0;
    ds.StepElemShapes(0, d).EndCrossbeam = crossbeam[d + 1] ? 1 : 0;
  }
  SectCheckRecord entered = PlateRow(0.03);
  entered.Lu = 3.0;
  ds.SectCheckData(0, 6) = entered;
  ds.MaxForceSect(2, 1).Cases[4].Step = 0;
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  // Section 1 (5-15): its middle lies in the panel 0-15.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 1, 1, 0).UnbracedUpper, 15);
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 1, 1, 0).UnbracedLower, 15);
  // Section 2 (15-25): its left end searched as "L" takes the panel 15-35.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 0, 0).UnbracedUpper, 20);
  // Section 1's right end at 15, searched as "R": the panel 0-15.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 1, 2, 2).UnbracedUpper, 15);
  // A case without a step gets 0.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 2, 1, 4).UnbracedUpper, 0);
  // An entered distance stays; the other flange's is computed.
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 3, 1, 0).UnbracedUpper, 3.0);
  EXPECT_DOUBLE_EQ(SectCase(ds, 0, 3, 1, 0).UnbracedLower, 20);
  // Block 2 (15-35): its position R searches as "R" even for an extreme at
  // the block's start, the crossbeam at 15: the panel 0-15, not 15-35.
  ds.MaxForceBlock(2, 1).Cases[1].X = 15;
  ASSERT_EQ(SetSectConstIG(ds, 0), "");
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 2, 1, 1).UnbracedLower, 15);
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 2, 1, 1).UnbracedUpper, 3.0);  // section 3 entered it
  EXPECT_DOUBLE_EQ(BlockCase(ds, 0, 2, 0, 1).UnbracedUpper, 20);
}

TEST(SectConstIGTest, EmptySectionGivesItsCodesInWalkOrder) {
  DataSet ds = PlateGirder();
  ds.SectCheckData(0, 2) = SectCheckRecord{};
  ds.SectCheckData(0, 3) = SectCheckRecord{};
  const String text = SetSectConstIG(ds, 0);
  std::string expected = "Err";
  for (const char* code : {"S2_0", "S2_1", "S2_2", "B2_0", "B2_1", "F2_0", "F2_1", "F2_2", "P1_0_0",
                           "P1_0_1", "P1_0_2"})
    for (int c = 0; c < 5; ++c) expected += code;
  EXPECT_EQ(text, expected);
  // The failed cases keep their plate data and presence, without constants.
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0).Present, 1);
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0).Area, 0);
  EXPECT_GT(SectCase(ds, 0, 2, 0, 0).Area, 0);
}

TEST(SectConstIGTest, StateSelectsRowsAndLayer) {
  DataSet ds = PlateGirder();
  testing::SetAllRows(ds, 1, PlateRow(0.05));
  ASSERT_EQ(SetSectConstIG(ds, 1), "");
  EXPECT_DOUBLE_EQ(SectCase(ds, 1, 1, 0, 0).WebThick, 0.05);
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0), SectCaseResult{});
}

TEST(SectConstIGTest, TablesOfOtherCountsAreRefusedUntouched) {
  DataSet ds = PlateGirder();
  ds.SectionCount = 5;
  ds.Sections.resize(6);
  ds.SectCheckData.resize(3, 11);
  const DataSet before = ds;
  EXPECT_EQ(SetSectConstIG(ds, 0), "ErrSize");
  EXPECT_EQ(ds, before);
}

}  // namespace
}  // namespace girvane
