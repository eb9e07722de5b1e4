#include "report/chapter_frame.h"
#include "report/sect_input_chapter.h"
#include "report/sect_input_tables.h"

namespace girvane {

namespace {

std::string Formatted(double value, std::string_view format) {
  return RightAlignedNumber(value, format, 0);
}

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

std::vector<std::string> SectConditionLinesE(const DataSet& ds) {
  std::vector<std::string> out;
  const Byte type = ds.BridgeType;
  if (type == 0)
    out.push_back("　①Section type： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査");
  if (type == 1) out.push_back("　①Section type： I girder");
  out.push_back("　②Allowable stress add Factor： " + Formatted(ds.AllowIncFactor, "0.000"));
  out.push_back("　③Unbalance Factor");
  out.push_back("　  　(１)Bend Moment   ： " + Formatted(ds.UnevenFactorM, "0.000"));
  out.push_back("　  　(２)Shear force   ： " + Formatted(ds.UnevenFactorS, "0.000"));
  if (ds.GirderHeightMode == 0.0 && type == 1)
    out.push_back("　④Girder Height ： Constant，Height" +
                  Formatted(ds.GirderHeightIG * 1000, "0.0") + " [mm]");
  if (ds.GirderHeightMode == 0.0 && type == 2)
    out.push_back("　④桁高 ： 桁高一定，左側" + Formatted(ds.GirderHeightBGL * 1000, "0.0") +
                  " [mm]" + "，右側" + Formatted(ds.GirderHeightBGR * 1000, "0.0") + " [mm]");
  if (ds.GirderHeightMode == 1.0) out.push_back("　④桁高 ： 変断面");
  if (type == 0) return out;
  out.push_back("　⑤Steel Thickness ");
  if (ds.ThickEscapeUpper == 0) out.push_back("　　(１)Upper flange ： Outside");
  if (ds.ThickEscapeUpper == 1) out.push_back("　　(１)Upper flange ： Inside");
  if (ds.ThickEscapeLower == 0) out.push_back("　　(２)Lower flange ： Outside");
  if (ds.ThickEscapeLower == 1) out.push_back("　　(２)Lower flange ： Inside");
  return out;
}

void PrtInSectE(ReportContext& ctx, Byte& start) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  SetUpChapterPage(ctx, ItemTextPage, 150);
  const int page = StartChapter(ctx, start);
  start = 1;
  // The English chapter has its own title, not the item's.
  AddChapterEntry(ctx, page, ItemInSect, "Check Section");
  SetChapterText(ctx);
  doc.printLine("");
  PrintChapterHeading(ctx, ItemInSect, "Check Section");
  AddOutlineTag(ctx, 1, "Input section size");
  doc.printLine("1)Condition");
  doc.printLine("");
  for (const std::string& line : SectConditionLinesE(ds)) doc.printLine(line);

  PrintSectionTables(ctx, {.sizeTitle = "2)Section size",
                           .plateAfterTitle = "　Section size (断面形状（After Reinforce）",
                           .generalHeaders = kGeneralHeadersE,
                           .plateHeaders = kPlateHeadersE,
                           .generalKind = "Girder ",
                           .plateKind = "Girder "});
}

}  // namespace girvane
