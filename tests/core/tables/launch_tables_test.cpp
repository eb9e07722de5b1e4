// The tip-height, overturning and maximum-force tables.
#include <gtest/gtest.h>

#include "core/tables/launched_fixture.h"
#include "runs_current.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "tables/disp_table.h"
#include "tables/max_force_table.h"
#include "tables/table_cells.h"
#include "tables/turn_table.h"

namespace girvane {
namespace {

using testing::Launched;

// Stores the tip-reach record of the pier at zero-based index `pier` (0 is P1 in the Launched
// fixture) as reached at `step`. Height and diff are in metres and the table shows them in
// millimetres, so diff 0.0125 and height 1.5 appear as 12.5 and 1500.0.
void Reach(DataSet& ds, int pier, Long step, double diff, double height = 1.5) {
  ds.TipReachData[static_cast<std::size_t>(pier)] =
      TipReachRecord{.SupportHeight = height, .Diff = diff, .Step = step};
}

// Builds into a fresh sheet, so every assertion reads only what this build wrote.
Sheet Disp(const DataSet& ds) {
  Sheet s;
  BuildDispTable(s, ds);
  return s;
}

// Three steps give two heading rows plus one row per step, 5 rows in all. Cells are addressed as
// (column, row), both one-based.
TEST(DispTable, LayoutAndHeightsInMillimetres) {
  DataSet ds = Launched(3);
  // Step index 1 lands on sheet row 4, shown as step "2" with feed 2.5 × 1 = "2.5000". Its tip
  // height -0.44937 m × 1000 = -449.37 is shown to one decimal as "-449.4".
  ds.TipHeightData(1, 0) = -0.44937;
  const Sheet s = Disp(ds);
  ASSERT_EQ(s.rowCount(), 5);
  ASSERT_EQ(s.columnCount(), 5);
  EXPECT_EQ(s.frozenRows(), 2);
  const double widths[] = {5.37, 9, 10, 20, 25};
  const char* row1[] = {"STEP", "送り量", "先端高さ", "橋脚手前の先端高さと", "備考"};
  const char* row2[] = {"", "[m]", "[mm]", "橋脚高さの差[mm]", ""};
  for (int col = 1; col <= 5; ++col) {
    EXPECT_DOUBLE_EQ(s.columnWidth(col), widths[col - 1]);
    EXPECT_EQ(s.text(col, 1), row1[col - 1]);
    EXPECT_EQ(s.text(col, 2), row2[col - 1]);
    EXPECT_EQ(s.background(col, 2), RgbGrey);
  }
  EXPECT_EQ(s.background(1, 5), RgbGrey);
  EXPECT_EQ(s.text(1, 4), "2");
  EXPECT_EQ(s.text(2, 4), "2.5000");
  EXPECT_EQ(s.text(3, 4), "-449.4");
  EXPECT_EQ(s.hAlign(3, 4), HAlign::Right);
  EXPECT_EQ(s.hAlign(4, 4), HAlign::Left);
  // With no tip-reach record set, the remark column stays empty and every data row keeps black
  // text.
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(s.text(4, row), "") << row;
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(s.foreground(2, row), RgbBlack) << row;
}

// Each diff is put on pier index 1 (P2) at step 2, so the remark lands on row 4. A positive diff
// turns the whole row blue, while zero and negative diffs turn it red. Row 3 is left black.
TEST(DispTable, ArrivalRemarksAndTheirColours) {
  struct Case {
    double diff;
    Rgb colour;
    const char* remark;
  };
  for (const Case& c : {Case{0.0125, RgbBlue, "差= 12.5（P2高さ= 1500.0）"},
                        Case{0.0, RgbRed, "差= 0.0（P2高さ= 1500.0）"},
                        Case{-0.3, RgbRed, "差= -300.0（P2高さ= 1500.0）"}}) {
    DataSet ds = Launched(3);
    Reach(ds, 1, 2, c.diff);
    const Sheet s = Disp(ds);
    EXPECT_EQ(s.text(4, 4), c.remark) << c.diff;
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(s.foreground(col, 4), c.colour) << c.diff;
    EXPECT_EQ(s.foreground(1, 3), RgbBlack);
  }
}

// Both piers reached at step 2 share row 4. Their remarks are joined in pier order with a
// full-width space between them, and the row is red, as for P1's negative diff alone.
TEST(DispTable, TwoPiersReachedAfterOneStepKeepBothRemarks) {
  DataSet ds = Launched(3);
  Reach(ds, 0, 2, -0.01, 0.5);
  Reach(ds, 1, 2, 0.02);
  const Sheet s = Disp(ds);
  EXPECT_EQ(s.text(4, 4), "差= -10.0（P1高さ= 500.0）　差= 20.0（P2高さ= 1500.0）");
  EXPECT_EQ(s.foreground(1, 4), RgbRed);
}

// Zero steps leave only the two heading rows. Raising CarriageCount after the fixture recorded its
// counts makes them disagree, so the builder gives the one-row stale sheet in red.
TEST(DispTable, NoStepsAndStaleResults) {
  EXPECT_EQ(Disp(Launched(0)).rowCount(), 2);
  DataSet ds = Launched(2);
  ds.CarriageCount = 2;
  const Sheet s = Disp(ds);
  ASSERT_EQ(s.rowCount(), 1);
  EXPECT_EQ(s.foreground(1, 1), RgbRed);
}

// Variant 0 judges TurnStepData and variant 1 judges TurnForceData, as the assertions below show.
Sheet Turn(const DataSet& ds, Byte variant = 0) {
  Sheet s;
  BuildTurnTable(s, ds, variant);
  return s;
}

// Steps 1 to 4 occupy rows 3 to 6, and ">1.20" in the heading shows the default allowable factor.
// Ratio 1.2 is judged NG, so a pass needs a ratio strictly above the factor. The all-zero record
// of step 4 also fails and shows "0.000".
TEST(TurnTable, VerdictsAgainstTheAllowableFactor) {
  DataSet ds = Launched(4);
  ds.TurnStepData[0] = TurnRecord{.Resisting = 1200, .Overturning = 1000, .Ratio = 1.2};
  ds.TurnStepData[1] = TurnRecord{.Resisting = 5000, .Overturning = 1000, .Ratio = 5.0};
  // The stored ratio is shown as given (row 5 reads "9999.999"), even though the overturning
  // moment is zero.
  ds.TurnStepData[2] = TurnRecord{.Resisting = 1, .Overturning = 0, .Ratio = 9999.999};
  // step 4: a record of zeros
  ds.TurnForceData[0] = TurnRecord{.Resisting = 1300, .Overturning = 1000, .Ratio = 1.3};
  const Sheet s = Turn(ds);
  ASSERT_EQ(s.rowCount(), 6);
  EXPECT_EQ(s.text(6, 2), ">1.20");
  EXPECT_EQ(s.text(3, 3), "1000.000");
  EXPECT_EQ(s.text(4, 3), "1200.000");
  EXPECT_EQ(s.text(5, 3), "1.200");
  const char* verdicts[] = {"NG", "OK", "OK", "NG"};
  const Rgb colours[] = {RgbRed, RgbBlack, RgbBlack, RgbRed};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.text(6, i + 3), verdicts[i]) << i;
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(s.foreground(col, i + 3), colours[i]) << i;
  }
  EXPECT_EQ(s.text(5, 5), "9999.999");
  EXPECT_EQ(s.text(3, 6), "0.000");
  EXPECT_EQ(s.hAlign(6, 3), HAlign::Center);
  // Variant 1 judges step 1 by TurnForceData's ratio 1.3, which passes against 1.20 but fails once
  // the factor is raised to 1.5.
  EXPECT_EQ(Turn(ds, 1).text(6, 3), "OK");

