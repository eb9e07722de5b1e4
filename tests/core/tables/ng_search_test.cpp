/*
 * Tests the search for "NG" verdicts in one column of a sheet, from a given first data row down.
 * NextNgRow returns the first NG row below the active row and wraps to the top once. JumpToNextNg
 * returns that verdict cell; when none exists it instead shows an information box through the UI.
 */
#include "tables/ng_search.h"

#include <gtest/gtest.h>

#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Two title rows, then rows 3 to 12 with "NG" in column 6 of the given rows.
Sheet Verdicts(std::initializer_list<int> ngRows) {
  // The sheet is 6 columns wide and 12 rows deep. Only the verdict column is filled: its heading
  // on row 1 and "NG" on each given row.
  Sheet sheet(6, 12);
  sheet.setText(6, 1, "判定");
  for (int row : ngRows) sheet.setText(6, row, "NG");
  return sheet;
}

TEST(NgSearch, NextRowBelowTheActiveOneWrappingOnce) {
  const Sheet s = Verdicts({5, 9});
  struct Case {
    int active;
    int found;
  };
  // An active row above the data (1) starts the search at row 3. The last NG row (9) and a row
  // below all NG rows (12) both wrap to the first NG, row 5.
  for (const Case& c : {Case{1, 5}, Case{3, 5}, Case{5, 9}, Case{8, 9}, Case{9, 5}, Case{12, 5}})
    EXPECT_EQ(NextNgRow(s, 6, 3, c.active), c.found) << c.active;
}

TEST(NgSearch, RepeatedJumpsCycleThroughEveryNgRow) {
  const Sheet s = Verdicts({4, 7, 12});
  ScriptedUi ui;
  int active = 3;
  std::vector<int> visited;
  for (int i = 0; i < 6; ++i) {
    auto cell = JumpToNextNg(s, 6, 3, active, ui);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->col, 6);
    visited.push_back(cell->row);
    active = cell->row;
  }
  EXPECT_EQ(visited, (std::vector<int>{4, 7, 12, 4, 7, 12}));
  // A successful jump reports through its return value only, so nothing reaches the UI.
  EXPECT_TRUE(ui.events.empty());
}

// When the active row holds the only NG, the wrapped search comes back to that same row.
TEST(NgSearch, TheActiveRowAsTheOnlyNgGivesItsVerdictCell) {
  const Sheet s = Verdicts({8});
  ScriptedUi ui;
  auto cell = JumpToNextNg(s, 6, 3, 8, ui);
  ASSERT_TRUE(cell);
  EXPECT_EQ(*cell, (CellPos{6, 8}));
}

TEST(NgSearch, WithoutNgTheUserIsTold) {
  const Sheet s = Verdicts({});
  ScriptedUi ui;
  EXPECT_FALSE(SheetHoldsNg(s, 6, 3));
  EXPECT_FALSE(JumpToNextNg(s, 6, 3, 3, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "NGはありません");
  EXPECT_EQ(ui.boxes()[0].title, "確認");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Information);
  // The stale sheet has no verdict column.
  EXPECT_FALSE(SheetHoldsNg(Sheet(1, 1), 6, 3));
}

}  // namespace
}  // namespace girvane
