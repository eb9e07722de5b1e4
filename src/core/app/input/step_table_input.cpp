/*
 * Lays out, fills and stores the manual step-table grid. SetSpreadInStepManual sizes the grid to
 * StepInCount rows plus the heading rows, hides columns and sets the cell formats.
 * ReadInStepManual fills the grid from StepInData, and WriteInStepManual writes it back.
 * ReadInStepManual checks whether the first feed cell is static, so it depends on the layout
 * having run first. TableRow maps table rows to grid rows, and kTexts fixes the order of the seven
 * text columns so that reading and writing walk them the same way.
 */
#include "app/input/step_table_input.h"

#include <algorithm>
#include <limits>

#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "model/number_format.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr GridHeading kHeadings[StepTableColumnCount] = {
    {"STEP", "", 4.62},
    {"変更", "前", 4.37},
    {"送り量", "[ｍ]", 9},
    {"ブロック", "追加・削除", 10},
    {"固定支点", "追加・削除", 10},
    {"移動支点", "追加・削除", 10},
    {"ｶｳﾝﾀｰｳｪｲﾄ", "追加・削除", 10},
    {"高さ", "固定", 10},
    {"調整", "移動", 10},
    {"説明", "", 17.62},
};
// "高さ" "調整" (height adjustment) heads the fixed and the moving supports.
constexpr HeadingSpan kSpans[] = {{1, StepColFixHeight, StepColMoveHeight}};

// The seven texts of a row, in the order of the columns from StepColBlockList.
constexpr String StepInRecord::*kTexts[] = {
    &StepInRecord::BlockList,  &StepInRecord::FixList,         &StepInRecord::MoveList,
    &StepInRecord::WeightList, &StepInRecord::FixHeightAdjust, &StepInRecord::MoveHeightAdjust,
    &StepInRecord::Remark,
};

// For example, table row 0 is grid row 3, because the two heading rows come first.
int TableRow(int i) {
  return i + StepTableHeadingRows + 1;
}

// If the formatting fails, the cell shows an empty text.
std::string FeedText(double feed) {
  return formatNumber(feed, "0.0000").value_or("");
}

// A negative count gives 0, and the upper bound keeps count + StepTableHeadingRows + 1 within int,
// so TableRow cannot overflow.
int CountOf(const DataSet& ds) {
  return static_cast<int>(std::clamp<Long>(
      ds.StepInCount, 0, std::numeric_limits<int>::max() - StepTableHeadingRows - 1));
}

}  // namespace

void SetSpreadInStepManual(const DataSet& ds, Sheet& sheet) {
  const int count = CountOf(ds);
  sheet.setColumnCount(StepTableColumnCount);
  ShowCountedRows(sheet, count + StepTableHeadingRows);
  LayOutHeadings(sheet, kHeadings);
  JoinHeadings(sheet, kSpans);
  sheet.setColumnHidden(StepColBeforeChange, true);
  // The block-group column is hidden when there is at most one group. Each of the other list
  // columns is hidden when its kind has no items.
  sheet.setColumnHidden(StepColBlockList, ds.GroupCount <= 1);
  sheet.setColumnHidden(StepColFixList, ds.SupportCount <= 0);
  sheet.setColumnHidden(StepColMoveList, ds.CarriageCount <= 0);
  sheet.setColumnHidden(StepColWeightList, ds.WeightCount <= 0);
  sheet.setColumnHidden(StepColFixHeight, true);
  sheet.setColumnHidden(StepColMoveHeight, true);
  // With no rows, only the headings and column settings are applied.
  if (count == 0) return;

  const int first = TableRow(0);
  const int last = TableRow(count - 1);
  for (int i = 0; i < count; ++i) SetRowNumberCell(sheet, StepColNumber, TableRow(i), i + 1);
  sheet.setFormat(Block(StepColBeforeChange, first, StepColBeforeChange, last), CheckCell());
  sheet.setAlignment(Block(StepColBeforeChange, first, StepColBeforeChange, last), HAlign::Center);
  sheet.setFormat(Block(StepColFeed, first, StepColFeed, last), NumberCell(4));
  sheet.setAlignment(Block(StepColFeed, first, StepColFeed, last), HAlign::Right);
  const Block texts(StepColBlockList, first, StepColRemark, last);
  sheet.setFormat(texts, TextCell(StepTableTextLength));
  sheet.setAlignment(texts, HAlign::Left);
  // The first row is the start position: its feed is shown, never edited.
  sheet.setFormat(Block(StepColFeed, first), StaticCell());
  sheet.setAlignment(Block(StepColFeed, first), HAlign::Right);
  // A new first row shows the start's feed, the 0 its store keeps.
  if (sheet.text(StepColFeed, first).empty()) sheet.setText(StepColFeed, first, FeedText(0));
}

