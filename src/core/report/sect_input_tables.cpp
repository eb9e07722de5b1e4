/*
 * Lays out the section tables of the section-check input chapter. For every section, two records
 * sit in the state's row of SectCheckData: the left side at column 2k and the right side at 2k+1.
 * A table line is built column by column with FixedLine, and an R line is added only for a
 * variable girder height. PrintSectionTables chooses the page by girder type and fixes the rows
 * per page once. It prints the state-0 table and, for box girders, its rib tables; when type isn't
 * 0 and CalcDone[3] is non-zero, it prints the state-1 tables after reinforcement, then leaves the
 * page portrait.
 */
#include "report/sect_input_tables.h"

#include <algorithm>
#include <cmath>

#include "model/text_bytes.h"
#include "report/chapter_frame.h"
#include "report/line_wrap.h"
#include "section/steel_grade.h"

namespace girvane {

namespace {

using Index = std::size_t;

// There is no range check here; callers compare the result with a size before indexing.
Index At(Long i) {
  return static_cast<Index>(i);
}

// Rib registrations of a state, no more than the arrays hold.
template <typename Record>
Long RegistrationCount(const Array2<Record>& table, const std::array<Long, 3>& counts, Byte state) {
  // A state past the table's rows has no registrations. The stored count is clamped to the
  // columns, so a count of 12 with 10 columns gives 10 and a negative count gives 0.
  if (state >= table.rows()) return 0;
  return std::clamp<Long>(counts[state], 0, static_cast<Long>(table.cols()));
}

// Before each group of rib tables, the page turns portrait with these margins and starts afresh.
void SetPortraitRibPage(ReportContext& ctx) {
  PageDocument& doc = ctx.doc;
  doc.setOrientation(0);
  doc.setMarginTop("2.5cm");
  doc.setMarginBottom("1.5cm");
  doc.setMarginLeft("3.0cm");
  doc.setMarginRight("1.0cm");
  doc.newPage();
}

const std::string kLongitudinalRibHeader = "  No   終格点 終パネル   リブ数";
const std::vector<std::string> kTransverseRibHeaders = {
    " No 終部材 割数 ｳｪﾌﾞ高  板厚 ﾌﾗﾝｼﾞ幅  板厚 間隔[m]",
    "                  [mm]  [mm]    [mm]  [mm]       1       2       3       4       5       6"};

// The most spacings a transverse rib stores.
constexpr Long kStoredSpacings = 10;

}  // namespace

// A section outside the list gets a shared empty name, so the returned reference stays valid.
const std::string& SectionName(const DataSet& ds, Long section) {
  static const std::string none;
  return section >= 0 && At(section) < ds.Sections.size() ? ds.Sections[At(section)].Name : none;
}

// The right side of section 3 is column 7. A negative section, a state past the rows or a column
// past the end gives a shared zero record.
const SectCheckRecord& SectionSide(const DataSet& ds, Byte state, Long section, int side) {
  static const SectCheckRecord zero;
  const Index column = At(2 * section + side);
  if (section < 0 || state >= ds.SectCheckData.rows() || column >= ds.SectCheckData.cols())
    return zero;
  return ds.SectCheckData(state, column);
}

// Only a variable girder height (mode 1) prints an R line under each L line.
bool PrintsRightLine(const DataSet& ds) {
  return ds.GirderHeightMode == 1.0;
}

void PrintSectionTable(ReportContext& ctx, Byte state, int rowsPerPage,
                       const std::vector<std::string>& headers, const SectionLines& lines) {
  const DataSet& ds = ctx.ds;
  // The flag is cleared before the pager is handed its address.
  ctx.Flag = 0;
  RowPager pager(ctx, rowsPerPage, 2, headers, &ctx.Flag);
  // The loop stops at SectionCount or at the size of the section list, whichever is reached first.
  for (Long k = 0; k < ds.SectionCount && At(k) < ds.Sections.size(); ++k) {
    // Sections of every kind take a row; only main-girder ones print and
    // decide a page break.
    pager.beginRow();
    if (ds.Sections[At(k)].Kind != 2) continue;
    for (const std::string& line : lines(k, state)) ctx.doc.printLine(line);
    pager.endRow();
  }
}

// These box-table headers use the 147-column layout of BoxLine and print in Japanese in both
// languages.
const std::vector<std::string> kBoxSectionHeaders = {
    "断面      種別 位置 上フランジ                              下フランジ                        "
    "       腹板                        上縦リブ  下縦リブ",
    "                    材質      左幅   腹間   右幅 有効幅  厚 材質       左幅   腹間   右幅 "
    "有効幅  厚 材質       左高   右高  厚  板幅  厚  板幅  厚",
    "                              [mm]   [mm]   [mm]   [mm] [mm]           [mm]   [mm]   [mm]   "
    "[mm] [mm]           [mm]   [mm] [mm] [mm] [mm] [mm] [mm]"};

namespace {

// A box line: the L line carries the name, kind and materials; the R line
// leaves them blank and stands every side-R value in the L line's columns.
std::string BoxLine(const DataSet& ds, const SectCheckRecord& r, Long section, bool right) {
  FixedLine line(147);
  if (!right) {
    line.name(1, 10, SectionName(ds, section)).text(11, 6, "主桁  ");
    // The L marker shows for any non-constant height mode, even though an R line prints only in
    // mode 1.
    line.text(17, 2, ds.GirderHeightMode != 0.0 ? " L" : "  ");
    line.name(20, 8, GetSteelName(r.GradeUpper));
  } else {
    line.text(17, 2, " R");
  }
  // Sizes are stored in metres and printed in millimetres, so 0.012 prints 12.
  line.number(28, 7, r.Bful * 1000, "0.0")
      .number(35, 7, r.Bfu * 1000, "0.0")
      .number(42, 7, r.Bfur * 1000, "0.0")
      .number(49, 7, r.Efu * 1000, "0.0")
      .number(56, 4, r.Tfu * 1000, "0");
  if (!right) line.name(61, 8, GetSteelName(r.GradeLower));
  line.number(69, 7, r.Bfll * 1000, "0.0")
      .number(76, 7, r.Bfl * 1000, "0.0")
      .number(83, 7, r.Bflr * 1000, "0.0")
      .number(90, 7, r.Efl * 1000, "0.0")
      .number(97, 4, r.Tfl * 1000, "0");
  if (!right) line.name(102, 8, GetSteelName(r.GradeWeb));
  line.number(110, 7, r.Hwl * 1000, "0.0")
      .number(117, 7, r.Hwr * 1000, "0.0")
      .number(124, 4, r.Tw * 1000, "0")
      .number(128, 6, r.Hru * 1000, "0.0")
      .number(134, 4, r.Tru * 1000, "0")
      .number(138, 6, r.Hrl * 1000, "0.0")
      .number(144, 4, r.Trl * 1000, "0");
  return line.str();
}

}  // namespace

// The L line always prints; the R line prints only for a variable height.
std::vector<std::string> BoxSectionLines(const DataSet& ds, Long section, Byte state) {
  std::vector<std::string> lines{BoxLine(ds, SectionSide(ds, state, section, 0), section, false)};
  if (PrintsRightLine(ds))
    lines.push_back(BoxLine(ds, SectionSide(ds, state, section, 1), section, true));
  return lines;
}

// The box table's landscape page is set again before the reinforced table, because the rib tables
// switch the page to portrait.
void SetBoxTablePage(ReportContext& ctx) {
  PageDocument& doc = ctx.doc;
  doc.setOrientation(1);
  doc.setMarginTop("3.0cm");
  doc.setMarginBottom("1.0cm");
  doc.setMarginLeft("2.0cm");
  doc.setMarginRight("2.0cm");
}

// The run's number is given by the caller; PrintRibTables counts from 1.
std::string LongitudinalRibLine(const LRibRecord& run, Long number) {
  return FixedLine(31)
      .number(1, 4, number, "0")
      .number(5, 9, run.EndNode, "0")
      .number(14, 9, run.EndPanel, "0")
      .number(23, 9, run.RibCount, "0")
      .str();
}

namespace {

// The transverse-rib line as its columns before the spacings and one field
// per spacing. A file may hold more divisions than spacings are stored: the
// count prints as it stands, the spacings as far as they are stored.
std::string TransverseRibHead(const TRibRecord& rib, Long number) {
  return FixedLine(41)
      .number(1, 3, number, "0")
      .number(4, 7, rib.EndMember, "0")
      .number(11, 5, rib.Divisions, "0")
      .number(16, 7, rib.Hw, "0.0")
      .number(23, 6, rib.Tw, "0")
      .number(29, 7, rib.Bf, "0.0")
      .number(36, 6, rib.Tf, "0")
      .str();
}

std::vector<std::string> TransverseRibSpacings(const TRibRecord& rib) {
  // Spacing fields are capped at the stored spacings: 14 divisions give 10 fields, and a negative
  // count gives none.
  const Long spacings = std::clamp<Long>(rib.Divisions, 0, kStoredSpacings);
  std::vector<std::string> fields;
  for (Long i = 0; i < spacings; ++i)
    fields.push_back(FixedLine(8).number(1, 8, rib.Spacings[At(i)], "0.0000").str());
  return fields;
}

}  // namespace

// This is the single-line form; printing goes through TransverseRibLines.
std::string TransverseRibLine(const TRibRecord& rib, Long number) {
  std::string line = TransverseRibHead(rib, number);
  for (const std::string& field : TransverseRibSpacings(rib)) line += field;
  return line;
}

std::vector<std::string> TransverseRibLines(const PageDocument& doc, const TRibRecord& rib,
                                            Long number) {
  // The head and the spacing fields are handed to WrapTrailingFields, which takes the document for
  // its layout.
  return WrapTrailingFields(doc, TransverseRibHead(rib, number), TransverseRibSpacings(rib));
}

void PrintRibTables(ReportContext& ctx, Byte state) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  // All four counts are for the given state, within the arrays' rows and columns.
  const Long upperRuns = RegistrationCount(ds.LRibsUpper, ds.LRibCountUpper, state);
  const Long lowerRuns = RegistrationCount(ds.LRibsLower, ds.LRibCountLower, state);
  const Long upperRibs = RegistrationCount(ds.TRibsUpper, ds.TRibCountUpper, state);
  const Long lowerRibs = RegistrationCount(ds.TRibsLower, ds.TRibCountLower, state);

