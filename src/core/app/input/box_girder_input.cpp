/*
 * Moves one state of a box girder's section-check data between the data set and three kinds of
 * grid. The main grid gives each section two rows, L and R ends. Each flange also has a
 * longitudinal-rib grid of runs and a transverse-rib grid of registrations. Read functions lay the
 * grids out and fill them from SectCheckData and the rib arrays; write functions store the cells
 * back, limiting values and giving blanks defaults. Each flange's rib counts are kept per state,
 * and a bound derived from them sizes that flange's rib array. Switching state stores the shown
 * state before reading the new one, and cell-change handlers mirror partner widths and recolour
 * division rows.
 */
#include "app/input/box_girder_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/numbers_read_back.h"
#include "app/input/record_counts.h"
#include "app/input/section_grid.h"
#include "model/count_text.h"
#include "model/derive_sections.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// The girder's own columns between the shared lead and resistances.
constexpr std::array<SectGridHeading, 19> kPlateHeadings = {{
    {"", "Bful", "[mm]", 5},     {"", "Bfu", "[mm]", 5},    {"U-Flg", "Bfur", "[mm]", 5},
    {"", "Efu", "[mm]", 5},      {"", "Tfu", "[mm]", 4},    {"", "材", "質", 2.87},
    {"", "Bfll", "[mm]", 5},     {"", "Bfl", "[mm]", 5},    {"L-Flg", "Bflr", "[mm]", 5},
    {"", "Efl", "[mm]", 5},      {"", "Tfl", "[mm]", 4},    {"", "材", "質", 2.87},
    {"Web", "Hwl", "[mm]", 6.5}, {"", "Hwr", "[mm]", 6.5},  {"", "Tw", "[mm]", 5},
    {"U-", "Hru", "[mm]", 5},    {"Rib", "Tru", "[mm]", 4}, {"L-", "Hrl", "[mm]", 5},
    {"Rib", "Trl", "[mm]", 4},
}};
// The shared lead and resistance headings wrap these plate columns; the assertion ties the heading
// list to the BGColumn numbering, so adding a plate without a column fails to compile.
constexpr auto kHeadings = SectCheckHeadings(kPlateHeadings);
static_assert(kHeadings.size() == BGColumnCount);
// Headings read over several columns: each flange and the web over their
// plates, each rib's two pieces.
constexpr HeadingSpan kSpans[] = {{1, BGColBful, BGColTfu},
                                  {1, BGColBfll, BGColTfl},
                                  {1, BGColHwl, BGColTw},
                                  {1, BGColHru, BGColTru},
                                  {1, BGColHrl, BGColTrl}};

// How a stored L-end plate value is limited: AtLeastZero raises a negative to 0, Thickness raises
// anything below 0.009 to 0.009, and None leaves it; R-end values are never limited.
enum class Bound { AtLeastZero, Thickness, None };
// Pairs a grid column with the SectCheckRecord member it edits, so reading, writing and formatting
// walk one list.
struct Plate {
  int col;
  Double SectCheckRecord::*field;
  Bound bound;
};
// Seventeen plates; the two grade columns of the headings are handled apart through kGradeCols.
// Hwl stands before Hwr, which WriteMainGrid relies on when it copies Hwl into Hwr.
constexpr std::array<Plate, 17> kPlates = {{
    {BGColBful, &SectCheckRecord::Bful, Bound::AtLeastZero},
    {BGColBfu, &SectCheckRecord::Bfu, Bound::AtLeastZero},
    {BGColBfur, &SectCheckRecord::Bfur, Bound::AtLeastZero},
    {BGColEfu, &SectCheckRecord::Efu, Bound::AtLeastZero},
    {BGColTfu, &SectCheckRecord::Tfu, Bound::Thickness},
    {BGColBfll, &SectCheckRecord::Bfll, Bound::AtLeastZero},
    {BGColBfl, &SectCheckRecord::Bfl, Bound::AtLeastZero},
    {BGColBflr, &SectCheckRecord::Bflr, Bound::AtLeastZero},
    {BGColEfl, &SectCheckRecord::Efl, Bound::AtLeastZero},
    {BGColTfl, &SectCheckRecord::Tfl, Bound::Thickness},
    {BGColHwl, &SectCheckRecord::Hwl, Bound::None},
    {BGColHwr, &SectCheckRecord::Hwr, Bound::None},
    {BGColTw, &SectCheckRecord::Tw, Bound::Thickness},
    {BGColHru, &SectCheckRecord::Hru, Bound::AtLeastZero},
    {BGColTru, &SectCheckRecord::Tru, Bound::Thickness},
    {BGColHrl, &SectCheckRecord::Hrl, Bound::AtLeastZero},
    {BGColTrl, &SectCheckRecord::Trl, Bound::Thickness},
}};
constexpr const auto& kGrades = SectGradeFields;
constexpr std::array<int, 3> kGradeCols = {BGColGradeUpper, BGColGradeLower, BGColGradeWeb};
constexpr const auto& kResists = SectResistFields;

