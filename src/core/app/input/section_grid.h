#pragma once
// What the section-dimension grids share: three heading rows over their
// columns (they and column 1 stay in view), section i owning row 2i + 4 for its
// left end L and row 2i + 5 for its right end R, the position column by the
// girder-height mode, the line under every R row, and the conversion of a
// stored value into the grid's unit and back that keeps untouched cells exact.
#include <optional>
#include <span>

#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

inline constexpr int SectGridHeadingRows = 3;
inline constexpr int SectColName = 1;
inline constexpr int SectColKindText = 2;
inline constexpr int SectColPosition = 3;

inline int SectRowL(int section) {
  return 2 * section + 4;
}
inline int SectRowR(int section) {
  return 2 * section + 5;
}

struct SectGridHeading {
  const char* row1;
  const char* row2;
  const char* row3;
  double width = 0;  // characters; 0 the grid's default
  // The piece of a heading split over two cells: the left one right-aligned,
  // the right one left-aligned.
  HAlign align1 = HAlign::Center;
  HAlign align2 = HAlign::Center;
};

// Columns, widths and the three static grey heading rows; the heading rows and
// column 1 stay in view. Rows become 2 × sections + 3.
void LayOutSectGrid(const DataSet& ds, Sheet& sheet, std::span<const SectGridHeading> headings);

// The sections the grids show: SectionCount, at most the records Sections holds.
int SectGridSections(const DataSet& ds);

// "手延機", "連結構", "主桁"; empty for another kind.
const char* SectKindText(Byte kind);

// Column 3 and the R rows: with a constant girder height the L row shows no
// position and the R row is hidden; with a variable one "L" and "R" are shown.
// Any other mode changes nothing.
void SetSectPositions(const DataSet& ds, Sheet& sheet);

// The name and kind cells of the grid's sections, static text (column 1 left,
// column 2 centred) and the line under every R row.
void SetSectNameCells(const DataSet& ds, Sheet& sheet);

// How a field is shown: grid = stored × mul ÷ div (mm of m: mul 1000).
struct GridUnit {
  double mul = 1;
  double div = 1;
};
inline constexpr GridUnit Millimetres{1000, 1};
inline constexpr GridUnit AsStored{1, 1};

inline double ToGrid(double stored, GridUnit u) {
  return stored * u.mul / u.div;
}
// The cell's number in the stored unit. A cell that still shows exactly what
// the stored value gave keeps the stored value bit for bit.
double FromGrid(double cell, double stored, GridUnit u);

// The number of a cell of the sheet; nullopt for a cell without a number or
// outside the sheet.
std::optional<double> CellNumber(const Sheet& sheet, int col, int row);

// Puts value into the cell, or empties it when shown is false.
void PutOrClear(Sheet& sheet, int col, int row, bool shown, double value);

// The grade a store gives a cell's whole number: 0 or above 8 becomes 1.
Byte StoredGrade(double cell);

// The question of "取得" ("補強なしのデータを取得しますか？", "確認"): true on Yes.
bool AskFetchBeforeReinforcement(Ui& ui);

}  // namespace girvane
