#pragma once
// The members-and-nodes window ("入力－２）格点および格点間"): its grid
// SpreadInFrame with one row per member and its start node, a last row for
// the end node, and the rules of reading, storing and the count box.
#include <string>
#include <vector>

#include "app/input/refused_entry.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Columns of SpreadInFrame; rows 1 and 2 are headings, member i (from 0)
// stands in row i + 3 and the end node in row MemberCount + 3.
enum FrameColumn : int {
  FrameColNumber = 1,
  FrameColKind = 2,
  FrameColLength = 3,
  FrameColStiffness = 4,
  FrameColWeight = 5,
  FrameColName = 6,
  FrameColCamber = 7,  // mm
  FrameColConcLoad = 8,
  FrameColNotCrossbeam = 9,  // ticked: no crossbeam at the node
  FrameColumnCount = 9,
};
inline constexpr int FrameHeadingRows = 2;
inline constexpr int FrameNameLength = 8;
inline constexpr int FrameEndNameLength = 5;

// The layout for the current count and basic conditions: headings, hidden
// columns, cell types and colours. The grid shows the rows of the count
// (ShowCountedRows); rows beyond it are hidden, holding what they showed.
void SetSpreadInFrame(const DataSet& ds, Sheet& sheet);

// The member cells (kind, length, stiffness, weight) of the row that stands
// for the end node, kept aside while it does: the end node has no member, so
// its row shows none and the close stores none; a row that is a member's
// again, as a count typed digit by digit passes through smaller counts, shows
// back what it held.
struct EndRowMembers {
  int row = 0;  // 0: none kept
  std::vector<std::string> texts;
  std::vector<bool> emptied;  // the cell was emptied by the user (Sheet::emptiedByEntry)
};
// After the layout for the count in hand: the former end row's member cells
// shown back, the new end row's kept aside and emptied.
void KeepEndRowMembers(const DataSet& ds, Sheet& sheet, EndRowMembers& kept);

// The cells of the rows of the count that show no entry (a row the count
// raised, whose cells no record filled) show what the close stores for
// them, as the window opened on that new record would: a member's 0
// stiffness and weight, a node's stored camber and load (0 for a new
// record). A blank length stays blank: the close refuses it as a length of
// 0 ("部材長に０以下が入力されています。"). The end node's member cells
// stay empty, and a cell the user emptied stays empty for the close to
// refuse.
void ShowNewFrameCells(const DataSet& ds, Sheet& sheet);

// The window's layout for the count in hand: SetSpreadInFrame,
// KeepEndRowMembers and ShowNewFrameCells.
void LayOutInFrame(const DataSet& ds, Sheet& sheet, EndRowMembers& kept);

// The members into the grid. While the members item is not confirmed every
// stored crossbeam flag is set to 1 first.
void ReadInFrame(DataSet& ds, Sheet& sheet);

// The count box took a count: MemberCount follows at once, and Members grows
// to it (keeping its records) when it is greater than 0. Records beyond the
// count stay until WriteInFrame, which sizes Members to the count.
void SetFrameCount(DataSet& ds, int count);

// The grid into the members. Members is sized to the count first, as Open
// makes it: the members, the end node and a new spare, nothing beyond; after
// a lowered count the end node keeps its node fields only. A member cell
// showing no number stores a new member's 0. False, after
// "部材長に０以下が入力されています。", at a member whose length is 0 or
// less: the members before it are stored, it keeps its kind and length, and
// the positions and totals stay as they were; *at is its length cell. True
// once every row is stored and the positions and totals derived (all 0
// without members).
bool WriteInFrame(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

// The window's closing: WriteInFrame, then, stored or refused, the
// main-girder range and the length sums from what is stored.
bool CloseInFrame(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

// The running total of the length column over the member rows (cells
// without a number skipped), as the first total box shows it.
double FrameLengthSum(const DataSet& ds, const Sheet& sheet);

// The texts of the three total boxes: members, sections, blocks.
struct FrameTotals {
  std::string members;
  std::string sections;
  std::string blocks;
};
FrameTotals FrameTotalTexts(const DataSet& ds);
std::string TotalText(double length);  // "0.0000"

}  // namespace girvane
