#include "section/sect_const_bg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/section/section_fixture.h"
#include "section/box_section.h"

namespace girvane {
namespace {

using testing::BlockCase;
using testing::NodeCase;
using testing::PanelCase;
using testing::SectCase;

SectCheckRecord BoxRow(Double tw = 0.012) {
  SectCheckRecord row;
  row.GradeUpper = 1;
  row.GradeLower = 2;
  row.GradeWeb = 3;
  row.Bful = 0.3;
  row.Bfu = 2.0;
  row.Bfur = 0.3;
  row.Tfu = 0.02;
  row.Bfll = 0.2;
  row.Bfl = 2.0;
  row.Bflr = 0.2;
  row.Tfl = 0.025;
  row.Hwl = 1.5;
  row.Hwr = 1.5;
  row.Tw = tw;
  row.Hru = 0.2;
  row.Tru = 0.016;
  row.Hrl = 0.18;
  row.Trl = 0.014;
  return row;
}

// A nose of 20 m, then main girder: members 20-30 and 30-45, sections alike,
// one block over the main girder. Upper rib runs from 20: 10 m with 3 ribs
// and 15 m with 5 ribs.
DataSet BoxGirder() {
  DataSet ds = testing::SectionModel({{0, 20}, {2, 10}, {2, 15}}, {{0, 20}, {2, 10}, {2, 15}},
                                     {{0, 20}, {2, 25}});
  testing::SetAllRows(ds, 0, BoxRow());
  ds.ThickEscapeLower = 0;
  ds.LRibMaxUpper = 2;
  ds.LRibCountUpper = {2, 0, 0};
  ds.LRibsUpper.resize(3, 3);
  ds.LRibsUpper(0, 0).RunLength = 10;
  ds.LRibsUpper(0, 0).RibCount = 3;
  ds.LRibsUpper(0, 1).RunLength = 15;
  ds.LRibsUpper(0, 1).RibCount = 5;
  return ds;
}

TEST(SectConstBGTest, RibCountsFollowTheSideOfEachCase) {
  DataSet ds = BoxGirder();
  ASSERT_DOUBLE_EQ(ds.LengthBeforeMain, 20);
  // A case of member 1's position C whose extreme lies at 30, inside it.
  DataSet joined =
      testing::SectionModel({{0, 20}, {2, 25}}, {{0, 20}, {2, 10}, {2, 15}}, {{0, 20}, {2, 25}});
  joined.LRibMaxUpper = ds.LRibMaxUpper;
  joined.LRibCountUpper = ds.LRibCountUpper;
  joined.LRibsUpper = ds.LRibsUpper;
  testing::SetAllRows(joined, 0, BoxRow());
  joined.MaxForceNode(1, 1).Cases[2].X = 30;
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  ASSERT_EQ(SetSectConstBG(joined, 0), "");
  // At 30: section 2 begins there (L), section 1 ends there (R).
  EXPECT_EQ(SectCase(ds, 0, 2, 0, 0).RibCountUpper, 5);
  EXPECT_EQ(SectCase(ds, 0, 1, 2, 0).RibCountUpper, 3);
  EXPECT_EQ(NodeCase(joined, 0, 1, 1, 2).RibCountUpper, 3);
  EXPECT_EQ(NodeCase(joined, 0, 1, 1, 2).RibCountUpper2, 3);
  EXPECT_EQ(SectCase(ds, 0, 1, 1, 0).RibCountUpper, 3);  // 25
  EXPECT_EQ(SectCase(ds, 0, 2, 2, 0).RibCountUpper, 5);  // 45 as a right end
  EXPECT_EQ(SectCase(ds, 0, 2, 2, 0).RibCountLower, 0);
  // The rib counts reach the constants: three upper ribs in section 1.
  EXPECT_NEAR(SectCase(ds, 0, 1, 0, 0).CompArea[1], 3 * 0.2 * 0.016, 1e-15);
  // Block 1 (20-45): position 0 searches as "L", position 1 as "R".
  ds.MaxForceBlock(1, 0).Cases[1].X = 30;
  ds.MaxForceBlock(1, 1).Cases[1].X = 30;
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  EXPECT_EQ(BlockCase(ds, 0, 1, 0, 1).RibCountUpper, 5);
  EXPECT_EQ(BlockCase(ds, 0, 1, 1, 1).RibCountUpper, 3);
}

TEST(SectConstBGTest, PlateDataAndConstantsOfTheCases) {
  DataSet ds = BoxGirder();
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  const SectCaseResult& c = SectCase(ds, 0, 1, 0, 3);
  EXPECT_EQ(c.Present, 1);
  EXPECT_EQ(c.GradeUpper, 1);
  EXPECT_EQ(c.GradeWeb, 3);
  EXPECT_DOUBLE_EQ(c.WidthUpperL, 0.3);
  EXPECT_DOUBLE_EQ(c.WidthLowerR, 0.2);
  EXPECT_DOUBLE_EQ(c.WebHeight2, 1.5);
  EXPECT_DOUBLE_EQ(c.RibThickLower, 0.014);
  // Effective widths left 0: half the width between the webs, so the
  // effective section is the gross one.
  EXPECT_DOUBLE_EQ(c.EffWidthUpper, 1.0);
  EXPECT_DOUBLE_EQ(c.EffWidthLower, 1.0);
  EXPECT_DOUBLE_EQ(c.PlateEffWidthUpper, 0);  // taken before the completion
  EXPECT_NEAR(c.Area, c.GrossArea, 1e-12);
  EXPECT_NEAR(c.Inertia, c.GrossInertia, 1e-12);

  BoxSectionInput in;
  in.ThickEscapeLower = 0;
  in.Bfu = 2.0;
  in.Bful = in.Bfur = 0.3;
  in.Efu = 1.0;
  in.Tfu = 0.02;
  in.Hwl = in.Hwr = 1.5;
  in.Tw = 0.012;
  in.Bfl = 2.0;
  in.Bfll = in.Bflr = 0.2;
  in.Efl = 1.0;
  in.Tfl = 0.025;
  in.Hru = 0.2;
  in.Tru = 0.016;
  in.UpperRibs = 3;
  in.Hrl = 0.18;
  in.Trl = 0.014;
  const auto box = CalcSectConstBG(in);
  ASSERT_TRUE(box);
  EXPECT_EQ(c.Inertia, box->Inertia);
  EXPECT_EQ(c.TorsionConst, box->TorsionConst);
  EXPECT_EQ(c.CentroidY, box->CentroidY);
  EXPECT_EQ(c.GrossInertiaLateral, box->GrossInertiaLateral);
  EXPECT_EQ(c.CompArea, box->CompArea);
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(c.Points[k].ShearCoef, box->Points[k].ShearCoef);
    EXPECT_EQ(c.Points[k].PosY, box->Points[k].Y);
    EXPECT_EQ(c.Points[k].PosZ, box->Points[k].Z);
  }
  EXPECT_EQ(c.Points[16], StressPointResult{});
  EXPECT_EQ(c.CompY, (std::array<Double, 6>{}));
  EXPECT_EQ(c.UnbracedUpper, 0);
  EXPECT_EQ(ds.SectResultSect(0, 1, 0).Cases[5], SectCaseResult{});
  // The nose is not written.
  EXPECT_EQ(SectCase(ds, 0, 0, 1, 0), SectCaseResult{});
}

TEST(SectConstBGTest, SlopingUpperFlangeWidthsAlongTheFlange) {
  DataSet ds = BoxGirder();
  SectCheckRecord row = BoxRow();
  row.Hwl = 1.8;
  row.Hwr = 2.0;
  row.Efu = 0.5;
  testing::SetAllRows(ds, 0, row);
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  const SectCaseResult& c = SectCase(ds, 0, 2, 2, 0);
  const Double f = std::sqrt(0.04 + 4) / 2;
  EXPECT_NEAR(c.PlateWidthUpper, 2.0 * f, 1e-12);
  EXPECT_NEAR(c.PlateWidthUpperL, 0.3 * f, 1e-12);
  EXPECT_NEAR(c.PlateWidthUpperR, 0.3 * f, 1e-12);
  EXPECT_NEAR(c.PlateEffWidthUpper, 0.5 * f, 1e-12);
  EXPECT_DOUBLE_EQ(c.PlateWidthLower, 2.0);
  EXPECT_DOUBLE_EQ(c.PlateWidthLowerL, 0.2);
  EXPECT_DOUBLE_EQ(c.WidthUpper, 2.0);
  EXPECT_LT(c.Area, c.GrossArea);  // strips of 0.5 beside the webs
}

TEST(SectConstBGTest, WebHeightsFromTheGirderHeights) {
  DataSet ds = BoxGirder();
  SectCheckRecord row = BoxRow();
  row.Hwl = 0;
  row.Hwr = 0;
  row.Tfu = 0.02;
  row.Tfl = 0.03;
  testing::SetAllRows(ds, 0, row);
  ds.GirderHeightBGL = 2.2;
  ds.GirderHeightBGR = 2.3;
  ds.ThickEscapeUpper = 1;
  ds.ThickEscapeLower = 1;
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  EXPECT_NEAR(SectCase(ds, 0, 1, 0, 0).WebHeight, 2.15, 1e-12);
  EXPECT_NEAR(SectCase(ds, 0, 1, 0, 0).WebHeight2, 2.25, 1e-12);
  ds.ThickEscapeLower = 0;
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  EXPECT_NEAR(SectCase(ds, 0, 1, 0, 0).WebHeight, 2.18, 1e-12);
}

TEST(SectConstBGTest, PresenceByEnvelopeWithPlateDataAllTheSame) {
  DataSet ds = BoxGirder();
  ds.MaxForceSect(1, 0).Cases[2].Step = 0;
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  const SectCaseResult& absent = SectCase(ds, 0, 1, 0, 2);
  EXPECT_EQ(absent.Present, 0);
  EXPECT_DOUBLE_EQ(absent.WidthUpper, 2.0);  // plate data written
  EXPECT_EQ(absent.EffWidthUpper, 0);        // but not completed
  EXPECT_EQ(absent.RibCountUpper, 0);
  EXPECT_EQ(absent.Area, 0);
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 1).Present, 1);
}

