/*
 * Prints the input-data chapter of the web buckling check: a listing of the check conditions, then
 * the panel tables. ConditionLines builds the listing as plain lines from one of two text tables,
 * Japanese or English. It reads the data set's codes and values in a fixed order, and
 * AddMethodBlock adds the lines that depend on the lower-panel check method. Codes reach the
 * tables through ByCode, so a code outside a table drops its line instead of printing. PrtInWeb
 * and PrtInWebE share PrintWebInput, which sets up the chapter page and prints the heading and the
 * listing, then the panel tables on a new page.
 */
#include "report/web_input_chapter.h"

#include <array>
#include <span>

#include "report/chapter_frame.h"
#include "report/web_panel_tables.h"

namespace girvane {

namespace {

// The texts that differ between the two listings, in the order they print.
struct ConditionTexts {
  // Each field is one line's text, or the label put before a value or code text; the arrays are
  // indexed by the code named beside them, and their sizes bound which codes print a line.
  const char* condition;
  const char* designedForce;
  const char* usedForce;
  std::array<const char*, 2> stressState;  // by WebStressState
  const char* upperSide;
  std::array<const char*, 2> upperMode;  // by UpperForceMode
  // Both entries are reached through LowerForceMode, which ConditionLines checks is 0 or 1 before
  // indexing.
  std::array<const char*, 2> lowerSide;  // the label differs with the mode in English
  std::array<const char*, 2> lowerMode;  // by LowerForceMode
  const char* bearingWidth;
  const char* allowIncFactor;
  const char* uneven;
  const char* unevenM;
  const char* unevenS;
  const char* unevenR;
  const char* hStiff;
  const char* h1;
  const char* h21;
  const char* h22;
  const char* manual;
  const char* automatic;
  const char* order;
  std::array<const char*, 3> upperLevels;       // by UpperAutoLevels
  std::array<const char*, 8> sequences;         // by LowerAutoSequence
  std::array<const char*, 2> dastIncrease;      // by DastAllowInc (0, other)
  std::array<const char*, 3> tensionCheck;      // by LowerTensionCheck
  std::array<const char*, 2> flangeInReaction;  // by LowerFlangeInReaction
  std::array<const char*, 2> sameStiffening;    // by WebSameStiffening
  // Picks the English or Japanese branches of AddMethodBlock, whose texts are not held in this
  // table.
  bool english;
};

// The designated initializers must follow the declaration order of ConditionTexts' fields.
const ConditionTexts kJapanese = {
    .condition = "1)条件",
    .designedForce = "　①設計断面力",
    .usedForce = "　　(１)使用断面力 ： ",
    .stressState = {"補強前", "補強後"},
    .upperSide = "　　(２)上側照査時 ： ",
    .upperMode = {"最大曲げ時の断面力", "最大曲げと絶対最大せん断力"},
    .lowerSide = {"　　(３)下側照査時 ： ", "　　(３)下側照査時 ： "},
    .lowerMode = {"最大反力時の断面力と反力", "最小曲げと絶対最大せん断力と最大反力"},
    .bearingWidth = "　②支圧幅　　　　　　 ： ",
    .allowIncFactor = "　③許容応力度割増係数 ： ",
    .uneven = "　④不均等係数",
    .unevenM = "　　(１)曲げモーメント ： ",
    .unevenS = "　　(２)せん断力　　　 ： ",
    .unevenR = "　　(３)反力　　　　　 ： ",
    .hStiff = "　⑪水平補剛材位置（高さの比で入力）",
    .h1 = "　　(１)水平補剛材１段時の位置 h1 　　　　 ： ",
    .h21 = "　　(２)水平補剛材２段時の１段目の位置 h21 ： ",
    .h22 = "　　    水平補剛材２段時の２段目の位置 h22 ： ",
    .manual = "　⑫補強方法 ： 手動",
    .automatic = "　⑫補強方法 ： 自動",
    .order = "　⑬自動補強手順",
    .upperLevels = {"　　(１)上側 ： しなし", "　　(１)上側 ： １段まで",
                    "　　(１)上側 ： ２段まで"},
    .sequences = {"　　(２)下側 ： 0V→1V→2V→3V（水平補剛材は入力通り）",
                  "　　(２)下側 ： 0H→1V→1H1V→1H2V→2H→2H1V→2H2V→2H3V",
                  "　　(２)下側 ： 0H→1V→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
                  "　　(２)下側 ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
                  "　　(２)下側 ： 0H→1H→1H1V→2H→2H1V→2H2V→2H3V",
                  "　　(２)下側 ： 0H→1H→2H →1H1V→2H1V→2H2V→2H3V",
                  "　　(２)下側 ： 0H→2H→2H1V→2H2V→ 2H3V", "　　(２)下側 ： 0H→1H→2H"},
    .dastIncrease = {"Dast指針012で照査時に許容割増しは考慮しない",
                     "Dast指針012で照査時に許容割増しを考慮する"},
    .tensionCheck = {"　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： 照査しない",
                     "　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： せん断力と反力で照査",
                     "　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： "
                     "曲げによる引張応力度を考慮する"},
    .flangeInReaction = {"　⑨反力による応力度計算において下フランジ板厚 ： 考慮しない",
                         "　⑨反力による応力度計算において下フランジ板厚 ： 考慮する"},
    .sameStiffening = {"　⑩左右腹板高が違う場合の処理 ： 左右腹板の補剛配置は別々とする",
                       "　⑩左右腹板高が違う場合の処理 ： 左右腹板の補剛配置は同じにする"},
    .english = false,
};

// The lines the English listing was given no wording for are said in the
// manner of its other lines.
const ConditionTexts kEnglish = {
    .condition = "1)Condition",
    .designedForce = "　①Designed force",
    .usedForce = "　　(１)Used force ： ",
    .stressState = {"Before Reinforced section stress", "After Reinforceed section stress"},
    .upperSide = "　　(２)Upper side ： ",
    .upperMode = {"Max moment & other force ", "Max moment & abusolute max shear"},
    .lowerSide = {"　  (３)Lower side ： ", "  　(３)Lower side ： "},
    .lowerMode = {"Max Reaction force & other force",
                  "Min moment & abusolute max shear & max reaction"},
    .bearingWidth = "　②Bearing Width 　　         ： ",
    .allowIncFactor = "　③Allowable stress add factor： ",
    .uneven = "　④Unbalance",
    .unevenM = "　　(１)Bend moment            ： ",
    .unevenS = "　　(２)Shear force　　　      ： ",
    .unevenR = "　　(３)Reaction force　　　　 ： ",
    .hStiff = "　⑪Horizontal Stiffner（Input height ratio)",
    .h1 = "　　(１)1Step h1 　　　　     ： ",
    .h21 = "　　(２)2Step first Step  h21 ： ",
    .h22 = "　　          second step h22 ： ",
    .manual = "　⑫Reinforeced method ： Manual",
    .automatic = "　⑫Reinforeced method ： Auto",
    .order = "　⑬Order",
    .upperLevels = {"　　(１)Upper side ： Non", "　　(１)Upper side ： Until 1Step",
                    "　　(１)Upper side ： Until 2Step"},
    .sequences = {"　　(２)Lower side ： 0V→1V→2V→3V",
                  "　　(２)Lower side ： 0H→1V→1H1V→1H2V→2H→2H1V→2H2V→2H3V",
                  "　　(２)Lower side ： 0H→1V→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
                  "　　(２)Lower side ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
                  "　　(２)Lower side ： 0H→1H→1H1V→2H→2H1V→2H2V→2H3V",
                  "　　(２)Lower side ： 0H→1H→2H →1H1V→2H1V→2H2V→2H3V",
                  "　　(２)Lower side ： 0K→2H→2H1V→2H2V→ 2H3V", "　　(２)Lower side ： 0H→1H→2H"},
    .dastIncrease = {"Dast012 check without allowable stress add factor",
                     "Dast012 check with allowable stress add factor"},
    .tensionCheck = {"　⑧Lower side at plus moment(tension) ： No check",
                     "　⑧Lower side at plus moment(tension) ： Check by shear & reaction",
                     "　⑧Lower side at plus moment(tension) ： Consider tension by moment"},
    .flangeInReaction = {"　⑨Lower flange thickness in reaction stress ： Not considered",
                         "　⑨Lower flange thickness in reaction stress ： Considered"},
    .sameStiffening = {"　⑩Different left & right web height ： Separate stiffeners each web",
                       "　⑩Different left & right web height ： Same stiffeners both webs"},
    .english = true,
};

// Shared by the Japanese lines of AddMethodBlock and by the English lines for method 1.
const char* const kGuideFactorLabel = "　⑤鋼構造架設施工指針使用時の所要座屈安全率 ： ";
const char* const kMethodLabel = "　⑥下側パネルの照査方法 ： ";

// Every number of the listing is formatted by this one call, each with its own pattern.
std::string Value(double value, std::string_view format) {
  return RightAlignedNumber(value, format, 0);
}

// The text of code in texts, or null for a code outside them.
template <std::size_t N>
const char* ByCode(const std::array<const char*, N>& texts, Byte code) {
  // The Byte code is compared against the array size: code 3 against the three load-case texts
  // yields null, and the line is left out.
  return code < N ? texts[code] : nullptr;
}

// Pairs with ByCode: a null from an unknown code adds no line.
void AddIf(std::vector<std::string>& out, const char* line) {
  if (line != nullptr) out.emplace_back(line);
}

// The lines of the lower-panel check method (and what goes with it).
void AddMethodBlock(std::vector<std::string>& out, const DataSet& ds, bool english) {
  // Codes 0 to 3 each add a method line. Code 0 adds the load case, 1 and 2 the guideline's
  // required safety factor, and 3 the composite factor; any other code adds nothing.
  switch (ds.LowerCheckMethod) {
    case 0:
      if (english) {
        out.emplace_back(
            "　⑥Check Lower panel method ： Dast012(MSR) or Specification for highway birdge(MS)");
        // The load-case line is left out for an AllowLoadCase outside 0 to 2.
        AddIf(out, ByCode(std::array<const char*, 3>{"　⑦Load case  ： Ｈ", "　⑦Load case  ： ＨＺ",
                                                     "　⑦Load case  ： Ｓ"},
                          ds.AllowLoadCase));
      } else {
        out.emplace_back(std::string(kMethodLabel) + "Dast指針012(MSR)または道路橋示方書(MS)");
        AddIf(out, ByCode(std::array<const char*, 3>{"　⑦荷重ケース ： 主荷重Ｈ",
                                                     "　⑦荷重ケース ： 主荷重と従荷重の組合せＨＺ",
                                                     "　⑦荷重ケース ： 全ての荷重の組合せＳ"},
                          ds.AllowLoadCase));
      }
      return;
    case 1:
      if (english) {
        // For method 1 the English listing prints the method line before the factor line, the
        // reverse of the Japanese order.
        out.emplace_back(std::string(kMethodLabel) + "鋼構造架設設計施工指針");
        out.emplace_back(kGuideFactorLabel + Value(ds.GuideSafetyFactor, "0.000"));
      } else {
        out.emplace_back(kGuideFactorLabel + Value(ds.GuideSafetyFactor, "0.000"));
        out.emplace_back(std::string(kMethodLabel) + "鋼構造架設設計施工指針【2001年版】");
      }
      return;
    case 2:
      if (english) {
        out.emplace_back("　⑤Required buckling safety factor(Erection guideline) ： " +
                         Value(ds.GuideSafetyFactor, "0.000"));
        out.emplace_back("　⑥Check Lower panel method ： Steel structure erection guideline[2012]");
        return;
      }
      out.emplace_back(kGuideFactorLabel + Value(ds.GuideSafetyFactor, "0.000"));
      out.emplace_back(std::string(kMethodLabel) + "鋼構造架設設計施工指針【2012年版】");
      return;
    case 3: {
      // The composite factor is shown only; a factor of 0 or less (from a
      // file) has no quotient, and line ③ shows the stored factor.
      std::string line = english ? "　⑤Composite buckling safety factor(Handbook) ： "
                                 : "　⑤鋼道路橋施工便覧使用時の合成座屈安全率 ： ";
      // Example: with AllowIncFactor 1.25 the line ends in 1.7 / 1.25 = 1.360; otherwise the line
      // keeps only its label.
      if (ds.AllowIncFactor > 0) line += Value(1.7 / ds.AllowIncFactor, "0.000");
      out.push_back(std::move(line));
      out.emplace_back(english ? "　⑥Check Lower panel method ： Steel road bridge construction "
                                 "handbook revised formula"
                               : std::string(kMethodLabel) + "鋼道路橋施工便覧 改訂式");
      return;
    }
    default: return;
  }
}

// Builds the listing top to bottom. Items ⑤ to ⑦ come from AddMethodBlock and ⑧ to ⑩ from the
// coded tables, so moving a call moves its lines in the printout.
std::vector<std::string> ConditionLines(const DataSet& ds, const ConditionTexts& t) {
  std::vector<std::string> out;
  // valueLine always adds its line; codeLine adds it only when the code found a text.
  auto valueLine = [&](const char* label, double value, std::string_view format) {
    out.push_back(label + Value(value, format));
  };
  auto codeLine = [&](const char* label, const char* text) {
    if (text != nullptr) out.push_back(std::string(label) + text);
  };
  out.emplace_back(t.condition);
  // An empty line separates the heading from the items.
  out.emplace_back("");
  out.emplace_back(t.designedForce);
  codeLine(t.usedForce, ByCode(t.stressState, ds.WebStressState));
  codeLine(t.upperSide, ByCode(t.upperMode, ds.UpperForceMode));
  // lowerSide and lowerMode are indexed directly, so this guard keeps codes above 1 from reading
  // past their two entries; such a code drops the line.
  if (ds.LowerForceMode <= 1)
    codeLine(t.lowerSide[ds.LowerForceMode], t.lowerMode[ds.LowerForceMode]);
  // Converted from metres: 0.3 becomes 300.0.
  valueLine(t.bearingWidth, ds.BearingWidth * 1000, "0.0");
  valueLine(t.allowIncFactor, ds.AllowIncFactor, "0.000");
  // The increase line belongs to the DASt check and appears only for method 0; any nonzero
  // DastAllowInc picks the second text.
  if (ds.LowerCheckMethod == 0)
    out.push_back(std::string("　                     ： ") +
                  t.dastIncrease[ds.DastAllowInc != 0 ? 1 : 0]);
  out.emplace_back(t.uneven);
  valueLine(t.unevenM, ds.UnevenFactorM, "0.000");
  valueLine(t.unevenS, ds.UnevenFactorS, "0.000");
  valueLine(t.unevenR, ds.UnevenFactorR, "0.000");
  AddMethodBlock(out, ds, t.english);
  AddIf(out, ByCode(t.tensionCheck, ds.LowerTensionCheck));
  AddIf(out, ByCode(t.flangeInReaction, ds.LowerFlangeInReaction));
  AddIf(out, ByCode(t.sameStiffening, ds.WebSameStiffening));
  // The three positions print as stored height ratios, with no unit conversion.
  out.emplace_back(t.hStiff);
  valueLine(t.h1, ds.HStiffPos1, "0.000");
  valueLine(t.h21, ds.HStiffPos21, "0.000");
  valueLine(t.h22, ds.HStiffPos22, "0.000");
  // The mode is stored as a number; only the two exact values name a mode.
  if (ds.WebReinforceMode == 0.0) out.emplace_back(t.manual);
  // The automatic order lines follow only under this mode; a value such as 0.5 prints neither
  // block.
  if (ds.WebReinforceMode == 1.0) {
    out.emplace_back(t.automatic);
    out.emplace_back(t.order);
    AddIf(out, ByCode(t.upperLevels, ds.UpperAutoLevels));
    AddIf(out, ByCode(t.sequences, ds.LowerAutoSequence));
  }
  return out;
}

void PrintWebInput(ReportContext& ctx, Byte& start, bool english) {
  PageDocument& doc = ctx.doc;
  SetUpChapterPage(ctx, ItemTextPage, 150);
  const int page = StartChapter(ctx, start);
  // Set once the chapter has started, so the caller's flag no longer holds the value it passed in.
  start = 1;
  // The English title is fixed text; the Japanese one comes from the data set's print items and so
  // follows the data set.
  const std::string title =
      english ? "Input check web buckling data" : ctx.ds.PrtItems[ItemInWeb].ChapTitle;
  // The chapter entry and the heading use the same title, and the entry records the page
  // StartChapter returned.
  AddChapterEntry(ctx, page, ItemInWeb, title);
  SetChapterText(ctx);
  doc.setTextColour(RgbBlack);
  doc.printLine("");
  PrintChapterHeading(ctx, ItemInWeb, title);
  AddOutlineTag(ctx, 1, english ? "Input check web buckling data" : "腹板照査入力データ");
  // The listing is built whole before printing, in the language the caller asked for.
  for (const std::string& line : english ? WebConditionLinesE(ctx.ds) : WebConditionLines(ctx.ds))
    doc.printLine(line);

  // The panel tables always begin on a page of their own.
  doc.newPage();
  // Line spacing is set to 100 both before and after the tables, so the pages that follow get 100
  // whatever the tables leave.
  doc.setLineSpacing(100);
  PrintWebPanelTables(ctx, english);
  doc.setLineSpacing(100);
}

}  // namespace

// The same lines the chapter prints, obtained without printing.
std::vector<std::string> WebConditionLines(const DataSet& ds) {
  return ConditionLines(ds, kJapanese);
}

std::vector<std::string> WebConditionLinesE(const DataSet& ds) {
  return ConditionLines(ds, kEnglish);
}

// Japanese chapter; start is handled as in PrintWebInput.
void PrtInWeb(ReportContext& ctx, Byte& start) {
  PrintWebInput(ctx, start, false);
}

void PrtInWebE(ReportContext& ctx, Byte& start) {
  PrintWebInput(ctx, start, true);
}

}  // namespace girvane