  // A portrait page opens only when there are longitudinal runs to print, and another only when
  // there are transverse ribs.
  if (upperRuns > 0 || lowerRuns > 0) SetPortraitRibPage(ctx);
  const auto runs = [&](const char* title, const Array2<LRibRecord>& table, Long count) {
    doc.printLine(title);
    doc.printLine("");
    doc.printLine(kLongitudinalRibHeader);
    for (Long r = 0; r < count; ++r) doc.printLine(LongitudinalRibLine(table(state, At(r)), r + 1));
  };
  if (upperRuns > 0) {
    runs("　上側縦リブ数、配置", ds.LRibsUpper, upperRuns);
    // Three blank lines separate the upper table from the lower one.
    for (int i = 0; i < 3; ++i) doc.printLine("");
  }
  if (lowerRuns > 0) runs("　下側縦リブ数、配置", ds.LRibsLower, lowerRuns);

  if (upperRibs > 0 || lowerRibs > 0) SetPortraitRibPage(ctx);
  const auto ribs = [&](const char* title, const Array2<TRibRecord>& table, Long count) {
    doc.printLine(title);
    doc.printLine("");
    for (const std::string& header : kTransverseRibHeaders) doc.printLine(header);
    for (Long r = 0; r < count; ++r)
      for (const std::string& line : TransverseRibLines(doc, table(state, At(r)), r + 1))
        doc.printLine(line);
  };
  if (upperRibs > 0) {
    ribs("　上側縦横リブ寸法、配置", ds.TRibsUpper, upperRibs);
    for (int i = 0; i < 3; ++i) doc.printLine("");
  }
  if (lowerRibs > 0) ribs("　下側横リブ寸法、配置", ds.TRibsLower, lowerRibs);
}

