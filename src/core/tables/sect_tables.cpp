/*
 * Builds the section check tables for state 0 or 1 (state 1 is titled 補強後 in print) and one
 * location kind: a resisting moment and shear table, and a stress table. SectTablesCurrent gates
 * both. The state's run must be available, and the envelope, resist and result arrays must reach
 * every current location and position; otherwise the stale sheet is shown. Each group row takes
 * its position from TableEnvelope and its values from SectResistAt or SectResultAt, which return
 * nullptr outside the arrays. After filling, every row whose verdict reads "NG" is coloured red.
 */
#include "tables/sect_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/result_availability.h"
#include "section/check_locations.h"
#include "section/sect_check_alloc.h"
#include "tables/table_cells.h"

namespace girvane {

namespace {

using Index = std::size_t;

// A negative Long turns into a very large index here, which then fails every extent check below.
Index At(Long i) {
  return static_cast<Index>(i);
}

using Location = TableLocation;

// Picks the table that matches the kind and returns a pointer to one record, or nullptr when
// state, location, panel or position lies outside that table's extents. Panels use a four-index
// table, with at.panel as the third index.
template <typename Table3, typename Table4>
auto RecordOf(const Table3& sect, const Table3& block, const Table3& node, const Table4& panel,
              Byte state, LocationKind kind, const Location& at, Long position)
    -> decltype(&sect(0, 0, 0)) {
  const Index s = state, i = At(at.location), p = At(position);
  auto in3 = [&](const Table3& t) {
    return s < t.extent(0) && i < t.extent(1) && p < t.extent(2) ? &t(s, i, p) : nullptr;
  };
  switch (kind) {
    case LocationKind::Sections: return in3(sect);
    case LocationKind::Blocks: return in3(block);
    case LocationKind::Nodes: return in3(node);
    case LocationKind::Panels: {
      const Index j = At(at.panel);
      return s < panel.extent(0) && i < panel.extent(1) && j < panel.extent(2) &&
                     p < panel.extent(3)
                 ? &panel(s, i, j, p)
                 : nullptr;
    }
  }
  // This is reached only for a kind value outside the four cases.
  return nullptr;
}

}  // namespace

// Both lookups share RecordOf and differ only in which family of tables they pass.
const ResistRecord* SectResistAt(const DataSet& ds, Byte state, LocationKind kind,
                                 const TableLocation& at, Long position) {
  return RecordOf(ds.ResistSect, ds.ResistBlock, ds.ResistNode, ds.ResistPanel, state, kind, at,
                  position);
}

const SectResultRecord* SectResultAt(const DataSet& ds, Byte state, LocationKind kind,
                                     const TableLocation& at, Long position) {
  return RecordOf(ds.SectResultSect, ds.SectResultBlock, ds.SectResultNode, ds.SectResultPanel,
                  state, kind, at, position);
}

namespace {

// The most stiffener panels a main-girder member has.
std::size_t MostPanels(const DataSet& ds) {
  // Takes the largest PanelCount over the main-girder members that have a StiffPanels entry, each
  // clamped to the range 0 to kPanelSlots. Counts of 3 and 9 give 9, unless kPanelSlots is
  // smaller.
  Long most = 0;
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains && At(k) < ds.StiffPanels.size(); ++k)
    most = std::max(most, std::clamp<Long>(ds.StiffPanels[At(k)].PanelCount, 0, kPanelSlots));
  return At(most);
}

// Whether a family of tables indexed (state, location, position) and, for
// panels, (state, member, panel, position) reaches every current location.
template <typename Table3, typename Table4>
bool ReachesCounts(const Table3& sect, const Table3& block, const Table3& node, const Table4& panel,
                   const DataSet& ds, Byte state) {
  // A count of 0 or less fits any table. Otherwise extent 0 must exceed the state, extent 1 must
  // cover the count, and extent 2 must cover the positions: 3 for sections and nodes, 2 for
  // blocks.
  const auto fits = [state](const Table3& t, Long count, Index positions) {
    return count <= 0 ||
           (t.extent(0) > state && t.extent(1) >= At(count) && t.extent(2) >= positions);
  };
  if (!fits(sect, ds.SectionCount, 3) || !fits(block, ds.BlockCount, 2) ||
      !fits(node, ds.MemberCount, 3))
    return false;
  const Long mains = MainGirderMemberCount(ds);
  const Index panels = MostPanels(ds);
  // The panel table is checked only when both main members and panels exist.
  return mains == 0 || panels == 0 ||
         (panel.extent(0) > state && panel.extent(1) >= At(mains) && panel.extent(2) >= panels &&
          panel.extent(3) >= 3);
}

// The envelopes have no state dimension, so only the location and position extents are checked.
bool EnvelopesReachCounts(const DataSet& ds) {
  const auto fits = [](const Array2<MaxForceRecord>& t, Long count, Index positions) {
    return count <= 0 || (t.rows() >= At(count) && t.cols() >= positions);
  };
  if (!fits(ds.MaxForceSect, ds.SectionCount, 3) || !fits(ds.MaxForceBlock, ds.BlockCount, 2) ||
      !fits(ds.MaxForceNode, ds.MemberCount, 3))
    return false;
  const Long mains = MainGirderMemberCount(ds);
  const Index panels = MostPanels(ds);
  const auto& t = ds.MaxForcePanel;
  return mains == 0 || panels == 0 ||
         (t.extent(0) >= At(mains) && t.extent(1) >= panels && t.extent(2) >= 3);
}

// Rows from firstRow on are reset to black first, so a refill keeps no red from earlier verdicts.
// Then each "NG" row is coloured red across all columns.
void SetRowsRed(Sheet& sheet, int verdictCol, int firstRow) {
  const int cols = sheet.columnCount();
  if (sheet.rowCount() < firstRow) return;
  sheet.setForeground(Block(1, firstRow, cols, sheet.rowCount()), RgbBlack);
  for (int row = firstRow; row <= sheet.rowCount(); ++row)
    if (sheet.text(verdictCol, row) == "NG") sheet.setForeground(Block(1, row, cols, row), RgbRed);
}

// Full-width parentheses are used for the job title, and ASCII ones for the print header.
std::string KindSuffix(LocationKind kind, bool fullWidth) {
  const std::string word = LocationWord(kind);
  return fullWidth ? "（" + word + "）" : "(" + word + ")";
}

// The header is "/l", the title, "(word)", 補強後 only for state 1, and then "/n". The job title is
// the title with the word in full-width parentheses.
SectPrintTitle PrintTitle(const char* title, LocationKind kind, Byte state) {
  return {
      std::string("/l") + title + KindSuffix(kind, false) + (state == 1 ? "（補強後）" : "") + "/n",
      title + KindSuffix(kind, true)};
}

// ---- Resisting moments ----------------------------------------------------

constexpr int kResistCols = 6;
constexpr std::array<const char*, 4> kResistCases = {"M+", "M-", "S+", "S-"};

void ResistHeader(Sheet& sheet, LocationKind kind, int rows) {
  ResetResultSheet(sheet, kResistCols, rows);
  const double widths[] = {8, 6, 0, 12, 12, 6};
  for (int col = 1; col <= kResistCols; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  sheet.setFrozenRows(2);
  sheet.setFrozenColumns(kResistCols);
  const char* row1[] = {LocationWord(kind), "ｹｰｽ", "発生位置", "計算値", "許容値", "判定"};
  const char* row2[] = {"", "", "[m]", "[kN･m or kN]", "[kN･m or kN]", ""};
  for (int col = 1; col <= kResistCols; ++col) {
    sheet.setText(col, 1, row1[col - 1]);
    sheet.setText(col, 2, row2[col - 1]);
  }
  sheet.setAlignment(Block(1, 1, kResistCols, 2), HAlign::Center);
}

}  // namespace

bool SectTablesCurrent(const DataSet& ds, Byte state) {
  // Only states 0 and 1 can be current.
  if (state > 1 || !RunAvailable(ds, SectRun(state))) return false;
  return EnvelopesReachCounts(ds) &&
         ReachesCounts(ds.ResistSect, ds.ResistBlock, ds.ResistNode, ds.ResistPanel, ds, state) &&
         ReachesCounts(ds.SectResultSect, ds.SectResultBlock, ds.SectResultNode, ds.SectResultPanel,
                       ds, state);
}

void BuildSectResistTable(Sheet& sheet, const DataSet& ds, Byte state, LocationKind kind) {
  if (!SectTablesCurrent(ds, state)) {
    SetStaleSheet(sheet);
    return;
  }
  const std::vector<Location> locations = TableLocations(ds, kind);
  // Each group takes four case rows, M+, M-, S+ and S-.
  const int rowsPer = 4 * GroupsPerLocation(kind);
  const int rows = 2 + rowsPer * static_cast<int>(locations.size());
  ResistHeader(sheet, kind, rows);
  // Body alignment is set only when rows exist below the two headings.
  if (rows > 2) {
    sheet.setAlignment(Block(2, 3, 2, rows), HAlign::Center);
    sheet.setAlignment(Block(3, 3, 5, rows), HAlign::Right);
  }
  const ValueFormat posFormat(ds.TabSectResistFmtPos);
  const ValueFormat forceFormat(ds.TabSectResistFmtForce);
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const Location& at = locations[i];
    const int first = 3 + static_cast<int>(i) * rowsPer;
    // Locations outside the main girder keep their rows but hide them, so location i always starts
    // at 3 + i*rowsPer.
    if (!at.mainGirder) {
      for (int row = first; row < first + rowsPer; ++row) sheet.setRowHidden(row, true);
      continue;
    }
    for (std::size_t g = 0; g < at.groups.size(); ++g) {
      const int top = first + 4 * static_cast<int>(g);
      sheet.setText(1, top, at.groups[g].label);
      const MaxForceRecord* envelope = TableEnvelope(ds, kind, at, at.groups[g].position);
      const ResistRecord* resist = SectResistAt(ds, state, kind, at, at.groups[g].position);
      for (int c = 0; c < 4; ++c) {
        const int row = top + c;
        sheet.setText(2, row, kResistCases[static_cast<std::size_t>(c)]);
        // Case c here reads envelope case c, so the positions of M+, M-, S+ and S- come from the
        // first four envelope cases.
        if (envelope != nullptr)
          sheet.setText(3, row, posFormat(envelope->Cases[static_cast<Index>(c)].X));
        if (resist == nullptr) continue;
        const ResistCase& r = resist->Cases[static_cast<Index>(c)];
        sheet.setText(4, row, forceFormat(r.Design));
        sheet.setText(5, row, forceFormat(r.Resist));
        // Any Exceeds value other than 1 shows "NG".
        sheet.setText(6, row, r.Exceeds != 1 ? "NG" : "");
      }
    }
  }
  // Lines: under the titles, and above every group of four case rows.
  sheet.clearBorders(Block(1, 1, kResistCols, rows));
  sheet.setLineUnder(2, 1, kResistCols);
  // Draws a line under row 2 + 4g for each group that starts at row 3 + 4g or later within the
  // sheet. For example, 10 rows give lines under rows 2 and 6.
  for (int g = 0; 3 + 4 * g <= rows; ++g) sheet.setLineUnder(2 + 4 * g, 1, kResistCols);
  // Colouring comes last, after every verdict cell has been written.
  SetRowsRed(sheet, kResistVerdictCol, kResistFirstRow);
}

