#include "app/input/blocks_input.h"

#include <algorithm>
#include <cmath>

#include "app/input/blank_cells.h"
#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/number_boxes.h"
#include "app/input/record_counts.h"
#include "app/input/sections_input.h"
#include "model/derive_blocks.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr GridHeading kHeadings[BlockColumnCount] = {
    {"No", "", 5},
    {"名称", "", 10},
    {"種別", "", 8},
    {"グループ", "番号", 8},
    {"ブロック長", "Ｌ[m]", 11},
    {"ブロック重量", "Ｗ[kN]", 12},
};

int BlockRow(int block) {
  return block + BlockHeadingRows + 1;
}

int StoredBlocks(const DataSet& ds) {
  return RecordsInUse(ds.BlockCount, ds.Blocks.size());
}

}  // namespace

void SetSpreadInBlock(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.BlockCount);
  sheet.setColumnCount(BlockColumnCount);
  ShowCountedRows(sheet, count + BlockHeadingRows);
  LayOutHeadings(sheet, kHeadings);
  sheet.setColumnHidden(BlockColWeight, ds.WeightPerBlock != 1);

  const CellFormat kinds = ListCell(GirderKindEntries);
  // The groups an addition list of the step table can name. A group below 1
  // would not be shown again (and would be stored as 1 at the next close): an
  // entry below 1 becomes 1 at once.
  const CellFormat group = IntegerCell(1, 32767);
  const CellFormat number = NumberCell(4);
  const CellFormat name = TextCell(BlockNameLength);
  for (int i = 0; i < count; ++i) {
    const int row = BlockRow(i);
    SetRowNumberCell(sheet, BlockColNumber, row, i + 1);
    sheet.setFormat(Block(BlockColName, row), name);
    sheet.setAlignment(Block(BlockColName, row, BlockColKind, row), HAlign::Left);
    sheet.setFormat(Block(BlockColKind, row), kinds);
    ShowListDefault(sheet, BlockColKind, row, KindMainGirder);
    sheet.setFormat(Block(BlockColGroup, row), group);
    sheet.setFormat(Block(BlockColLength, row, BlockColWeight, row), number);
    sheet.setAlignment(Block(BlockColGroup, row, BlockColWeight, row), HAlign::Right);
    // A blank group is stored as 1: the cell shows it. A cell the user
    // emptied stays empty for the close to refuse.
    if (!sheet.number(BlockColGroup, row) && IsBlankEntry(sheet.text(BlockColGroup, row)) &&
        !sheet.emptiedByEntry(BlockColGroup, row))
      sheet.setNumber(BlockColGroup, row, 1);
    // A length or weight showing no number keeps what the record holds (a
    // new record's 0): a row the count raised shows it, but a blank length
    // the close refuses stays blank. Weights not entered per block are 0.
    const auto record = static_cast<std::size_t>(i);
    const BlockRecord kept = record < ds.Blocks.size() ? ds.Blocks[record] : BlockRecord{};
    if (kept.Length > 0) ShowNumberDefault(sheet, BlockColLength, row, kept.Length);
    ShowNumberDefault(sheet, BlockColWeight, row, ds.WeightPerBlock == 1 ? kept.Weight : 0);
  }
}

void ReadInBlock(const DataSet& ds, Sheet& sheet) {
  const int count = StoredBlocks(ds);
  for (int i = 0; i < count; ++i) {
    const BlockRecord& b = ds.Blocks[static_cast<std::size_t>(i)];
    const int row = BlockRow(i);
    if (!sheet.contains(BlockColumnCount, row)) break;
    sheet.setText(BlockColName, row, b.Name);
    sheet.setListIndex(BlockColKind, row, b.Kind);
    if (b.Group > 0) sheet.setNumber(BlockColGroup, row, b.Group);
    sheet.setNumber(BlockColLength, row, b.Length);
    sheet.setNumber(BlockColWeight, row, b.Weight);
  }
}

void SetBlockCount(DataSet& ds, int count) {
  ds.BlockCount = CountFromBox(count);
}

bool WriteInBlock(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  const int count = std::max(0, ds.BlockCount);
  SizeForCount(ds.Blocks, count);
  for (int i = 0; i < count; ++i) {
    BlockRecord& b = ds.Blocks[static_cast<std::size_t>(i)];
    const int row = BlockRow(i);
    // Rows the grid does not have yet read as empty cells.
    const bool inGrid = sheet.contains(BlockColumnCount, row);
    if (inGrid) b.Name = sheet.text(BlockColName, row);
    const int kind = inGrid ? sheet.listIndex(BlockColKind, row) : -1;
    b.Kind = kind < 0 ? KindMainGirder : static_cast<Byte>(kind);
    const std::optional<double> group =
        inGrid ? sheet.number(BlockColGroup, row) : std::optional<double>();
    b.Group = group ? static_cast<Long>(std::lround(*group)) : 1;
    if (inGrid)
      if (std::optional<double> length = sheet.number(BlockColLength, row)) b.Length = *length;
    if (!(b.Length > 0)) {
      ui.message("ブロック長に０以下が入力されています。", "入力エラー", Icon::Error);
      NameRefused(at, RefusedCell(sheet, BlockColLength, row));
      return false;
    }
    if (ds.WeightPerBlock == 1) {
      if (inGrid)
        if (std::optional<double> weight = sheet.number(BlockColWeight, row)) b.Weight = *weight;
    } else {
      b.Weight = 0;
    }
  }
  SetBlockPositions(ds);
  return true;
}

bool GetBlockFromSect(DataSet& ds, Ui& ui) {
  if (ui.ask("断面長から取り込むと下表のデータが新しく設定されます。", "確認メッセージ",
             Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
    return false;
  if (ds.SectionCount <= 0) {
    ui.message("断面長が設定されていません。", "入力エラー", Icon::Error);
    return false;
  }
  ds.BlockCount = ds.SectionCount;
  SizeForCount(ds.Blocks, ds.BlockCount);
  const std::size_t sections =
      std::min<std::size_t>(static_cast<std::size_t>(ds.SectionCount), ds.Sections.size());
  for (std::size_t i = 0; i < sections; ++i) {
    ds.Blocks[i].Kind = ds.Sections[i].Kind;
    ds.Blocks[i].Length = ds.Sections[i].Length;
  }
  ds.BlockTotalLength = ds.SectionTotalLength;
  return true;
}

bool OffersBlockTakeOver(const DataSet& ds) {
  return ds.JointPosition == 0 && ds.InputStatus[5] != 1;
}

double BlockLengthSum(const DataSet& ds, const Sheet& sheet) {
  return ColumnSum(sheet, BlockColLength, BlockRow(0), ds.BlockCount);
}

Rgb BlockTotalColour(const DataSet& ds, double sum) {
  return std::abs(ds.MemberTotalLength - sum) > 1e-6 ? RgbTotalMismatch : RgbBlack;
}

}  // namespace girvane