namespace {

// Types 0 and 1 get a portrait page and type 2 the landscape box page; the new page itself is
// opened by the caller.
void SetTablePage(ReportContext& ctx) {
  PageDocument& doc = ctx.doc;
  switch (ctx.ds.BridgeType) {
    case 0:
    case 1:
      doc.setOrientation(0);
      doc.setMarginTop("2.5cm");
      doc.setMarginBottom("1.5cm");
      doc.setMarginLeft("2.5cm");
      doc.setMarginRight("0.0cm");
      break;
    case 2: SetBoxTablePage(ctx); break;
    default: break;  // girder types without tables keep the page
  }
}

}  // namespace

namespace {

// Columns 19-90 of the general-section table: the constants of one side.
void GeneralValues(FixedLine& line, const SectCheckRecord& r, int shift) {
  const int c = 19 + shift;
  line.number(c, 11, r.I * 100000000, "0")
      .number(c + 11, 9, r.As * 10000, "0.00")
      .number(c + 20, 7, r.Yfu * 1000, "0.0")
      .number(c + 27, 7, r.Yfl * 1000, "0.0")
      .number(c + 34, 7, r.Ywu * 1000, "0.0")
      .number(c + 41, 7, r.Ywl * 1000, "0.0")
      .number(c + 48, 6, r.SigmaTua / 1000, "0.0")
      .number(c + 54, 6, r.SigmaCua / 1000, "0.0")
      .number(c + 60, 6, r.SigmaTla / 1000, "0.0")
      .number(c + 66, 6, r.SigmaCla / 1000, "0.0");
}

// Columns 32-83 of the plate-girder table.
void PlateValues(FixedLine& line, const SectCheckRecord& r) {
  line.number(32, 7, r.Bfu * 1000, "0.0")
      .number(39, 4, r.Tfu * 1000, "0")
      .number(43, 8, r.Bfl * 1000, "0.0")
      .number(51, 4, r.Tfl * 1000, "0")
      .number(55, 8, r.Hwl * 1000, "0.0")
      .number(63, 4, r.Tw * 1000, "0")
      .number(67, 9, r.Lu * 1000, "0.0")
      .number(76, 8, r.Ll * 1000, "0.0");
}

}  // namespace