// The effective widths are the only plates whose emptied L cell stores 0 instead of keeping the
// stored value.
bool IsEffectiveWidth(int col) {
  return col == BGColEfu || col == BGColEfl;
}

// The whole number a cell rounds to (halves to the even neighbour).
std::optional<double> Whole(const Sheet& sheet, int col, int row) {
  // A cell without a number gives no value, which the callers turn into their own defaults.
  const std::optional<double> v = CellNumber(sheet, col, row);
  if (!v) return v;
  return std::nearbyint(*v);
}

// A whole number beyond Long's limits is clamped to them before the conversion.
Long ToLong(double v) {
  constexpr double lo = std::numeric_limits<Long>::min(), hi = std::numeric_limits<Long>::max();
  return static_cast<Long>(std::clamp(v, lo, hi));
}

// Column 1 of a rib row becomes a grey, centred static cell with the 1-based run number.
void PutRunNumber(Sheet& sheet, int row, int number) {
  sheet.setFormat(Block(1, row), StaticCell());
  sheet.setBackground(Block(1, row), RibLightGrey);
  sheet.setAlignment(Block(1, row), HAlign::Center);
  sheet.setText(1, row, std::to_string(number));
}

// Rebuilds the longitudinal-rib grid's single heading row; the counted rows are added afterwards
// by SetSpreadInSectBGLRib.
void PrepareLRibGrid(Sheet& sheet) {
  sheet.setColumnCount(LRibColumnCount);
  sheet.setRowCount(2);
  SetHeadingCells(sheet, LRibColumnCount, 1, RibLightGrey);
  const char* headings[] = {"No", "終格点", "終パネル", "リブ数"};
  for (int col = 1; col <= LRibColumnCount; ++col) sheet.setText(col, 1, headings[col - 1]);
  sheet.setColumnWidth(1, 4);
  for (int col = 2; col <= LRibColumnCount; ++col) sheet.setColumnWidth(col, 7);
}

