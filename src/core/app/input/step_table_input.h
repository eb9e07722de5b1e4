#pragma once
// The manual step table ("入力－１０）ステップ（手動設定）", grid
// SpreadInStepManual): one row per launching state with its feed and the
// A/D lists of block groups, fixed supports, moving supports and
// counterweights. Storing never refuses; the lists are kept as typed.
#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Columns; rows 1 and 2 are headings, table row i (from 0) stands in grid
// row i + 3.
enum StepTableColumn : int {
  StepColNumber = 1,
  StepColBeforeChange = 2,  // always hidden
  StepColFeed = 3,
  StepColBlockList = 4,
  StepColFixList = 5,
  StepColMoveList = 6,
  StepColWeightList = 7,
  StepColFixHeight = 8,   // always hidden
  StepColMoveHeight = 9,  // always hidden
  StepColRemark = 10,
};
inline constexpr int StepTableHeadingRows = 2;
// Blank number cells are refused at the close: a new row's feed is typed,
// never a 0 the grid did not show.
inline constexpr BlankNumbers StepTableBlankNumbers{true, {}};
inline constexpr int StepTableColumnCount = 10;
// The longest text a list or remark cell takes.
inline constexpr int StepTableTextLength = 255;

// The layout for StepInCount rows: the columns of the kinds that have no
// items hidden (block groups up to one, no fixed supports, carriages or
// counterweights); the grid shows the rows of the count (ShowCountedRows),
// rows left from a larger count hidden, neither read nor stored. The first
// feed cannot be edited.
void SetSpreadInStepManual(const DataSet& ds, Sheet& sheet);

// The rows of StepInData into the grid; feeds keep their full precision.
void ReadInStepManual(const DataSet& ds, Sheet& sheet);

// The count box took a count.
void SetStepTableCount(DataSet& ds, int count);

// The grid into StepInData (reallocated to the count when it is above 0).
// A feed cell without a number keeps the stored feed; a first feed other
// than 0 is told ("STEP1の送り量は必ず０ｍとしますので、入力値を変更します。",
// "入力エラー") and set to 0, in the data set and in the grid. The texts are
// stored as they stand, those of hidden columns too. Always true.
bool WriteInStepManual(DataSet& ds, Sheet& sheet, Ui& ui);

// The list column a right click on (col, row) offers to the step input
// assist: 1 block groups, 2 fixed supports, 3 moving supports, 4
// counterweights, 5 and 6 the hidden height columns; 0 for any other cell,
// where the pop-up has no "ステップ支援入力".
Byte StepAssistKindAt(int col, int row);

}  // namespace girvane
