/*
 * Lays out, reads and stores the plate-girder section grid, where each section takes an L row and
 * an R row backed by check records 2i and 2i+1 of the chosen state. SetSpreadInSectIG formats each
 * section's rows through the LayOutSectRows callback. ReadInSectIG fills the grid from the
 * records, and WriteInSectIG stores the grid back and then completes each R record from its L
 * record. Main-girder rows edit grades and plates; kinds below the main girder edit only the
 * hidden resistance columns. SectIGStateChosen must store the shown state before reading the next
 * one, so edits land in the state they were made in.
 */
#include "app/input/plate_girder_input.h"

#include <array>

#include "app/input/edited_values.h"
#include "app/input/girder_kinds.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/section_grid.h"
#include "model/derive_sections.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr HAlign R = HAlign::Right;
constexpr HAlign L = HAlign::Left;

// The girder's own columns between the shared lead and resistances.
constexpr std::array<SectGridHeading, 10> kPlateHeadings = {{
    {"U-", "Bfu", "[mm]", 5, R},
    {"Flg", "Tfu", "[mm]", 4, L},
    {"", "材", "質", 2.87},
    {"L-", "Bfl", "[mm]", 5, R},
    {"Flg", "Tfl", "[mm]", 4, L},
    {"", "材", "質", 2.87},
    // Wider than the design's 5 characters: "2450.0" must not be cut.
    {"Web", "Hw", "[mm]", 6.5},
    {"", "Tw", "[mm]", 4},
    {"固定間", "Lu", "[mm]", 7, R},
    {"距離", "Ll", "[mm]", 7, L},
}};
// The assert ties the assembled headings to IGColumnCount, so a plate heading added without its
// column constant fails to compile.
constexpr auto kHeadings = SectCheckHeadings(kPlateHeadings);
static_assert(kHeadings.size() == IGColumnCount);
// Headings read over several columns: each flange's and the fixed distance's
// two pieces, the web over its height and thickness.
constexpr HeadingSpan kSpans[] = {
    {1, IGColBfu, IGColTfu}, {1, IGColBfl, IGColTfl}, {1, IGColHw, IGColTw}, {1, IGColLu, IGColLl}};

// The plate columns 5 to 14 without the grades, with their fields (all mm).
struct Plate {
  // Grid column of the plate.
  int col;
  // The record field this column edits; the same pointer serves the L record and the R record.
  Double SectCheckRecord::*field;
};
// Reading, storing and the R-from-L completion all walk this list, so a plate column left out here
// is neither shown nor stored.
constexpr std::array<Plate, 8> kPlates = {{
    {IGColBfu, &SectCheckRecord::Bfu},
    {IGColTfu, &SectCheckRecord::Tfu},
    {IGColBfl, &SectCheckRecord::Bfl},
    {IGColTfl, &SectCheckRecord::Tfl},
    {IGColHw, &SectCheckRecord::Hwl},
    {IGColTw, &SectCheckRecord::Tw},
    {IGColLu, &SectCheckRecord::Lu},
    {IGColLl, &SectCheckRecord::Ll},
}};
constexpr const auto& kGrades = SectGradeFields;
// Upper flange, lower flange and web grade columns, handed to the shared grade helpers in that
// order.
constexpr std::array<int, 3> kGradeCols = {IGColGradeUpper, IGColGradeLower, IGColGradeWeb};
constexpr const auto& kResists = SectResistFields;

// These are the columns whose stored L value is raised to at least 0.009 by WriteInSectIG.
bool IsThickness(int col) {
  return col == IGColTfu || col == IGColTfl || col == IGColTw;
}

// Main-girder rows colour grades and fixed distances, widths and thicknesses apart, and grey the
// resistances. Other kinds grey the plates and colour the resistances by maximum or minimum; for
// example, column 16 on a lower kind takes IGMinColour.
Rgb ColourOf(int col, Byte kind) {
  const bool main = kind == KindMainGirder;
  switch (col) {
    case IGColGradeUpper:
    case IGColGradeLower:
    case IGColGradeWeb:
    case IGColLu:
    case IGColLl: return main ? IGGradeColour : IGOtherKindColour;
    case IGColBfu:
    case IGColBfl:
    case IGColHw: return main ? IGWidthColour : IGOtherKindColour;
    case IGColTfu:
    case IGColTfl:
    case IGColTw: return main ? IGThickColour : IGOtherKindColour;
    case 15:
    case 17:
    // Columns 15, 17 and 19 are the maxima in the hidden MrMax, MrMin, SrMax, SrMin, RrMax run.
    case 19: return main ? IGOtherKindColour : IGMaxColour;
    default: return main ? IGOtherKindColour : IGMinColour;
  }
}

