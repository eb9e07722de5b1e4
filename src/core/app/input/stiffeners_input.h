#pragma once
// The stiffener window ("入力－７）補剛材"): for every member of the main
// girder run, the web panels between vertical stiffeners with their widths
// (grid SpreadInStiff1) and the horizontal stiffener rows above and below
// in each panel (grid SpreadInStiff2). It works only on confirmed members.
#include <set>
#include <span>
#include <utility>

#include "app/input/own_meanings.h"
#include "app/input/refused_entry.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// SpreadInStiff1: one row per member of the run (record k in row k + 3).
enum Stiff1Column : int {
  Stiff1ColMember = 1,
  Stiff1ColNodes = 2,
  Stiff1ColPanels = 3,
  Stiff1ColLength = 4,
  Stiff1ColTotal = 5,
  Stiff1ColFirstWidth = 6,  // panels 1 to 9 in columns 6 to 14
  Stiff1ColumnCount = 14,
};
// SpreadInStiff2: two rows per member (upper rows in 2k + 3, lower in 2k + 4).
enum Stiff2Column : int {
  Stiff2ColMember = 1,
  Stiff2ColNodes = 2,
  Stiff2ColItem = 3,
  Stiff2ColFirstPanel = 4,  // panels 1 to 9 in columns 4 to 12
  Stiff2ColumnCount = 12,
};
inline constexpr int StiffHeadingRows = 2;
inline constexpr int StiffMaxPanels = 9;
inline constexpr int StiffMaxRows = 2;  // horizontal stiffener rows per part of the web

// What the store makes of an emptied cell or a typed text: an empty panel
// width is an equal share of what the member's length leaves; any typed
// panel count is held to 1 to 9 at once; an empty row count is 0.
inline constexpr OwnMeaning StiffWidthsOwnMeanings[] = {
    {Stiff1ColPanels},         {Stiff1ColFirstWidth},     {Stiff1ColFirstWidth + 1},
    {Stiff1ColFirstWidth + 2}, {Stiff1ColFirstWidth + 3}, {Stiff1ColFirstWidth + 4},
    {Stiff1ColFirstWidth + 5}, {Stiff1ColFirstWidth + 6}, {Stiff1ColFirstWidth + 7},
    {Stiff1ColFirstWidth + 8},
};
inline constexpr OwnMeaning StiffRowsOwnMeanings[] = {{0}};

// The window works only while the members are confirmed; otherwise it tells
// the user so and goes away.
bool StiffMembersConfirmed(const DataSet& ds);
void ShowStiffMembersMissing(Ui& ui);

// A project saved before its stiffeners were confirmed holds no stiffener
// arrays: they are sized to the members first.
void PrepareStiffArrays(DataSet& ds);

// Both grids laid out for the current main-girder run.
void SetSpreadInStiff(const DataSet& ds, Sheet& widths, Sheet& rows);

// The records into the grids. The panel count shows as the store keeps it
// (1 to 9). Spacings that are equal shares are shown empty, so that the
// store shares the current member length among them again: every one within
// 0.0001 of the first, or what the store makes of empty cells (its last
// share takes what the rounding of the others leaves). Rows counts of 0
// are shown empty.
void ReadInStiff(const DataSet& ds, Sheet& widths, Sheet& rows);

// The record whose entries a row of either grid holds.
inline int StiffRecordOfWidthsRow(int row) {
  return row - StiffHeadingRows - 1;
}
inline int StiffRecordOfRowsRow(int row) {
  return (row - StiffHeadingRows - 1) / 2;
}

// Spacing cells (col, row of SpreadInStiff1) showing the share the store
// gives a spacing left empty: while the window is open they stay shares,
// each taking the new share when an entry of its member changes, until the
// user enters one.
using StiffShares = std::set<std::pair<int, int>>;

// The members `records` show in both grids what the window opened again
// after a close now would show: the panel count, spacings and rows stored
// as the close stores them and read back. A spacing left empty (or typed 0)
// beside unequal ones shows the share the store gives it and joins
// `shares`; a rows count of 0 shows empty. A member holding a text its
// store cannot read keeps what it shows, for the close to refuse. True when
// a cell changed.
bool ShowStiffAsStored(const DataSet& ds, Sheet& widths, Sheet& rows, std::span<const int> records,
                       StiffShares& shares);

// A cell of SpreadInStiff1 changed: the panel count is held to 1 to 9 and
// both grids greyed beyond it; a spacing updates the member's total.
void StiffWidthsCellChanged(Sheet& widths, Sheet& rows, int col, int row);

// The grids into the records, then the check of every member: the used
// widths must be above 0 and add up to the member length within 0.00001.
// Every failing member is told, in member order, and the result is false;
// the values are stored either way. *at: the first failing member's first
// spacing of 0 or less, or its last spacing where the sum is not its length
// (its panel count without spacings).
bool WriteInStiff(DataSet& ds, const Sheet& widths, const Sheet& rows, Ui& ui,
                  RefusedEntry* at = nullptr);

}  // namespace girvane