// Rebuilds the transverse-rib grid with two heading rows: the first names the columns and carries
// the spacing note, the second gives units and numbers the spacing columns 1 to 9.
void PrepareTRibGrid(Sheet& sheet) {
  sheet.setColumnCount(TRibColumnCount);
  sheet.setRowCount(3);
  SetHeadingCells(sheet, TRibColumnCount, 2, RibLightGrey);
  const char* row1[] = {"No",      "終",   "割数", "ｳｪﾌﾞ高",    "ｳｪﾌﾞ厚",   "ﾌﾗﾝｼﾞ幅",
                        "ﾌﾗﾝｼﾞ厚", "間隔", "[m]",  "(未入力時", "は等間隔)"};
  const char* row2[] = {"", "部材", "", "Hw[mm]", "Tw[mm]", "Bf[mm]", "Tf[mm]"};
  for (int col = 1; col <= 11; ++col) sheet.setText(col, 1, row1[col - 1]);
  for (int col = 1; col <= 7; ++col) sheet.setText(col, 2, row2[col - 1]);
  for (int j = 1; j <= 9; ++j) sheet.setText(TRibColSpacing1 + j - 1, 2, std::to_string(j));
  // The spacings' heading, and its note, head all nine.
  sheet.setHeadingSpan(1, TRibColSpacing1, TRibColumnCount);
  const double widths[] = {4, 5, 5, 7, 7, 7, 7};
  for (int col = 1; col <= 7; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  for (int col = TRibColSpacing1; col <= TRibColumnCount; ++col) sheet.setColumnWidth(col, 7);
}

// Sizes and spacing colours of a registration row by its divisions: the
// sizes grey for one division; spacings from the n-th on grey. The spacings
// beyond the n-th are never read: locked and empty until the divisions grow.
void ColourDivisions(Sheet& sheet, int row, int n) {
  // Example, n = 3: sizes white, spacing columns from TRibColSpacing1 to 9 white and from 10 on
  // grey, and the spacings from TRibColSpacing1 + 3 on emptied and locked.
  sheet.setBackground(Block(TRibColHw, row, TRibColTf, row), n == 1 ? RibLightGrey : RgbWhite);
  if (n > 1) sheet.setBackground(Block(TRibColSpacing1, row, n + 6, row), RgbWhite);
  sheet.setBackground(Block(n + 7, row, TRibColumnCount, row), RibLightGrey);
  const int firstUnread = TRibColSpacing1 + n;
  sheet.setLocked(Block(TRibColSpacing1, row, firstUnread - 1, row), false);
  // When no spacing column lies past the n-th, nothing is cleared or locked.
  if (firstUnread > TRibColumnCount) return;
  for (int col = firstUnread; col <= TRibColumnCount; ++col) sheet.clearCell(col, row);
  sheet.setLocked(Block(firstUnread, row, TRibColumnCount, row), true);
}

// References into one flange's rib data: the bound that sizes its rib array and the count of each
// of the three states.
struct RibLists {
  Long& bound;
  std::array<Long, 3>& counts;
};

// Sets one state's count, a negative one as 0, and recomputes the bound as the larger of the state
// 0 and state 1 counts. The array becomes three rows by bound + 1 columns, through resizeKeep when
// it already has three rows, else through resize. Example: counts 2 and 5, state 0 set to 4 gives
// bound 5 and six columns. A bound of 0 leaves the array as it was.
void SetRibCount(RibLists lists, auto& runs, int state, int count) {
  lists.counts[static_cast<std::size_t>(state)] = std::max(0, count);
  lists.bound = std::max(lists.counts[0], lists.counts[1]);
  if (lists.bound <= 0) return;
  const auto cols = static_cast<std::size_t>(lists.bound) + 1;
  if (runs.rows() == 3)
    runs.resizeKeep(cols);
  else
    runs.resize(3, cols);
}

// Flange 0 is the upper flange; any other value selects the lower, here and in the three helpers
// below.
RibLists LRibListsOf(DataSet& ds, int flange) {
  return flange == 0 ? RibLists{ds.LRibMaxUpper, ds.LRibCountUpper}
                     : RibLists{ds.LRibMaxLower, ds.LRibCountLower};
}
RibLists TRibListsOf(DataSet& ds, int flange) {
  return flange == 0 ? RibLists{ds.TRibMaxUpper, ds.TRibCountUpper}
                     : RibLists{ds.TRibMaxLower, ds.TRibCountLower};
}
Array2<LRibRecord>& LRibsOf(DataSet& ds, int flange) {
  return flange == 0 ? ds.LRibsUpper : ds.LRibsLower;
}
Array2<TRibRecord>& TRibsOf(DataSet& ds, int flange) {
  return flange == 0 ? ds.TRibsUpper : ds.TRibsLower;
}
Long CountOf(const std::array<Long, 3>& counts, int state) {
  return counts[static_cast<std::size_t>(state)];
}

// The runs of a state the array holds: the count, at most the array's extent.
std::size_t Stored(Long count, std::size_t cols) {
  return UsedRows(count, cols);
}

// Section i uses rows l and r and the records 2i (L end) and 2i + 1 (R end) of state s; reading
// stops at the first section whose R row the grid lacks.
void ReadMainGrid(DataSet& ds, Sheet& sheet, std::size_t s) {
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const SectionRecord& sect = ds.Sections[static_cast<std::size_t>(i)];
    const int l = SectRowL(i), r = SectRowR(i);
    if (!sheet.contains(BGColumnCount, r)) break;
    PutSectNameAndKind(sheet, l, sect);
    const SectCheckRecord& left = ds.SectCheckData(s, 2 * static_cast<std::size_t>(i));
    const SectCheckRecord& right = ds.SectCheckData(s, 2 * static_cast<std::size_t>(i) + 1);
    // Main girders show grades and plates, each plate only when above 0, and clear the resistance
    // columns. Kinds below KindMainGirder clear grades and plates and show their resistances,
    // unconverted. Kinds above it are left as the grid holds them.
    if (sect.Kind == KindMainGirder) {
      ShowSectGrades(sheet, kGradeCols, l, left);
      for (const Plate& p : kPlates) {
        PutOrClear(sheet, p.col, l, left.*p.field > 0, ToGrid(left.*p.field, Millimetres));
        PutOrClear(sheet, p.col, r, right.*p.field > 0, ToGrid(right.*p.field, Millimetres));
      }
      ClearSectColumns(sheet, l, BGColMrMax, BGColRrMax);
      ClearSectColumns(sheet, r, BGColMrMax, BGColRrMax);
    } else if (sect.Kind < KindMainGirder) {
      for (int row : {l, r}) {
        const SectCheckRecord& rec = row == l ? left : right;
        ClearSectColumns(sheet, row, BGColGradeUpper, BGColTrl);
        for (std::size_t k = 0; k < kResists.size(); ++k)
          PutOrClear(sheet, BGColMrMax + static_cast<int>(k), row, rec.*kResists[k] > 0,
                     rec.*kResists[k]);
      }
    }
  }
}

