/*
 * Checks the reaction table built from the launching results. It has one row per step, listing the
 * reaction of each acting support and the row total. Two closing rows give, for each support, the
 * step and the value of its largest positive reaction, and the cell it came from is marked bold
 * and blue. The tests also cover gravity units, the formats from the settings, refilling a built
 * sheet through ReadTabReact, and the one-row stale sheet shown when the counts of the results no
 * longer match the input.
 */
#include "tables/react_table.h"

#include <gtest/gtest.h>

#include "core/tables/launched_fixture.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "tables/table_cells.h"

#include <algorithm>

namespace girvane {
namespace {

using testing::Launched;

// Marks support `support` as acting at step index `step` with `reaction` in kN. Supports are
// zero-based, fixed ones first and then carriages, so in the default fixture 2 is C1.
void Act(DataSet& ds, int step, int support, double reaction) {
  ds.StepReactData(static_cast<std::size_t>(step), static_cast<std::size_t>(support)) =
      SupportReactRecord{.Acting = 1, .Reaction = reaction};
}

Sheet Build(const DataSet& ds, double unit = kUnitFactorSI) {
  Sheet sheet;
  BuildReactTable(sheet, ds, unit);
  return sheet;
}

// 3 step rows + 2 heading rows + 2 maximum rows = 7 rows. The columns are step, feed, P1, P2, C1,
// total and remark = 7, with the remark column hidden.
TEST(ReactTable, LayoutOfThreeStepsOverTwoPiersAndACarriage) {
  DataSet ds = Launched(3);
  Sheet s = Build(ds);
  ASSERT_EQ(s.rowCount(), 7);
  ASSERT_EQ(s.columnCount(), 7);
  EXPECT_TRUE(s.readOnly());
  EXPECT_EQ(s.frozenRows(), 2);
  EXPECT_EQ(s.frozenColumns(), 2);
  EXPECT_DOUBLE_EQ(s.columnWidth(1), 4.87);
  EXPECT_TRUE(s.columnHidden(7));
  for (int col = 1; col <= 6; ++col) EXPECT_FALSE(s.columnHidden(col)) << col;
  const char* row1[] = {"STEP", "送出し量", "反力[kN]", "", "", "合計", "備考"};
  const char* row2[] = {"", "[m]", "P1", "P2", "C1", "[kN]", ""};
  for (int col = 1; col <= 7; ++col) {
    EXPECT_EQ(s.text(col, 1), row1[col - 1]) << col;
    EXPECT_EQ(s.text(col, 2), row2[col - 1]) << col;
    EXPECT_EQ(s.background(col, 1), RgbGrey);
    EXPECT_EQ(s.background(col, 2), RgbGrey);
  }
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(s.background(1, row), RgbGrey) << row;
    EXPECT_EQ(s.background(2, row), RgbWhite) << row;
    EXPECT_EQ(s.hAlign(6, row), HAlign::Right) << row;
    EXPECT_EQ(s.hAlign(7, row), HAlign::Left) << row;
  }
  EXPECT_EQ(s.text(1, 3), "1");
  EXPECT_EQ(s.text(1, 5), "3");
  EXPECT_EQ(s.text(1, 6), "最大");
  EXPECT_EQ(s.text(2, 6), "STEP");
  EXPECT_EQ(s.text(2, 7), "反力");
  EXPECT_EQ(s.text(2, 4), "2.5000");
}

// Row totals: step 1 is 100 + 50.04 = 150.04, shown "150.0". Step 2 is 120 + 30 = 150. Step 3 is
// 120 - 5 = 115. P2 is not acting at step 1, so its cell is empty rather than zero.
TEST(ReactTable, ReactionsTotalsAndLargestReactions) {
  DataSet ds = Launched(3);
  Act(ds, 0, 0, 100);
  Act(ds, 0, 2, 50.04);
  Act(ds, 1, 0, 120);
  Act(ds, 1, 1, 30);
  Act(ds, 2, 0, 120);  // a tie with step 2: the earlier step stays
  Act(ds, 2, 1, -5);
  Sheet s = Build(ds);
  // Step rows: reactions of acting supports only, totals of the row.
  EXPECT_EQ(s.text(3, 3), "100.0");
  EXPECT_EQ(s.text(4, 3), "");
  EXPECT_EQ(s.text(5, 3), "50.0");
  EXPECT_EQ(s.text(6, 3), "150.0");
  EXPECT_EQ(s.text(6, 4), "150.0");
  EXPECT_EQ(s.text(4, 5), "-5.0");
  EXPECT_EQ(s.text(6, 5), "115.0");
  // Largest reactions and their steps, in blue; the step's cell bold and blue.
  EXPECT_EQ(s.text(3, 6), "2");
  EXPECT_EQ(s.text(3, 7), "120.0");
  EXPECT_EQ(s.text(4, 6), "2");
  EXPECT_EQ(s.text(4, 7), "30.0");
  EXPECT_EQ(s.text(5, 6), "1");
  EXPECT_EQ(s.text(5, 7), "50.0");
  for (int col = 3; col <= 5; ++col) {
    EXPECT_EQ(s.foreground(col, 6), RgbBlue) << col;
    EXPECT_EQ(s.foreground(col, 7), RgbBlue) << col;
  }
  EXPECT_TRUE(s.bold(3, 4));
  EXPECT_EQ(s.foreground(3, 4), RgbBlue);
  EXPECT_FALSE(s.bold(3, 5));
  EXPECT_EQ(s.foreground(3, 5), RgbBlack);
  EXPECT_TRUE(s.bold(4, 4));
  EXPECT_TRUE(s.bold(5, 3));
  // The total column has no maximum.
  EXPECT_EQ(s.text(6, 6), "");
  EXPECT_EQ(s.text(6, 7), "");
  EXPECT_EQ(s.foreground(6, 6), RgbBlack);
}

// A support counts towards a maximum only with a positive reaction. P2 acts with 0 and C1 never
// acts, so both maximum rows show step "0" and "0.0", and no cell is made bold.
TEST(ReactTable, ASupportThatNeverActsHasNoMaximum) {
  DataSet ds = Launched(2);
  Act(ds, 0, 0, 10);
  Act(ds, 1, 0, 0);
  Act(ds, 1, 1, 0);  // acting without a positive reaction: no maximum either
  Sheet s = Build(ds);
  for (int col : {4, 5}) {
    EXPECT_EQ(s.text(col, 5), "0") << col;
    EXPECT_EQ(s.text(col, 6), "0.0") << col;
    for (int row = 3; row <= 6; ++row) EXPECT_FALSE(s.bold(col, row)) << col << "," << row;
  }
  // A support that does not act leaves an empty cell, while one acting with zero reaction shows
  // "0.0".
  EXPECT_EQ(s.text(5, 3), "");
  EXPECT_EQ(s.text(5, 4), "");
  EXPECT_EQ(s.text(4, 4), "0.0");
}

// With two piers and two carriages, supports 2 and 3 are C1 and C2. The total lands in column 7:
// 40 + 2.5 = 42.5.
TEST(ReactTable, OnlyCarriagesActing) {
  DataSet ds = Launched(1, 2, 2);
  Act(ds, 0, 2, 40);
  Act(ds, 0, 3, 2.5);
  Sheet s = Build(ds);
  EXPECT_EQ(s.text(3, 3), "");
  EXPECT_EQ(s.text(4, 3), "");
  EXPECT_EQ(s.text(7, 3), "42.5");
}

TEST(ReactTable, NoSupportActingGivesAZeroTotal) {
  DataSet ds = Launched(1);
  EXPECT_EQ(Build(ds).text(6, 3), "0.0");
}

TEST(ReactTable, GravityUnitsDivideByStandardGravity) {
  DataSet ds = Launched(2);
  Act(ds, 0, 0, 98.0665);
  Act(ds, 1, 0, 196.133);
  Act(ds, 1, 2, 9.80665);
  Sheet s = Build(ds, kUnitFactorGravity);
  EXPECT_EQ(s.text(3, 1), "反力[tf]");
  EXPECT_EQ(s.text(6, 2), "[tf]");
  EXPECT_EQ(s.text(3, 3), "10.0");
  EXPECT_EQ(s.text(3, 4), "20.0");
  EXPECT_EQ(s.text(6, 4), "21.0");
  EXPECT_EQ(s.text(3, 5), "2");  // steps stay steps
  EXPECT_EQ(s.text(3, 6), "20.0");
  EXPECT_TRUE(s.bold(3, 4));
  Sheet si = Build(ds);
  EXPECT_EQ(si.text(3, 6), "196.1");
  EXPECT_EQ(si.text(3, 1), "反力[kN]");
}

TEST(ReactTable, NoStepsLeavesHeadingsAndMaximumRows) {
  DataSet ds = Launched(0);
  Sheet s = Build(ds);
  ASSERT_EQ(s.rowCount(), 4);
  EXPECT_EQ(s.text(1, 3), "最大");
  for (int col = 3; col <= 5; ++col) {
    EXPECT_EQ(s.text(col, 3), "0");
    EXPECT_EQ(s.text(col, 4), "0.0");
  }
}

// A format with trailing text gives the same unrounded value as an empty format.
TEST(ReactTable, FormatsOfTheSettings) {
  DataSet ds = Launched(2);
  Act(ds, 1, 0, 1234.5678);
  struct Case {
    const char* format;
    const char* shown;
  };
  for (const Case& c : {Case{"0.00", "1234.57"}, Case{"", "1234.5678"}, Case{"#,##0", "1,235"},
                        Case{"0.0 kN", "1234.5678"}}) {
    ds.TabReactFmtReact = c.format;
    EXPECT_EQ(Build(ds).text(3, 4), c.shown) << c.format;
  }
  ds.TabReactFmtAmount = "0.0";
  EXPECT_EQ(Build(ds).text(2, 4), "2.5");
}

// Rebuilding the values only, with a new format, keeps the bold and blue mark on the cell of P1's
// maximum.
TEST(ReactTable, RefillKeepsTheMarksOfTheMaxima) {
  DataSet ds = Launched(2);
  Act(ds, 1, 0, 10);
  Sheet s = Build(ds);
  ds.TabReactFmtReact = "0.00";
  ReadTabReact(s, ds, kUnitFactorSI);
  EXPECT_EQ(s.text(3, 4), "10.00");
  EXPECT_TRUE(s.bold(3, 4));
  EXPECT_EQ(s.foreground(3, 4), RgbBlue);
}

// The stale sheet is a single red cell, 60 wide, holding the message.
TEST(ReactTable, ResultsOfOtherCountsShowTheStaleSheet) {
  DataSet ds = Launched(2);
  Act(ds, 0, 0, 10);
  ds.SupportCount = 3;  // a pier added after the forces
  ds.FixSupportNames.resize(4);
  Sheet s = Build(ds);
  ASSERT_EQ(s.rowCount(), 1);
  ASSERT_EQ(s.columnCount(), 1);
  EXPECT_DOUBLE_EQ(s.columnWidth(1), 60);
  EXPECT_EQ(s.text(1, 1), "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_EQ(s.foreground(1, 1), RgbRed);
}

// Lays out the sheet first and then reads the values in a second call. Entries past the end of the
// shortened StepData and FixSupportNames stay blank: there is no P2 heading and no feed for step
// 3. The reaction set at step index 2 is not shown either.
TEST(ReactTable, ArraysShorterThanTheCountsAreNotRead) {
  DataSet ds = Launched(3);
  ds.StepData.resize(2);  // the names and amounts of a shorter run
  ds.FixSupportNames.resize(1);
  Act(ds, 2, 0, 5);
  Sheet s;
  SetSpreadTabReact(s, ds, kUnitFactorSI);
  ReadTabReact(s, ds, kUnitFactorSI);
  EXPECT_EQ(s.text(3, 2), "P1");
  EXPECT_EQ(s.text(4, 2), "");
  EXPECT_EQ(s.text(2, 4), "2.5000");
  EXPECT_EQ(s.text(2, 5), "");
  EXPECT_EQ(s.text(3, 5), "");
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

TEST(ReactTableSample, TotalsAreRowSumsAndTheLargestReactionIsFound) {
  DataSet ds = testing::MakeSampleProject();
  testing::ScriptedUi ui;
  ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
  // An empty format shows every digit, so the shown totals can be compared with the shown
  // reactions to within 1e-9 relative.
  ds.TabReactFmtReact = "";  // every digit, so that sums can be compared
  Sheet s = Build(ds);
  const int n = static_cast<int>(ds.StepCount);
  const int supports = static_cast<int>(ds.SupportCount + ds.CarriageCount);
  // Each step has a row, plus two heading rows and two maximum rows. The maximum step is on row n
  // + 3 and the maximum reaction on row n + 4.
  ASSERT_EQ(s.rowCount(), n + 4);
  for (int row = 3; row <= n + 2; ++row) {
    double sum = 0;
    for (int col = 3; col < supports + 3; ++col) sum += s.number(col, row).value_or(0);
    EXPECT_NEAR(*s.number(supports + 3, row), sum, 1e-9 * std::max(1.0, sum)) << row;
  }
  double largest = 0;
  int step = 0;
  // Keeps the first support with the strictly largest maximum, together with its step.
  for (int col = 3; col < supports + 3; ++col)
    if (*s.number(col, n + 4) > largest) {
      largest = *s.number(col, n + 4);
      step = static_cast<int>(*s.number(col, n + 3));
    }
  EXPECT_NEAR(largest, 983.6, 0.05);
  EXPECT_EQ(step, 44);
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// A pier added after the run changes the support count, so the table gives the stale message.
TEST(ReactTableSample, APierAddedAfterTheForcesGivesTheStaleSheet) {
  DataSet ds = testing::MakeSampleProject();
  testing::ScriptedUi ui;
  ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
  ds.SupportCount += 1;
  ds.FixedSupports.resize(static_cast<std::size_t>(ds.SupportCount) + 1);
  Sheet s = Build(ds);
  ASSERT_EQ(s.rowCount(), 1);
  EXPECT_EQ(s.text(1, 1), "入力データが変更されています。前の計算からやり直して下さい！");
}

}  // namespace
}  // namespace girvane
