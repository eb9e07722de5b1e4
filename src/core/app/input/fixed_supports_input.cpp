#include "app/input/fixed_supports_input.h"

#include <algorithm>

#include "model/derive_supports.h"
#include "model/number_format.h"

namespace girvane {

namespace {

constexpr const char* kHeightRefs = "基準からの絶対高さ\tｽﾃｰｼﾞからの相対高さ";

struct Heading {
  const char* top;
  const char* bottom;
  double width;  // characters
};

constexpr Heading kHeadings[FixColumnCount] = {
    {"No", "", 4},         {"支点名", "", 12}, {"支間長", "L[m]", 11},
    {"高さ", "H[mm]", 10}, {"基準", "", 20},
};

int SupportRow(int support) {
  return support + FixHeadingRows + 1;
}

// The supports the array holds records for, at most SupportCount.
int StoredSupports(const DataSet& ds) {
  const long records = static_cast<long>(ds.FixedSupports.size());
  return static_cast<int>(std::clamp<long>(ds.SupportCount, 0, records));
}

void ReadSupport(const FixedSupportRecord& s, Sheet& sheet, int row, bool withSpan) {
  sheet.setText(FixColName, row, s.Name);
  if (withSpan) sheet.setNumber(FixColSpan, row, s.Span);
  sheet.setNumber(FixColHeight, row, s.Height * 1000);
  sheet.setListIndex(FixColHeightRef, row, s.HeightRef);
}

void WriteSupport(const DataSet& ds, const Sheet& sheet, FixedSupportRecord& s, int row,
                  bool withSpan) {
  s.Name = sheet.text(FixColName, row);
  if (withSpan) {
    if (std::optional<double> span = sheet.number(FixColSpan, row)) s.Span = *span;
  }
  if (std::optional<double> mm = sheet.number(FixColHeight, row)) {
    // The grid shows the height in mm; a value not edited keeps its bits.
    if (*mm != s.Height * 1000) s.Height = *mm / 1000;
  }
  if (ds.ConsiderHeight != 1) s.Height = 0;
  const int ref = sheet.listIndex(FixColHeightRef, row);
  s.HeightRef = static_cast<Byte>(ref < 0 ? 0 : ref);
}

}  // namespace

void SetSpreadInFix(const DataSet& ds, Sheet& sheet) {
  const int count = std::max(0, ds.SupportCount);
  sheet.setColumnCount(FixColumnCount);
  const int rows = count + FixHeadingRows;
  if (sheet.rowCount() < rows) sheet.setRowCount(rows);
  if (sheet.rowCount() < FixHeadingRows) sheet.setRowCount(FixHeadingRows);
  sheet.setFrozenRows(FixHeadingRows);

  const Block headings(1, 1, FixColumnCount, FixHeadingRows);
  sheet.setFormat(headings, StaticCell());
  sheet.setBackground(headings, RgbGrey);
  sheet.setAlignment(headings, HAlign::Center);
  for (int c = 1; c <= FixColumnCount; ++c) {
    const Heading& h = kHeadings[c - 1];
    sheet.setText(c, 1, h.top);
    sheet.setText(c, 2, h.bottom);
    sheet.setColumnWidth(c, h.width);
  }

  const bool heights = ds.ConsiderHeight == 1;
  sheet.setColumnHidden(FixColHeight, !heights);
  sheet.setColumnHidden(FixColHeightRef, !heights);

  if (count == 0) return;
  const int last = sheet.rowCount();
  sheet.setBackground(Block(1, FixHeadingRows + 1, FixColumnCount, last), RgbWhite);
  // The last support has no span. After the count was lowered that is the
  // last support's row, not the grid's last row.
  const int lastSupport = SupportRow(count - 1);

  const CellFormat name = TextCell(0);
  const CellFormat span = NumberCell(4);
  const CellFormat height = NumberCell(1);
  const CellFormat refs = ListCell(std::string_view(kHeightRefs));
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    sheet.setFormat(Block(FixColNumber, row), StaticCell());
    sheet.setBackground(Block(FixColNumber, row), RgbGrey);
    sheet.setAlignment(Block(FixColNumber, row), HAlign::Center);
    sheet.setNumber(FixColNumber, row, i + 1);
    sheet.setFormat(Block(FixColName, row), name);
    sheet.setAlignment(Block(FixColName, row), HAlign::Left);
    sheet.setFormat(Block(FixColSpan, row), span);
    sheet.setFormat(Block(FixColHeight, row), height);
    sheet.setAlignment(Block(FixColSpan, row, FixColHeight, row), HAlign::Right);
    sheet.setFormat(Block(FixColHeightRef, row), refs);
    sheet.setAlignment(Block(FixColHeightRef, row), HAlign::Left);
  }
  sheet.setBackground(Block(FixColSpan, lastSupport), RgbGrey);
}

void ReadInFix(const DataSet& ds, Sheet& sheet, NumberEntry& firstSupportPos) {
  firstSupportPos.put(ds.FirstSupportPos, formatNumber(ds.FirstSupportPos, "0.0000").value_or(""));
  const int count = StoredSupports(ds);
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    if (!sheet.contains(FixColumnCount, row)) break;
    ReadSupport(ds.FixedSupports[static_cast<std::size_t>(i)], sheet, row, i < count - 1);
  }
}

void SetFixCount(DataSet& ds, int count) {
  ds.SupportCount = std::max(0, count);
}

void WriteInFix(DataSet& ds, const Sheet& sheet, const NumberEntry& firstSupportPos) {
  ds.SupportCount = std::max(0, ds.SupportCount);
  ds.FixedSupports.resize(static_cast<std::size_t>(ds.SupportCount) + 1);
  if (std::optional<double> first = firstSupportPos.number()) ds.FirstSupportPos = *first;
  const int count = ds.SupportCount;
  for (int i = 0; i < count; ++i) {
    const int row = SupportRow(i);
    if (!sheet.contains(FixColumnCount, row)) break;
    WriteSupport(ds, sheet, ds.FixedSupports[static_cast<std::size_t>(i)], row, i < count - 1);
  }
  SetSupportPositions(ds);
}

}  // namespace girvane
