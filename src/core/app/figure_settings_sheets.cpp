/*
 * Builds and reads the grids the figure dialogs show. MakeScaleSheet lays out the scale grid once,
 * PutScaleRows fills it from the form rows, and TakeScaleRows reads it back. A support grid is
 * built with its values by MakeSupportSheet and read back by TakeSupports. Blocks and cells are
 * given as 1-based column then row, and both scale fill functions place cells through ScaleCell,
 * which keeps headings and values aligned.
 */
#include "app/figure_settings_sheets.h"

namespace girvane {

namespace {
constexpr int ScaleColumns = 5;
constexpr int ScaleRows = 3;
}  // namespace

Sheet MakeScaleSheet(const std::array<std::string, 2>& rowNames) {
  Sheet sheet(ScaleColumns, ScaleRows);
  sheet.setFormat(Block(1, 1, ScaleColumns, 1), StaticCell());
  sheet.setFormat(Block(1, 2, 1, ScaleRows), StaticCell());
  // Read as numbers: a pasted text that is no number is told as a paste.
  sheet.setFormat(Block(2, 2, 4, ScaleRows), NumberEntryCell());
  sheet.setFormat(Block(5, 2, 5, ScaleRows), CheckCell());
  // Each heading takes its column from ScaleCell of row 0, so fields 0 to 3 give columns 2 to 5.
  // Changing ScaleCell moves the headings together with the value cells.
  for (int field = 0; field < 4; ++field)
    sheet.setText(ScaleCell(0, field).col, 1, ScaleHeadings[static_cast<std::size_t>(field)]);
  sheet.setText(1, 2, rowNames[0]);
  sheet.setText(1, 3, rowNames[1]);
  sheet.setColumnWidth(1, 14);
  for (int col = 2; col <= 4; ++col) sheet.setColumnWidth(col, 12);
  sheet.setColumnWidth(5, 6);
  sheet.setAlignment(Block(1, 1, ScaleColumns, 1), HAlign::Center);
  sheet.setAlignment(Block(2, 2, 4, ScaleRows), HAlign::Right);
  sheet.setBackground(Block(1, 1, ScaleColumns, 1), RgbGrey);
  sheet.setBackground(Block(1, 2, 1, ScaleRows), RgbGrey);
  sheet.setGridLines(Block(1, 1, ScaleColumns, ScaleRows));
  return sheet;
}

void PutScaleRows(Sheet& sheet, const std::array<ScaleRowForm, 2>& rows) {
  for (int i = 0; i < 2; ++i) {
    const ScaleRowForm& row = rows[static_cast<std::size_t>(i)];
    const std::array<const std::string*, 3> texts = ScaleRowTexts(row);
    for (int field = 0; field < 3; ++field) {
      const CellPos cell = ScaleCell(i, field);
      sheet.setText(cell.col, cell.row, *texts[static_cast<std::size_t>(field)]);
    }
    const CellPos automatic = ScaleCell(i, 3);
    sheet.setChecked(automatic.col, automatic.row, row.automatic);
  }
}

std::array<ScaleRowForm, 2> TakeScaleRows(const Sheet& sheet) {
  std::array<ScaleRowForm, 2> rows;
  for (int i = 0; i < 2; ++i) {
    ScaleRowForm& row = rows[static_cast<std::size_t>(i)];
    // Each call starts from fresh rows, so the texts, paste flags and check boxes all come from
    // the sheet alone. The three pointers follow ScaleRowTexts' order of max, min and step.
    const std::array<std::string*, 3> texts = ScaleRowTexts(row);
    for (int field = 0; field < 3; ++field) {
      const CellPos cell = ScaleCell(i, field);
      *texts[static_cast<std::size_t>(field)] = sheet.text(cell.col, cell.row);
      row.pasted[static_cast<std::size_t>(field)] = sheet.holdsUnreadPaste(cell.col, cell.row);
    }
    const CellPos automatic = ScaleCell(i, 3);
    row.automatic = sheet.checked(automatic.col, automatic.row);
  }
  return rows;
}

Sheet MakeSupportSheet(const std::string& title, const std::vector<SupportShowForm>& supports) {
  int columns = static_cast<int>(supports.size()) + 1;
  Sheet sheet(columns, 2);
  sheet.setFormat(Block(1, 1, columns, 1), StaticCell());
  sheet.setFormat(Block(1, 2, 1, 2), StaticCell());
  sheet.setText(1, 1, title);
  sheet.setText(1, 2, "表示");
  sheet.setColumnWidth(1, 10);
  // With no supports the sheet has only the title column, and a block starting at column 2 would
  // run backwards. The check-box format and centering are therefore set only when at least one
  // support exists.
  if (columns > 1) {
    sheet.setFormat(Block(2, 2, columns, 2), CheckCell());
    sheet.setAlignment(Block(2, 1, columns, 1), HAlign::Center);
  }
  for (std::size_t j = 0; j < supports.size(); ++j) {
    int col = static_cast<int>(j) + 2;
    sheet.setText(col, 1, supports[j].name);
    sheet.setChecked(col, 2, supports[j].shown);
    sheet.setColumnWidth(col, 6);
  }
  sheet.setBackground(Block(1, 1, columns, 1), RgbGrey);
  sheet.setBackground(Block(1, 2, 1, 2), RgbGrey);
  sheet.setGridLines(Block(1, 1, columns, 2));
  return sheet;
}

std::vector<SupportShowForm> TakeSupports(const Sheet& sheet,
                                          std::vector<SupportShowForm> supports) {
  for (std::size_t j = 0; j < supports.size(); ++j) {
    int col = static_cast<int>(j) + 2;
    // Supports past the sheet's last column keep the shown value passed in, and every name stays
    // as given.
    if (col <= sheet.columnCount()) supports[j].shown = sheet.checked(col, 2);
  }
  return supports;
}

}  // namespace girvane
