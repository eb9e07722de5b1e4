#pragma once
// The stage-gradient window ("入力－４）ステージ勾配"): its grid
// SpreadInStage with one row per stage segment, and the rules of reading and
// storing.
#include "app/input/own_meanings.h"
#include "app/input/refused_entry.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Columns of SpreadInStage; rows 1 and 2 are headings, segment i (from 0)
// stands in row i + 3.
enum StageColumn : int {
  StageColNumber = 1,
  StageColInterval = 2,
  StageColGradient = 3,  // %
  StageColumnCount = 3,
};
inline constexpr int StageHeadingRows = 2;

// A blank number cell is refused at the close as an entry left without a
// number: a row the count raised shows its gradient, but no interval, since
// a new segment has none, and an interval left blank is no interval of 0
// (which the store refuses in its own words).
inline constexpr BlankNumbers StageBlankNumbers{true, {}};

// The layout for the current count. The grid shows the rows of the count
// (ShowCountedRows); rows beyond it are hidden, holding what they showed.
// A number cell showing no entry of the user's (a row the count raised)
// shows what the close keeps for it (ShowNumberDefault): the record's
// gradient, and its interval unless the close refuses it.
void SetSpreadInStage(const DataSet& ds, Sheet& sheet);

// The segments into the grid.
void ReadInStage(const DataSet& ds, Sheet& sheet);

// The count box took a count.
void SetStageCount(DataSet& ds, int count);

// The grid into the segments. False, after "NO=<n>に間隔０が入力されています！",
// at the first segment whose interval is not above 1e-6: the segments before
// it and its interval are stored; *at is its interval cell.
bool WriteInStage(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

// The window's closing: WriteInStage, and once every segment is stored the
// profile of the stage.
bool CloseInStage(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

}  // namespace girvane
