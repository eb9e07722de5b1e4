/*
 * Tests the step table window: SetSpreadInStepManual lays out a Sheet from the data set's step
 * count and item counts, ReadInStepManual fills its cells, edits go through Sheet::enter, and
 * WriteInStepManual stores the rows back, reporting problems as ScriptedUi message boxes. The
 * StepTable helper keeps the data set, the sheet and the UI together, so a test can change the
 * count, type into rows counted from the first table row, and close. StepAssistKindAt is checked
 * on its own as a mapping from a cell to an assist kind.
 */
#include "app/input/step_table_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Record i of StepInData sits on sheet row kFirstRow + i, below the heading rows.
constexpr int kFirstRow = StepTableHeadingRows + 1;

DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The window opened on a data set; Count types into the count box.
struct StepTable {
  // Lays out the sheet and then reads the data into it, in the order the window opens.
  explicit StepTable(DataSet start) : ds(std::move(start)) {
    SetSpreadInStepManual(ds, sheet);
    ReadInStepManual(ds, sheet);
  }
  // The new count is stored first and the sheet laid out again from it; cells already typed are
  // not read back here.
  void Count(int n) {
    SetStepTableCount(ds, n);
    SetSpreadInStepManual(ds, sheet);
  }
  void Type(int col, int i, std::string_view text) { sheet.enter(col, kFirstRow + i, text, ui); }
  bool Close() { return WriteInStepManual(ds, sheet, ui); }

  DataSet ds;
  Sheet sheet;
  ScriptedUi ui;
};

TEST(StepTableInput, CountOnANewProjectLaysOutRowsAndStoresEmptyRows) {
  StepTable t(NewProject());
  // A new project has no step rows, so only the two heading rows show.
  EXPECT_EQ(t.sheet.rowCount(), 2);
  EXPECT_EQ(t.sheet.columnCount(), StepTableColumnCount);
  t.Count(3);
  ASSERT_EQ(t.sheet.rowCount(), 5);
  // The first row's feed is a static cell, since step 1's feed is held at zero.
  EXPECT_EQ(t.sheet.type(StepColFeed, kFirstRow), CellType::Static);
  EXPECT_EQ(t.sheet.type(StepColFeed, kFirstRow + 1), CellType::Number);
  EXPECT_EQ(t.sheet.type(StepColFeed, kFirstRow + 2), CellType::Number);
  EXPECT_EQ(t.sheet.text(StepColNumber, kFirstRow + 2), "3");
  EXPECT_EQ(t.sheet.text(StepColNumber, 1), "STEP");
  EXPECT_EQ(t.sheet.text(StepColFeed, 2), "[ｍ]");
  EXPECT_EQ(t.sheet.type(StepColBeforeChange, kFirstRow), CellType::Check);
  EXPECT_EQ(t.sheet.format(StepColRemark, kFirstRow).maxLength, 255);
  EXPECT_DOUBLE_EQ(t.sheet.columnWidth(StepColRemark), 17.62);
  // Typing into the first feed does nothing.
  EXPECT_FALSE(t.sheet.enter(StepColFeed, kFirstRow, "3", t.ui));
  ASSERT_TRUE(t.Close());
  // Three counted rows are stored in four records, the last a blank spare.
  ASSERT_EQ(t.ds.StepInData.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.ds.StepInData[i], StepInRecord{});
  EXPECT_TRUE(t.ui.boxes().empty());
}

