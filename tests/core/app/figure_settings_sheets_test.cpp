/*
 * Tests for the two figure settings sheets. MakeScaleSheet and MakeSupportSheet build the layouts.
 * PutScaleRows and TakeScaleRows move form rows in and out of the scale sheet, and TakeSupports
 * reads the support ticks back. The tests go through paste, clear and setChecked, so the forms see
 * edits made in the sheet. Cells are addressed column first: text(col, row).
 */
#include "app/figure_settings_sheets.h"

#include <gtest/gtest.h>

#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Two names give five columns (the name column and four value columns) and three rows (the heading
// row and one per name), so each name is a row of the sheet.
TEST(FigureScaleSheet, HeadingsRowNamesAndRowsBothWays) {
  Sheet sheet = MakeScaleSheet({"縦軸", "横軸"});
  EXPECT_EQ(sheet.columnCount(), 5);
  EXPECT_EQ(sheet.rowCount(), 3);
  EXPECT_EQ(sheet.text(2, 1), "最大");
  EXPECT_EQ(sheet.text(3, 1), "最小");
  EXPECT_EQ(sheet.text(4, 1), "目盛");
  EXPECT_EQ(sheet.text(5, 1), "自動");
  EXPECT_EQ(sheet.text(1, 2), "縦軸");
  // The last value column of each name row is a check cell, while the headings across row 1 are
  // static text.
  EXPECT_EQ(sheet.type(5, 2), CellType::Check);
  EXPECT_EQ(sheet.type(2, 1), CellType::Static);
  // The texts come back exactly as given, exponent and long decimals included, so the sheet holds
  // entries as text, not as parsed numbers.
  const std::array<ScaleRowForm, 2> rows{ScaleRowForm{"1234.5678901234", "-1E-05", "0.1", true},
                                         ScaleRowForm{"200", "0", "50", false}};
  PutScaleRows(sheet, rows);
  EXPECT_EQ(TakeScaleRows(sheet), rows);
}

TEST(FigureScaleSheet, PastedAndClearedCellsReachTheForm) {
  ScriptedUi ui;
  Sheet sheet = MakeScaleSheet({"曲げモーメント", "せん断力"});
  PutScaleRows(sheet, {ScaleRowForm{"10", "0", "5", false}, ScaleRowForm{"1", "0", "1", true}});
  // Pasting at column 2 of the first name row spreads the four tab-separated values over columns 2
  // to 5, and the 1 in the check column ticks it.
  sheet.paste(Block(2, 2), "400\t-400\t100\t1\r\n", ui);
  // Only columns 3 and 4 of the second name row are emptied, so its first value and its tick stay
  // as they were.
  sheet.clear(Block(3, 3, 4, 3));
  std::array<ScaleRowForm, 2> rows = TakeScaleRows(sheet);
  EXPECT_EQ(rows[0], (ScaleRowForm{"400", "-400", "100", true}));
  EXPECT_EQ(rows[1], (ScaleRowForm{"1", "", "", true}));
  // Headings and names take nothing.
  sheet.paste(Block(1, 1), "x\ty\n", ui);
  EXPECT_EQ(sheet.text(1, 2), "曲げモーメント");
  EXPECT_EQ(sheet.text(2, 1), "最大");
}

TEST(FigureSupportSheet, OneColumnPerSupport) {
  // Each support gets a column after the heading column; row 1 holds the names and row 2 the
  // ticks, under the title and label in column 1.
  Sheet sheet = MakeSupportSheet("固定支点", {{"A1", true}, {"P1", false}});
  EXPECT_EQ(sheet.columnCount(), 3);
  EXPECT_EQ(sheet.rowCount(), 2);
  EXPECT_EQ(sheet.text(1, 1), "固定支点");
  EXPECT_EQ(sheet.text(1, 2), "表示");
  EXPECT_EQ(sheet.text(2, 1), "A1");
  EXPECT_TRUE(sheet.checked(2, 2));
  EXPECT_FALSE(sheet.checked(3, 2));
  sheet.setChecked(2, 2, false);
  sheet.setChecked(3, 2, true);
  // The names come from the list passed in, while each shown flag comes from that support's check
  // cell, so the passed flags are replaced.
  EXPECT_EQ(TakeSupports(sheet, {{"A1", true}, {"P1", false}}),
            (std::vector<SupportShowForm>{{"A1", false}, {"P1", true}}));
  // With no supports only the heading column is left, and nothing is taken back.
  Sheet empty = MakeSupportSheet("移動支点", {});
  EXPECT_EQ(empty.columnCount(), 1);
  EXPECT_TRUE(TakeSupports(empty, {}).empty());
}

}  // namespace
}  // namespace girvane
