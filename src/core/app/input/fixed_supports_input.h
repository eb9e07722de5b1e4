#pragma once
// The fixed-supports window ("入力－３）固定支点"): its grid SpreadInFix
// with one row per support, the box of the first support's position, and
// the rules of reading and storing. Storing refuses only a first position
// that is not a number.
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/number_boxes.h"
#include "app/input/own_meanings.h"
#include "app/input/refused_entry.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// Columns of SpreadInFix; rows 1 and 2 are headings, support i (from 0)
// stands in row i + 3.
enum FixColumn : int {
  FixColNumber = 1,
  FixColName = 2,
  FixColSpan = 3,
  FixColHeight = 4,  // mm
  FixColHeightRef = 5,
  FixColumnCount = 5,
};
inline constexpr int FixHeadingRows = 2;
// Blank number cells are refused at the close: a new support's span or
// height is typed, never a 0 the grid did not show.
inline constexpr BlankNumbers FixBlankNumbers{true, {}};

// The layout for the current count and basic conditions: headings, the
// height columns hidden without heights, the record rows white and the
// last support's span grey, locked and empty (no store reads it). The grid
// shows the rows of the count (ShowCountedRows).
void SetSpreadInFix(const DataSet& ds, Sheet& sheet);

// The supports into the grid, the first support's position into its box
// (its 15 digits, at least four decimals: formatKeepingDigits "0.0000").
void ReadInFix(const DataSet& ds, Sheet& sheet, NumberEntry& firstSupportPos);

// The count box took a count.
void SetFixCount(DataSet& ds, int count);

// The window's one number box, "Text2".
std::vector<NumberBoxField> FixedSupportBoxes(const NumberEntry& firstSupportPos);

// The box shows what the window opened again after a close now would show
// in it (ShowBoxesAsStored): the position kept as typed, shown so, with at
// least four decimals. A box holding no number is left for the close to
// refuse.
// True when it changed.
bool ShowFixBoxAsStored(const DataSet& ds, const Sheet& sheet, NumberEntry& firstSupportPos);

// The grid and the box into the supports, then every position from the
// first one and the spans. The supports are sized to the count, nothing kept
// beyond it. Heights are cleared when heights are not considered; a span cell
// showing no number stores 0; the last support's span is left as it is,
// unless the count was lowered: the new last support then has none (0).
// False, with nothing stored, after the message when the box holds no number
// (*at: the box).
bool WriteInFix(DataSet& ds, const Sheet& sheet, const NumberEntry& firstSupportPos, Ui& ui,
                RefusedEntry* at = nullptr);

}  // namespace girvane
