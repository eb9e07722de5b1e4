/*
 * Checks the resistance table and the stress table built from the section check, for sections,
 * blocks, nodes and panels. Checked() builds a small checked model with every array sized as the
 * check leaves it and marks the runs current; each test then changes single records and reads the
 * sheet by (column, row). The resistance table keeps rows for locations off the main girder but
 * hides them, while the stress table leaves those locations out. Counts changed after the check,
 * or result tables smaller than the counts, give the one-row stale sheet.
 */
#include "tables/sect_tables.h"

#include <gtest/gtest.h>

#include "runs_current.h"
#include "section/sect_check_alloc.h"
#include "tables/table_cells.h"

namespace girvane {
namespace {

// A checked model: sections S1 (connection structure) and S2 (main girder),
// one main-girder block B1, members N1-N2 (nose), N2-N3 and N3-N4 (main
// girder, 2 and 3 stiffener panels); envelopes and results allocated as the
// check leaves them, all zero (every case passes).
DataSet Checked() {
  DataSet ds;
  ds.SectionCount = 2;
  ds.Sections.assign(3, SectionRecord{});
  ds.Sections[0] = SectionRecord{.Name = "S1", .Kind = 1};
  ds.Sections[1] = SectionRecord{.Name = "S2", .Kind = 2};
  ds.BlockCount = 1;
  ds.Blocks.assign(2, BlockRecord{});
  ds.Blocks[0].Name = "B1";
  ds.Blocks[0].Kind = 2;
  ds.MemberCount = 3;
  ds.Members.assign(4, MemberRecord{});
  const char* nodes[] = {"N1", "N2", "N3", "N4"};
  for (int m = 0; m < 4; ++m) ds.Members[m].NodeName = nodes[m];
  ds.Members[0].Kind = 0;
  ds.Members[1].Kind = 2;
  ds.Members[2].Kind = 2;
  ds.MainGirderFirst = 1;
  ds.MainGirderLast = 2;
  ds.StiffPanels.assign(3, StiffPanelRecord{});
  ds.StiffPanels[0].PanelCount = 2;
  ds.StiffPanels[1].PanelCount = 3;
  ds.SectCheckData.resize(3, 4);
  ds.MaxForceSect.resize(3, 3);
  ds.MaxForceBlock.resize(2, 2);
  ds.MaxForceNode.resize(4, 3);
  ds.MaxForcePanel.resize(3, 10, 3);
  // AllocSectCheck sizes the resistance and stress result tables from the counts, so it has to run
  // after the envelopes are resized and before MarkRunsCurrent.
  EXPECT_TRUE(AllocSectCheck(ds));
  testing::MarkRunsCurrent(ds, 3);
  // Sets every resistance case's Exceeds and every stress case's Ok to 1, the values that show no
  // NG. A test that wants a verdict changes a single case.
  for (auto& r : ds.ResistSect.storage())
    for (auto& c : r.Cases) c.Exceeds = 1;
  for (auto& r : ds.ResistBlock.storage())
    for (auto& c : r.Cases) c.Exceeds = 1;
  for (auto& r : ds.ResistNode.storage())
    for (auto& c : r.Cases) c.Exceeds = 1;
  for (auto& r : ds.ResistPanel.storage())
    for (auto& c : r.Cases) c.Exceeds = 1;
  for (auto* t : {&ds.SectResultSect, &ds.SectResultBlock, &ds.SectResultNode})
    for (auto& r : t->storage())
      for (auto& c : r.Cases) c.Ok = 1;
  for (auto& r : ds.SectResultPanel.storage())
    for (auto& c : r.Cases) c.Ok = 1;
  return ds;
}

Sheet Resist(const DataSet& ds, LocationKind kind, Byte state = 0) {
  Sheet s;
  BuildSectResistTable(s, ds, state, kind);
  return s;
}

Sheet Stress(const DataSet& ds, LocationKind kind, Byte state = 0) {
  Sheet s;
  BuildSectStressTable(s, ds, state, kind);
  return s;
}

// True when the row above `row` has a bottom border in both its first and its last column, which
// is the rule drawn across the sheet above a location's group.
bool LineAbove(const Sheet& s, int row) {
  return (s.borders(1, row - 1) & BorderBottom) != 0 &&
         (s.borders(s.columnCount(), row - 1) & BorderBottom) != 0;
}

// 2 sections × 3 positions × 4 cases = 24 rows, plus 2 heading rows = 26. S1 is the
// connection-structure section, so its rows 3 to 14 are hidden and blank. S2 fills rows 15 to 26,
// with its label on the first row of each group of four and a rule above every group.
TEST(SectResistTable, AConnectionSectionThenAMainSection) {
  const DataSet ds = Checked();
  const Sheet s = Resist(ds, LocationKind::Sections);
  ASSERT_EQ(s.rowCount(), 26);
  ASSERT_EQ(s.columnCount(), 6);
  EXPECT_EQ(s.frozenRows(), 2);
  EXPECT_EQ(s.frozenColumns(), 6);
  const double widths[] = {8, 6, 0, 12, 12, 6};
  for (int col = 1; col <= 6; ++col) EXPECT_DOUBLE_EQ(s.columnWidth(col), widths[col - 1]);
  const char* row1[] = {"断面", "ｹｰｽ", "発生位置", "計算値", "許容値", "判定"};
  const char* row2[] = {"", "", "[m]", "[kN･m or kN]", "[kN･m or kN]", ""};
  for (int col = 1; col <= 6; ++col) {
    EXPECT_EQ(s.text(col, 1), row1[col - 1]);
    EXPECT_EQ(s.text(col, 2), row2[col - 1]);
    EXPECT_EQ(s.hAlign(col, 1), HAlign::Center);
  }
  for (int row = 3; row <= 14; ++row) {
    EXPECT_TRUE(s.rowHidden(row)) << row;
    EXPECT_EQ(s.text(2, row), "") << row;
    EXPECT_EQ(s.text(4, row), "") << row;
  }
  for (int row = 15; row <= 26; ++row) EXPECT_FALSE(s.rowHidden(row)) << row;
  EXPECT_EQ(s.text(1, 15), "S2-L");
  EXPECT_EQ(s.text(1, 19), "S2-C");
  EXPECT_EQ(s.text(1, 23), "S2-R");
  EXPECT_EQ(s.text(1, 16), "");
  const char* cases[] = {"M+", "M-", "S+", "S-"};
  for (int row = 15; row <= 26; ++row) EXPECT_EQ(s.text(2, row), cases[(row - 15) % 4]) << row;
  for (int row : {3, 7, 11, 15, 19, 23}) EXPECT_TRUE(LineAbove(s, row)) << row;
  EXPECT_FALSE(LineAbove(s, 16));
  EXPECT_EQ(s.hAlign(2, 15), HAlign::Center);
  EXPECT_EQ(s.hAlign(4, 15), HAlign::Right);
}

TEST(SectResistTable, ValuesAndVerdicts) {
  DataSet ds = Checked();
  // The position column reads X from the force envelope: MaxForceSect(1, 1) is S2-C, and Cases[0]
  // is its M+ row, 19.
  ds.MaxForceSect(1, 1).Cases[0].X = 12.34567;
  // ResistSect is indexed by state, section and position, so (0, 1, 1) is S2-C before
  // reinforcement. Cases[0] is M+ on row 19 and Cases[3] is S- on row 22.
  ResistCase& mPlus = ds.ResistSect(0, 1, 1).Cases[0];
  mPlus = ResistCase{.Present = 1, .Design = 4500, .Resist = 4200, .Exceeds = 0};
  ResistCase& sMinus = ds.ResistSect(0, 1, 1).Cases[3];
  sMinus = ResistCase{.Present = 1, .Design = -800, .Resist = -1234.5678, .Exceeds = 1};
  const Sheet s = Resist(ds, LocationKind::Sections);
  EXPECT_EQ(s.text(3, 19), "12.3457");
  EXPECT_EQ(s.text(4, 19), "4500.000");
  EXPECT_EQ(s.text(5, 19), "4200.000");
  // Exceeds 0 gives the NG verdict and turns the whole row red. The S- case keeps Exceeds 1 and
  // shows no verdict.
  EXPECT_EQ(s.text(6, 19), "NG");
  EXPECT_EQ(s.text(5, 22), "-1234.568");
  EXPECT_EQ(s.text(6, 22), "");
  for (int col = 1; col <= 6; ++col) {
    EXPECT_EQ(s.foreground(col, 19), RgbRed) << col;
    EXPECT_EQ(s.foreground(col, 20), RgbBlack) << col;
  }
  // A case without a value (Mmax not positive): zeros and no NG.
  EXPECT_EQ(s.text(4, 15), "0.000");
  EXPECT_EQ(s.text(6, 15), "");
  // The state after reinforcement reads its own results.
  const Sheet after = Resist(ds, LocationKind::Sections, 1);
  EXPECT_EQ(after.text(6, 19), "");
}

// Nodes go N1-R, N2-L, N2-R, N3-L, N3-R, N4-L, giving 6 × 4 + 2 = 26 rows. The first two belong to
// the nose member, so their eight rows are hidden.
TEST(SectResistTable, NodesLabelTheStartNodeThenTheNextRecordsNode) {
  const Sheet s = Resist(Checked(), LocationKind::Nodes);
  ASSERT_EQ(s.rowCount(), 2 + 8 * 3);
  EXPECT_EQ(s.text(1, 1), "格点");
  for (int row = 3; row <= 10; ++row) EXPECT_TRUE(s.rowHidden(row)) << row;
  EXPECT_EQ(s.text(1, 11), "N2-R");
  EXPECT_EQ(s.text(1, 15), "N3-L");
  EXPECT_EQ(s.text(1, 19), "N3-R");
  EXPECT_EQ(s.text(1, 23), "N4-L");  // the girder's end node
}

// 5 panels × 3 positions × 4 cases + 2 = 62 rows, in groups of four, with each panel taking 12
// rows. Blocks: one block at L and R gives 2 × 4 + 2 = 10 rows.
TEST(SectResistTable, PanelsAndBlocks) {
  const Sheet panels = Resist(Checked(), LocationKind::Panels);
  ASSERT_EQ(panels.rowCount(), 2 + 12 * 5);
  EXPECT_EQ(panels.text(1, 3), "N2(1)-L");
  EXPECT_EQ(panels.text(1, 7), "N2(1)-C");
  EXPECT_EQ(panels.text(1, 15), "N2(2)-L");
  EXPECT_EQ(panels.text(1, 27), "N3(1)-L");
  EXPECT_EQ(panels.text(1, 59), "N3(3)-R");
  const Sheet blocks = Resist(Checked(), LocationKind::Blocks);
  ASSERT_EQ(blocks.rowCount(), 10);
  EXPECT_EQ(blocks.text(1, 1), "ブロック");
  EXPECT_EQ(blocks.text(1, 3), "B1-L");
  EXPECT_EQ(blocks.text(1, 7), "B1-R");
}

TEST(SectResistTable, WithoutLocationsOnlyTheTitlesNamingTheKind) {
  DataSet ds = Checked();
  ds.SectionCount = 0;
  // The forces and the check made without sections.
  ds.ForceCounts = ds.SectCheckCounts[0] = ModelCountsOf(ds);
  const Sheet s = Resist(ds, LocationKind::Sections);
  EXPECT_EQ(s.rowCount(), 2);
  EXPECT_EQ(s.text(1, 1), "断面");
  const Sheet t = Stress(ds, LocationKind::Sections);
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.text(1, 1), "断面");
}

// S1 is a connection section and S2 is now off the main girder too, so every data row is hidden.
// Even the case set to fail in S1 at L shows no NG.
TEST(SectResistTable, AllSectionsOffTheMainGirderHideEveryDataRow) {
  DataSet ds = Checked();
  ds.Sections[1].Kind = 0;
  ds.ResistSect(0, 0, 0).Cases[0].Exceeds = 0;  // never shown
  const Sheet s = Resist(ds, LocationKind::Sections);
  for (int row = 3; row <= s.rowCount(); ++row) EXPECT_TRUE(s.rowHidden(row)) << row;
  for (int row = 3; row <= s.rowCount(); ++row) EXPECT_EQ(s.text(6, row), "") << row;
}

// 3 heading rows, and only S2 as 3 positions × 5 cases = 15 rows, make 18 rows.
TEST(SectStressTable, AConnectionSectionThenAMainSection) {
  const Sheet s = Stress(Checked(), LocationKind::Sections);
  ASSERT_EQ(s.rowCount(), 18);
  ASSERT_EQ(s.columnCount(), 11);
  EXPECT_EQ(s.frozenRows(), 3);
  EXPECT_EQ(s.frozenColumns(), 3);
  EXPECT_EQ(s.text(1, 4), "S2-L");
  EXPECT_EQ(s.text(1, 9), "S2-C");
  EXPECT_EQ(s.text(1, 14), "S2-R");
  const char* cases[] = {"Mmax", "Mmin", "Smax", "Smin", "Rmax"};
  for (int row = 4; row <= 18; ++row) EXPECT_EQ(s.text(2, row), cases[(row - 4) % 5]) << row;
  for (int row : {4, 9, 14}) EXPECT_TRUE(LineAbove(s, row)) << row;
  EXPECT_FALSE(LineAbove(s, 10));
  for (int row = 1; row <= 18; ++row) EXPECT_FALSE(s.rowHidden(row));
  // Titles and their split headings.
  EXPECT_EQ(s.text(4, 1), "垂直");
  EXPECT_EQ(s.hAlign(4, 1), HAlign::Right);
  EXPECT_EQ(s.hAlign(5, 1), HAlign::Left);
  EXPECT_EQ(s.hAlign(6, 1), HAlign::Left);
  EXPECT_EQ(s.text(10, 3), "(≦1.2)");
  EXPECT_EQ(s.hAlign(10, 3), HAlign::Center);
  EXPECT_EQ(s.text(9, 2), "[N/mm2]");
  EXPECT_EQ(s.hAlign(9, 2), HAlign::Left);
  EXPECT_DOUBLE_EQ(s.columnWidth(10), 6.5);
}

// Heading cells are boxed in groups. ClearSpreadHeadBorder removes every border in heading rows 1
// to 3 but keeps the rule above the data group at row 9, and SetSpreadHeadBorder draws the boxes
// again.
TEST(SectStressTable, TitleBoxesAndTheirRemoval) {
  Sheet s = Stress(Checked(), LocationKind::Sections);
  EXPECT_EQ(s.borders(4, 3), BorderAll);
  EXPECT_EQ(s.borders(9, 3), BorderAll);
  EXPECT_TRUE(s.borders(4, 1) & BorderTop);
  EXPECT_TRUE(s.borders(7, 1) & BorderRight);
  EXPECT_FALSE(s.borders(5, 1) & BorderLeft);
  EXPECT_TRUE(s.borders(8, 2) & BorderBottom);
  EXPECT_FALSE(s.borders(8, 1) & BorderBottom);
  ClearSpreadHeadBorder(s);
  for (int col = 1; col <= 11; ++col)
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(s.borders(col, row), BorderNone);
  EXPECT_TRUE(LineAbove(s, 9));
  SetSpreadHeadBorder(s);
  EXPECT_EQ(s.borders(4, 3), BorderAll);
}

// Section X of another kind takes no rows, so B's group of 15 starts at row 4 + 15 = 19, right
// after A's.
TEST(SectStressTable, AMainSectionAfterAnotherKindFollowsWithoutGap) {
  DataSet ds = Checked();
  ds.SectionCount = 3;
  ds.Sections.assign(4, SectionRecord{});
  ds.Sections[0] = SectionRecord{.Name = "A", .Kind = 2};
  ds.Sections[1] = SectionRecord{.Name = "X", .Kind = 1};
  ds.Sections[2] = SectionRecord{.Name = "B", .Kind = 2};
  ds.SectCheckData.resize(3, 6);
  ds.MaxForceSect.resize(4, 3);
  ASSERT_TRUE(AllocSectCheck(ds));
  testing::MarkRunsCurrent(ds, 3);
  const Sheet s = Stress(ds, LocationKind::Sections);
  ASSERT_EQ(s.rowCount(), 3 + 30);
  EXPECT_EQ(s.text(1, 4), "A-L");
  EXPECT_EQ(s.text(1, 19), "B-L");
}

TEST(SectStressTable, ValuesInNewtonPerSquareMillimetre) {
  DataSet ds = Checked();
  // SectResultSect is indexed by state, section and position, so (0, 1, 0) is S2-L. Cases[4] is
  // its Rmax row, row 8.
  SectCaseResult& r = ds.SectResultSect(0, 1, 0).Cases[4];
  r.SigmaUpper = -210000;
  r.SigmaAllowUpper = 210000;
  r.SigmaLower = 55000.4;
  r.SigmaAllowLower = 140000;
  r.TauWeb = 25000;
  r.TauAllowWeb = 80000;
  r.RatioMax = 1.2;
  r.Ok = 0;
  ds.MaxForceSect(1, 0).Cases[4].X = 40;
  const Sheet s = Stress(ds, LocationKind::Sections);
  // Stresses are divided by 1000 for display: -210000 → "-210.00" and 55000.4 → "55.00". Ok = 0
  // gives NG and turns the whole row red.
  const char* shown[] = {"40.0000", "-210.00", "210.00", "55.00", "140.00",
                         "25.00",   "80.00",   "1.200",  "NG"};
  for (int col = 3; col <= 11; ++col) EXPECT_EQ(s.text(col, 8), shown[col - 3]) << col;
  for (int col = 1; col <= 11; ++col) EXPECT_EQ(s.foreground(col, 8), RgbRed) << col;
  EXPECT_EQ(s.foreground(1, 7), RgbBlack);
  EXPECT_EQ(s.text(11, 7), "");
}

// Panels: 5 panels × 3 positions × 5 cases = 75 rows after 3 headings, with N3's first panel after
// N2's two panels of 15 rows each. Nodes: N2-R, N3-L, N3-R, N4-L × 5 = 20 rows.
TEST(SectStressTable, PanelsNodesAndBlocksOfTheMainGirderOnly) {
  const DataSet ds = Checked();
  const Sheet panels = Stress(ds, LocationKind::Panels);
  ASSERT_EQ(panels.rowCount(), 3 + 15 * 5);
  EXPECT_EQ(panels.text(1, 4 + 15 * 2), "N3(1)-L");
  const Sheet nodes = Stress(ds, LocationKind::Nodes);
  ASSERT_EQ(nodes.rowCount(), 3 + 10 * 2);
  EXPECT_EQ(nodes.text(1, 4), "N2-R");
  EXPECT_EQ(nodes.text(1, 9), "N3-L");
  EXPECT_EQ(nodes.text(1, 19), "N4-L");
}

TEST(SectTables, ResultsOfOtherCountsShowTheStaleSheet) {
  DataSet ds = Checked();
  ds.BlockCount = 2;  // a block added after the check
  ds.Blocks.resize(3);
  // Both kinds of table read all the recorded counts, so a block count changed after the check
  // also makes the section stress table stale.
  for (const Sheet& s : {Resist(ds, LocationKind::Blocks), Stress(ds, LocationKind::Sections)}) {
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.text(1, 1), "入力データが変更されています。前の計算からやり直して下さい！");
    EXPECT_EQ(s.foreground(1, 1), RgbRed);
  }
}