  ds.TurnSafetyFactor = 1.5;
  const Sheet judged = Turn(ds, 1);
  EXPECT_EQ(judged.text(6, 2), ">1.50");
  EXPECT_EQ(judged.text(6, 3), "NG");
}

// Only empty format strings are replaced; a format already set, such as "0.0", is kept as it is.
TEST(TurnTable, EmptyFormatsBecomeTheirDefaultsAndStay) {
  DataSet ds = Launched(1);
  ds.TabTurnFmtAmount = "";
  ds.TabTurnFmtMoment = "";
  ds.TabTurnFmtFactor = "0.0";
  ReplaceEmptyTurnFormats(ds);
  EXPECT_EQ(ds.TabTurnFmtAmount, "0.0000");
  EXPECT_EQ(ds.TabTurnFmtMoment, "0.000");
  EXPECT_EQ(ds.TabTurnFmtFactor, "0.0");
}

// With no steps, the criterion cell in the heading still shows the factor.
TEST(TurnTable, NoStepsLeavesTheHeadingsAndTheCriterion) {
  const Sheet s = Turn(Launched(0));
  ASSERT_EQ(s.rowCount(), 2);
  EXPECT_EQ(s.text(6, 2), ">1.20");
}

// Envelopes allocated for sections A and B, blocks B1, B2, members N1-N2-N3
// (both main girder, 2 and 3 stiffener panels), by a force run made for
// these counts.
DataSet Enveloped() {
  DataSet ds;
  ds.SectionCount = 2;
  // Sections, blocks and members each hold one record more than their count. The extra member
  // record N3 names the girder's end node, which the node tables label "N3-L".
  ds.Sections = {SectionRecord{.Name = "A"}, SectionRecord{.Name = "B"}, SectionRecord{}};
  ds.BlockCount = 2;
  ds.Blocks.assign(3, BlockRecord{});
  ds.Blocks[0].Name = "B1";
  ds.Blocks[1].Name = "B2";
  ds.MemberCount = 2;
  ds.Members.assign(3, MemberRecord{});
  ds.Members[0].NodeName = "N1";
  ds.Members[1].NodeName = "N2";
  ds.Members[2].NodeName = "N3";
  // The main girder runs from member 0 to member 1, so node and panel labels start at N1.
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = 1;
  ds.StiffPanels.assign(3, StiffPanelRecord{});
  ds.StiffPanels[0].PanelCount = 2;
  ds.StiffPanels[1].PanelCount = 3;
  ds.MaxForceSect.resize(3, 3);
  ds.MaxForceBlock.resize(3, 2);
  ds.MaxForceNode.resize(3, 3);
  ds.MaxForcePanel.resize(3, 10, 3);
  // Called after every count is set, because the tables compare the counts recorded here with the
  // current ones; changing a count afterwards gives the stale sheet (see the section-added test).
  testing::MarkRunsCurrent(ds, 1);
  return ds;
}

