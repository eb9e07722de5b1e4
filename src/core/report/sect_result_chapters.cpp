/*
 * Prints the resisting-moment and stress-list chapters of the section check from one shared
 * routine, driven by a per-chapter table of texts, print items and a line builder. PrtTabResistM
 * and PrtTabStress hand their table to PrintResultChapter, which runs one pass for the state
 * before reinforcement and one for the state after, each only when its item prints. Each pass sets
 * up the page, the chapter and outline entries and the heading. Then, if that state's results are
 * current, it prints the selected location parts in the order section, block, node, panel. Within
 * a part, each position group of every main-girder location becomes one paged row, built by
 * ResistCaseLines or StressCaseLines.
 */
#include "report/sect_result_chapters.h"

#include <array>
#include <vector>

#include "analysis/step_model.h"
#include "files/result_availability.h"
#include "report/chapter_frame.h"
#include "tables/sect_tables.h"

namespace girvane {

namespace {

// This is the order of the parts. PartItem adds an index into this array to firstPart, so a
// chapter's four part items must follow one another in PrtItemIndex in this same order.
constexpr std::array<LocationKind, 4> kParts = {LocationKind::Sections, LocationKind::Blocks,
                                                LocationKind::Nodes, LocationKind::Panels};

// What the two chapters print differently.
struct ResultChapter {
  PrtItemIndex item, before, after, firstPart;  // parts: section, block, node, panel
  // The lines one position group prints: 4 for the resisting moments (M+, M-, S+, S-) and 5 for
  // the stresses, matching the cases the line builders write. PrintPass uses it to count whole
  // locations per page.
  int linesPerLocation;
  // A blank between the state's number and the tree title.
  bool treeGap;
  // Index 0 is the state before reinforcement and 1 the state after, as PrintPass passes state.
  std::array<const char*, 2> treeJa, treeEn;  // by state
  const char* headingJa;
  const char* headingEn;
  std::array<const char*, 2> tagJa, tagEn;
  std::vector<std::string> headersJa, headersEn;
  // Builds the lines of one position group of a location. The pager is told the real count of the
  // returned lines, while the rows per page are figured from linesPerLocation.
  std::vector<std::string> (*lines)(const DataSet&, Byte, LocationKind, const TableLocation&,
                                    std::size_t);
};

const ResultChapter kResist = {
    ItemResistM,
    ItemResistMBefore,
    ItemResistMAfter,
    ItemResistMSect,
    4,
    false,
    {"抵抗モーメント", "抵抗モーメント－補強後"},
    {"Resisting Moment", "Resisting Moment－After Reinforced"},
    "抵抗モーメント",
    "Resisting moment",
    {"抵抗モーメント", "抵抗モーメント－補強後"},
    {"Resisting moment", "Resisting moment－After Reinforced"},
    {"断面       ｹｰｽ     発生位置      計算値         許容値     判定",
     "                       [ｍ]   [kN･m or kN]   [kN･m or kN]"},
    {"Section   Case     Position       Value      Allowable    Judge",
     "                       [ｍ]   [kN･m or kN]   [kN･m or kN]"},
    ResistCaseLines,
};

const ResultChapter kStress = {
    ItemStress,
    ItemStressBefore,
    ItemStressAfter,
    ItemStressSect,
    5,
    true,
    {"応力度(一覧)", "応力度(一覧)－補強後"},
    {"Stress", "Stress－After Reinforced"},
    "応力度（一覧）",
    "Stress",
    {"応力度(一覧)", "応力度(一覧)－補強後"},
    {"Stress", "Stress－After Reinforced"},
    {"断面        ｹｰｽ     発生位置             垂直応力度 [N/mm]            せん断応力度  合成   "
     "判定",
     "                        [ｍ]          U-Flg             L-Flg          Web[N/mm2]  応力度",
     "                                  σu     σua      σl     σla      τw     τwa (≦1.2)"},
    {"Section    Case     Position             Bend Stress[N/mm]            Shear stress   Cs   "
     "Judge",
     "                        [ｍ]          U-Flg             L-Flg          Web[N/mm2]        ",
     "                                  σu     σua      σl     σla      τw     τwa (≦1.2)"},
    StressCaseLines,
};

// Example: for kStress, part 2 (nodes) gives ItemStressSect + 2.
PrtItemIndex PartItem(const ResultChapter& c, std::size_t part) {
  return static_cast<PrtItemIndex>(c.firstPart + static_cast<int>(part));
}

// Section and panel parts follow the report's language; the block and node
// parts are always Japanese.
bool PartInEnglish(const DataSet& ds, LocationKind kind) {
  return ds.PrtEnglish != 0 && (kind == LocationKind::Sections || kind == LocationKind::Panels);
}

const char* PartLabel(LocationKind kind, bool english) {
  switch (kind) {
    case LocationKind::Sections: return english ? "　（Section）" : "　（断面）";
    case LocationKind::Blocks: return "　（ブロック）";
    case LocationKind::Nodes: return "　（格点）";
    case LocationKind::Panels: return english ? "　（Panel）" : "　（パネル）";
  }
  return "";
}

const char* PartTag(LocationKind kind, bool english) {
  switch (kind) {
    case LocationKind::Sections: return english ? "Section" : "断面";
    case LocationKind::Blocks: return "ブロック";
    case LocationKind::Nodes: return "格点";
    case LocationKind::Panels: return english ? "Panel" : "パネル";
  }
  return "";
}

// Prints one part: its label and a blank line, a level-2 outline tag, then one row per position
// group of each main-girder location. Headers follow the part's language, so block and node parts
// use the Japanese headers even in an English report.
void PrintPart(ReportContext& ctx, const ResultChapter& c, Byte state, LocationKind kind,
               int locationsPerPage) {
  const DataSet& ds = ctx.ds;
  const bool english = PartInEnglish(ds, kind);
  ctx.doc.printLine(PartLabel(kind, english));
  ctx.doc.printLine("");
  AddOutlineTag(ctx, 2, PartTag(kind, english));
  RowPager pager(ctx, locationsPerPage, 5, english ? c.headersEn : c.headersJa);
  for (const TableLocation& at : TableLocations(ds, kind)) {
    if (!at.mainGirder) continue;
    for (std::size_t g = 0; g < at.groups.size(); ++g) {
      const std::vector<std::string> lines = c.lines(ds, state, kind, at, g);
      pager.beginRow(static_cast<int>(lines.size()));
      for (const std::string& line : lines) ctx.doc.printLine(line);
      pager.endRow();
    }
  }
}

// start is shared across passes and chapters. StartChapter reads it and it is then set to 1, so
// every later call sees 1.
void PrintPass(ReportContext& ctx, const ResultChapter& c, Byte state, Byte& start) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  const bool english = ds.PrtEnglish != 0;
  const bool numbered = ds.PrtChapNo == 1;
  const PrtItemIndex stateItem = state == 0 ? c.before : c.after;