TEST(SectTables, TablesShorterThanTheCountsShowTheStaleSheet) {
  DataSet ds = Checked();
  // ResistSect is now smaller than the two sections and three positions need, so the table is not
  // read and the stale sheet is shown.
  ds.ResistSect.resize(2, 1, 3);
  EXPECT_EQ(Resist(ds, LocationKind::Sections).rowCount(), 1);
  DataSet panels = Checked();
  // The second member needs 3 panels but only 2 are allocated. This makes even the blocks stress
  // table stale.
  panels.SectResultPanel.resize(2, 2, 2, 3);  // the second member has 3 panels
  EXPECT_EQ(Stress(panels, LocationKind::Blocks).rowCount(), 1);
}

TEST(SectTables, PrintTitles) {
  // State 1 adds the suffix for after reinforcement to the header only; the job name has none.
  EXPECT_EQ(SectResistPrintTitle(LocationKind::Blocks, 1).header,
            "/l抵抗モーメント・せん断力一覧(ブロック)（補強後）/n");
  EXPECT_EQ(SectResistPrintTitle(LocationKind::Blocks, 1).jobName,
            "抵抗モーメント・せん断力一覧（ブロック）");
  EXPECT_EQ(SectResistPrintTitle(LocationKind::Sections, 0).header,
            "/l抵抗モーメント・せん断力一覧(断面)/n");
  EXPECT_EQ(SectStressPrintTitle(LocationKind::Panels, 0).header, "/l応力度一覧(パネル)/n");
  EXPECT_EQ(SectStressPrintTitle(LocationKind::Nodes, 1).jobName, "応力度一覧（格点）");
}

}  // namespace
}  // namespace girvane