Sheet Forces(const DataSet& ds, LocationKind kind) {
  Sheet s;
  BuildMaxForceTable(s, ds, kind);
  return s;
}

// 2 sections × 3 positions (L, C, R) × 5 cases = 30 data rows, plus 2 heading rows = 32. Each
// group of five rows carries its label on its first row: A-L at row 3, A-C at 8, A-R at 13, B-L at
// 18.
TEST(MaxForceTable, SectionsLayout) {
  DataSet ds = Enveloped();
  const Sheet s = Forces(ds, LocationKind::Sections);
  ASSERT_EQ(s.rowCount(), 32);
  ASSERT_EQ(s.columnCount(), 7);
  EXPECT_EQ(s.frozenRows(), 2);
  EXPECT_DOUBLE_EQ(s.rowHeight(1), 9.55);
  const double widths[] = {8, 6, 10.75, 8.5, 10, 10, 10};
  const char* row1[] = {"断面", "ｹｰｽ", "STEP", "発生位置", "曲げﾓｰﾒﾝﾄ", "せん断力", "反力"};
  const char* row2[] = {"", "", "", "[m]", "Ｍ[kN･m]", "Ｓ[kN]", "Ｒ[kN]"};
  for (int col = 1; col <= 7; ++col) {
    EXPECT_DOUBLE_EQ(s.columnWidth(col), widths[col - 1]);
    EXPECT_EQ(s.text(col, 1), row1[col - 1]);
    EXPECT_EQ(s.text(col, 2), row2[col - 1]);
  }
  EXPECT_EQ(s.text(1, 3), "A-L");
  EXPECT_EQ(s.text(1, 8), "A-C");
  EXPECT_EQ(s.text(1, 13), "A-R");
  EXPECT_EQ(s.text(1, 18), "B-L");
  const char* cases[] = {"Mmax", "Mmin", "Smax", "Smin", "Rmax"};
  for (int row = 3; row <= 32; ++row) EXPECT_EQ(s.text(2, row), cases[(row - 3) % 5]) << row;
  EXPECT_EQ(s.hAlign(4, 3), HAlign::Right);
}

