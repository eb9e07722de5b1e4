#pragma once
// What the section-dimension grids share: three heading rows over their
// columns (they and column 1 stay in view), section i owning row 2i + 4 for its
// left end L and row 2i + 5 for its right end R, the position column by the
// girder-height mode, the line under every R row, and the conversion of a
// stored value into the grid's unit and back that keeps untouched cells exact.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "app/input/edited_values.h"
#include "app/input/grid_headings.h"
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

// The headings the plate- and box-girder grids share: name, kind, position
// and upper-flange grade first, the hidden allowable resistances last.
inline constexpr std::array<SectGridHeading, 4> SectCheckLeadHeadings = {{
    {"", "断面", "", 0},
    {"", "種別", "", 5.62},
    {"", "位", "置", 2.87},
    {"", "材", "質", 2.87},
}};
inline constexpr std::array<SectGridHeading, 5> SectCheckResistHeadings = {{
    {"", "Mr", "Max", 7, HAlign::Center, HAlign::Right},
    {"", "[kN･m]", "Min", 7, HAlign::Center, HAlign::Left},
    {"許容値", "Sr", "Max", 7, HAlign::Center, HAlign::Right},
    {"", "[kN]", "Min", 7, HAlign::Center, HAlign::Left},
    {"", "Rr[kN]", "Max", 7},
}};

// The headings of the shared resistances that read over several columns,
// from their first column: "許容値" over all five, "Mr" "[kN･m]" and "Sr"
// "[kN]" each over its maximum and minimum.
inline constexpr std::array<HeadingSpan, 3> SectCheckResistSpans(int firstCol) {
  return {
      {{1, firstCol, firstCol + 4}, {2, firstCol, firstCol + 1}, {2, firstCol + 2, firstCol + 3}}};
}

// A section-check grid's headings: the shared lead, the girder's own plate
// columns, the shared resistances.
template <std::size_t N>
constexpr std::array<SectGridHeading, N + 9> SectCheckHeadings(
    const std::array<SectGridHeading, N>& plates) {
  std::array<SectGridHeading, N + 9> all{};
  std::size_t k = 0;
  for (const SectGridHeading& h : SectCheckLeadHeadings) all[k++] = h;
  for (const SectGridHeading& h : plates) all[k++] = h;
  for (const SectGridHeading& h : SectCheckResistHeadings) all[k++] = h;
  return all;
}

// The grades of the upper flange, lower flange and web, and the allowable
// resistances MrMax, MrMin, SrMax, SrMin, RrMax, in their grid order.
inline constexpr std::array<Byte SectCheckRecord::*, 3> SectGradeFields = {
    &SectCheckRecord::GradeUpper, &SectCheckRecord::GradeLower, &SectCheckRecord::GradeWeb};
inline constexpr std::array<Double SectCheckRecord::*, 5> SectResistFields = {
    &SectCheckRecord::MrMax, &SectCheckRecord::MrMin, &SectCheckRecord::SrMax,
    &SectCheckRecord::SrMin, &SectCheckRecord::RrMax};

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

// One section of the grid: its kind and its L and R rows.
struct SectGridRows {
  Byte kind = 0;
  int l = 0, r = 0;
};

// The grid laid out under its headings with the sections' name and kind
// cells, then each section's rows handed to setRows for the cells of its
// girder type. The count of sections shown; 0 when there are none, and the
// grid then holds its headings only.
int LayOutSectRows(const DataSet& ds, Sheet& sheet, std::span<const SectGridHeading> headings,
                   const std::function<void(const SectGridRows&)>& setRows);

// The name and kind texts of a section into its L row.
void PutSectNameAndKind(Sheet& sheet, int row, const SectionRecord& sect);

// The grade cells of rows l to r: whole numbers 1 to 4 (1 to 8 for -H
// steels), centred; the R row's locked and empty, its grades being the L
// row's.
void SetSectGradeCells(const DataSet& ds, Sheet& sheet, std::span<const int> cols, int l, int r);

// The rows of launching-nose and connection-structure sections hidden.
void HideSectOtherKindRows(const DataSet& ds, Sheet& sheet);

// Section i's two ends in the records of one state: its kind, its L and R
// rows, and the L and R records (SectCheckData(state, 2i) and (state, 2i + 1)).
struct SectGridEnds {
  Byte kind;
  int l;
  int r;
  SectCheckRecord& left;
  SectCheckRecord& right;
};
SectGridEnds SectEndsOf(DataSet& ds, std::size_t state, int section);

// The grades of the upper flange, lower flange and web (cells `cols` of the
// L row) shown, an empty cell for a grade of 0; and stored, a cell without a
// number keeping the stored grade.
void ShowSectGrades(Sheet& sheet, std::span<const int> cols, int l, const SectCheckRecord& left);
void StoreSectGrades(const Sheet& sheet, std::span<const int> cols, int l, SectCheckRecord& left);

// Cells col to col2 of a row emptied.
void ClearSectColumns(Sheet& sheet, int row, int col, int col2);

// The number of a cell of the sheet; nullopt for a cell without a number or
// outside the sheet.
std::optional<double> CellNumber(const Sheet& sheet, int col, int row);
// True for a cell that shows nothing (or lies outside the sheet). A cell
// holding pasted text that is no number is not empty: where an empty cell
// means "not given", such a cell leaves its field as it was.
bool CellEmpty(const Sheet& sheet, int col, int row);

// Puts value into the cell, or empties it when shown is false.
void PutOrClear(Sheet& sheet, int col, int row, bool shown, double value);

// The grade a store gives a cell's whole number: 0 or above 8 becomes 1.
Byte StoredGrade(double cell);

// The question of "取得" ("補強なしのデータを取得しますか？", "確認"): true on Yes.
bool AskFetchBeforeReinforcement(Ui& ui);

}  // namespace girvane