// The count text and the counted layout are set even when the array has no row for the state, so
// the grid then shows empty counted rows.
void ReadLRibs(DataSet& ds, Sheet& sheet, std::string& countText, int flange, int state) {
  const Long count = CountOf(LRibListsOf(ds, flange).counts, state);
  countText = std::to_string(count);
  SetSpreadInSectBGLRib(sheet, count);
  const Array2<LRibRecord>& runs = LRibsOf(ds, flange);
  if (static_cast<std::size_t>(state) >= runs.rows()) return;
  // Runs past the array's columns are not filled.
  for (std::size_t k = 0; k < Stored(count, runs.cols()); ++k) {
    const LRibRecord& run = runs(static_cast<std::size_t>(state), k);
    const int row = LRibRow(static_cast<int>(k));
    sheet.setNumber(LRibColEndNode, row, run.EndNode);
    sheet.setNumber(LRibColEndPanel, row, run.EndPanel);
    sheet.setNumber(LRibColRibCount, row, run.RibCount);
  }
}

void ReadTRibs(DataSet& ds, Sheet& sheet, std::string& countText, int flange, int state) {
  const Long count = CountOf(TRibListsOf(ds, flange).counts, state);
  countText = std::to_string(count);
  SetSpreadInSectBGTRib(ds, sheet, count);
  const Array2<TRibRecord>& regs = TRibsOf(ds, flange);
  if (static_cast<std::size_t>(state) >= regs.rows()) return;
  for (std::size_t k = 0; k < Stored(count, regs.cols()); ++k) {
    const TRibRecord& reg = regs(static_cast<std::size_t>(state), k);
    const int row = TRibRow(static_cast<int>(k));
    // A stored count outside 1 to 9 shows clamped: nothing reads past Spacings.
    const int n = static_cast<int>(std::clamp<Long>(reg.Divisions, 1, 9));
    sheet.setNumber(TRibColEndMember, row, reg.EndMember);
    sheet.setNumber(TRibColDivisions, row, n);
    sheet.setNumber(TRibColHw, row, reg.Hw);
    sheet.setNumber(TRibColTw, row, reg.Tw);
    // Flange sizes of 0 or less stay empty rather than showing 0.
    if (reg.Bf > 0) sheet.setNumber(TRibColBf, row, reg.Bf);
    if (reg.Tf > 0) sheet.setNumber(TRibColTf, row, reg.Tf);
    // Spacings show wherever one is given: equal ones too, and the one of a
    // single division, since shown empty they would be stored again as 0
    // (equal division), and the report's spacings would change by a mere
    // opening and closing of the window.
    const auto& sp = reg.Spacings;
    // Only the first n spacings count: when all of them are 0 (equal division), every spacing cell
    // is left empty.
    const bool given = std::any_of(sp.begin(), sp.begin() + n, [](Double s) { return s > 0; });
    if (given)
      for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j)
        if (sp[j] > 0) sheet.setNumber(TRibColSpacing1 + static_cast<int>(j), row, sp[j]);
    // Colouring comes last, so greying and locking follow the clamped n rather than the stored
    // divisions.
    ColourDivisions(sheet, row, n);
  }
}

void WriteMainGrid(DataSet& ds, const Sheet& sheet, std::size_t s) {
  // WebHeightMode 0 keeps both webs of an end equal; GirderHeightMode 0 makes the R end a copy of
  // the L end.
  const bool equalWebs = ds.WebHeightMode == 0;
  const bool constant = ds.GirderHeightMode == 0.0;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    // left and right are used as references: every assignment below goes straight into state s.
    const auto [kind, l, r, left, right] = SectEndsOf(ds, s, i);
    if (kind == KindMainGirder) {
      StoreSectGrades(sheet, kGradeCols, l, left);
      for (const Plate& p : kPlates) {
        Double& field = left.*p.field;
        const std::optional<double> v = CellNumber(sheet, p.col, l);
        if (v) {
          field = FromGrid(*v, field, Millimetres);
          // These limits apply to the L end only; the R row stores what it converts to.
          if (p.bound == Bound::AtLeastZero && field < 0) field = 0;
          if (p.bound == Bound::Thickness && field < 0.009) field = 0.009;
        } else if (IsEffectiveWidth(p.col) && CellEmpty(sheet, p.col, l)) {
          field = 0;  // the whole width effective
        }
        // Hwl precedes Hwr in kPlates, so this copy takes the Hwl just stored, and a typed Hwr is
        // overwritten.
        if (p.col == BGColHwr && equalWebs) left.Hwr = left.Hwl;
      }
      // R-end cells store only numbers, unlimited, blanks keeping the stored value; Hwr again
      // follows Hwl with equal webs.
      for (const Plate& p : kPlates) {
        if (std::optional<double> v = CellNumber(sheet, p.col, r))
          right.*p.field = FromGrid(*v, right.*p.field, Millimetres);
        if (p.col == BGColHwr && equalWebs) right.Hwr = right.Hwl;
      }
    } else if (kind < KindMainGirder) {
      for (int row : {l, r}) {
        SectCheckRecord& rec = row == l ? left : right;
        for (std::size_t k = 0; k < kResists.size(); ++k)
          if (std::optional<double> v = CellNumber(sheet, BGColMrMax + static_cast<int>(k), row))
            rec.*kResists[k] = *v;
      }
    }
    // With a variable height the R end still takes the L grades: the window
    // shows one set per section.
    for (auto grade : kGrades) right.*grade = left.*grade;
    // A constant height makes the R end a copy of the L end whatever the R row held, for every
    // kind, including those above KindMainGirder.
    if (constant) {
      for (const Plate& p : kPlates) right.*p.field = left.*p.field;
      for (auto resist : kResists) right.*resist = left.*resist;
    }
  }
}

