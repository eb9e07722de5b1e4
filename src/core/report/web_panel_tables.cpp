/*
 * Turns the web panel check-position records into six fixed-width text tables and prints them
 * through a row pager. PrintWebPanelTables walks each web and then each table number in turn. For
 * each table it sets the shared ctx.Flag and a page-start callback on a RowPager, then feeds the
 * pager one line per used record. Each line comes from WebPanelTableRow, which writes the running
 * number and label and then hands the record's upper or lower half to SizeColumns, StressColumns
 * or PositionColumns. Those append columns in the order of the matching header block from
 * HeadersOf, with lengths multiplied by 1000 and stresses divided by 1000 into the units the
 * headers show.
 */
#include "report/web_panel_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/used_rows.h"
#include "model/webs_apart.h"
#include "report/chapter_frame.h"
#include "section/steel_grade.h"

namespace girvane {

namespace {

using Headers = std::vector<std::string>;

// Indexed [table][language]: the first index is 0 for table ① and 1 for ④, the second is 0 for
// Japanese and 1 for English. Each entry holds the three header lines that the pager repeats on
// every page of the table.
const Headers kSizeHeaders[2][2] = {
    // table ①: Japanese, English
    {{"  No 名称      自動  照査位置  上ﾌﾗﾝｼﾞ   下ﾌﾗﾝｼﾞ   パネル   腹板      補剛材    補強後",
      "               補強  部材 ﾊﾟﾈﾙ 板厚 逃げ 板厚 逃げ   幅     高さ 板厚 水平段数  水平段数  "
      "垂直",
      "               ｸﾞﾙｰﾌﾟ No   No  [mm] 方向 [mm] 方向  [mm]    [mm] [mm] 上側 下側 上側 下側 "
      "材数"},
     {"  No Name      Auto  Position   U-Flg     L-Flg    Panel    Web     Stiffener    After",
      "                          Panel t         t          B       h    t    H Step    H Step    "
      "V",
      "               Group  No   No  [mm]      [mm] 方向  [mm]    [mm] [mm] 上側 下側 上側 下側 "
      "材数"}},
    // table ④
    {{"  No 名称      自動  照査位置  上ﾌﾗﾝｼﾞ   下ﾌﾗﾝｼﾞ   パネル   腹板      支圧幅 補剛材    "
      "補強後",
      "               補強  部材 ﾊﾟﾈﾙ 板厚 逃げ 板厚 逃げ   幅     高さ 板厚        水平段数  "
      "水平段数  垂直",
      "               ｸﾞﾙｰﾌﾟ No   No  [mm] 方向 [mm] 方向  [mm]    [mm] [mm]  [mm]  上側 下側 上側 "
      "下側 材数"},
     {"  No Name            Position   U-Flg     L-Flg    Panel    Web      Bearing Stiffner   "
      "After",
      "                          Panel t         t          B       H    t   Width   H step    H "
      "step    V",
      "               Group  No   No  [mm]      [mm]       [mm]    [mm] [mm]  [mm]    U    L    U "
      "   L   "}}};

// Same layout as kSizeHeaders: [0] is table ② and [1] is table ⑤, then the language.
const Headers kStressHeaders[2][2] = {
    // table ②
    {{"  No 名称         上側照査時の応力度 [N/mm2]", "                  垂直応力度         せん断",
      "                  上側σu   下側σl  応力度τ"},
     {"  No Name         Stress[N/mm2]", "                  Bend stress      Shear stress",
      "                      σu       σl        τ"}},
    // table ⑤
    {{"  No 名称        下側       降伏      下側照査時の応力度 [N/mm2]       反力",
      "                 照査時の   応力度    垂直応力度         せん断        [kN]",
      "                 腹板材質   [N/mm2]   上側σu   下側σl  応力度τ"},
     {"  No Name        Material   Yeild       Bend Stress      Shear     Reaction",
      "                            Stress        [N/mm2]        Stress        [kN]",
      "                            [N/mm2 ]     σu       σl   τ[N/mm2]"}}};

// Shared by tables ③ and ⑥ and indexed by language only, since both halves print the same twelve
// position columns.
const Headers kPositionHeaders[2] = {
    {"  No 名称        補強前上側位置       補強前下側位置       補強後上側位置       "
     "補強後下側位置",
     "                １段時 ２段時        １段時 ２段時        １段時 ２段時        １段時 ２段時",
     "                       １段目 ２段目        １段目 ２段目        １段目 ２段目        １段目 "
     "２段目"},
    {"  No Name     Before Upper side           Lower side      After  UperSide            "
     "LowerSide",
     "                 1step  2step         1step  2step         1step  2step         1step  2step",
     "                       first  second        first  second        first  second        first  "
     "second"}};

// Titles by table (① to ⑥): of the one web in Japanese and in English, of the
// left and the right web when the two are listed apart (Japanese in both
// listings).
const std::array<const char*, 6> kTitles = {"　①上側－寸法、配置", "　②上側－応力度",
                                            "　③上側－補剛材位置", "　④下側－寸法、配置",
                                            "　⑤下側－応力度",     "　⑥下側－補剛材位置"};
const std::array<const char*, 6> kTitlesE = {
    "　①Upper side－Size,Plan", "　②Upper side－Stress", "　③Upper side－Stiffener Position",
    "　④Lower side－Size,Plan", "　⑤Lower side－Stress", "　⑥Lower side－Stiffener Position"};
// The English first table's title as the section's first page has it.
const char* const kFirstTitleE = "　①Upper side－Size、plan";
const std::array<const char*, 6> kLeftTitles = {
    "　①上側（腹板左）－寸法、配置", "　②上側（腹板左）－応力度", "　③上側（腹板左）－補剛材位置",
    "　④下側（腹板左）－寸法、配置", "　⑤下側（腹板左）－応力度", "　⑥下側（腹板左）－補剛材位置"};
const std::array<const char*, 6> kRightTitles = {
    "　①上側（腹板右）－寸法、配置", "　②上側（腹板右）－応力度", "　③上側（腹板右）－補剛材位置",
    "　④下側（腹板右）－寸法、配置", "　⑤下側（腹板右）－応力度", "　⑥下側（腹板右）－補剛材位置"};

// Five spaces, the width of a count column. It is printed in place of an absent number and as the
// English escape column, so the columns stay aligned.
constexpr const char* kBlank5 = "     ";

// Tables 1 to 3 print the record's Upper half and 4 to 6 its Lower half; this relies on the enum
// numbering from 1.
bool IsUpper(WebPanelTable table) {
  return static_cast<int>(table) <= 3;
}

const Headers& HeadersOf(WebPanelTable table, bool english) {
  const int language = english ? 1 : 0;
  switch (table) {
    case WebPanelTable::UpperSize: return kSizeHeaders[0][language];
    case WebPanelTable::LowerSize: return kSizeHeaders[1][language];
    case WebPanelTable::UpperStress: return kStressHeaders[0][language];
    case WebPanelTable::LowerStress: return kStressHeaders[1][language];
    // Only ③ and ⑥ reach here, and both take the position headers.
    default: return kPositionHeaders[language];
  }
}

// Tables ③, ④ and ⑥ are the wide ones and take narrower margins.
bool IsWide(WebPanelTable table) {
  return table == WebPanelTable::UpperPositions || table == WebPanelTable::LowerSize ||
         table == WebPanelTable::LowerPositions;
}

// A count, member or panel number, or nothing when it names none.
// value is a stored index or number, printed with `offset` added: summed in
// 64 bits, as a file may hold any index.
void Ordinal(JoinedLine& line, bool present, Long value, Long offset = 0) {
  // Example: a stored MemberNo 0 with offset 1 prints as 1, while a MemberNo of -1 fails present
  // and prints five blanks.
  if (present)
    line.number(5, static_cast<double>(std::int64_t{value} + offset), "0");
  else
    line.text(kBlank5);
}

// The escape direction column. In Japanese, 0 prints one label and any other value prints the
// other; in English the column is blank but keeps its five characters.
const char* Escape(Byte escape, bool english) {
  if (english) return kBlank5;
  return escape == 0 ? "  外 " : "  内 ";
}

// Group counts from 1, so 0 or less prints blank; member and panel numbers count from 0 and print
// plus one. lower adds the bearing-width column that table ④ has and ① lacks.
void SizeColumns(JoinedLine& line, const WebPanelPartRecord& p, bool lower, bool english) {
  Ordinal(line, p.Group > 0, p.Group);
  Ordinal(line, p.MemberNo >= 0, p.MemberNo, 1);
  Ordinal(line, p.PanelNo >= 0, p.PanelNo, 1);
  // Dimensions are multiplied by 1000 into the headers' millimetres, e.g. a stored 0.012 prints as
  // 12.
  line.number(5, p.UpperFlangeThick * 1000, "0").text(Escape(p.UpperEscape, english));
  line.number(5, p.LowerFlangeThick * 1000, "0").text(Escape(p.LowerEscape, english));
  line.number(7, p.PanelWidth * 1000, "0.0");
  line.number(7, p.WebHeight * 1000, "0.0");
  line.number(5, p.WebThick * 1000, "0");
  if (lower) line.number(7, p.BearingWidth * 1000, "0.0");
  // Five count columns: both row counts of index 0, both of index 1, then the vertical stiffener
  // count of index 1, matching the two horizontal-step groups and the last column of the headers.
  for (Byte count :
       {p.HRowsUpper[0], p.HRowsLower[0], p.HRowsUpper[1], p.HRowsLower[1], p.VStiffCount[1]})
    line.number(5, count, "0");
}

// Stresses are divided by 1000 into the headers' N/mm2, so a stored yield of 235000 prints as
// 235.0. The lower table adds the web grade name and yield stress before the stresses, and the
// reaction after them, printed as stored.
void StressColumns(JoinedLine& line, const WebPanelPartRecord& p, bool lower) {
  if (lower) {
    line.text("  ").name(8, GetSteelName(p.Grade));
    line.number(10, p.YieldStress / 1000, "0.0");
  }
  line.number(10, p.SigmaU / 1000, "0.00");
  line.number(10, p.SigmaL / 1000, "0.00");
  line.number(10, p.Tau / 1000, "0.00");
  if (lower) line.number(10, p.Reaction, "0.000");
}

void PositionColumns(JoinedLine& line, const WebPanelPartRecord& p) {
  // Twelve columns: for state 0 and then state 1, the upper one-row position and the two-row first
  // and second positions, then the same three for the lower side.
  for (std::size_t state = 0; state < 2; ++state)
    for (Double position : {p.PosUpper1[state], p.PosUpper21[state], p.PosUpper22[state],
                            p.PosLower1[state], p.PosLower21[state], p.PosLower22[state]})
      line.number(7, position * 1000, "0.0");
}

}  // namespace

std::string WebPanelTableRow(WebPanelTable table, int index, const WebPanelPartRecord& part,
                             bool english) {
  JoinedLine line;
  // index is 0-based, so the first row shows 1; the label is fitted into ten characters.
  line.number(4, index + 1, "0").text(" ").name(10, part.Label);
  // There is no default, so a value outside 1 to 6 yields a row holding only the number and the
  // label.
  switch (table) {
    case WebPanelTable::UpperSize:
    case WebPanelTable::LowerSize:
      SizeColumns(line, part, table == WebPanelTable::LowerSize, english);
      break;
    case WebPanelTable::UpperStress:
    case WebPanelTable::LowerStress:
      StressColumns(line, part, table == WebPanelTable::LowerStress);
      break;
    case WebPanelTable::UpperPositions:
    case WebPanelTable::LowerPositions: PositionColumns(line, part); break;
  }
  return line.str();
}

int WebPanelRowsPerPage(const ReportContext& ctx) {
  return RowsInBlocks(LinesPerPage(ctx), 8, 5);
}

void PrintWebPanelTables(ReportContext& ctx, bool english) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  const int rowsPerPage = WebPanelRowsPerPage(ctx);
  // When the webs are listed apart, rows 0 and 1 of WebPanels are printed under left and right
  // titles; otherwise only row 0 is printed.
  const bool apart = WebsApart(ds);
  // Clamped to the rows present, so a WebPanels with no rows prints only the section heading and
  // the first title.
  const std::size_t webs = std::min<std::size_t>(apart ? 2 : 1, ds.WebPanels.rows());
  // The same number of used records is printed for every web and every table.
  const std::size_t count = UsedRows(ds.WebPanelCount, ds.WebPanels.cols());