void ReadInStepManual(const DataSet& ds, Sheet& sheet) {
  // The loop is also limited to the records that exist, so grid rows beyond StepInData keep their
  // contents.
  const int count = std::min<int>(CountOf(ds), static_cast<int>(ds.StepInData.size()));
  for (int i = 0; i < count; ++i) {
    const int row = TableRow(i);
    // The loop stops at the first row whose last column the grid lacks, and every later row is
    // skipped too.
    if (!sheet.contains(StepColRemark, row)) break;
    const StepInRecord& r = ds.StepInData[static_cast<std::size_t>(i)];
    sheet.setChecked(StepColBeforeChange, row, r.BeforeChange != 0);
    // The static first feed cell takes formatted text, while the number cells keep the full value.
    if (sheet.type(StepColFeed, row) == CellType::Static)
      sheet.setText(StepColFeed, row, FeedText(r.Feed));
    else
      sheet.setNumber(StepColFeed, row, r.Feed);
    int col = StepColBlockList;
    // kTexts lists the fields in column order, so columns 4 to 10 receive the block, fix, move and
    // weight lists, the two height texts, and the remark.
    for (const auto field : kTexts) sheet.setText(col++, row, r.*field);
  }
}

void SetStepTableCount(DataSet& ds, int count) {
  ds.StepInCount = CountFromBox(count);
}

bool WriteInStepManual(DataSet& ds, Sheet& sheet, Ui& ui) {
  const int count = CountOf(ds);
  SizeForCount(ds.StepInData, count);
  // The size bound also guards the loop when StepInData ends up smaller than the count.
  for (int i = 0; i < count && i < static_cast<int>(ds.StepInData.size()); ++i) {
    const int row = TableRow(i);
    if (!sheet.contains(StepColRemark, row)) break;
    StepInRecord& r = ds.StepInData[static_cast<std::size_t>(i)];
    r.BeforeChange = sheet.checked(StepColBeforeChange, row) ? 1 : 0;
    if (const std::optional<double> feed = sheet.number(StepColFeed, row)) r.Feed = *feed;
    // The first row's feed is forced to 0 both in the record and in the grid cell, so the two
    // agree after the message.
    if (i == 0 && r.Feed != 0) {
      ui.message("STEP1の送り量は必ず０ｍとしますので、入力値を変更します。", "入力エラー",
                 Icon::Error);
      r.Feed = 0;
      sheet.setText(StepColFeed, row, FeedText(0));
    }
    int col = StepColBlockList;
    for (const auto field : kTexts) r.*field = sheet.text(col++, row);
  }
  return true;
}

Byte StepAssistKindAt(int col, int row) {
  if (row <= StepTableHeadingRows || col < StepColBlockList || col > StepColMoveHeight) return 0;
  // For example, column 4 gives 1 (block groups) and column 9 gives 6. The heading rows and the
  // number, feed and remark columns all give 0.
  return static_cast<Byte>(col - 3);
}

}  // namespace girvane