TEST(StepTableInput, AFirstFeedOtherThanZeroIsToldOnceAndSetToZero) {
  DataSet ds = NewProject();
  ds.StepInCount = 2;
  ds.StepInData.resize(3);
  ds.StepInData[0].Feed = 2.5;
  ds.StepInData[1].Feed = 4;
  StepTable t(ds);
  // The non-zero first feed is shown as read; only the close reports it and stores zero.
  EXPECT_EQ(t.sheet.text(StepColFeed, kFirstRow), "2.5000");
  ASSERT_TRUE(t.Close());
  ASSERT_EQ(t.ui.boxes().size(), 1u);
  EXPECT_EQ(t.ui.boxes()[0].text, "STEP1の送り量は必ず０ｍとしますので、入力値を変更します。");
  EXPECT_EQ(t.ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(t.ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(t.ds.StepInData[0].Feed, 0.0);
  EXPECT_EQ(t.ds.StepInData[1].Feed, 4.0);
  EXPECT_EQ(t.sheet.text(StepColFeed, kFirstRow), "0.0000");
  // A second close has nothing to tell.
  ASSERT_TRUE(t.Close());
  // The first close left the first feed at zero, so the second adds no box.
  EXPECT_EQ(t.ui.boxes().size(), 1u);
}

TEST(StepTableInput, ReducingTheCountKeepsTheGridRowsButStoresTheCount) {
  StepTable t(NewProject());
  t.Count(5);
  for (int i = 1; i < 5; ++i) t.Type(StepColFeed, i, std::to_string(i));
  t.Count(3);
  // From 5 down to 3 the sheet keeps its 7 rows and typed cells, but the close stores only rows 0
  // to 2 and a blank spare, dropping the 3 and 4 typed in rows 3 and 4.
  EXPECT_EQ(t.sheet.rowCount(), 7);
  EXPECT_EQ(t.sheet.text(StepColFeed, kFirstRow + 4), "4.0000");
  ASSERT_TRUE(t.Close());
  ASSERT_EQ(t.ds.StepInData.size(), 4u);
  EXPECT_EQ(t.ds.StepInData[1].Feed, 1.0);
  EXPECT_EQ(t.ds.StepInData[2].Feed, 2.0);
  EXPECT_EQ(t.ds.StepInData[3], StepInRecord{});
  // A count of 0 keeps no row: one new spare.
  t.Count(0);
  ASSERT_TRUE(t.Close());
  EXPECT_EQ(t.ds.StepInData, std::vector<StepInRecord>(1));
  EXPECT_EQ(t.ds.StepInCount, 0);
  t.Count(-4);
  // A negative count is stored as 0.
  EXPECT_EQ(t.ds.StepInCount, 0);
}

TEST(StepTableInput, ColumnsOfKindsWithoutItemsAreHiddenAndKeepTheirTexts) {
  struct Case {
    Long groups, supports, carriages, weights;
    bool hidden[4];  // block, fixed, moving, weight
  };
  const Case cases[] = {
      {1, 0, 0, 0, {true, true, true, true}},
      {2, 1, 1, 1, {false, false, false, false}},
      {0, 3, 0, 2, {true, false, true, false}},
  };
  for (const Case& k : cases) {
    DataSet ds = NewProject();
    ds.GroupCount = k.groups;
    ds.SupportCount = k.supports;
    ds.CarriageCount = k.carriages;
    ds.WeightCount = k.weights;
    ds.StepInCount = 1;
    // One row with text in every list column: each text must survive the close, hidden or not.
    ds.StepInData = {StepInRecord{1, 0, "A1", "D2", "A3", "A4", "h1", "h2", "始め"}, {}};
    StepTable t(ds);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t.sheet.columnHidden(StepColBlockList + c), k.hidden[c]);
    // In every case the change and height columns stay hidden while remark and feed show.
    for (int c : {StepColBeforeChange, StepColFixHeight, StepColMoveHeight})
      EXPECT_TRUE(t.sheet.columnHidden(c));
    EXPECT_FALSE(t.sheet.columnHidden(StepColRemark));
    EXPECT_FALSE(t.sheet.columnHidden(StepColFeed));
    ASSERT_TRUE(t.Close());
    EXPECT_EQ(t.ds.StepInData[0], ds.StepInData[0]);
  }
}

TEST(StepTableInput, ListsAreStoredAsTypedAndFeedsKeepTheirPrecision) {
  DataSet ds = NewProject();
  ds.StepInCount = 3;
  ds.StepInData.resize(4);
  ds.StepInData[1].Feed = 1.0 / 3.0;
  ds.StepInData[2].Feed = 7;
  StepTable t(ds);
  EXPECT_EQ(t.sheet.text(StepColFeed, kFirstRow + 1), "0.3333");
  // List text is stored exactly as typed, spaces included, with no parsing.
  t.Type(StepColBlockList, 1, "A2, 3");
  t.Type(StepColBlockList, 2, "D4,A2,3");
  t.Type(StepColRemark, 2, "ブロック追加");
  t.Type(StepColFeed, 2, "abc");  // not a number: the stored feed stays
  ASSERT_TRUE(t.Close());
  // The 1/3 shown as 0.3333 is stored unrounded because its cell was not edited.
  EXPECT_EQ(t.ds.StepInData[1].Feed, 1.0 / 3.0);
  EXPECT_EQ(t.ds.StepInData[2].Feed, 7.0);
  EXPECT_EQ(t.ds.StepInData[1].BlockList, "A2, 3");
  EXPECT_EQ(t.ds.StepInData[2].BlockList, "D4,A2,3");
  EXPECT_EQ(t.ds.StepInData[2].Remark, "ブロック追加");
  // Text longer than the cell takes is cut to 255 characters.
  t.Type(StepColRemark, 1, std::string(300, 'x'));
  ASSERT_TRUE(t.Close());
  EXPECT_EQ(t.ds.StepInData[1].Remark, std::string(255, 'x'));
}

TEST(StepTableInput, OnlyListCellsOfTableRowsOfferTheAssist) {
  struct Case {
    int col, row;
    Byte kind;
  };
  // List and height columns of table rows give kinds 1 to 6; heading rows, other columns and cell
  // 0,0 give 0; with no sheet passed, a row as far down as 40 still counts.
  const Case cases[] = {
      {StepColBlockList, 3, 1},  {StepColFixList, 40, 2},  {StepColMoveList, 3, 3},
      {StepColWeightList, 5, 4}, {StepColFixHeight, 3, 5}, {StepColMoveHeight, 3, 6},
      {StepColBlockList, 2, 0},  {StepColBlockList, 1, 0}, {StepColFeed, 3, 0},
      {StepColNumber, 3, 0},     {StepColRemark, 3, 0},    {0, 0, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(StepAssistKindAt(k.col, k.row), k.kind) << k.col << "," << k.row;
}

}  // namespace
}  // namespace girvane
