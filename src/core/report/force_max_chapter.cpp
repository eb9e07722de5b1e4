/*
 * Prints the section-force envelope chapter, in Japanese or English, through the shared
 * PrintForceMax. The chapter page is set up and started, then the tree entry, heading and level-1
 * outline tag are added. If the forces are not shown, a notice follows and nothing else prints.
 * Otherwise each of the four location kinds whose print flag is 1 prints as a part: a title, a
 * level-2 tag and a paged table with one five-line block for each location group that has an
 * envelope record. A page break separates a part from the next selected one.
 */
#include "report/force_max_chapter.h"

#include <string>
#include <vector>

#include "analysis/step_model.h"
#include "files/result_availability.h"
#include "model/number_format.h"
#include "model/text_bytes.h"
#include "report/chapter_frame.h"
#include "tables/max_force_table.h"
#include "tables/table_locations.h"

namespace girvane {

namespace {

// One location kind's part: the print item whose flag selects it, the kind of locations it lists,
// and text pairs indexed by language (0 Japanese, 1 English).
struct Part {
  PrtItemIndex item;
  LocationKind kind;
  const char* title[2];  // Japanese, English
  const char* tag[2];
  const char* header[2];
};

// The array order is the print order. The block and node entries hold Japanese texts in both
// slots, so those two parts print Japanese in an English report too.
const Part Parts[] = {
    {ItemForceMaxSect,
     LocationKind::Sections,
     {"　（断面）", "　（Section）"},
     {"断面", "Section"},
     {"断面      ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力",
      "Section   Case   STEP               Position     Bend moment     Shear force        "
      "Reaction"}},
    {ItemForceMaxBlock,
     LocationKind::Blocks,
     {"　（ブロック）", "　（ブロック）"},
     {"ブロック", "ブロック"},
     {"ブロック  ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力",
      "ブロック  ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力"}},
    {ItemForceMaxNode,
     LocationKind::Nodes,
     {"　（格点）", "　（格点）"},
     {"格点", "格点"},
     {"格点      ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力",
      "格点      ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力"}},
    {ItemForceMaxPanel,
     LocationKind::Panels,
     {"　（パネル）", "　（Panel）"},
     {"パネル", "Panel"},
     {"パネル    ケース STEP               発生位置  曲げモーメント        せん断力            "
      "反力",
      "Panel     Case   STEP               Position     Bend moment     Shear force        "
      "Reaction"}},
};

constexpr const char* UnitHeader =
    "                                        [m]        Ｍ [kN･m]         Ｓ [kN]         Ｒ [kN]";
// Indexed like record.Cases, 0 to 4, each label padded to seven characters.
constexpr const char* CaseLabels[] = {"Mmax   ", "Mmin   ", "Smax   ", "Smin   ", "Rmax   "};

// Parts are printed for their selected items only; "selected" for a part
// means its own print flag.
bool Selected(const DataSet& ds, const Part& part) {
  // Only the value 1 selects a part; any other flag value leaves it out.
  return ds.PrtItems[part.item].PrintFlag == 1;
}

// Five value lines of one location position. Nothing is cut but the label:
// a longer value moves the rest of its line.
void PrintBlock(ReportContext& ctx, const std::string& label, const MaxForceRecord& record) {
  const DataSet& ds = ctx.ds;
  for (std::size_t c = 0; c < 5; ++c) {
    const MaxForceCase& forceCase = record.Cases[c];
    // Padded to 16 bytes counted by LenByte, so multi-byte text pads by its byte length; "12 +
    // 0.5000m" is 12 bytes and gets 4 spaces. Longer text is kept whole.
    std::string step = ForceMaxStepText(forceCase, ds.TabMaxForceFmtPos);
    Long bytes = LenByte(step);
    if (bytes < 16) step.append(static_cast<std::size_t>(16 - bytes), ' ');
    // The label is fitted to 10 bytes on the first line only; the other four lines get 10 blanks,
    // so each location name appears once per block.
    const std::string fields[] = {c == 0 ? FitByte(label, 10) : std::string(10, ' '),
                                  CaseLabels[c],
                                  step,
                                  RightAlignedNumber(forceCase.X, ds.TabMaxForceFmtPos, 11),
                                  RightAlignedNumber(forceCase.M, ds.TabMaxForceFmtForce, 16),
                                  RightAlignedNumber(forceCase.S, ds.TabMaxForceFmtForce, 16),
                                  RightAlignedNumber(forceCase.R, ds.TabMaxForceFmtForce, 16)};
    PrintFields(ctx.doc, fields);
  }
}

void PrintForceMax(ReportContext& ctx, Byte& start, bool english) {
  const DataSet& ds = ctx.ds;
  // Picks the slot of every Part text pair.
  const int language = english ? 1 : 0;
  const char* title = english ? "Max & min section force" : "最大・最小断面力";
  SetUpChapterPage(ctx, ItemTabForceMax, 100);
  int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, ItemTabForceMax, title);
  SetChapterText(ctx);
  // Computed once and shared by every part's pager.
  const int blocksPerPage = BlocksPerPage(LinesPerPage(ctx), 6, 5);
  PrintChapterHeading(ctx, ItemTabForceMax, title);
  AddOutlineTag(ctx, 1, title);
  // The envelopes must belong to the model as it is now.
  if (!ForcesShown(ds)) {
    // The chapter ends under its heading and tag; no part is printed.
    PrintResultsOutdated(ctx, english);
    return;
  }

  // From the second printed part on, two blank lines come before its title.
  bool earlier = false;
  for (std::size_t p = 0; p < std::size(Parts); ++p) {
    const Part& part = Parts[p];
    if (!Selected(ds, part)) continue;
    if (earlier) {
      ctx.doc.printLine("");
      ctx.doc.printLine("");
    }
    earlier = true;
    ctx.doc.printLine(part.title[language]);
    ctx.doc.printLine("");
    AddOutlineTag(ctx, 2, part.tag[language]);

    // Both header lines go to the pager. Each block tells the pager its five lines before printing
    // them and closes the row afterwards.
    RowPager pager(ctx, blocksPerPage, 4, {part.header[language], UnitHeader});
    for (const TableLocation& at : TableLocations(ds, part.kind)) {
      for (const TableLocation::Group& group : at.groups) {
        const MaxForceRecord* record = TableEnvelope(ds, part.kind, at, group.position);
        // A location position without an envelope record prints no block.
        if (record == nullptr) continue;
        pager.beginRow(5);
        PrintBlock(ctx, group.label, *record);
        pager.endRow();
      }
    }
    // Looks ahead for any selected later part, so no page break follows the last printed part.
    bool laterSelected = false;
    for (std::size_t q = p + 1; q < std::size(Parts); ++q)
      laterSelected = laterSelected || Selected(ds, Parts[q]);
    if (laterSelected) ctx.doc.newPage();
  }
}

}  // namespace

// Gives the step number, plus " + advance m" only when Advance is nonzero, formatted with the
// table's position format.
std::string ForceMaxStepText(const MaxForceCase& forceCase, std::string_view positionFormat) {
  std::string text = std::to_string(forceCase.Step);
  if (forceCase.Advance != 0)
    text += " + " + formatNumberOrPlain(forceCase.Advance, positionFormat) + "m";
  return text;
}

void PrtTabForceMax(ReportContext& ctx, Byte& start) {
  PrintForceMax(ctx, start, false);
}

void PrtTabForceMaxE(ReportContext& ctx, Byte& start) {
  PrintForceMax(ctx, start, true);
}

}  // namespace girvane