void WriteLRibs(DataSet& ds, const Sheet& sheet, const std::string& countText, int flange,
                int state) {
  // A count text that does not parse leaves counts and array as they were; the runs are then
  // stored for the unchanged count.
  if (std::optional<int> count = ParseCount(countText))
    SetRibCount(LRibListsOf(ds, flange), LRibsOf(ds, flange), state, *count);
  Array2<LRibRecord>& runs = LRibsOf(ds, flange);
  const Long count = CountOf(LRibListsOf(ds, flange).counts, state);
  if (static_cast<std::size_t>(state) >= runs.rows()) return;
  for (std::size_t k = 0; k < Stored(count, runs.cols()); ++k) {
    LRibRecord& run = runs(static_cast<std::size_t>(state), k);
    const int row = LRibRow(static_cast<int>(k));
    const std::optional<double> node = Whole(sheet, LRibColEndNode, row);
    // End node rounded and capped at MemberCount + 1, blank as 1; example: MemberCount 10 and 12.6
    // typed gives 13, stored as 11. A blank end panel stores 0, a blank rib count 1.
    run.EndNode = node ? ToLong(std::min<double>(*node, ds.MemberCount + 1.0)) : 1;
    const std::optional<double> panel = Whole(sheet, LRibColEndPanel, row);
    run.EndPanel = panel ? ToLong(*panel) : 0;
    const std::optional<double> ribs = Whole(sheet, LRibColRibCount, row);
    run.RibCount = ribs ? ToLong(*ribs) : 1;
  }
}

void WriteTRibs(DataSet& ds, const Sheet& sheet, const std::string& countText, int flange,
                int state) {
  if (std::optional<int> count = ParseCount(countText))
    SetRibCount(TRibListsOf(ds, flange), TRibsOf(ds, flange), state, *count);
  Array2<TRibRecord>& regs = TRibsOf(ds, flange);
  const Long count = CountOf(TRibListsOf(ds, flange).counts, state);
  if (static_cast<std::size_t>(state) >= regs.rows()) return;
  for (std::size_t k = 0; k < Stored(count, regs.cols()); ++k) {
    TRibRecord& reg = regs(static_cast<std::size_t>(state), k);
    const int row = TRibRow(static_cast<int>(k));
    // A blank cell, or a whole number below 1, stores 1.
    auto atLeastOne = [&](int col) {
      const std::optional<double> v = Whole(sheet, col, row);
      return v && *v >= 1 ? ToLong(*v) : Long{1};
    };
    reg.EndMember = atLeastOne(TRibColEndMember);
    // Example: 12 divisions store 9, 0 stores 1.
    reg.Divisions = std::min<Long>(atLeastOne(TRibColDivisions), 9);
    Double* sizes[] = {&reg.Hw, &reg.Tw, &reg.Bf, &reg.Tf};
    // Blank sizes store 0.
    for (int c = 0; c < 4; ++c) *sizes[c] = CellNumber(sheet, TRibColHw + c, row).value_or(0.0);
    // Only the first Divisions spacings are stored; spacings past them keep their values.
    for (std::size_t j = 0; j < static_cast<std::size_t>(reg.Divisions); ++j) {
      Double& spacing = reg.Spacings[j];
      const std::optional<double> v = CellNumber(sheet, TRibColSpacing1 + static_cast<int>(j), row);
      if (!v) {
        spacing = 0;  // equal division
      } else if (*v != spacing) {
        const std::optional<std::string> text = formatNumber(*v, "0.0000");
        spacing = text ? parseNumber(*text).value_or(*v) : *v;
      }
    }
  }
}

}  // namespace

