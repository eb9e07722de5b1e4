#pragma once
// What the grids of the input windows share: grey heading rows over their
// columns, a grey number column, and the running total of a column.
#include <span>
#include <string>

#include "draw/rgb.h"
#include "draw/sheet.h"

namespace girvane {

// A column's heading in two rows; a width of 0 leaves the column's width.
struct GridHeading {
  const char* top;
  const char* bottom;
  double width;  // characters
};

// A column's heading in three rows, top first.
struct GridHeading3 {
  const char* lines[3];
  double width;  // characters; 0 leaves the column's width
};

// Rows 1 to `rows` over columns 1 to `columns`: static, in `background`,
// centred; they stay in place while the rows below scroll. The sheet needs
// the rows already.
void SetHeadingCells(Sheet& sheet, int columns, int rows, Rgb background = RgbGrey);

// The heading cells with the headings' texts and widths, one column each:
// two heading rows, or three.
void LayOutHeadings(Sheet& sheet, std::span<const GridHeading> headings);
void LayOutHeadings(Sheet& sheet, std::span<const GridHeading3> headings);

// A heading that reads as one text over columns col to col2 of heading row
// `row` (Sheet::setHeadingSpan), so that every column under it is named by
// the whole heading.
struct HeadingSpan {
  int row;
  int col;
  int col2;
};
void JoinHeadings(Sheet& sheet, std::span<const HeadingSpan> spans);

// A row's number in a static, grey, centred cell.
void SetRowNumberCell(Sheet& sheet, int col, int row, int number);

// A counted grid laid out for `rows` rows (headings included): grown to them
// when it has fewer, never shrunk, and showing exactly those rows. The rows
// beyond, left by a lowered count, are hidden with what they held: the close
// stores only the rows the count reaches, so the grid shows no others, and a
// count typed digit by digit, passing through smaller counts on its way,
// shows them again as they were.
void ShowCountedRows(Sheet& sheet, int rows);

// A list cell without a choice shows the entry its store takes for none, so
// that a new row stores no choice it did not show. A cell the user emptied
// stays empty for the close to refuse.
void ShowListDefault(Sheet& sheet, int col, int row, int index);

// The numbers of `col` in `rows` rows from `firstRow`, cells without a
// number skipped; rows the sheet does not have count as empty.
double ColumnSum(const Sheet& sheet, int col, int firstRow, int rows);

// A column as the grid names it: the texts of its heading rows (the rows
// that stay in view), top to bottom, each once, Latin words kept apart
// ("格点間距離[m]", "Web Hw[mm]", "台車2" under "2"); where a heading runs
// over several cells (JoinHeadings), the whole heading, without a note in
// brackets ("補剛材間隔3" under "補剛材", "間隔", "(未入力時", "は等間隔)"
// and "3"; "上ﾌﾗﾝｼﾞ逃げ方向" under "上ﾌﾗ" "ﾝｼﾞ", "逃げ" and "方向"); a
// column without heading text is named by its place ("5列目").
std::string ColumnHeadingText(const Sheet& sheet, int col);

// A record row as the grid names it: the leading cells that take no entry
// and are not locked (number, name), led by column 1's heading ("No=1", "部材=2 N2-N3"). A row
// whose number cell is empty continues the row above that has one (a
// member's lower row, a section's R end) and shows that row's texts where
// its own cells are empty ("部材=2 N2-N3 下側段数"). A row that names
// itself by a cell of its own (Sheet::setRowNaming: a table's end node) is
// named so ("格点名=N18", or "終点格点" while the cell is blank). A row
// without such texts, or under a column 1 without a heading, is named by
// its place among the record rows ("3行目").
std::string RowHeadingText(const Sheet& sheet, int row);

}  // namespace girvane
