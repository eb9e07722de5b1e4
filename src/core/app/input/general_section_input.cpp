/*
 * Lays out, reads and stores the grid of section constants, with two rows per section: the L end,
 * then the R end. kConstants pairs each constant's record field with its grid unit, so ReadRecord,
 * WriteRecord and CopyConstants walk the columns from OGColI in one loop, converting with ToGrid
 * and FromGrid. ReadInSectOG and WriteInSectOG both size the section-check data first and work on
 * state 0. Only main-girder rows have their cells read or written. Storing then completes every
 * section's R end from its L end and copies both ends into state 1.
 */
#include "app/input/general_section_input.h"

#include <array>

#include "app/input/girder_kinds.h"
#include "app/input/grid_headings.h"
#include "app/input/section_grid.h"
#include "model/derive_sections.h"

namespace girvane {

namespace {

// Short names for the alignments of the split headings in kHeadings.
constexpr HAlign R = HAlign::Right;
constexpr HAlign L = HAlign::Left;

// "中立軸か" "らの距離" and "許容応力" "度" read as one heading over two cells.
constexpr SectGridHeading kHeadings[OGColumnCount] = {
    {"断面", "", "", 8},
    {"種別", "", "", 5.62},
    {"位", "値", "", 2.87},
    {"断面2次", "ﾓｰﾒﾝﾄ", "Ｉ[cm4]", 10},
    {"せん断", "有効面積", "As[cm2]", 9},
    {"", "Yfu", "[cm]", 8},
    {"中立軸か", "Yfl", "[cm]", 8, R},
    {"らの距離", "Ywu", "[cm]", 8, L},
    {"", "Ywl", "[cm]", 8},
    {"", "σtua", "[N/mm2]", 8},
    {"", "σcua", "[N/mm2]", 8},
    {"許容応力", "σt;la", "[N/mm2]", 8, R},
    {"度", "σcla", "[N/mm2]", 8, L},
    {"", "τa", "[N/mm2]", 8},
    {"", "材", "質", 2.87},
    {"Web", "板厚", "[mm]", 4},
    {"", "高さ補正", "(＞0)", 7},
};
// Headings read over several columns: the distances from the neutral axis,
// the allowable stresses, and "Web", centred over the web's grade, thickness
// and height correction (the notes under the grid speak of the web's grade
// and thickness).
constexpr HeadingSpan kSpans[] = {{1, OGColYfu, OGColYfu + 3},
                                  {1, OGColSigmaTua, OGColSigmaTua + 4},
                                  {1, OGColGrade, OGColHeightCorrection}};

// The constants in column order 4 to 14 with their grid units, and 17.
struct Constant {
  // A pointer to member, so one table drives the read, the write and the copy.
  Double SectCheckRecord::*field;
  GridUnit unit;
};
const std::array<Constant, 11> kConstants = {{
    {&SectCheckRecord::I, {100.0 * 100 * 100 * 100, 1}},
    {&SectCheckRecord::As, {100.0 * 100, 1}},
    {&SectCheckRecord::Yfu, {100, 1}},
    {&SectCheckRecord::Yfl, {100, 1}},
    {&SectCheckRecord::Ywu, {100, 1}},
    {&SectCheckRecord::Ywl, {100, 1}},
    {&SectCheckRecord::SigmaTua, {1, 1000}},
    {&SectCheckRecord::SigmaCua, {1, 1000}},
    {&SectCheckRecord::SigmaTla, {1, 1000}},
    {&SectCheckRecord::SigmaCla, {1, 1000}},
    {&SectCheckRecord::TauA, {1, 1000}},
}};

// Whether a constant of column col is shown: the distances whenever they are
// not 0, the others when they are above 0.
bool Shown(int col, double value) {
  // Columns 6 to 9 are distances, so a negative one is shown; a negative or zero I, As or stress
  // is not.
  return (col >= OGColYfu && col < OGColSigmaTua) ? value != 0 : value > 0;
}

void ReadRecord(const SectCheckRecord& r, Sheet& sheet, int row) {
  for (std::size_t k = 0; k < kConstants.size(); ++k) {
    const int col = OGColI + static_cast<int>(k);
    const double v = r.*kConstants[k].field;
    // Shown decides for this column whether the cell gets the value, which is already converted to
    // the grid unit.
    PutOrClear(sheet, col, row, Shown(col, v), ToGrid(v, kConstants[k].unit));
  }
  // The height correction has no unit conversion and is shown only when above 0.
  PutOrClear(sheet, OGColHeightCorrection, row, r.HeightCorrection > 0, r.HeightCorrection);
}

// One row into its record: cells without a number leave their field.
void WriteRecord(const Sheet& sheet, int row, SectCheckRecord& r, bool leftEnd) {
  for (std::size_t k = 0; k < kConstants.size(); ++k) {
    const int col = OGColI + static_cast<int>(k);
    const std::optional<double> v = CellNumber(sheet, col, row);
    if (!v) continue;
    Double& field = r.*kConstants[k].field;
    // Passing the old field lets a cell still showing its read value keep the stored bits.
    field = FromGrid(*v, field, kConstants[k].unit);
    if (leftEnd && col == OGColI && field < 0) field = 0;
    if (leftEnd && col == OGColAs && field < 0) field = 1000000.0;
  }
  const std::optional<double> h = CellNumber(sheet, OGColHeightCorrection, row);
  // The L end needs a correction above 0 and the R end allows 0; anything else, an empty cell
  // included, becomes 1.0. An R end's 0 is still replaced by the L end's value below.
  if (leftEnd)
    r.HeightCorrection = h && *h > 0 ? *h : 1.0;
  else
    r.HeightCorrection = h && *h >= 0 ? *h : 1.0;
}

// The fourteen fields of the window, from one record into another.
void CopyConstants(const SectCheckRecord& from, SectCheckRecord& to) {
  for (const Constant& c : kConstants) to.*c.field = from.*c.field;
  to.GradeWeb = from.GradeWeb;
  to.Tw = from.Tw;
  to.HeightCorrection = from.HeightCorrection;
}

}  // namespace

void SetSpreadInSectOG(const DataSet& ds, Sheet& sheet) {
  LayOutSectGrid(ds, sheet, kHeadings);
  JoinHeadings(sheet, kSpans);
  const int sections = SectGridSections(ds);
  // Without sections only the headings are laid out.
  if (sections == 0) return;
  SetSectNameCells(ds, sheet);
  for (int i = 0; i < sections; ++i) {
    const int l = SectRowL(i), r = SectRowR(i);
    if (ds.Sections[static_cast<std::size_t>(i)].Kind == KindMainGirder) {
      // Main-girder rows alternate colours by column: even columns yellow and odd columns cyan, so
      // I (4) is yellow and As (5) is cyan.
      for (int col = OGColI; col <= OGColHeightCorrection; ++col)
        sheet.setBackground(Block(col, l, col, r), col % 2 == 0 ? OGYellow : OGCyan);
    }
    sheet.setFormat(Block(OGColI, l, OGColI, r), NumberCell(0, 0, 9999999999));
    sheet.setFormat(Block(OGColAs, l, OGColAs, r), NumberCell(2, 0, 999999));
    sheet.setFormat(Block(OGColYfu, l, OGColYfu + 3, r), NumberCell(2, 0, 999.99));
    sheet.setFormat(Block(OGColSigmaTua, l, OGColSigmaTua + 4, r), NumberCell(1, 0, 999.9));
    sheet.setFormat(Block(OGColGrade, l, OGColGrade, r), IntegerCell(0, 8));
    sheet.setFormat(Block(OGColTw, l, OGColTw, r), NumberCell(0, 0, 100));
    sheet.setFormat(Block(OGColHeightCorrection, l, OGColHeightCorrection, r),
                    NumberCell(4, 0, 10));
    sheet.setAlignment(Block(OGColI, l, OGColHeightCorrection, r), HAlign::Right);
  }
  SetSectPositions(ds, sheet);
  HideSectOtherKindRows(ds, sheet);
}

void ReadInSectOG(DataSet& ds, Sheet& sheet) {
  // Sized first, since records 2i and 2i+1 of state 0 are read for each section.
  SizeSectCheckData(ds);
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const SectionRecord& s = ds.Sections[static_cast<std::size_t>(i)];
    const int l = SectRowL(i), r = SectRowR(i);
    // Stops at the first section whose R row the grid does not hold.
    if (!sheet.contains(OGColumnCount, r)) break;
    PutSectNameAndKind(sheet, l, s);
    // Other kinds show their name and kind but no constants.
    if (s.Kind != KindMainGirder) continue;
    const SectCheckRecord& left = ds.SectCheckData(0, 2 * static_cast<std::size_t>(i));
    const SectCheckRecord& right = ds.SectCheckData(0, 2 * static_cast<std::size_t>(i) + 1);
    ReadRecord(left, sheet, l);
    ReadRecord(right, sheet, r);
    PutOrClear(sheet, OGColGrade, l, left.GradeWeb != 0, left.GradeWeb);
    PutOrClear(sheet, OGColTw, l, left.Tw > 0, ToGrid(left.Tw, Millimetres));
    // The R row's grade and thickness cells are cleared because the R end takes them from the L
    // end.
    sheet.clearCell(OGColGrade, r);
    sheet.clearCell(OGColTw, r);
  }
}