TEST(MaxForceTable, ValuesAndSteps) {
  DataSet ds = Enveloped();
  // MaxForceSect(0, 1) is section A at position C, rows 8 to 12. Cases[1] is Mmin on row 9 and
  // Cases[2] is Smax on row 10.
  ds.MaxForceSect(0, 1).Cases[1] =
      MaxForceCase{.X = 12.5, .M = -5046.04, .S = 12.0004, .R = 983.55, .Step = 31};
  ds.MaxForceSect(0, 1).Cases[2] = MaxForceCase{.X = 3, .Step = 7, .Advance = 2.5};
  const Sheet s = Forces(ds, LocationKind::Sections);
  EXPECT_EQ(s.text(3, 9), "31");
  EXPECT_EQ(s.text(4, 9), "12.5000");
  EXPECT_EQ(s.text(5, 9), "-5046.040");
  EXPECT_EQ(s.text(6, 9), "12.000");
  EXPECT_EQ(s.text(7, 9), "983.550");
  // A nonzero Advance is appended to the step as a distance in metres. The untouched Mmax record
  // on row 8 shows step "0".
  EXPECT_EQ(s.text(3, 10), "7 + 2.5000m");
  EXPECT_EQ(s.text(3, 8), "0");
}

// Nodes: N1-R, N2-L, N2-R and N3-L give 4 × 5 + 2 = 22 rows. Panels: 2 + 3 = 5 panels × 3 × 5 + 2
// = 77 rows, with N1's ten groups on rows 3 to 32. Blocks: 2 blocks × L and R × 5 + 2 = 22 rows,
// so B2-L starts at row 13.
TEST(MaxForceTable, NodesBlocksAndPanels) {
  DataSet ds = Enveloped();
  const Sheet nodes = Forces(ds, LocationKind::Nodes);
  ASSERT_EQ(nodes.rowCount(), 22);
  EXPECT_EQ(nodes.text(1, 1), "格点");
  EXPECT_EQ(nodes.text(1, 3), "N1-R");
  EXPECT_EQ(nodes.text(1, 8), "N2-L");
  EXPECT_EQ(nodes.text(1, 13), "N2-R");
  EXPECT_EQ(nodes.text(1, 18), "N3-L");  // the girder's end node
  const Sheet panels = Forces(ds, LocationKind::Panels);
  ASSERT_EQ(panels.rowCount(), 77);
  EXPECT_EQ(panels.text(1, 33), "N2(1)-L");
  EXPECT_EQ(panels.text(1, 3), "N1(1)-L");
  EXPECT_EQ(panels.text(1, 73), "N2(3)-R");
  const Sheet blocks = Forces(ds, LocationKind::Blocks);
  ASSERT_EQ(blocks.rowCount(), 22);
  EXPECT_EQ(blocks.text(1, 13), "B2-L");
}

// The same sheet is rebuilt for different kinds. A kind with no locations leaves only headings
// naming that kind. Switching to nodes then gives 22 rows, with no section label left over in
// column 1.
TEST(MaxForceTable, AKindWithoutLocationsAndAKindSwitch) {
  DataSet ds = Enveloped();
  ds.BlockCount = 0;
  ds.MaxForceBlock.resize(1, 2);
  testing::MarkRunsCurrent(ds, 1);  // collected without blocks
  Sheet s;
  BuildMaxForceTable(s, ds, LocationKind::Sections);
  BuildMaxForceTable(s, ds, LocationKind::Blocks);
  ASSERT_EQ(s.rowCount(), 2);
  EXPECT_EQ(s.text(1, 1), "ブロック");
  BuildMaxForceTable(s, ds, LocationKind::Nodes);
  EXPECT_EQ(s.rowCount(), 22);
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(s.text(1, row).find('A'), std::string::npos);
}

