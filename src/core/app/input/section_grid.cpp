/*
 * Lays out and fills the section-dimension grids that several girder-type windows share.
 * LayOutSectRows builds the three heading rows with LayOutSectGrid and makes the name and kind
 * cells static, then calls the window's setRows callback once per section with that section's kind
 * and its L and R rows. SetSectPositions and HideSectOtherKindRows then show or hide rows by
 * girder-height mode and by section kind. Grades move between the L row and a section-check record
 * through the member pointers of SectGradeFields, and StoredGrade forces each stored grade into
 * the range 1 to 8.
 */
#include "app/input/section_grid.h"

#include <algorithm>
#include <cmath>

#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "draw/rgb.h"
#include "ui/ui.h"

namespace girvane {

void LayOutSectGrid(const DataSet& ds, Sheet& sheet, std::span<const SectGridHeading> headings) {
  const int columns = static_cast<int>(headings.size());
  sheet.setColumnCount(columns);
  // The grid gets two rows per section below the three heading rows, and a negative SectionCount
  // counts as 0: 4 sections give 11 rows. The count here is SectionCount itself, not
  // SectGridSections, so the grid can have more rows than Sections has records.
  sheet.setRowCount(2 * std::max(0, ds.SectionCount) + SectGridHeadingRows);
  sheet.setFrozenColumns(1);
  // The heading texts built below and the row count above both assume exactly three heading rows,
  // so changing SectGridHeadingRows stops the build here.
  static_assert(SectGridHeadingRows == 3);
  std::vector<GridHeading3> texts;
  texts.reserve(headings.size());
  for (const SectGridHeading& h : headings) texts.push_back({{h.row1, h.row2, h.row3}, h.width});
  LayOutHeadings(sheet, texts);
  // Column numbers start at 1 and follow the heading order; align1 sets heading row 1 of a column
  // and align2 sets heading row 2.
  int col = 1;
  for (const SectGridHeading& h : headings) {
    sheet.setAlignment(Block(col, 1), h.align1);
    sheet.setAlignment(Block(col, 2), h.align2);
    ++col;
  }
}

int SectGridSections(const DataSet& ds) {
  // The loops here that index Sections are bounded by this value, so a SectionCount above the
  // stored records never reads past the vector.
  return RecordsInUse(ds.SectionCount, ds.Sections.size());
}

const char* SectKindText(Byte kind) {
  // A kind outside 0 to 2 gives an empty string rather than null, so the result can go straight to
  // setText.
  switch (kind) {
    case 0: return "手延機";
    case 1: return "連結構";
    case 2: return "主桁";
    default: return "";
  }
}

void SetSectPositions(const DataSet& ds, Sheet& sheet) {
  // These are exact comparisons on a double. Any other mode, such as 0.5, returns before column 3
  // or the R rows are touched.
  const bool constant = ds.GirderHeightMode == 0.0;
  const bool variable = ds.GirderHeightMode == 1.0;
  if (!constant && !variable) return;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    // The R row is the lower of a section's two rows, so checking it also proves that the L row
    // exists.
    if (!sheet.contains(SectColPosition, SectRowR(i))) break;
    sheet.setText(SectColPosition, SectRowL(i), variable ? "L" : "");
    sheet.setText(SectColPosition, SectRowR(i), variable ? "R" : "");
    // A variable height passes false here, so switching from constant to variable shows the R rows
    // that were hidden earlier.
    sheet.setRowHidden(SectRowR(i), constant);
  }
}

int LayOutSectRows(const DataSet& ds, Sheet& sheet, std::span<const SectGridHeading> headings,
                   const std::function<void(const SectGridRows&)>& setRows) {
  LayOutSectGrid(ds, sheet, headings);
  const int sections = SectGridSections(ds);
  // With no sections the grid keeps only its headings, and neither the name cells nor setRows are
  // set up.
  if (sections == 0) return 0;
  SetSectNameCells(ds, sheet);
  for (int i = 0; i < sections; ++i)
    setRows({ds.Sections[static_cast<std::size_t>(i)].Kind, SectRowL(i), SectRowR(i)});
  return sections;
}

void SetSectNameCells(const DataSet& ds, Sheet& sheet) {
  // The column count is read from the sheet, so the line under each R row spans whatever columns
  // LayOutSectGrid set.
  const int columns = sheet.columnCount();
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const int l = SectRowL(i), r = SectRowR(i);
    // Testing the last column of the R row stops at the first section that the sheet cannot hold
    // completely.
    if (!sheet.contains(columns, r)) break;
    sheet.setFormat(Block(SectColName, l, SectColPosition, r), StaticCell());
    sheet.setAlignment(Block(SectColName, l, SectColName, r), HAlign::Left);
    sheet.setAlignment(Block(SectColKindText, l, SectColPosition, r), HAlign::Center);
    sheet.setLineUnder(r, 1, columns);
  }
}