// LayOutSectRows calls back once per section with its kind and its two rows; the callback colours,
// formats and aligns that section's grade, plate and resistance cells.
void SetSpreadInSectBG(const DataSet& ds, Sheet& sheet) {
  const int sections = LayOutSectRows(ds, sheet, kHeadings, [&](const SectGridRows& rows) {
    const Byte kind = rows.kind;
    const int l = rows.l, r = rows.r;
    sheet.setAlignment(Block(SectColName, l, SectColPosition, r), HAlign::Left);
    // Main girders: grades and plates alternate cyan (even column) and yellow (odd), resistances
    // grey. Kinds below KindMainGirder: grades and plates grey, resistances alternating max and
    // min colours. Kinds above it get no colour here.
    for (int col = BGColGradeUpper; col <= BGColRrMax; ++col) {
      Rgb colour;
      if (kind == KindMainGirder)
        colour = col >= BGColMrMax ? BGGrey : col % 2 == 0 ? BGCyan : BGYellow;
      else if (kind < KindMainGirder)
        colour = col < BGColMrMax ? BGGrey : col % 2 == 0 ? BGMaxColour : BGMinColour;
      else
        continue;
      sheet.setBackground(Block(col, l, col, r), colour);
    }
    for (const Plate& p : kPlates) {
      // Web heights and the web thickness take one decimal, the other plates whole numbers, none
      // below 0.
      const bool tenths = p.col == BGColHwl || p.col == BGColHwr || p.col == BGColTw;
      sheet.setFormat(Block(p.col, l, p.col, r), NumberCell(tenths ? 1 : 0, 0));
      sheet.setAlignment(Block(p.col, l, p.col, r), HAlign::Right);
    }
    SetSectGradeCells(ds, sheet, kGradeCols, l, r);
    // Resistances are whole numbers from -9999999 to 999999, the last column, RrMax, from 0.
    sheet.setFormat(Block(BGColMrMax, l, BGColRrMax - 1, r), NumberCell(0, -9999999, 999999));
    sheet.setFormat(Block(BGColRrMax, l, BGColRrMax, r), NumberCell(0, 0, 999999));
    sheet.setAlignment(Block(BGColMrMax, l, BGColRrMax, r), HAlign::Right);
  });
  JoinHeadings(sheet, kSpans);
  JoinHeadings(sheet, SectCheckResistSpans(BGColMrMax));
  // Without sections only the headings are laid out.
  if (sections == 0) return;
  SetSectPositions(ds, sheet);
  // Hwr shows only when the webs may differ; the resistance columns are hidden for every kind.
  sheet.setColumnHidden(BGColHwr, ds.WebHeightMode == 0);
  HideSectOtherKindRows(ds, sheet);
  for (int col = BGColMrMax; col <= BGColRrMax; ++col) sheet.setColumnHidden(col, true);
}

void SetSpreadInSectBGLRib(Sheet& sheet, int count) {
  // One heading row stands above the runs; a negative count shows no run rows.
  ShowCountedRows(sheet, std::max(0, count) + 1);
  const CellFormat whole = IntegerCell(0);
  for (int k = 0; k < count; ++k) {
    const int row = LRibRow(k);
    PutRunNumber(sheet, row, k + 1);
    sheet.setFormat(Block(LRibColEndNode, row, LRibColRibCount, row), whole);
    sheet.setAlignment(Block(LRibColEndNode, row, LRibColRibCount, row), HAlign::Right);
  }
}

void SetSpreadInSectBGTRib(const DataSet& ds, Sheet& sheet, int count) {
  ShowCountedRows(sheet, std::max(0, count) + 2);
  // End members range from 1 to the member count, at least 1; divisions take 0 to 9,
  // BGDivisionsChanged turning 0 into 1.
  const CellFormat member = IntegerCell(1, std::max(1, ds.MemberCount));
  for (int k = 0; k < count; ++k) {
    const int row = TRibRow(k);
    PutRunNumber(sheet, row, k + 1);
    sheet.setFormat(Block(TRibColEndMember, row), member);
    sheet.setFormat(Block(TRibColDivisions, row), IntegerCell(0, 9));
    sheet.setFormat(Block(TRibColHw, row), NumberCell(1, 0));
    sheet.setFormat(Block(TRibColTw, row), NumberCell(0, 0));
    sheet.setFormat(Block(TRibColBf, row), NumberCell(1, 0));
    sheet.setFormat(Block(TRibColTf, row), NumberCell(0, 0));
    sheet.setFormat(Block(TRibColSpacing1, row, TRibColumnCount, row), NumberCell(4, 0));
    sheet.setAlignment(Block(TRibColEndMember, row, TRibColumnCount, row), HAlign::Right);
  }
}