// Given differentFrom, a resistance shows only where it differs from that record; without it, only
// where it is nonzero. An R row equal to its L row therefore shows blank.
void ReadResists(const SectCheckRecord& r, const SectCheckRecord* differentFrom, Sheet& sheet,
                 int row) {
  for (std::size_t k = 0; k < kResists.size(); ++k) {
    const double v = r.*kResists[k];
    const bool shown = differentFrom != nullptr ? v != (*differentFrom).*kResists[k] : v != 0;
    PutOrClear(sheet, IGColMrMax + static_cast<int>(k), row, shown, v);
  }
}

// Only cells holding a number change the record; a blank or unreadable cell leaves the stored
// value in place.
void WriteResists(const Sheet& sheet, int row, SectCheckRecord& r) {
  for (std::size_t k = 0; k < kResists.size(); ++k)
    if (std::optional<double> v = CellNumber(sheet, IGColMrMax + static_cast<int>(k), row))
      r.*kResists[k] = *v;
}

}  // namespace

void SetSpreadInSectIG(const DataSet& ds, Sheet& sheet) {
  const int sections = LayOutSectRows(ds, sheet, kHeadings, [&](const SectGridRows& rows) {
    const Byte kind = rows.kind;
    const int l = rows.l, r = rows.r;
    // Only kinds up to the main girder are coloured; higher kinds keep the sheet's default
    // background.
    if (kind <= KindMainGirder)
      for (int col = IGColGradeUpper; col <= IGColRrMax; ++col)
        sheet.setBackground(Block(col, l, col, r), ColourOf(col, kind));
    for (const Plate& p : kPlates)
      sheet.setFormat(Block(p.col, l, p.col, r),
                      NumberCell(p.col == IGColHw || p.col >= IGColLu ? 1 : 0, 0));
    SetSectGradeCells(ds, sheet, kGradeCols, l, r);
    sheet.setFormat(Block(IGColMrMax, l, IGColRrMax, r), NumberCell(0, -9999999, 999999));
    for (const Plate& p : kPlates) sheet.setAlignment(Block(p.col, l, p.col, r), HAlign::Right);
    sheet.setAlignment(Block(IGColMrMax, l, IGColRrMax, r), HAlign::Right);
  });
  JoinHeadings(sheet, kSpans);
  JoinHeadings(sheet, SectCheckResistSpans(IGColMrMax));
  // With no section rows, positions, hidden rows and hidden columns are skipped; the heading joins
  // above are made either way.
  if (sections == 0) return;
  SetSectPositions(ds, sheet);
  HideSectOtherKindRows(ds, sheet);
  for (int col = IGColMrMax; col <= IGColRrMax; ++col) sheet.setColumnHidden(col, true);
}

void ReadInSectIG(DataSet& ds, Sheet& sheet, int state) {
  SizeSectCheckData(ds);
  const auto s = static_cast<std::size_t>(state);
  // Only mode 1 shows a lower kind's R row.
  const bool variable = ds.GirderHeightMode == 1.0;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const SectionRecord& sect = ds.Sections[static_cast<std::size_t>(i)];
    const int l = SectRowL(i), r = SectRowR(i);
    // Stops at the first section whose R row lies beyond the sheet, leaving the later sections
    // unread.
    if (!sheet.contains(IGColumnCount, r)) break;
    PutSectNameAndKind(sheet, l, sect);
    const SectCheckRecord& left = ds.SectCheckData(s, 2 * static_cast<std::size_t>(i));
    const SectCheckRecord& right = ds.SectCheckData(s, 2 * static_cast<std::size_t>(i) + 1);
    if (sect.Kind < KindMainGirder) {
      ClearSectColumns(sheet, l, IGColGradeUpper, IGColLl);
      ReadResists(left, nullptr, sheet, l);
      // In any other mode the R row of a lower kind is left untouched.
      if (variable) {
        ClearSectColumns(sheet, r, IGColGradeUpper, IGColLl);
        ReadResists(right, &left, sheet, r);
      }
    } else if (sect.Kind == KindMainGirder) {
      ShowSectGrades(sheet, kGradeCols, l, left);
      for (const Plate& p : kPlates) {
        // An L plate shows only when positive. An R plate shows only where it differs from L: with
        // L Tw 12 and R Tw 12 the R cell stays blank. The store reads that blank as 0 and then
        // refills it from L.
        PutOrClear(sheet, p.col, l, left.*p.field > 0, ToGrid(left.*p.field, Millimetres));
        PutOrClear(sheet, p.col, r, right.*p.field != left.*p.field,
                   ToGrid(right.*p.field, Millimetres));
      }
      // The resistance columns do not apply to main-girder rows, so both rows are blanked.
      ClearSectColumns(sheet, l, IGColMrMax, IGColRrMax);
      ClearSectColumns(sheet, r, IGColMrMax, IGColRrMax);
    }
  }
}