SectPrintTitle SectResistPrintTitle(LocationKind kind, Byte state) {
  return PrintTitle("抵抗モーメント・せん断力一覧", kind, state);
}

// ---- Stresses --------------------------------------------------------------

namespace {

constexpr int kStressCols = 11;
constexpr std::array<const char*, 5> kStressCases = {"Mmax", "Mmin", "Smax", "Smin", "Rmax"};

void StressHeader(Sheet& sheet, LocationKind kind, int rows) {
  ResetResultSheet(sheet, kStressCols, rows);
  const double widths[] = {0, 6, 7.5, 6.75, 6.75, 6.75, 6.75, 6.75, 6.75, 6.5, 5};
  for (int col = 1; col <= kStressCols; ++col) sheet.setColumnWidth(col, widths[col - 1]);
  // The three heading rows and the location, case and position columns are frozen.
  sheet.setFrozenRows(3);
  sheet.setFrozenColumns(3);
  const char* titles[3][kStressCols] = {
      {"", "ｹｰｽ", "発生位置", "垂直", "応力度", "[N/mm2]", "", "せん断", "応力度", "合成", "判定"},
      {"", "", "[m]", "U-", "Flg", "L-", "Flg", "Web", "[N/mm2]", "応力度", ""},
      {"", "", "", "σu", "σua", "σl", "σla", "τw", "τwa", "(≦1.2)", ""}};
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= kStressCols; ++col) sheet.setText(col, row, titles[row - 1][col - 1]);
  sheet.setText(1, 1, LocationWord(kind));
  sheet.setAlignment(Block(1, 1, kStressCols, 3), HAlign::Center);
  // Headings split over neighbouring cells read as one.
  for (const auto& [col, row] : {std::pair{4, 1}, {4, 2}, {6, 2}, {8, 1}, {8, 2}})
    sheet.setAlignment(Block(col, row), HAlign::Right);
  // These cells are left-aligned, matching the right-aligned ones above, so each split heading
  // reads as one.
  for (const auto& [col, row] : {std::pair{5, 1}, {6, 1}, {5, 2}, {7, 2}, {9, 1}, {9, 2}})
    sheet.setAlignment(Block(col, row), HAlign::Left);
}

}  // namespace