  SetUpChapterPage(ctx, c.item, 100);
  SetChapterText(ctx);
  const int page = StartChapter(ctx, start);
  start = 1;
  const std::string& number = ds.PrtItems[stateItem].ChapNo;
  std::string tree = numbered ? number + (c.treeGap ? "　" : "") : std::string();
  tree += english ? c.treeEn[state] : c.treeJa[state];
  doc.addChapterEntry(std::to_string(page) + "|" + std::to_string(page), tree);
  // The rows per page are computed once per pass and serve every part of it.
  const int locationsPerPage = BlocksPerPage(LinesPerPage(ctx), 8, c.linesPerLocation);

  if (ds.PrtChapHead == 1) {
    // Only the before pass prints the chapter heading. The after pass prints a blank line in its
    // place, so both passes print the same number of lines before the state title.
    if (state == 0)
      doc.printLine((numbered ? ds.PrtItems[c.item].ChapNo : std::string()) +
                    (english ? c.headingEn : c.headingJa));
    else
      doc.printLine("");
    const std::string stateTitle = english ? (state == 0 ? "Before Reinforced" : "After Reinforced")
                                           : ds.PrtItems[stateItem].ChapTitle;
    doc.printLine("　" + (numbered ? number + "　" : std::string()) + stateTitle);
  }
  doc.printLine("");
  AddOutlineTag(ctx, 1, english ? c.tagEn[state] : c.tagJa[state]);

  // This check comes after the heading and tag, so a stale state keeps its chapter entry and
  // title, followed only by the outdated-results line.
  if (!SectResultsPrintable(ds, state)) {
    PrintResultsOutdated(ctx, english);
    return;
  }
  const auto selected = [&](std::size_t part) {
    return ds.PrtItems[PartItem(c, part)].PrintFlag == 1;
  };
  bool printedPart = false;
  for (std::size_t part = 0; part < kParts.size(); ++part) {
    if (!selected(part)) continue;
    // Parts after the first begin with three blank lines. A new page is begun after every part
    // that has a selected part behind it, so these blanks head that page. Example: with sections
    // and nodes selected the order is sections, new page, three blanks, nodes. No page follows the
    // last selected part.
    if (printedPart)
      for (int i = 0; i < 3; ++i) doc.printLine("");
    PrintPart(ctx, c, state, kParts[part], locationsPerPage);
    printedPart = true;
    for (std::size_t later = part + 1; later < kParts.size(); ++later)
      if (selected(later)) {
        doc.newPage();
        break;
      }
  }
}

void PrintResultChapter(ReportContext& ctx, const ResultChapter& c, Byte& start) {
  const DataSet& ds = ctx.ds;
  // The two passes are independent. With neither item printing, the chapter adds no page and no
  // entry.
  const bool before = ItemPrints(ds, c.before);
  const bool after = ItemPrints(ds, c.after);
  if (before) PrintPass(ctx, c, 0, start);
  if (after) PrintPass(ctx, c, 1, start);
}

const MaxForceRecord& EnvelopeAt(const DataSet& ds, LocationKind kind, const TableLocation& at,
                                 Long position) {
  // A location without an envelope record reads this default-constructed record, so its position
  // column prints that record's value.
  static const MaxForceRecord none;
  const MaxForceRecord* found = TableEnvelope(ds, kind, at, position);
  return found != nullptr ? *found : none;
}

}  // namespace