// Rebuilds both flanges' rib grids for a state: headings, counted rows, and every data row
// cleared, so no entry of the state shown before remains. Transverse rows are also unlocked and
// whitened; reading the state recolours them by their divisions.
void ResetSpreadInSectBGRib(const DataSet& ds, const BoxGirderGrids& grids, int state) {
  const auto s = static_cast<std::size_t>(state);
  const std::array<Long, 2> lcounts = {ds.LRibCountUpper[s], ds.LRibCountLower[s]};
  const std::array<Long, 2> tcounts = {ds.TRibCountUpper[s], ds.TRibCountLower[s]};
  for (int f = 0; f < 2; ++f) {
    Sheet& lrib = *grids.lribs[static_cast<std::size_t>(f)];
    PrepareLRibGrid(lrib);
    SetSpreadInSectBGLRib(lrib, lcounts[static_cast<std::size_t>(f)]);
    for (int row = 2; row <= lrib.rowCount(); ++row)
      ClearSectColumns(lrib, row, LRibColEndNode, LRibColRibCount);
    Sheet& trib = *grids.tribs[static_cast<std::size_t>(f)];
    PrepareTRibGrid(trib);
    SetSpreadInSectBGTRib(ds, trib, tcounts[static_cast<std::size_t>(f)]);
    for (int row = 3; row <= trib.rowCount(); ++row) {
      trib.setLocked(Block(TRibColSpacing1, row, TRibColumnCount, row), false);
      ClearSectColumns(trib, row, TRibColEndMember, TRibColumnCount);
      trib.setBackground(Block(TRibColHw, row, TRibColumnCount, row), RgbWhite);
    }
  }
}

// SectCheckData is sized first, even without sections; the main grid is then filled, and for each
// flange both rib grids and their count texts.
void ReadInSectBG(DataSet& ds, const BoxGirderGrids& grids, BoxGirderCounts& counts, int state) {
  SizeSectCheckData(ds);
  if (ds.SectionCount <= 0) return;
  ReadMainGrid(ds, *grids.main, static_cast<std::size_t>(state));
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    ReadLRibs(ds, *grids.lribs[fi], counts.lribs[fi], f, state);
    ReadTRibs(ds, *grids.tribs[fi], counts.tribs[fi], f, state);
  }
}

// The counts and the array follow the count box at once and the grid is laid out anew; the runs
// are not read into it again.
void SetLRibCount(DataSet& ds, Sheet& grid, int flange, int state, int count) {
  SetRibCount(LRibListsOf(ds, flange), LRibsOf(ds, flange), state, count);
  SetSpreadInSectBGLRib(grid, count);
}

void SetTRibCount(DataSet& ds, Sheet& grid, int flange, int state, int count) {
  SetRibCount(TRibListsOf(ds, flange), TRibsOf(ds, flange), state, count);
  SetSpreadInSectBGTRib(ds, grid, count);
}

// Heading rows and cells without a number are ignored. With WebHeightMode 0, each flange's outer
// widths mirror each other; with WebSpacingMode 0, Bfu and Bfl do. Example: WebHeightMode 0 and
// 300 typed in Bful puts 300 in Bfur of the same row.
void BGMainCellChanged(const DataSet& ds, Sheet& sheet, int col, int row) {
  if (row <= SectGridHeadingRows) return;
  const std::optional<double> v = CellNumber(sheet, col, row);
  if (!v) return;
  int partner = 0;
  if (ds.WebHeightMode == 0) {
    if (col == BGColBful) partner = BGColBfur;
    if (col == BGColBfur) partner = BGColBful;
    if (col == BGColBfll) partner = BGColBflr;
    if (col == BGColBflr) partner = BGColBfll;
  }
  if (ds.WebSpacingMode == 0) {
    if (col == BGColBfu) partner = BGColBfl;
    if (col == BGColBfl) partner = BGColBfu;
  }
  if (partner != 0) sheet.setNumber(partner, row, *v);
}

// Example: 12 shows 9, 0 or blank shows 1, 3.4 shows 3; the row is then recoloured and locked for
// that count.
void BGDivisionsChanged(Sheet& sheet, int col, int row) {
  if (col != TRibColDivisions || row < TRibRow(0) || !sheet.contains(col, row)) return;
  const double v = std::nearbyint(sheet.number(col, row).value_or(0));
  const int n = v <= 0 ? 1 : v > 9 ? 9 : static_cast<int>(v);
  sheet.setNumber(col, row, n);
  ColourDivisions(sheet, row, n);
}

