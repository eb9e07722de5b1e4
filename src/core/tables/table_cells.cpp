#include "tables/table_cells.h"

#include "analysis/step_forces.h"
#include "model/number_format.h"

namespace girvane {

std::string FormatValue(double value, std::string_view format) {
  if (auto text = formatNumber(value, format)) return *text;
  return formatPlain(value);
}

void ResetResultSheet(Sheet& sheet, int columns, int rows) {
  sheet = Sheet(columns, rows);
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