// A 5-byte label gives shift 0 and "Girder " gives 2; the line width and every later column grow
// by the same amount.
std::vector<std::string> GeneralSectionLines(const DataSet& ds, Long section, Byte state,
                                             std::string_view kind) {
  // A wider kind label moves every later column right.
  const int shift = static_cast<int>(LenByte(std::string(kind))) - 5;
  const SectCheckRecord& left = SectionSide(ds, state, section, 0);
  FixedLine l(102 + shift);
  l.name(1, 10, SectionName(ds, section)).text(11, 5 + shift, kind);
  l.text(16 + shift, 3, ds.GirderHeightMode != 0.0 ? " L " : "   ");
  GeneralValues(l, left, shift);
  // The web material and thickness print only on the L line.
  l.name(92 + shift, 8, GetSteelName(left.GradeWeb)).number(100 + shift, 3, left.Tw * 1000, "0");
  std::vector<std::string> lines{l.str()};
  if (PrintsRightLine(ds)) {
    FixedLine r(102 + shift);
    r.text(16 + shift, 3, " R ");
    GeneralValues(r, SectionSide(ds, state, section, 1), shift);
    lines.push_back(r.str());
  }
  return lines;
}

// The plate table's kind field is a fixed 7 columns, so no shift applies.
std::vector<std::string> PlateSectionLines(const DataSet& ds, Long section, Byte state,
                                           std::string_view kind) {
  const SectCheckRecord& left = SectionSide(ds, state, section, 0);
  FixedLine l(83);
  l.name(1, 10, SectionName(ds, section)).text(11, 7, kind);
  l.text(18, 5, ds.GirderHeightMode != 0.0 ? "  L  " : "     ");
  l.name(23, 9, GetSteelName(left.GradeUpper));
  PlateValues(l, left);
  std::vector<std::string> lines{l.str()};
  if (PrintsRightLine(ds)) {
    FixedLine r(83);
    r.text(18, 5, "  R  ");
    PlateValues(r, SectionSide(ds, state, section, 1));
    lines.push_back(r.str());
  }
  return lines;
}

