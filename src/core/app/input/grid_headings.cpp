#include "app/input/grid_headings.h"

#include <vector>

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

void JoinHeadings(Sheet& sheet, std::span<const HeadingSpan> spans) {
  for (const HeadingSpan& span : spans) sheet.setHeadingSpan(span.row, span.col, span.col2);
}

void SetRowNumberCell(Sheet& sheet, int col, int row, int number) {
  sheet.setFormat(Block(col, row), StaticCell());
  sheet.setBackground(Block(col, row), RgbGrey);
  sheet.setAlignment(Block(col, row), HAlign::Center);
  sheet.setNumber(col, row, number);
}

void ShowCountedRows(Sheet& sheet, int rows) {
  if (sheet.rowCount() < rows) sheet.setRowCount(rows);
  for (int row = 1; row <= sheet.rowCount(); ++row) sheet.setRowHidden(row, row > rows);
}

void ShowListDefault(Sheet& sheet, int col, int row, int index) {
  if (sheet.listIndex(col, row) < 0 && !sheet.emptiedByEntry(col, row))
    sheet.setListIndex(col, row, index);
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

bool IsLatinLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A text without its notes in brackets: "間隔[m](未入力時は等間隔)" reads
// "間隔[m]".
std::string WithoutNotes(const std::string& text) {
  std::string kept;
  int depth = 0;
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth == 0) {
      kept += c;
    }
  }
  return kept;
}

// A heading row's text over a column: the cell's own, or the pieces of the
// heading that runs over it, as one text, its notes left out (the name says
// what the column is; the grid shows the note).
std::string HeadingText(const Sheet& sheet, int col, int row) {
  const auto [first, last] = sheet.headingSpan(col, row);
  if (first == last) return sheet.text(col, row);
  std::string joined;
  for (int c = first; c <= last; ++c) joined += sheet.text(c, row);
  return WithoutNotes(joined);
}

// The texts of a column's heading rows as one name, as the grid shows them:
// a row whose text a row below holds is left out (an item's number over its
// name gives "台車2"), and two rows meet with a blank where Latin letters
// or digits would run into each other ("Web Hw[mm]"); other rows join as
// they read ("分布荷重[kN/m]").
std::string HeadingRowTexts(const Sheet& sheet, int col) {
  std::vector<std::string> rows;
  for (int row = 1; row <= sheet.frozenRows(); ++row)
    if (std::string text = HeadingText(sheet, col, row); !text.empty())
      rows.push_back(std::move(text));
  std::string heading;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    bool heldBelow = false;
    for (std::size_t j = i + 1; j < rows.size() && !heldBelow; ++j)
      heldBelow = rows[j].find(rows[i]) != std::string::npos;
    if (heldBelow) continue;
    if (!heading.empty() && IsLatinLetterOrDigit(heading.back()) &&
        IsLatinLetterOrDigit(rows[i].front()))
      heading += ' ';
    heading += rows[i];
  }
  return heading;
}

}  // namespace

std::string ColumnHeadingText(const Sheet& sheet, int col) {
  const std::string heading = HeadingRowTexts(sheet, col);
  return heading.empty() ? std::to_string(col) + "列目" : heading;
}

std::string RowHeadingText(const Sheet& sheet, int row) {
  if (const Sheet::RowNaming own = sheet.rowNaming(row); own.col > 0) {
    const std::string text = sheet.text(own.col, row);
    if (text.find_first_not_of(" \t") == std::string::npos) return own.blankName;
    return ColumnHeadingText(sheet, own.col) + "=" + text;
  }
  const int firstRecordRow = sheet.frozenRows() + 1;
  int lead = row;
  while (lead > firstRecordRow && sheet.text(1, lead).empty()) --lead;
  std::string name;
  // The leading cells that never take entries; a locked cell is an entry
  // that takes none for now, not part of the row's name.
  for (int col = 1;
       col <= sheet.columnCount() && !sheet.takesEntries(col, row) && !sheet.locked(col, row);
       ++col) {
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
