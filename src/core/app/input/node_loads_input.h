#pragma once
// The twin windows of what stands at a girder node: the moving supports
// ("入力－８）移動支点", grid SpreadInMove) and the counterweights
// ("入力－９）カウンターウェイト", grid SpreadInWeight). One implementation
// serves both; they differ in the third column (a carriage's height in mm,
// only with heights, or a weight in kN) and in the carriages' hidden web
// check column. Storing never refuses.
#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// Columns of both grids; rows 1 to 3 are headings, record i (from 0)
// stands in row i + 4.
enum NodeLoadColumn : int {
  NodeLoadColNumber = 1,
  NodeLoadColName = 2,
  NodeLoadColValue = 3,    // carriages: height in mm; counterweights: weight in kN
  NodeLoadColRefKind = 4,  // hidden: "格点" or "ブロック"
  NodeLoadColNode = 5,
  NodeLoadColPosition = 6,    // hidden: position within the block
  NodeLoadColNoWebCheck = 7,  // hidden, carriages only
};
inline constexpr int NodeLoadHeadingRows = 3;
// Blank number cells are refused at the close: a new carriage's or
// counterweight's node, height or weight is typed, never a 0 the grid did
// not show.
inline constexpr BlankNumbers NodeLoadBlankNumbers{true, {}};
inline constexpr int MoveColumnCount = 7;
inline constexpr int WeightColumnCount = 6;

// The layouts for the current count: every layout selects "格点" in the
// hidden reference column and paints the position cells grey, so a change
// of the count sets every row back to a node reference.
void SetSpreadInMove(const DataSet& ds, Sheet& sheet);
void SetSpreadInWeight(const DataSet& ds, Sheet& sheet);

void ReadInMove(const DataSet& ds, Sheet& sheet);
void ReadInWeight(const DataSet& ds, Sheet& sheet);

// The count boxes took a count.
void SetMoveCount(DataSet& ds, int count);
void SetWeightCount(DataSet& ds, int count);

// The grids into the records, sized to the count (nothing kept beyond it). A
// cell without a number keeps the stored value; carriage heights are 0
// without heights.
void WriteInMove(DataSet& ds, const Sheet& sheet);
void WriteInWeight(DataSet& ds, const Sheet& sheet);

// A changed cell: a reference chosen in a record row paints the row's
// position cell grey (node) or white (block).
void NodeLoadCellChanged(Sheet& sheet, int col, int row);

}  // namespace girvane