void PutSectNameAndKind(Sheet& sheet, int row, const SectionRecord& sect) {
  sheet.setText(SectColName, row, sect.Name);
  sheet.setText(SectColKindText, row, SectKindText(sect.Kind));
}

void SetSectGradeCells(const DataSet& ds, Sheet& sheet, std::span<const int> cols, int l, int r) {
  // Grades are whole numbers from 1 to 4, or from 1 to 8 when SteelSpec is 1.
  const CellFormat grade = IntegerCell(1, ds.SteelSpec == 1 ? 8 : 4);
  for (int col : cols) {
    sheet.setFormat(Block(col, l, col, r), grade);
    sheet.setAlignment(Block(col, l, col, r), HAlign::Center);
    // One set of grades per section, read from the L row: the R row's cells
    // take no entry and stay empty.
    sheet.clearCell(col, r);
    sheet.setLocked(Block(col, r), true);
  }
}

void HideSectOtherKindRows(const DataSet& ds, Sheet& sheet) {
  for (int i = 0; i < SectGridSections(ds); ++i) {
    // Both rows of a section whose kind is below KindMainGirder are hidden. This function only
    // hides rows and never shows a main-girder section's rows again.
    if (ds.Sections[static_cast<std::size_t>(i)].Kind < KindMainGirder) {
      sheet.setRowHidden(SectRowL(i), true);
      sheet.setRowHidden(SectRowR(i), true);
    }
  }
}

void ClearSectColumns(Sheet& sheet, int row, int col, int col2) {
  // The range is inclusive at both ends, and a col2 below col clears nothing.
  for (int c = col; c <= col2; ++c) sheet.clearCell(c, row);
}

// Section s uses records 2s and 2s + 1 of the state: section 3 uses records 6 and 7 and rows 10
// and 11. The returned references point into ds.
SectGridEnds SectEndsOf(DataSet& ds, std::size_t state, int section) {
  const auto i = static_cast<std::size_t>(section);
  return {ds.Sections[i].Kind, SectRowL(section), SectRowR(section), ds.SectCheckData(state, 2 * i),
          ds.SectCheckData(state, 2 * i + 1)};
}

void ShowSectGrades(Sheet& sheet, std::span<const int> cols, int l, const SectCheckRecord& left) {
  // Each g pairs a member pointer with cols[g], so cols must hold at least as many columns as
  // SectGradeFields has entries.
  for (std::size_t g = 0; g < SectGradeFields.size(); ++g) {
    const Byte grade = left.*SectGradeFields[g];
    // A grade of 0 shows as an empty cell; any other grade shows its number.
    PutOrClear(sheet, cols[g], l, grade != 0, grade);
  }
}

void StoreSectGrades(const Sheet& sheet, std::span<const int> cols, int l, SectCheckRecord& left) {
  // Only a cell that holds a number overwrites its field, so an empty cell keeps the stored grade.
  for (std::size_t g = 0; g < SectGradeFields.size(); ++g)
    if (std::optional<double> v = CellNumber(sheet, cols[g], l))
      left.*SectGradeFields[g] = StoredGrade(*v);
}

std::optional<double> CellNumber(const Sheet& sheet, int col, int row) {
  if (!sheet.contains(col, row)) return std::nullopt;
  return sheet.number(col, row);
}

bool CellEmpty(const Sheet& sheet, int col, int row) {
  // A cell outside the sheet counts as empty.
  return !sheet.contains(col, row) || sheet.text(col, row).empty();
}

void PutOrClear(Sheet& sheet, int col, int row, bool shown, double value) {
  if (shown)
    sheet.setNumber(col, row, value);
  else
    sheet.clearCell(col, row);
}

Byte StoredGrade(double cell) {
  // The value is rounded first and then range-checked: 3.4 becomes 3, while 8.6 rounds to 9 and is
  // stored as 1, and 0 or -2 are also stored as 1.
  const double whole = std::nearbyint(cell);
  return whole >= 1 && whole <= 8 ? static_cast<Byte>(whole) : Byte{1};
}

bool AskFetchBeforeReinforcement(Ui& ui) {
  // Yes is the default button; the result is true only when the answer is Yes.
  return ui.ask("補強なしのデータを取得しますか？", "確認", Icon::Question, Buttons::YesNo,
                Answer::Yes) == Answer::Yes;
}

}  // namespace girvane
