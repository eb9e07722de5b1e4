#pragma once
// What the grids of the input windows share: two grey heading rows over
// their columns, a grey number column, and the running total of a column.
#include <span>

#include "draw/sheet.h"

namespace girvane {

struct GridHeading {
  const char* top;
  const char* bottom;
  double width;  // characters
};

// Rows 1 and 2: static, grey and centred, with the headings' texts; they
// stay in place while the rows below scroll. The sheet needs two rows.
void LayOutHeadings(Sheet& sheet, std::span<const GridHeading> headings);

// A row's number in a static, grey, centred cell.
void SetRowNumberCell(Sheet& sheet, int col, int row, int number);

// The numbers of `col` in `rows` rows from `firstRow`, cells without a
// number skipped; rows the sheet does not have count as empty.
double ColumnSum(const Sheet& sheet, int col, int firstRow, int rows);

}  // namespace girvane