// Always true; without sections nothing is stored. Longitudinal ribs of both flanges are stored
// before the transverse ribs.
bool WriteInSectBG(DataSet& ds, const BoxGirderGrids& grids, const BoxGirderCounts& counts,
                   int state) {
  if (ds.SectionCount <= 0) return true;
  SizeSectCheckData(ds);
  WriteMainGrid(ds, *grids.main, static_cast<std::size_t>(state));
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    WriteLRibs(ds, *grids.lribs[fi], counts.lribs[fi], f, state);
  }
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    WriteTRibs(ds, *grids.tribs[fi], counts.tribs[fi], f, state);
  }
  return true;
}

// Only the main grid is stored; the rib arrays stay as they were.
void WriteInSectBGMain(DataSet& ds, const Sheet& sheet, int state) {
  if (ds.SectionCount <= 0) return;
  SizeSectCheckData(ds);
  WriteMainGrid(ds, sheet, static_cast<std::size_t>(state));
}

// Unlike the write, SectCheckData is sized even without sections.
void ReadInSectBGMain(DataSet& ds, Sheet& sheet, int state) {
  SizeSectCheckData(ds);
  if (ds.SectionCount <= 0) return;
  ReadMainGrid(ds, sheet, static_cast<std::size_t>(state));
}

// The count text is applied before the runs are stored, as in WriteInSectBG.
void WriteInSectBGLRibGrid(DataSet& ds, const Sheet& sheet, const std::string& countText,
                           int flange, int state) {
  if (ds.SectionCount > 0) WriteLRibs(ds, sheet, countText, flange, state);
}

// The count text this read produces is discarded; no count box is updated.
void ReadInSectBGLRibGrid(DataSet& ds, Sheet& sheet, int flange, int state) {
  std::string countText;
  if (ds.SectionCount > 0) ReadLRibs(ds, sheet, countText, flange, state);
}

void WriteInSectBGTRibGrid(DataSet& ds, const Sheet& sheet, const std::string& countText,
                           int flange, int state) {
  if (ds.SectionCount > 0) WriteTRibs(ds, sheet, countText, flange, state);
}

void ReadInSectBGTRibGrid(DataSet& ds, Sheet& sheet, int flange, int state) {
  if (ds.SectionCount <= 0) return;
  // As the window opened again lays the grid out: the cells the read leaves
  // in its rows (a flange size or a spacing kept as none) are empty, not
  // what was typed. Rows beyond the count keep what they hold, hidden.
  const Long count = CountOf(TRibListsOf(ds, flange).counts, state);
  // Bounded by the grid's rows too, since the count can exceed the rows the grid has.
  for (int k = 0; k < count && TRibRow(k) <= sheet.rowCount(); ++k)
    ClearSectColumns(sheet, TRibRow(k), TRibColEndMember, TRibColumnCount);
  std::string countText;
  ReadTRibs(ds, sheet, countText, flange, state);
}

// Runs the main grid's store and read through NumberReadBackEmpty. When that names a cell, the
// cell goes to at, the user gets the 0-or-less message with its name, and the result is false.
bool SectBGMainNumbersTaken(const DataSet& ds, const Sheet& sheet, int state, Ui& ui, CellPos& at) {
  const GridStoreAndRead window{
      [state](DataSet& d, const Sheet& s) { WriteInSectBGMain(d, s, state); },
      [state](DataSet& d, Sheet& s) { ReadInSectBGMain(d, s, state); }};
  const std::optional<CellPos> cell = NumberReadBackEmpty(ds, sheet, window);
  if (!cell) return true;
  at = *cell;
  ui.message(CellEntryName(sheet, at) + "に０以下が入力されています。", "入力エラー", Icon::Error);
  return false;
}

// The grids are stored into the state shown before shown changes; storing after the switch would
// write the old entries into the new state. The rib grids are then reset and the new state read.
void SectBGStateChosen(DataSet& ds, AppState& app, const BoxGirderGrids& grids,
                       BoxGirderCounts& counts, int& shown, int state) {
  WriteInSectBG(ds, grids, counts, shown);
  shown = state;
  app.SectState = static_cast<Byte>(state);
  ResetSpreadInSectBGRib(ds, grids, shown);
  ReadInSectBG(ds, grids, counts, shown);
}

// Only while state 1 is shown and the user agrees: the grids and count texts take state 0's data
// while shown stays 1, so a later store with shown writes them into state 1. Returns whether
// anything was fetched.
bool SectBGFetchBefore(DataSet& ds, const BoxGirderGrids& grids, BoxGirderCounts& counts, int shown,
                       Ui& ui) {
  if (shown != 1 || !AskFetchBeforeReinforcement(ui)) return false;
  ReadInSectBG(ds, grids, counts, 0);
  return true;
}

}  // namespace girvane
