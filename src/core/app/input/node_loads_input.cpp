/*
 * Lays out, reads and writes the carriage and counterweight grids through one column scheme, and
 * the shared helpers differ only in the record type. LayOut builds the headings and per-row
 * formats for the count, and each SetSpreadIn adds its value column's format. A layout resets
 * every row's reference to a node, so ReadIn must follow it to show the stored references again.
 * WriteIn sizes the record array to the count before copying rows back, while ReadIn fills only
 * the rows that both the count and the array reach.
 */
#include "app/input/node_loads_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/input/edited_values.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"

namespace girvane {

namespace {

// The reference list's entries, separated by a tab: index 0 is a node reference and index 1 a
// block reference, matching RefKind.
constexpr const char* kRefKinds = "格点\tブロック";

constexpr GridHeading3 kMoveHeadings[MoveColumnCount] = {
    {{"No", "", ""}, 4},
    {{"名称", "", ""}, 14},
    {{"ステージ", "からの高さ", "Ｈ[mm]"}, 11},
    {{"選択", "", ""}, 9},
    {{"格点", "", ""}, 7},
    {{"位置", "Ｌ[m]", ""}, 10},
    {{"腹板座屈", "照査に", "使用しない"}, 10},
};

constexpr GridHeading3 kWeightHeadings[WeightColumnCount] = {
    {{"No", "", ""}, 4},   {{"名称", "", ""}, 14},  {{"ウェイト", "重量", "W[kN]"}, 12},
    {{"選択", "", ""}, 9}, {{"格点No", "", ""}, 7}, {{"位置", "Ｌ[m]", ""}, 10},
};

// Record 0 stands in row 4, below the three heading rows.
int RecordRow(int record) {
  return record + NodeLoadHeadingRows + 1;
}

template <std::size_t N>
void LayOut(Sheet& sheet, long count, const GridHeading3 (&headings)[N]) {
  constexpr int columns = static_cast<int>(N);
  sheet.setColumnCount(columns);
  // A negative count shows only the headings; a count of 2 shows rows 1 to 5.
  ShowCountedRows(sheet, static_cast<int>(std::max(0L, count)) + NodeLoadHeadingRows);
  // Each heading holds three texts, one per heading row, and RecordRow relies on that.
  static_assert(NodeLoadHeadingRows == 3);
  LayOutHeadings(sheet, headings);
  sheet.setColumnHidden(NodeLoadColRefKind, true);
  sheet.setColumnHidden(NodeLoadColPosition, true);

  const CellFormat name = TextCell(0);
  const CellFormat refs = ListCell(std::string_view(kRefKinds));
  const CellFormat node = IntegerCell();
  const CellFormat position = NumberCell(4);
  for (int i = 0; i < count; ++i) {
    const int row = RecordRow(i);
    sheet.setFormat(Block(NodeLoadColNumber, row), StaticCell());
    sheet.setBackground(Block(NodeLoadColNumber, row), RgbGrey);
    sheet.setAlignment(Block(NodeLoadColNumber, row), HAlign::Center);
    sheet.setNumber(NodeLoadColNumber, row, i + 1);
    sheet.setFormat(Block(NodeLoadColName, row), name);
    sheet.setAlignment(Block(NodeLoadColName, row), HAlign::Left);
    sheet.setAlignment(Block(NodeLoadColValue, row), HAlign::Right);
    sheet.setFormat(Block(NodeLoadColRefKind, row), refs);
    // Every layout selects the node reference, which matches the grey position cell until
    // ReadInMove or ReadInWeight sets the stored kind.
    sheet.setListIndex(NodeLoadColRefKind, row, 0);
    sheet.setFormat(Block(NodeLoadColNode, row), node);
    sheet.setAlignment(Block(NodeLoadColNode, row), HAlign::Right);
    sheet.setFormat(Block(NodeLoadColPosition, row), position);
    sheet.setAlignment(Block(NodeLoadColPosition, row), HAlign::Right);
    sheet.setBackground(Block(NodeLoadColPosition, row), RgbGrey);
  }
}

// The records a count reaches that the array holds.

template <typename R>
void ReadPlace(const R& r, Sheet& sheet, int row) {
  sheet.setListIndex(NodeLoadColRefKind, row, r.RefKind);
  sheet.setNumber(NodeLoadColNode, row, r.NodeNo);
  // A block reference shows its position on white. A node reference greys the cell and clears it,
  // which hides the stored position; WritePlace then keeps that position because the cell holds no
  // number.
  if (r.RefKind != 0) {
    sheet.setBackground(Block(NodeLoadColPosition, row), RgbWhite);
    sheet.setNumber(NodeLoadColPosition, row, r.Position);
  } else {
    sheet.setBackground(Block(NodeLoadColPosition, row), RgbGrey);
    sheet.clearCell(NodeLoadColPosition, row);
  }
}

template <typename R>
void WritePlace(R& r, const Sheet& sheet, int row) {
  const int ref = sheet.listIndex(NodeLoadColRefKind, row);
  // No selection, a negative index, is stored as a node reference.
  r.RefKind = static_cast<Byte>(ref < 0 ? 0 : ref);
  if (std::optional<double> node = sheet.number(NodeLoadColNode, row)) {
    // Rounded to the nearest whole number, ties to even under the default rounding mode: 3.6
    // becomes 4 and 2.5 becomes 2. A value outside Long's range keeps the stored node.
    const double whole = std::nearbyint(*node);
    if (whole >= std::numeric_limits<Long>::min() && whole <= std::numeric_limits<Long>::max())
      r.NodeNo = static_cast<Long>(whole);
  }
  if (std::optional<double> position = sheet.number(NodeLoadColPosition, row))
    r.Position = *position;
}

}  // namespace

void SetSpreadInMove(const DataSet& ds, Sheet& sheet) {
  LayOut(sheet, ds.CarriageCount, kMoveHeadings);
  // The height column shows only when ConsiderHeight is 1; the web check column is always hidden,
  // yet it is still read and written.
  sheet.setColumnHidden(NodeLoadColValue, ds.ConsiderHeight != 1);
  sheet.setColumnHidden(NodeLoadColNoWebCheck, true);
  const CellFormat height = NumberCell(1);
  const CellFormat box = CheckCell();
  for (int i = 0; i < ds.CarriageCount; ++i) {
    const int row = RecordRow(i);
    sheet.setFormat(Block(NodeLoadColValue, row), height);
    sheet.setFormat(Block(NodeLoadColNoWebCheck, row), box);
    sheet.setAlignment(Block(NodeLoadColNoWebCheck, row), HAlign::Center);
  }
}

void SetSpreadInWeight(const DataSet& ds, Sheet& sheet) {
  LayOut(sheet, ds.WeightCount, kWeightHeadings);
  const CellFormat weight = NumberCell(4);
  for (int i = 0; i < ds.WeightCount; ++i)
    sheet.setFormat(Block(NodeLoadColValue, RecordRow(i)), weight);
}

void ReadInMove(const DataSet& ds, Sheet& sheet) {
  const int count = RecordsInUse(ds.CarriageCount, ds.Carriages.size());
  for (int i = 0; i < count; ++i) {
    const int row = RecordRow(i);
    // Rows past the sheet's extent end the copy instead of being written.
    if (!sheet.contains(MoveColumnCount, row)) break;
    const CarriageRecord& r = ds.Carriages[static_cast<std::size_t>(i)];
    sheet.setText(NodeLoadColName, row, r.Name);
    // Heights are shown in mm: a stored 1.25 shows as 1250.
    sheet.setNumber(NodeLoadColValue, row, r.Height * 1000);
    ReadPlace(r, sheet, row);
    sheet.setChecked(NodeLoadColNoWebCheck, row, r.NoWebCheck != 0);
  }
}

void ReadInWeight(const DataSet& ds, Sheet& sheet) {
  const int count = RecordsInUse(ds.WeightCount, ds.CounterWeights.size());
  for (int i = 0; i < count; ++i) {
    const int row = RecordRow(i);
    if (!sheet.contains(WeightColumnCount, row)) break;
    const CounterWeightRecord& r = ds.CounterWeights[static_cast<std::size_t>(i)];
    sheet.setText(NodeLoadColName, row, r.Name);
    sheet.setNumber(NodeLoadColValue, row, r.Weight);
    ReadPlace(r, sheet, row);
  }
}

void SetMoveCount(DataSet& ds, int count) {
  ds.CarriageCount = CountFromBox(count);
}

void SetWeightCount(DataSet& ds, int count) {
  ds.WeightCount = CountFromBox(count);
}

void WriteInMove(DataSet& ds, const Sheet& sheet) {
  // Sizing first gives every row within the count a record to write into, and drops the records
  // beyond it.
  SizeForCount(ds.Carriages, ds.CarriageCount);
  const int count = RecordsInUse(ds.CarriageCount, ds.Carriages.size());
  for (int i = 0; i < count; ++i) {
    const int row = RecordRow(i);
    if (!sheet.contains(MoveColumnCount, row)) break;
    CarriageRecord& r = ds.Carriages[static_cast<std::size_t>(i)];
    r.Name = sheet.text(NodeLoadColName, row);
    // A blank height cell keeps the stored height.
    if (std::optional<double> mm = sheet.number(NodeLoadColValue, row))
      r.Height = FromGrid(*mm, r.Height, Millimetres);
    // With ConsiderHeight 0 the height is zeroed even when the hidden cell holds a number.
    if (ds.ConsiderHeight == 0) r.Height = 0;
    WritePlace(r, sheet, row);
    r.NoWebCheck = sheet.checked(NodeLoadColNoWebCheck, row) ? 1 : 0;
  }
}

void WriteInWeight(DataSet& ds, const Sheet& sheet) {
  SizeForCount(ds.CounterWeights, ds.WeightCount);
  const int count = RecordsInUse(ds.WeightCount, ds.CounterWeights.size());
  for (int i = 0; i < count; ++i) {
    const int row = RecordRow(i);
    if (!sheet.contains(WeightColumnCount, row)) break;
    CounterWeightRecord& r = ds.CounterWeights[static_cast<std::size_t>(i)];
    r.Name = sheet.text(NodeLoadColName, row);
    if (std::optional<double> weight = sheet.number(NodeLoadColValue, row)) r.Weight = *weight;
    WritePlace(r, sheet, row);
  }
}

void NodeLoadCellChanged(Sheet& sheet, int col, int row) {
  // Only the reference column of record rows matters, and a row past the sheet is left alone.
  if (col != NodeLoadColRefKind || row <= NodeLoadHeadingRows) return;
  if (!sheet.contains(NodeLoadColPosition, row)) return;
  const int ref = sheet.listIndex(NodeLoadColRefKind, row);
  // Only indices 0 and 1 repaint. The position cell's content is not cleared here, so a typed
  // position stays in a greyed cell.
  if (ref == 0) sheet.setBackground(Block(NodeLoadColPosition, row), RgbGrey);
  if (ref == 1) sheet.setBackground(Block(NodeLoadColPosition, row), RgbWhite);
}

}  // namespace girvane