  auto title = [&](std::size_t web, std::size_t table) -> const char* {
    if (apart) return (web == 0 ? kLeftTitles : kRightTitles)[table];
    return (english ? kTitlesE : kTitles)[table];
  };

  doc.printLine(english ? "2)Web" : "2)腹板");
  doc.printLine("");
  // The first table's title is printed here rather than by the pager, because with Flag 0 that
  // table goes on under it on the current page.
  doc.printLine(english && !apart ? kFirstTitleE : title(0, 0));
  doc.printLine("");

  for (std::size_t web = 0; web < webs; ++web) {
    for (int number = 1; number <= 6; ++number) {
      // The loop counter is the enum value 1 to 6, so the print order follows WebPanelTable.
      const auto table = static_cast<WebPanelTable>(number);
      const char* tableTitle = title(web, static_cast<std::size_t>(number - 1));
      const bool wide = IsWide(table);
      // Only the first table goes on under the section's first title.
      ctx.Flag = web == 0 && number == 1 ? 0 : 1;
      // The pager reads ctx.Flag through the pointer, so Flag is set before each pager is built.
      RowPager pager(ctx, rowsPerPage, 0, HeadersOf(table, english), &ctx.Flag);
      // Runs on every page the pager begins, so the margins are reset each time, since wide and
      // narrow tables alternate.
      pager.setPageStart([&doc, wide, tableTitle] {
        doc.setMarginLeft(wide ? "2.5cm" : "3.0cm");
        doc.setMarginRight(wide ? "0.5cm" : "1.0cm");
        doc.printLine("");
        doc.printLine("");
        doc.printLine(tableTitle);
        doc.printLine("");
      });
      for (std::size_t i = 0; i < count; ++i) {
        // Records are addressed as (web, position); upper tables pass the record's Upper half and
        // lower tables its Lower half.
        const WebPanelRecord& record = ds.WebPanels(web, i);
        pager.printRow(WebPanelTableRow(table, static_cast<int>(i),
                                        IsUpper(table) ? record.Upper : record.Lower, english));
      }
    }
  }
}

}  // namespace girvane
