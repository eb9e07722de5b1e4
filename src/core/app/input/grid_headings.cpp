#include "app/input/grid_headings.h"

namespace girvane {

namespace {
constexpr int kHeadingRows = 2;
}

void LayOutHeadings(Sheet& sheet, std::span<const GridHeading> headings) {
  sheet.setFrozenRows(kHeadingRows);
  const Block block(1, 1, static_cast<int>(headings.size()), kHeadingRows);
  sheet.setFormat(block, StaticCell());
  sheet.setBackground(block, RgbGrey);
  sheet.setAlignment(block, HAlign::Center);
  int col = 1;
  for (const GridHeading& h : headings) {
    sheet.setText(col, 1, h.top);
    sheet.setText(col, 2, h.bottom);
    sheet.setColumnWidth(col, h.width);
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

}  // namespace girvane
