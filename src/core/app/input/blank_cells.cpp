/*
 * Fills a counted grid's blank number cell with its stored value, unless the user typed, pasted or
 * emptied it there.
 */
#include "app/input/blank_cells.h"

#include "app/input/number_boxes.h"

namespace girvane {

void ShowNumberDefault(Sheet& sheet, int col, int row, double value) {
  if (!sheet.number(col, row) && IsBlankEntry(sheet.text(col, row)) &&
      !sheet.emptiedByEntry(col, row) && !sheet.holdsUnreadPaste(col, row) &&
      !sheet.holdsUnreadTyping(col, row))
    sheet.setNumber(col, row, value);
}

}  // namespace girvane
