/*
 * Every result table uses these helpers. Values go through the number formatter and fall back to
 * the plain number when it refuses. A result sheet is reset to the requested size before a table
 * fills it, or it is replaced by the one-cell stale notice.
 */
#include "tables/table_cells.h"

#include "analysis/step_forces.h"
#include "model/number_format.h"

namespace girvane {

std::string FormatValue(double value, std::string_view format) {
  if (auto text = formatNumber(value, format)) return *text;
  return formatPlain(value);
}

// The format is parsed once, here. When it does not parse, format_ stays empty and every value
// then shows as a plain number.
ValueFormat::ValueFormat(std::string_view format) : format_(parseNumberFormat(format)) {}

std::string ValueFormat::operator()(double value) const {
  return format_ ? applyNumberFormat(*format_, value) : formatPlain(value);
}

void ResetResultSheet(Sheet& sheet, int columns, int rows) {
  if (sheet.columnCount() != columns) {
    sheet = Sheet(columns, rows);
  } else {
    // The same columns: the cells' memory is used again, which saves a large
    // table most of its build time.
    sheet.setRowCount(0);
    sheet.setFrozenRows(0);
    sheet.setFrozenColumns(0);
    for (int col = 1; col <= columns; ++col) {
      sheet.setColumnWidth(col, 0);
      sheet.setColumnHidden(col, false);
    }
    sheet.setRowCount(rows);
  }
  sheet.setReadOnly(true);
}

void SetStaleSheet(Sheet& sheet) {
  ResetResultSheet(sheet, 1, 1);
  sheet.setColumnWidth(1, 60);
  sheet.setText(1, 1, kStaleResultsText);
  sheet.setForeground(Block(1, 1), RgbRed);
  sheet.setAlignment(Block(1, 1), HAlign::Left);
}

}  // namespace girvane