bool WriteInSectOG(DataSet& ds, const Sheet& sheet) {
  SizeSectCheckData(ds);
  // In mode 0 the R end becomes a full copy of the L end; otherwise only those of its fields that
  // are not above 0 take the L end's values.
  const bool constant = ds.GirderHeightMode == 0.0;
  for (int i = 0; i < SectGridSections(ds); ++i) {
    const auto side = 2 * static_cast<std::size_t>(i);
    SectCheckRecord& left = ds.SectCheckData(0, side);
    SectCheckRecord& right = ds.SectCheckData(0, side + 1);
    if (ds.Sections[static_cast<std::size_t>(i)].Kind == KindMainGirder) {
      const int l = SectRowL(i);
      WriteRecord(sheet, l, left, true);
      if (std::optional<double> g = CellNumber(sheet, OGColGrade, l))
        left.GradeWeb = StoredGrade(*g);
      if (std::optional<double> t = CellNumber(sheet, OGColTw, l)) {
        left.Tw = FromGrid(*t, left.Tw, Millimetres);
        // Thickness is typed in mm and stored in m; anything below 0.009 is raised to it, so 5
        // typed gives 0.005 and is stored as 0.009.
        if (left.Tw < 0.009) left.Tw = 0.009;
      }
      WriteRecord(sheet, SectRowR(i), right, false);
    }
    // This runs for every section, not only main girders, so the records of other kinds are
    // completed from their L ends as well.
    if (constant) {
      CopyConstants(left, right);
    } else {
      for (const Constant& c : kConstants)
        if (!(right.*c.field > 0)) right.*c.field = left.*c.field;
      if (!(right.HeightCorrection > 0)) right.HeightCorrection = left.HeightCorrection;
      right.GradeWeb = left.GradeWeb;
      right.Tw = left.Tw;
    }
    // Both ends are copied into state 1, so after each store state 1 matches state 0 in these
    // fields.
    for (std::size_t k = side; k <= side + 1; ++k)
      CopyConstants(ds.SectCheckData(0, k), ds.SectCheckData(1, k));
  }
  return true;
}

}  // namespace girvane