TEST(SectConstBGTest, CentreEndCopiesAndTheSpanRule) {
  DataSet ds = BoxGirder();
  // Member 2 (30-45): case 0's extreme at its start, case 1 at its end with
  // no step of its own, case 2 at its start with no step.
  MaxForceRecord& centre = ds.MaxForceNode(2, 1);
  centre.Cases[0].X = 30;
  centre.Cases[1].X = 45;
  centre.Cases[1].Step = 0;
  centre.Cases[2].X = 30;
  centre.Cases[2].Step = 0;
  ds.SectCheckData(0, 4) = BoxRow(0.013);  // section 2, row L
  ASSERT_EQ(SetSectConstBG(ds, 0), "");
  EXPECT_EQ(NodeCase(ds, 0, 2, 1, 0).Present, 1);
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 0).WebThick, 0.013);
  EXPECT_EQ(NodeCase(ds, 0, 2, 1, 1).Present, 1);  // a copy of R is present
  EXPECT_EQ(NodeCase(ds, 0, 2, 1, 2).Present, 0);  // a copy of L follows its step
  EXPECT_DOUBLE_EQ(NodeCase(ds, 0, 2, 1, 2).WebThick, 0.013);

  // A panel whose position L has no case 0: its centre case at the panel
  // start takes the section spanning it (section 1 for 30 under the span
  // rule), not a copy.
  DataSet panels = BoxGirder();
  testing::SetPanels(panels, 1, {5, 10});  // member 2: 30-35, 35-45
  testing::FillEnvelopes(panels, 1);
  panels.SectCheckData(0, 2) = BoxRow(0.011);  // section 1, row L
  panels.SectCheckData(0, 4) = BoxRow(0.013);
  panels.MaxForcePanel(1, 0, 0).Cases[0].Step = 0;
  panels.MaxForcePanel(1, 0, 1).Cases[3].X = 30;
  panels.MaxForcePanel(1, 0, 1).Cases[4].X = 35;
  ASSERT_EQ(SetSectConstBG(panels, 0), "");
  EXPECT_DOUBLE_EQ(PanelCase(panels, 0, 1, 0, 1, 3).WebThick, 0.011);
  EXPECT_EQ(PanelCase(panels, 0, 1, 0, 1, 3).Present, 1);
  // The second panel's centre compares against its own ends, 35 and 45.
  panels.MaxForcePanel(1, 1, 1).Cases[0].X = 35;
  ASSERT_EQ(SetSectConstBG(panels, 0), "");
  EXPECT_DOUBLE_EQ(PanelCase(panels, 0, 1, 1, 1, 0).WebThick, 0.013);
  EXPECT_EQ(PanelCase(panels, 0, 1, 1, 1, 0).RibCountUpper, 5);  // at 35 as "L"
}

