#pragma once
// The blocks window ("入力－６）ブロック（ジョイント間）"): its grid
// SpreadInBlock with one row per block, the rules of reading and storing,
// the take-over from the section lengths and the running block total.
#include "app/input/refused_entry.h"
#include "draw/rgb.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Columns of SpreadInBlock; rows 1 and 2 are headings, block i (from 0)
// stands in row i + 3.
enum BlockColumn : int {
  BlockColNumber = 1,
  BlockColName = 2,
  BlockColKind = 3,
  BlockColGroup = 4,
  BlockColLength = 5,
  BlockColWeight = 6,  // hidden unless the weight is entered per block
  BlockColumnCount = 6,
};
inline constexpr int BlockHeadingRows = 2;
inline constexpr int BlockNameLength = 8;

// The layout for the current count; the grid shows the rows of the count
// (ShowCountedRows). A group cell holding nothing the user emptied shows 1,
// the group its store gives it; so a length or weight cell shows what the
// close keeps for it (ShowNumberDefault), a length the close refuses left
// blank.
void SetSpreadInBlock(const DataSet& ds, Sheet& sheet);

// The blocks into the grid. A group of 0 or less is not shown: its cell
// keeps what it holds (1 in a new grid), which the next store gives.
void ReadInBlock(const DataSet& ds, Sheet& sheet);

// The count box took a count: BlockCount follows at once; Blocks follows
// when the table is stored.
void SetBlockCount(DataSet& ds, int count);

// The grid into the blocks. With a count above 0, Blocks is first sized to
// it. A group cell without a number gives group 1; the weights are 0 unless
// entered per block. False, after "ブロック長に０以下が入力されています。",
// at a block whose length is 0 or less: the blocks before it and its own
// name, kind, group and length are stored; the positions, GroupCount and the
// totals stay as they were. True once every row is stored and the derived
// values are up to date. *at: the refused length.
bool WriteInBlock(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

// The button "断面長から取込む": after the user agreed, the blocks become
// the sections (count, kinds and lengths; names, groups, weights stay) and
// the block total the section total. False when the user declined or there
// are no sections (the user is told); the table is then unchanged.
bool GetBlockFromSect(DataSet& ds, Ui& ui);

// While block joints are the section breaks, an unconfirmed block table
// offers the take-over as the window opens.
bool OffersBlockTakeOver(const DataSet& ds);

// The running total of the length column over the block rows (cells without
// a number skipped), and its colour: red while it differs from the member
// total by more than 1e-6.
double BlockLengthSum(const DataSet& ds, const Sheet& sheet);
Rgb BlockTotalColour(const DataSet& ds, double sum);

}  // namespace girvane