// Does nothing on a sheet smaller than the 11-column, 3-row heading.
void ClearSpreadHeadBorder(Sheet& sheet) {
  if (sheet.columnCount() < kStressCols || sheet.rowCount() < 3) return;
  sheet.clearBorders(Block(1, 1, kStressCols, 3));
}

void SetSpreadHeadBorder(Sheet& sheet) {
  if (sheet.columnCount() < kStressCols || sheet.rowCount() < 3) return;
  ClearSpreadHeadBorder(sheet);
  // The location, case and position columns, as well as the ratio and verdict columns, are boxed
  // over all three heading rows. The flange pairs are boxed in row 2, and the shear pair over rows
  // 1 and 2. The symbol row then gets grid lines over columns 4 to 9.
  for (const Block& box : {Block(1, 1, 1, 3), Block(2, 1, 2, 3), Block(3, 1, 3, 3),
                           Block(4, 1, 7, 1), Block(4, 2, 5, 2), Block(6, 2, 7, 2),
                           Block(8, 1, 9, 2), Block(10, 1, 10, 3), Block(11, 1, 11, 3)})
    sheet.setOutline(box);
  sheet.setGridLines(Block(4, 3, 9, 3));
}

void BuildSectStressTable(Sheet& sheet, const DataSet& ds, Byte state, LocationKind kind) {
  if (!SectTablesCurrent(ds, state)) {
    SetStaleSheet(sheet);
    return;
  }
  std::vector<Location> locations = TableLocations(ds, kind);
  // Unlike the resist table, locations outside the main girder are removed here rather than
  // hidden.
  std::erase_if(locations, [](const Location& at) { return !at.mainGirder; });
  const int rowsPer = 5 * GroupsPerLocation(kind);
  // There are three heading rows and five case rows per group. Two locations with one group each
  // give 13 rows.
  const int rows = 3 + rowsPer * static_cast<int>(locations.size());
  StressHeader(sheet, kind, rows);
  if (rows > 3) {
    sheet.setAlignment(Block(3, 4, 10, rows), HAlign::Right);
    sheet.clearBorders(Block(1, 4, kStressCols, rows));
  }
  const ValueFormat posFormat(ds.TabSectStressFmtPos);
  const ValueFormat stressFormat(ds.TabSectStressFmtStress);
  const ValueFormat ratioFormat(ds.TabSectStressFmtRatio);
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const Location& at = locations[i];
    // Data starts at row 4, below the three heading rows.
    const int first = 4 + static_cast<int>(i) * rowsPer;
    for (std::size_t g = 0; g < at.groups.size(); ++g) {
      const int top = first + 5 * static_cast<int>(g);
      sheet.setText(1, top, at.groups[g].label);
      const MaxForceRecord* envelope = TableEnvelope(ds, kind, at, at.groups[g].position);
      const SectResultRecord* result = SectResultAt(ds, state, kind, at, at.groups[g].position);
      for (int c = 0; c < 5; ++c) {
        const int row = top + c;
        sheet.setText(2, row, kStressCases[static_cast<std::size_t>(c)]);
        if (envelope != nullptr)
          sheet.setText(3, row, posFormat(envelope->Cases[static_cast<Index>(c)].X));
        if (result == nullptr) continue;
        const SectCaseResult& r = result->Cases[static_cast<Index>(c)];
        const double stresses[] = {r.SigmaUpper,      r.SigmaAllowUpper, r.SigmaLower,
                                   r.SigmaAllowLower, r.TauWeb,          r.TauAllowWeb};
        // Each stress is divided by 1000 before formatting, and shown under the [N/mm2] heading.
        for (int k = 0; k < 6; ++k) sheet.setText(4 + k, row, stressFormat(stresses[k] / 1000));
        sheet.setText(10, row, ratioFormat(r.RatioMax));
        // Any Ok value other than 1 shows "NG".
        sheet.setText(11, row, r.Ok != 1 ? "NG" : "");
      }
    }
  }
  // Draws lines under rows 3, 8, 13 and so on, so each five-row group starting at or before the
  // last row is topped by a line.
  for (int g = 0; 4 + 5 * g <= rows; ++g) sheet.setLineUnder(3 + 5 * g, 1, kStressCols);
  SetSpreadHeadBorder(sheet);
  SetRowsRed(sheet, kStressVerdictCol, kStressFirstRow);
}

// Uses the same title form as the resist table, with the stress title.
SectPrintTitle SectStressPrintTitle(LocationKind kind, Byte state) {
  return PrintTitle("応力度一覧", kind, state);
}

}  // namespace girvane