TEST(SectConstBGTest, EmptySectionGivesTheCodesOfEveryCaseTakenFromIt) {
  // Main girder 0-40 in four members; sections 0-5, 5-15 (empty), 15-40;
  // blocks 0-15, 15-40; the first member has panels 0-3, 3-6, 6-10.
  DataSet ds = testing::SectionModel({{2, 10}, {2, 10}, {2, 10}, {2, 10}},
                                     {{2, 5}, {2, 10}, {2, 25}}, {{2, 15}, {2, 25}});
  testing::SetPanels(ds, 0, {3, 3, 4});
  testing::FillEnvelopes(ds, 1);
  testing::SetAllRows(ds, 0, BoxRow());
  ds.SectCheckData(0, 2) = SectCheckRecord{};
  ds.SectCheckData(0, 3) = SectCheckRecord{};
  ds.MaxForceBlock(0, 1).Cases[4].Step = 0;  // an absent case adds no code
  std::string expected = "Err";
  const auto add = [&expected](const char* code, int times) {
    for (int i = 0; i < times; ++i) expected += code;
  };
  add("S2_0", 5);
  add("S2_1", 5);
  add("S2_2", 5);
  add("B1_1", 4);
  add("F1_2", 5);
  add("F2_0", 5);
  add("F2_1", 5);
  add("P1_1_2", 5);
  add("P1_2_0", 5);
  add("P1_2_1", 5);
  add("P1_2_2", 5);
  add("P2_0_0", 5);
  add("P2_0_1", 5);
  EXPECT_EQ(SetSectConstBG(ds, 0), expected);
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0).Present, 1);
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0).Area, 0);
}