bool SectResultsPrintable(const DataSet& ds, Byte state) {
  return SectTablesCurrent(ds, state);
}

namespace {

// A location group's case lines begin with its name on the first and blanks
// under it on the others.
JoinedLine CaseLineStart(std::string_view label, std::size_t caseIndex) {
  // Every case line starts with the same 10 columns, so the case column lines up under the label.
  JoinedLine line;
  if (caseIndex == 0)
    line.name(10, label);
  else
    line.text("          ");
  return line;
}

}  // namespace

std::vector<std::string> ResistCaseLines(const DataSet& ds, Byte state, LocationKind kind,
                                         const TableLocation& at, std::size_t group) {
  // Case c reads envelope.Cases[c] and resist.Cases[c], so these four labels and the records' case
  // order must agree.
  static const char* const kCases[] = {"  M+ ", "  M- ", "  S+ ", "  S- "};
  static const ResistRecord none;
  const Long position = at.groups[group].position;
  const MaxForceRecord& envelope = EnvelopeAt(ds, kind, at, position);
  const ResistRecord* found = SectResistAt(ds, state, kind, at, position);
  // A missing resistance record prints the default record's values, as EnvelopeAt does for the
  // envelope.
  const ResistRecord& resist = found != nullptr ? *found : none;
  std::vector<std::string> lines;
  for (std::size_t c = 0; c < 4; ++c) {
    const ResistCase& r = resist.Cases[c];
    JoinedLine line = CaseLineStart(at.groups[group].label, c);
    // The columns are 10 label, 5 case, 12 position, 15 design value and 15 resistance, then a
    // 6-byte judgement field of NG or blanks.
    line.text(kCases[c])
        .number(12, envelope.Cases[c].X, ds.TabSectResistFmtPos)
        .number(15, r.Design, ds.TabSectResistFmtForce)
        .number(15, r.Resist, ds.TabSectResistFmtForce)
        .text(r.Exceeds != 1 ? "    NG" : "      ");
    lines.push_back(line.str());
  }
  return lines;
}

std::vector<std::string> StressCaseLines(const DataSet& ds, Byte state, LocationKind kind,
                                         const TableLocation& at, std::size_t group) {
  // There are five cases here, and case c indexes both the envelope's Cases and the result's
  // Cases.
  static const char* const kCases[] = {" M-Max", " M-Min", " S-Max", " S-Min", " R-Max"};
  static const SectResultRecord none;
  const Long position = at.groups[group].position;
  const MaxForceRecord& envelope = EnvelopeAt(ds, kind, at, position);
  const SectResultRecord* found = SectResultAt(ds, state, kind, at, position);
  const SectResultRecord& result = found != nullptr ? *found : none;
  const std::string& stress = ds.TabSectStressFmtStress;
  std::vector<std::string> lines;
  for (std::size_t c = 0; c < 5; ++c) {
    const SectCaseResult& r = result.Cases[c];
    JoinedLine line = CaseLineStart(at.groups[group].label, c);
    // Every stress and allowable stress is divided by 1000 and written in a 9-byte field with the
    // one stress format. The ratio has its own format and an 8-byte field.
    line.text(kCases[c])
        .number(12, envelope.Cases[c].X, ds.TabSectStressFmtPos)
        .number(9, r.SigmaUpper / 1000, stress)
        .number(9, r.SigmaAllowUpper / 1000, stress)
        .number(9, r.SigmaLower / 1000, stress)
        .number(9, r.SigmaAllowLower / 1000, stress)
        .number(9, r.TauWeb / 1000, stress)
        .number(9, r.TauAllowWeb / 1000, stress)
        .number(8, r.RatioMax, ds.TabSectStressFmtRatio);
    // A passing case ends right after the ratio column and only a failing one gets the NG text, so
    // line lengths differ.
    if (r.Ok != 1) line.text("   NG");
    lines.push_back(line.str());
  }
  return lines;
}

void PrtTabResistM(ReportContext& ctx, Byte& start) {
  PrintResultChapter(ctx, kResist, start);
}

void PrtTabStress(ReportContext& ctx, Byte& start) {
  PrintResultChapter(ctx, kStress, start);
}

void PrtTabStressDetail(ReportContext&, Byte&) {}

}  // namespace girvane
