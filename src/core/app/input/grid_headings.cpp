#include "app/input/grid_headings.h"

namespace girvane {

void SetHeadingCells(Sheet& sheet, int columns, int rows, Rgb background) {
  sheet.setFrozenRows(rows);
  const Block block(1, 1, columns, rows);
  sheet.setFormat(block, StaticCell());
  sheet.setBackground(block, background);
  sheet.setAlignment(block, HAlign::Center);
}

void LayOutHeadings(Sheet& sheet, std::span<const GridHeading> headings) {
  SetHeadingCells(sheet, static_cast<int>(headings.size()), 2);
  int col = 1;
  for (const GridHeading& h : headings) {
    sheet.setText(col, 1, h.top);
    sheet.setText(col, 2, h.bottom);
    if (h.width > 0) sheet.setColumnWidth(col, h.width);
    ++col;
  }
}

void LayOutHeadings(Sheet& sheet, std::span<const GridHeading3> headings) {
  SetHeadingCells(sheet, static_cast<int>(headings.size()), 3);
  int col = 1;
  for (const GridHeading3& h : headings) {
    for (int row = 1; row <= 3; ++row) sheet.setText(col, row, h.lines[row - 1]);
    if (h.width > 0) sheet.setColumnWidth(col, h.width);
    ++col;
  }
}

void SetRowNumberCell(Sheet& sheet, int col, int row, int number) {
  sheet.setFormat(Block(col, row), StaticCell());
  sheet.setBackground(Block(col, row), RgbGrey);
  sheet.setAlignment(Block(col, row), HAlign::Center);
  sheet.setNumber(col, row, number);
}

double ColumnSum(const Sheet& sheet, int col, int firstRow, int rows) {
  double sum = 0;
  for (int row = firstRow; row < firstRow + rows; ++row) {
    if (!sheet.contains(col, row)) break;
    if (std::optional<double> v = sheet.number(col, row)) sum += *v;
  }
  return sum;
}

namespace {

std::string HeadingRowTexts(const Sheet& sheet, int col) {
  std::string heading;
  for (int row = 1; row <= sheet.frozenRows(); ++row) heading += sheet.text(col, row);
  return heading;
}

}  // namespace

std::string ColumnHeadingText(const Sheet& sheet, int col) {
  const std::string heading = HeadingRowTexts(sheet, col);
  return heading.empty() ? std::to_string(col) + "列目" : heading;
}

std::string RowHeadingText(const Sheet& sheet, int row) {
  const int firstRecordRow = sheet.frozenRows() + 1;
  int lead = row;
  while (lead > firstRecordRow && sheet.text(1, lead).empty()) --lead;
  std::string name;
  for (int col = 1; col <= sheet.columnCount() && !sheet.takesEntries(col, row); ++col) {
    if (sheet.columnHidden(col)) continue;
    std::string text = sheet.text(col, row);
    if (text.empty()) text = sheet.text(col, lead);
    if (text.empty()) continue;
    if (!name.empty()) name += ' ';
    name += text;
  }
  const std::string heading = HeadingRowTexts(sheet, 1);
  if (name.empty() || heading.empty()) return std::to_string(row - sheet.frozenRows()) + "行目";
  return heading + "=" + name;
}

}  // namespace girvane