// Only the section count changed, yet even the blocks table gives the stale message, because every
// kind checks all the recorded counts.
TEST(MaxForceTable, ASectionAddedAfterTheForcesGivesTheStaleSheet) {
  DataSet ds = Enveloped();
  ds.SectionCount = 3;
  ds.Sections.resize(4);
  const Sheet s = Forces(ds, LocationKind::Blocks);
  ASSERT_EQ(s.rowCount(), 1);
  EXPECT_EQ(s.text(1, 1), "入力データが変更されています。前の計算からやり直して下さい！");
}

// Both format fields were emptied and get their defaults back. The print header and the job name
// are derived from the location kind.
TEST(MaxForceTable, EmptyFormatsBecomeTheirDefaults) {
  DataSet ds = Enveloped();
  ds.TabMaxForceFmtPos = "";
  ds.TabMaxForceFmtForce = "";
  ReplaceEmptyMaxForceFormats(ds);
  EXPECT_EQ(ds.TabMaxForceFmtPos, "0.0000");
  EXPECT_EQ(ds.TabMaxForceFmtForce, "0.000");
  EXPECT_EQ(MaxForcePrintHeader(LocationKind::Panels), "/l最大・最小断面力（パネル）/n");
  EXPECT_EQ(MaxForcePrintJob(LocationKind::Blocks), "最大・最小断面力（ブロック）");
}

TEST(LaunchTablesSample, SampleProjectValues) {
  DataSet ds = testing::MakeSampleProject();
  testing::ScriptedUi ui;
  // Runs the whole calculation of the sample project, answering its prompts through the scripted
  // UI, so that every table below has current results.
  ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
  // The nose tip hangs 449 mm below P2 in the last step before it: that row
  // carries the remark in red.
  const Sheet disp = Disp(ds);
  ASSERT_EQ(disp.rowCount(), ds.StepCount + 2);
  // Keeps the last row whose remark names P2's height, which is the row of the step that reached
  // P2.
  int p2Row = 0;
  for (int row = 3; row <= disp.rowCount(); ++row)
    if (disp.text(4, row).find("（P2高さ=") != std::string::npos) p2Row = row;
  ASSERT_GT(p2Row, 0);
  EXPECT_NEAR(*disp.number(3, p2Row), -449, 1);
  EXPECT_EQ(disp.text(4, p2Row).rfind("差= -44", 0), 0u);
  EXPECT_EQ(disp.foreground(1, p2Row), RgbRed);
  // The smallest overturning ratio is 16.05.
  const Sheet turn = Turn(ds);
  // Skips empty cells and ratios of zero, so steps without an overturning check don't count as the
  // smallest.
  double smallest = 1e100;
  for (int row = 3; row <= turn.rowCount(); ++row)
    if (auto r = turn.number(5, row); r && *r > 0) smallest = std::min(smallest, *r);
  EXPECT_NEAR(smallest, 16.05, 0.005);
  // The largest hogging moment, over P1, is -5046 kN·m.
  // The largest moments, +2996 kN·m in step 48 and -5046 kN·m over P1 in
  // step 31, lie at section ends.
  const Sheet forces = Forces(ds, LocationKind::Sections);
  // Scans the Mmin and Mmax case rows for the most negative and the most positive moment, keeping
  // the step text from column 3 of the row where each is found.
  double hogging = 0, sagging = 0;
  std::string hoggingStep, saggingStep;
  for (int row = 3; row <= forces.rowCount(); ++row) {
    const double m = *forces.number(5, row);
    if (forces.text(2, row) == "Mmin" && m < hogging) {
      hogging = m;
      hoggingStep = forces.text(3, row);
    }
    if (forces.text(2, row) == "Mmax" && m > sagging) {
      sagging = m;
      saggingStep = forces.text(3, row);
    }
  }
  EXPECT_NEAR(hogging, -5046, 0.5);
  EXPECT_EQ(hoggingStep, "31");
  EXPECT_NEAR(sagging, 2996, 0.5);
  EXPECT_EQ(saggingStep, "48");
}

}  // namespace
}  // namespace girvane