TEST(SectConstBGTest, OnlyTheFailingCasesOfOnePositionAreReported) {
  DataSet ds = testing::SectionModel({{2, 10}, {2, 10}, {2, 10}, {2, 10}},
                                     {{2, 10}, {2, 10}, {2, 10}, {2, 10}}, {{2, 40}});
  testing::SetAllRows(ds, 0, BoxRow());
  // Member 4's cases 1 and 3 lie in a rib run with more ribs than a
  // flange's tables hold; no other case lies there.
  ds.LRibMaxUpper = 2;
  ds.LRibCountUpper = {2, 0, 0};
  ds.LRibsUpper.resize(3, 3);
  ds.LRibsUpper(0, 0).RunLength = 0.4;
  ds.LRibsUpper(0, 0).RibCount = 0;
  ds.LRibsUpper(0, 1).RunLength = 0.2;
  ds.LRibsUpper(0, 1).RibCount = 150;
  for (std::size_t c : {1u, 3u}) ds.MaxForceNode(3, 1).Cases[c].X = 0.5;
  EXPECT_EQ(SetSectConstBG(ds, 0), "ErrF4_1F4_1");
  EXPECT_EQ(NodeCase(ds, 0, 3, 1, 1).RibCountUpper, 150);
  EXPECT_EQ(NodeCase(ds, 0, 3, 1, 1).Area, 0);
  EXPECT_GT(NodeCase(ds, 0, 3, 1, 0).Area, 0);
}

TEST(SectConstBGTest, ZeroWidthBetweenTheWebsIsRefusedWithoutNaN) {
  DataSet ds = BoxGirder();
  SectCheckRecord row = BoxRow();
  row.Bfu = 0;
  row.Hwr = 1.6;
  ds.SectCheckData(0, 5) = row;  // section 2, row R
  const String text = SetSectConstBG(ds, 0);
  EXPECT_EQ(text, "ErrS3_2S3_2S3_2S3_2S3_2");
  const SectCaseResult& c = SectCase(ds, 0, 2, 2, 0);
  EXPECT_TRUE(std::isfinite(c.PlateWidthUpperL));
  EXPECT_TRUE(std::isfinite(c.PlateWidthUpper));
}

TEST(SectConstBGTest, OtherStateLayerUntouched) {
  DataSet ds = BoxGirder();
  testing::SetAllRows(ds, 1, BoxRow(0.015));
  ASSERT_EQ(SetSectConstBG(ds, 1), "");
  EXPECT_DOUBLE_EQ(SectCase(ds, 1, 1, 0, 0).WebThick, 0.015);
  EXPECT_EQ(SectCase(ds, 1, 1, 0, 0).RibCountUpper, 0);  // no runs in state 1
  EXPECT_EQ(SectCase(ds, 0, 1, 0, 0), SectCaseResult{});
}

}  // namespace
}  // namespace girvane