namespace {

// The box table is laid out in 147 columns, a little more than the landscape
// page holds in the report's font: it prints in the largest size, no larger
// than that font, in which its widest line fits between the margins.
void FitFontToLines(PageDocument& doc, const std::vector<std::string>& lines) {
  // A small tolerance keeps a line that fits only up to rounding from shrinking the font.
  const double width = PrintableWidth(doc) + 0.01;
  // At most 50 tries; it stops as soon as the widest line fits or the size reaches 1.
  for (int tries = 0; tries < 50; ++tries) {
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, doc.textWidth(line));
    const double size = doc.fontSize();
    if (widest <= width || size <= 1) return;
    // In steps of a twentieth of a point, at least one step each time.
    doc.setFontSize(
        std::max(1.0, std::min(std::floor(size * width / widest * 20) / 20, size - 0.05)));
  }
}

}  // namespace

void PrintSectionTables(ReportContext& ctx, const SectTableTexts& texts) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  SetTablePage(ctx);
  doc.newPage();
  // Tables print at line spacing 100, and the same spacing is set again at the end.
  doc.setLineSpacing(100);
  // Once, from the first table page: the tables after reinforcement keep it.
  const int rows = RowsLessReserve(LinesPerPage(ctx), 5);
  doc.printLine(texts.sizeTitle);
  doc.printLine("");

  const Byte type = ds.BridgeType;
  // Types above 2 print only the title.
  if (type <= 2) {
    const auto lines = [&](Long k, Byte state) {
      if (type == 0) return GeneralSectionLines(ds, k, state, texts.generalKind);
      if (type == 1) return PlateSectionLines(ds, k, state, texts.plateKind);
      return BoxSectionLines(ds, k, state);
    };
    const std::vector<std::string>& headers = type == 0   ? texts.generalHeaders
                                              : type == 1 ? texts.plateHeaders
                                                          : kBoxSectionHeaders;
    // Kept so that the size shrunk for the box table can be restored after each box table.
    const double fontSize = doc.fontSize();
    const auto table = [&](Byte state) {
      if (type == 2) {
        // The fit is measured over the headers and every main-girder line of this state, the same
        // lines the table prints.
        std::vector<std::string> printed = headers;
        for (Long k = 0; k < ds.SectionCount && At(k) < ds.Sections.size(); ++k)
          if (ds.Sections[At(k)].Kind == 2)
            for (std::string& line : lines(k, state)) printed.push_back(std::move(line));
        FitFontToLines(doc, printed);
      }
      PrintSectionTable(ctx, state, rows, headers, lines);
      if (type == 2) doc.setFontSize(fontSize);
    };
    // State 0 is the section before reinforcement.
    table(0);
    if (type == 2) PrintRibTables(ctx, 0);
    // General sections are not reinforced: one table only.
    if (type != 0 && ds.CalcDone[3] != 0) {
      if (type == 2) SetBoxTablePage(ctx);
      doc.newPage();
      // The box table's reinforced title is the Japanese text in both languages.
      doc.printLine(type == 1 ? texts.plateAfterTitle : "　断面形状（補強後）");
      doc.printLine("");
      table(1);
      if (type == 2) PrintRibTables(ctx, 1);
    }
  }
  // Leaves the page at spacing 100 and in portrait for the next chapter, whatever the tables set.
  doc.setLineSpacing(100);
  doc.setOrientation(0);
}

}  // namespace girvane
