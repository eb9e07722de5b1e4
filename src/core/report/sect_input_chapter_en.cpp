/*
 * Prints the English form of the section-check input chapter. It reuses SectConditionLines in
 * English mode and PrintSectionTables with its own header lines, in which some columns keep their
 * Japanese headings. The chapter is listed and headed as "Check Section" instead of the item's
 * title, and the box-girder table and its rib tables keep their Japanese texts.
 */
#include "report/chapter_frame.h"
#include "report/sect_input_chapter.h"
#include "report/sect_input_tables.h"

namespace girvane {

namespace {

// These general-section headers replace only part of the first line in English.
const std::vector<std::string> kGeneralHeadersE = {
    "Section   type        Inertia AsearArea        Neutral axis[mm]       許容応力度[N/mm2]       "
    "腹板",
    "                        ﾓｰﾒﾝﾄ 有効面積 最上縁 最下縁 腹板上 腹板下 σtua σcua σtla σcla 材質   "
    "板厚",
    "                        [cm4]    [cm2]                                                        "
    "    [mm]"};

const std::vector<std::string> kPlateHeadersE = {
    "Section   Type        Material      U.Flg       L.Flg        Web         FixLength",
    "                                   B    t      B    t      H    t     Upper   Lower",
    "                                  [mm] [mm]   [mm] [mm]   [mm] [mm]    [mm]    [mm]"};

}  // namespace

void PrtInSectE(ReportContext& ctx, Byte& start) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  SetUpChapterPage(ctx, ItemTextPage, 150);
  const int page = StartChapter(ctx, start);
  // Whatever starts after this chapter starts on a new page.
  start = 1;
  // The English chapter has its own title, not the item's.
  AddChapterEntry(ctx, page, ItemInSect, "Check Section");
  SetChapterText(ctx);
  doc.printLine("");
  PrintChapterHeading(ctx, ItemInSect, "Check Section");
  AddOutlineTag(ctx, 1, "Input section size");
  doc.printLine("1)Condition");
  doc.printLine("");
  for (const std::string& line : SectConditionLines(ds, true)) doc.printLine(line);

  // "Girder " is 7 bytes, so in the general table every column after the kind moves two right; in
  // the plate table it fills the 7-column kind field.
  PrintSectionTables(ctx, {.sizeTitle = "2)Section size",
                           .plateAfterTitle = "　Section size (断面形状（After Reinforce）",
                           .generalHeaders = kGeneralHeadersE,
                           .plateHeaders = kPlateHeadersE,
                           .generalKind = "Girder ",
                           .plateKind = "Girder "});
}

}  // namespace girvane
