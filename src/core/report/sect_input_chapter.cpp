/*
 * Prints the Japanese section-check input chapter and builds the condition lines it shares with
 * the English chapter. SectConditionLines picks the text set for the language, then adds lines by
 * girder type, height mode, plate-thickness direction and reinforcement mode. PrtInSect sets up
 * the chapter page, starts the chapter, records its contents entry and outline tag, prints the
 * conditions, and then hands the table layout to PrintSectionTables with the Japanese headers and
 * kind labels.
 */
#include "report/sect_input_chapter.h"

#include "model/number_format.h"
#include "report/chapter_frame.h"
#include "report/sect_input_tables.h"

namespace girvane {

namespace {

// The texts of the condition lines in one language. The English listing
// keeps the box girder's height and the variable height in Japanese, and has
// no reinforcement lines.
struct ConditionTexts {
  const char* generalType;
  const char* plateType;
  const char* allowance;
  const char* uneven;
  const char* moment;
  const char* shear;
  const char* plateHeight;
  const char* escape;
  const char* upperOutside;
  const char* upperInside;
  const char* lowerOutside;
  const char* lowerInside;
  // When false, the condition list ends after the thickness lines under ⑤.
  bool reinforcement;
};

const ConditionTexts kJapaneseConditions = {
    .generalType = "　①断面形式 ： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査",
    .plateType = "　①断面形式 ： 鈑桁",
    .allowance = "　②許容応力度割増係数 ： ",
    .uneven = "　③不均等係数",
    .moment = "　　(１)曲げモーメント ： ",
    .shear = "　　(２)せん断力　　　 ： ",
    .plateHeight = "　④桁高 ： 桁高一定，高さ",
    .escape = "　⑤板厚の逃げ方向",
    .upperOutside = "　　(１)上側 ： 外逃げ",
    .upperInside = "　　(１)上側 ： 内逃げ",
    .lowerOutside = "　　(２)下側 ： 外逃げ",
    .lowerInside = "　　(２)下側 ： 内逃げ",
    .reinforcement = true};

const ConditionTexts kEnglishConditions = {
    .generalType = "　①Section type： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査",
    .plateType = "　①Section type： I girder",
    .allowance = "　②Allowable stress add Factor： ",
    .uneven = "　③Unbalance Factor",
    .moment = "　  　(１)Bend Moment   ： ",
    .shear = "　  　(２)Shear force   ： ",
    .plateHeight = "　④Girder Height ： Constant，Height",
    .escape = "　⑤Steel Thickness ",
    .upperOutside = "　　(１)Upper flange ： Outside",
    .upperInside = "　　(１)Upper flange ： Inside",
    .lowerOutside = "　　(２)Lower flange ： Outside",
    .lowerInside = "　　(２)Lower flange ： Inside",
    .reinforcement = false};

// These three header lines are handed to PrintSectionTables for the general-section table (girder
// type 0).
const std::vector<std::string> kGeneralHeaders = {
    "断面      種別 位置   断面2次  せん断      中立軸からの距離[mm]       許容応力度[N/mm2]       "
    "腹板",
    "                        ﾓｰﾒﾝﾄ 有効面積 最上縁 最下縁 腹板上 腹板下 σtua σcua σtla σcla 材質   "
    "板厚",
    "                        [cm4]    [cm2]                                                        "
    "    [mm]"};

// These three header lines are handed to PrintSectionTables for the plate-girder table (girder
// type 1).
const std::vector<std::string> kPlateHeaders = {
    "断面      種別   位置 材質         上ﾌﾗﾝｼﾞ     下ﾌﾗﾝｼﾞ      腹板        固定間距離",
    "                                   幅  板厚    幅  板厚    高  板厚    上側    下側",
    "                                  [mm] [mm]   [mm] [mm]   [mm] [mm]    [mm]    [mm]"};

}  // namespace

std::vector<std::string> SectConditionLines(const DataSet& ds, bool english) {
  const ConditionTexts& t = english ? kEnglishConditions : kJapaneseConditions;
  std::vector<std::string> out;
  // From the texts it prints, type 0 is the general section, 1 the plate girder and 2 the box
  // girder.
  const Byte type = ds.BridgeType;
  // Only types 0 and 1 have a ① line; type 2 starts at ②.
  if (type == 0) out.push_back(t.generalType);
  if (type == 1) out.push_back(t.plateType);
  out.push_back(t.allowance + formatNumberOrPlain(ds.AllowIncFactor, "0.000"));
  out.push_back(t.uneven);
  out.push_back(t.moment + formatNumberOrPlain(ds.UnevenFactorM, "0.000"));
  out.push_back(t.shear + formatNumberOrPlain(ds.UnevenFactorS, "0.000"));
  // Heights are stored in metres and printed in millimetres, so 1.8 gives 1800.0. A constant
  // height (mode 0) prints only for types 1 and 2, and mode 1 prints 変断面 for every type. Any other
  // mode prints no ④ line.
  if (ds.GirderHeightMode == 0.0 && type == 1)
    out.push_back(t.plateHeight + formatNumberOrPlain(ds.GirderHeightIG * 1000, "0.0") + " [mm]");
  // The box girder's left and right heights use Japanese text in both languages.
  if (ds.GirderHeightMode == 0.0 && type == 2)
    out.push_back("　④桁高 ： 桁高一定，左側" +
                  formatNumberOrPlain(ds.GirderHeightBGL * 1000, "0.0") + " [mm]" + "，右側" +
                  formatNumberOrPlain(ds.GirderHeightBGR * 1000, "0.0") + " [mm]");
  if (ds.GirderHeightMode == 1.0) out.push_back("　④桁高 ： 変断面");
  // General sections end after ④, with no thickness direction or reinforcement.
  if (type == 0) return out;
  out.push_back(t.escape);
  // Values other than 0 or 1 print nothing under the ⑤ heading.
  if (ds.ThickEscapeUpper == 0) out.push_back(t.upperOutside);
  if (ds.ThickEscapeUpper == 1) out.push_back(t.upperInside);
  if (ds.ThickEscapeLower == 0) out.push_back(t.lowerOutside);
  if (ds.ThickEscapeLower == 1) out.push_back(t.lowerInside);
  // The English listing stops here.
  if (!t.reinforcement) return out;
  // Mode 0 is manual and mode 1 automatic; the automatic steps list only for types 1 and 2. The
  // maximum thickness is in metres, so 0.032 prints 32.
  if (ds.ReinforceMode == 0) out.push_back("　⑥補強方法 ： 手動");
  if (ds.ReinforceMode == 1) {
    out.push_back("　⑥補強方法 ： 自動");
    if (type == 1) {
      out.push_back("　　自動補強手順：");
      out.push_back("　　　(1)板厚増加(最大" + formatNumberOrPlain(ds.MaxThickIG * 1000, "0") +
                    "[mm]) → (2)材質UP");
    } else if (type == 2) {
      out.push_back("　　自動補強手順：");
      out.push_back("　　　(1)板厚増加(リブ数変更");
      out.push_back("　　　→(2)板厚増加(最大" + formatNumberOrPlain(ds.MaxThickBG * 1000, "0") +
                    "[mm]) → (3)材質UP");
    }
  }
  return out;
}

void PrtInSect(ReportContext& ctx, Byte& start) {
  const DataSet& ds = ctx.ds;
  PageDocument& doc = ctx.doc;
  SetUpChapterPage(ctx, ItemTextPage, 150);
  SetChapterText(ctx);
  const int page = StartChapter(ctx, start);
  // Set once the chapter has started, so whatever starts next starts on a page of its own.
  start = 1;
  const std::string& title = ds.PrtItems[ItemInSect].ChapTitle;
  // The Japanese chapter is listed under the item's own title.
  AddChapterEntry(ctx, page, ItemInSect, title);
  doc.printLine("");
  PrintChapterHeading(ctx, ItemInSect, title);
  AddOutlineTag(ctx, 1, "断面形状入力データ");

  doc.printLine("1)条件");
  doc.printLine("");
  for (const std::string& line : SectConditionLines(ds, false)) doc.printLine(line);

  // "主桁 " is 5 bytes in code page 932, so the general table's columns do not shift; "主桁   " is 7
  // bytes and fills the plate table's 7-column kind field.
  PrintSectionTables(ctx, {.sizeTitle = "2)断面形状",
                           .plateAfterTitle = "　断面形状（補強後）",
                           .generalHeaders = kGeneralHeaders,
                           .plateHeaders = kPlateHeaders,
                           .generalKind = "主桁 ",
                           .plateKind = "主桁   "});
}

}  // namespace girvane
