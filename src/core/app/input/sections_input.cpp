/*
 * Lays out, fills and reads back the section-lengths grid, one row per section from row 3.
 * SetSpreadInSect builds the cells for the current SectionCount and prefills them from any stored
 * record. ReadInSect copies the stored records into the cells. WriteInSect resizes Sections and
 * the section-check data, checks and stores each row, and only then derives the section positions.
 * SectLengthSum and SectTotalColour give the running total and its colour against the member
 * total.
 */
#include "app/input/sections_input.h"

#include <algorithm>
#include <cmath>

#include "app/input/blank_cells.h"
#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/record_counts.h"
#include "model/derive_sections.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr GridHeading kHeadings[SectColumnCount] = {
    {"No", "", 5},           {"名称", "", 10},       {"種別", "", 8},
    {"断面長", "Ｌ[m]", 10}, {"剛度", "Ｉ[m4]", 12},
};

int SectRow(int section) {
  // Section 0 sits in row 3, below the two heading rows.
  return section + SectHeadingRows + 1;
}

// The sections the array holds records for, at most SectionCount.
int StoredSections(const DataSet& ds) {
  return RecordsInUse(ds.SectionCount, ds.Sections.size());
}

}  // namespace

void SetSpreadInSect(const DataSet& ds, Sheet& sheet) {
  // The layout uses SectionCount rather than the stored records, so rows the count box added get
  // cells before any record exists for them.
  const int count = std::max(0, ds.SectionCount);
  sheet.setColumnCount(SectColumnCount);
  ShowCountedRows(sheet, count + SectHeadingRows);
  LayOutHeadings(sheet, kHeadings);
  // The stiffness column is shown only when StiffnessInput is 1, but its cells are formatted and
  // prefilled either way.
  sheet.setColumnHidden(SectColStiffness, ds.StiffnessInput != 1);

  const CellFormat kinds = ListCell(GirderKindEntries);
  const CellFormat length = NumberCell(4);
  // m4 values are small: whole numbers would show every stiffness as 0 or 1.
  const CellFormat stiffness = NumberCell(8);
  const CellFormat name = TextCell(SectNameLength);
  for (int i = 0; i < count; ++i) {
    const int row = SectRow(i);
    SetRowNumberCell(sheet, SectColNumber, row, i + 1);
    sheet.setFormat(Block(SectColName, row), name);
    sheet.setAlignment(Block(SectColName, row, SectColKind, row), HAlign::Left);
    sheet.setFormat(Block(SectColKind, row), kinds);
    ShowListDefault(sheet, SectColKind, row, KindMainGirder);
    sheet.setFormat(Block(SectColLength, row), length);
    sheet.setFormat(Block(SectColStiffness, row), stiffness);
    sheet.setAlignment(Block(SectColLength, row, SectColStiffness, row), HAlign::Right);
    // A cell showing no number keeps what the record holds (a new record's
    // 0): a row the count raised shows it, but a blank length the close
    // refuses stays blank.
    const auto record = static_cast<std::size_t>(i);
    const SectionRecord kept = record < ds.Sections.size() ? ds.Sections[record] : SectionRecord{};
    if (kept.Length > 0) ShowNumberDefault(sheet, SectColLength, row, kept.Length);
    ShowNumberDefault(sheet, SectColStiffness, row, kept.Stiffness);
  }
}

void ReadInSect(const DataSet& ds, Sheet& sheet) {
  // Only rows with a stored record are filled, so the rows the count added keep their prefilled
  // defaults.
  const int count = StoredSections(ds);
  for (int i = 0; i < count; ++i) {
    const SectionRecord& s = ds.Sections[static_cast<std::size_t>(i)];
    const int row = SectRow(i);
    if (!sheet.contains(SectColumnCount, row)) break;
    sheet.setText(SectColName, row, s.Name);
    sheet.setListIndex(SectColKind, row, s.Kind);
    sheet.setNumber(SectColLength, row, s.Length);
    sheet.setNumber(SectColStiffness, row, s.Stiffness);
  }
}

void SetSectCount(DataSet& ds, int count) {
  // Only the count changes here; Sections is resized when WriteInSect runs.
  ds.SectionCount = CountFromBox(count);
}

bool WriteInSect(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at) {
  const int count = std::max(0, ds.SectionCount);
  // Sections is sized to the count before the loop, so the indexing below stays in range, and
  // records beyond the count are dropped.
  SizeForCount(ds.Sections, count);
  // With a count above 0, the section-check data is sized to match, and the dimensions are marked
  // unentered whenever SizeSectCheckData returns true.
  if (count > 0 && SizeSectCheckData(ds)) MarkSectDimensionsUnentered(ds);
  for (int i = 0; i < count; ++i) {
    SectionRecord& s = ds.Sections[static_cast<std::size_t>(i)];
    const int row = SectRow(i);
    // Rows the grid does not have yet read as empty cells.
    const bool inGrid = sheet.contains(SectColumnCount, row);
    if (inGrid) s.Name = sheet.text(SectColName, row);
    // A row outside the grid reads as -1, and any negative list index falls back to
    // KindMainGirder.
    const int kind = inGrid ? sheet.listIndex(SectColKind, row) : -1;
    s.Kind = kind < 0 ? KindMainGirder : static_cast<Byte>(kind);
    if (inGrid)
      if (std::optional<double> length = sheet.number(SectColLength, row)) s.Length = *length;
    // The negated test also refuses NaN. The refused section's name, kind and length are already
    // stored, but the positions are not derived.
    if (!(s.Length > 0)) {
      ui.message("断面長に０以下が入力されています。", "入力エラー", Icon::Error);
      NameRefused(at, RefusedCell(sheet, SectColLength, row));
      return false;
    }
    if (inGrid)
      if (std::optional<double> v = sheet.number(SectColStiffness, row)) s.Stiffness = *v;
  }
  // Positions are derived only after every row has passed the length check.
  SetSectionPositions(ds);
  return true;
}

double SectLengthSum(const DataSet& ds, const Sheet& sheet) {
  // The sum runs over SectionCount rows, starting at section 0's row.
  return ColumnSum(sheet, SectColLength, SectRow(0), ds.SectionCount);
}

Rgb SectTotalColour(const DataSet& ds, double sum) {
  // With a member total of 50, a sum of 49.9999995 differs by 5e-7 and stays black, while a sum of
  // 49.99 turns the total red.
  return std::abs(ds.MemberTotalLength - sum) >= 1e-6 ? RgbTotalMismatch : RgbBlack;
}

}  // namespace girvane