bool WriteInSectIG(DataSet& ds, const Sheet& sheet, int state) {
  // With no sections, nothing is sized or stored.
  if (ds.SectionCount < 1) return true;
  SizeSectCheckData(ds);
  const auto s = static_cast<std::size_t>(state);
  // Only mode 0 copies every plate and resistance to R; any other mode keeps R values that are
  // given.
  const bool constant = ds.GirderHeightMode == 0.0;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const auto [kind, l, r, left, right] = SectEndsOf(ds, s, i);
    if (kind == KindMainGirder) {
      StoreSectGrades(sheet, kGradeCols, l, left);
      for (const Plate& p : kPlates) {
        const std::optional<double> v = CellNumber(sheet, p.col, l);
        Double& field = left.*p.field;
        // Web height and fixed distances: an empty cell means "not given".
        const bool emptyGivesZero = p.col == IGColHw || p.col == IGColLu || p.col == IGColLl;
        // A cell that holds no number changes nothing, except that an empty Hw, Lu or Ll cell
        // stores 0. An empty width or thickness keeps its stored value.
        if (!v) {
          if (emptyGivesZero && CellEmpty(sheet, p.col, l)) field = 0;
          continue;
        }
        field = FromGrid(*v, field, Millimetres);
        // For example, a thickness that converts to 0.005 is stored as 0.009.
        if (IsThickness(p.col) && field < 0.009) field = 0.009;
      }
      // An R cell holding a number is stored. An empty one stores 0, which the completion below
      // replaces with the L value.
      for (const Plate& p : kPlates) {
        const std::optional<double> v = CellNumber(sheet, p.col, r);
        Double& field = right.*p.field;
        if (v)
          field = FromGrid(*v, field, Millimetres);
        else if (CellEmpty(sheet, p.col, r))
          field = 0;  // the L end's
      }
    } else if (kind < KindMainGirder) {
      // Lower kinds take both rows' resistances; their plates and grades are left as stored.
      WriteResists(sheet, l, left);
      WriteResists(sheet, r, right);
    }
    // The R end from the L end. With a variable height the R end still takes
    // the L grades every time: the window shows one set per section, and a
    // grade changed later must not stay behind at the R end.
    for (auto grade : kGrades) right.*grade = left.*grade;
    // Variable height, L Hw 2000: an R Hw of 0 becomes 2000, while an R Hw of 2400 stays.
    for (const Plate& p : kPlates)
      if (constant || !(right.*p.field > 0)) right.*p.field = left.*p.field;
    // An R minimum is negative when given: only an R minimum of 0 (not given)
    // takes the L end's, so an entered R minimum is not overwritten.
    for (auto resist : kResists) {
      const bool minimum = resist == &SectCheckRecord::MrMin || resist == &SectCheckRecord::SrMin;
      // Maxima count as given when positive and minima when nonzero. An R MrMin of -500 is kept,
      // while 0 takes L's.
      const bool given = minimum ? right.*resist != 0 : right.*resist > 0;
      if (constant || !given) right.*resist = left.*resist;
    }
  }
  return true;
}

// Only the L rows of main girders are checked. A blank or non-numeric width passes, and the first
// width that converts to 0 or less stops the check.
bool SectIGFlangeWidthsTaken(const DataSet& ds, const Sheet& sheet, Ui& ui, CellPos& at) {
  if (ds.SectionCount < 1) return true;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    if (ds.Sections[static_cast<std::size_t>(i)].Kind != KindMainGirder) continue;
    const int l = SectRowL(i);
    for (int col : {IGColBfu, IGColBfl}) {
      const std::optional<double> v = CellNumber(sheet, col, l);
      if (!v || FromGrid(*v, 0, Millimetres) > 0) continue;
      at = {col, l};
      ui.message(CellEntryName(sheet, at) + "に０以下が入力されています。", "入力エラー",
                 Icon::Error);
      return false;
    }
  }
  return true;
}

void SectIGStateChosen(DataSet& ds, AppState& app, Sheet& sheet, int& shown, int state) {
  // The grid is stored under the old state before shown changes; reversing this order would write
  // the edits into the newly chosen state.
  WriteInSectIG(ds, sheet, shown);
  shown = state;
  app.SectState = static_cast<Byte>(state);
  ReadInSectIG(ds, sheet, shown);
}

bool SectIGFetchBefore(DataSet& ds, Sheet& sheet, int shown, Ui& ui) {
  // Nothing happens unless state 1 is shown and the user agrees.
  if (shown != 1 || !AskFetchBeforeReinforcement(ui)) return false;
  // Only the grid changes here; state 1's records take state 0's values at the next store.
  ReadInSectIG(ds, sheet, 0);
  return true;
}

}  // namespace girvane
