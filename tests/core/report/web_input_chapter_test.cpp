/*
 * Tests the web-check input chapter of the report: the condition lines from WebConditionLines and
 * WebConditionLinesE, the chapter frame that PrtInWeb and PrtInWebE print into a PageDocument, how
 * the six panel tables split over pages, and single table rows from WebPanelTableRow. A fixture
 * holds a new-file DataSet, an AppState and a document built on fixed text metrics. build() makes
 * a fresh document on each call, so the data must be set before it and a test may call it again
 * after changing the data. Pages are read back as the text of each item, and the table section is
 * found by its "2)" title.
 */
#include "report/web_input_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/cp932.h"
#include "model/init.h"
#include "model/text_bytes.h"
#include "report/web_panel_tables.h"

namespace girvane {
namespace {

// Usable height of the A4 portrait page (top 2.5 cm, bottom 1.5 cm), twips.
constexpr double PortraitUsable = 16837.795 - 1417.323 - 850.394;

// Metrics that give exactly `lines` lines of 10 points at single spacing.
double EmFor(int lines) {
  // At em 1.0 a single-spaced line takes 200 twips, so a line here takes em * 200 and the page
  // holds lines + 0.5 of them; the half line keeps the count from rounding down a line. For
  // example, 26 lines gives 14570.078 / 26.5 / 200, about 2.749.
  return PortraitUsable / (lines + 0.5) / 200;
}

// The fixture's data starts as a new file, with chapter numbering and the chapter heading turned
// on; tests change these fields before calling build().
struct WebInputTest : ::testing::Test {
  WebInputTest() {
    InitNewFile(ds);
    ds.PrtChapNo = 1;
    ds.PrtChapHead = 1;
  }
  // Prints the whole chapter into a new document, in Japanese or in English, with text metrics
  // scaled by em.
  void build(bool english = false, double em = 1.0) {
    // The document is made from the metrics set here, so a new em only applies to a document made
    // after it.
    metrics = FixedTextMetrics(em);
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    if (english)
      PrtInWebE(ctx, start);
    else
      PrtInWeb(ctx, start);
    // start counts the chapters printed: starting from 0, the chapter takes the key "1|1" and
    // leaves start at 1.
    EXPECT_EQ(start, 1);
    // The document is closed only after the chapter is printed, so page queries see the finished
    // pages.
    doc->endDoc();
  }
  // One string per item in page order, so index 0 is the page's first line and every item counts,
  // blank lines included.
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    const Page& p = doc->page(n);
    for (const PageItem& item : p.items) out.emplace_back(p.textOf(item));
    return out;
  }
  // The page "2)腹板" ("2)Web") begins.
  int tablePage() const {
    for (int n = 1; n <= doc->pageCount(); ++n) {
      std::vector<std::string> lines = page(n);
      if (!lines.empty() && (lines[0] == "2)腹板" || lines[0] == "2)Web")) return n;
    }
    return 0;
  }
  // count positions in the table of web 0 (and of web 1), each with a label
  // L1, L2, ... and member and panel numbers counting from 0.
  void panels(int count) {
    ds.WebPanelCount = count;
    ds.WebPanels.resize(3, static_cast<std::size_t>(count) + 1);
    for (std::size_t web = 0; web < 3; ++web)
      for (int i = 0; i < count; ++i) {
        WebPanelRecord& r = ds.WebPanels(web, static_cast<std::size_t>(i));
        for (WebPanelPartRecord* part : {&r.Upper, &r.Lower}) {
          part->Label = (web == 1 ? "R" : "L") + std::to_string(i + 1);
          part->Group = i + 1;
          part->MemberNo = i / 3;
          part->PanelNo = i % 3;
          part->WebThick = 0.009;
          part->WebHeight = 2.0;
          part->Grade = 2;
        }
      }
  }
  // Each test gets the data set as InitNewFile leaves it, plus the chapter settings made in the
  // constructor.
  DataSet ds;
  AppState app;
  // Replaced on every build(); held here so the document built from it stays valid for the queries
  // that follow.
  FixedTextMetrics metrics{1.0};
  // Null until build() or a test makes a document.
  std::unique_ptr<PageDocument> doc;
};

// Width of a line as LenByte counts it; the row tests check the column layout with this count.
int Bytes(const std::string& line) {
  return static_cast<int>(LenByte(line));
}

// ---- Conditions ----------------------------------------------------------

TEST_F(WebInputTest, NewProjectConditionsInJapanese) {
  // Only the bending and shear factors are set here; the reaction factor keeps its new-file value
  // and prints as -0.100, as all three do in the English test below.
  ds.UnevenFactorM = 1.2;
  ds.UnevenFactorS = 1.1;
  EXPECT_EQ(WebConditionLines(ds),
            (std::vector<std::string>{
                "1)条件",
                "",
                "　①設計断面力",
                "　　(１)使用断面力 ： 補強前",
                "　　(２)上側照査時 ： 最大曲げ時の断面力",
                "　　(３)下側照査時 ： 最小曲げと絶対最大せん断力と最大反力",
                "　②支圧幅　　　　　　 ： 500.0",
                "　③許容応力度割増係数 ： 1.250",
                "　④不均等係数",
                "　　(１)曲げモーメント ： 1.200",
                "　　(２)せん断力　　　 ： 1.100",
                "　　(３)反力　　　　　 ： -0.100",
                "　⑤鋼構造架設施工指針使用時の所要座屈安全率 ： 1.350",
                "　⑥下側パネルの照査方法 ： 鋼構造架設設計施工指針【2012年版】",
                "　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： せん断力と反力で照査",
                "　⑨反力による応力度計算において下フランジ板厚 ： 考慮しない",
                "　⑩左右腹板高が違う場合の処理 ： 左右腹板の補剛配置は同じにする",
                "　⑪水平補剛材位置（高さの比で入力）",
                "　　(１)水平補剛材１段時の位置 h1 　　　　 ： 0.200",
                "　　(２)水平補剛材２段時の１段目の位置 h21 ： 0.140",
                "　　    水平補剛材２段時の２段目の位置 h22 ： 0.360",
                "　⑫補強方法 ： 自動",
                "　⑬自動補強手順",
                "　　(１)上側 ： １段まで",
                "　　(２)下側 ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
            }));
}

// The lines the English listing was given no wording for are English too.
TEST_F(WebInputTest, NewProjectConditionsInEnglish) {
  // None of the factors is set here, so all three non-uniformity lines print -0.100.
  EXPECT_EQ(WebConditionLinesE(ds),
            (std::vector<std::string>{
                "1)Condition",
                "",
                "　①Designed force",
                "　　(１)Used force ： Before Reinforced section stress",
                "　　(２)Upper side ： Max moment & other force ",
                "  　(３)Lower side ： Min moment & abusolute max shear & max reaction",
                "　②Bearing Width 　　         ： 500.0",
                "　③Allowable stress add factor： 1.250",
                "　④Unbalance",
                "　　(１)Bend moment            ： -0.100",
                "　　(２)Shear force　　　      ： -0.100",
                "　　(３)Reaction force　　　　 ： -0.100",
                "　⑤Required buckling safety factor(Erection guideline) ： 1.350",
                "　⑥Check Lower panel method ： Steel structure erection guideline[2012]",
                "　⑧Lower side at plus moment(tension) ： Check by shear & reaction",
                "　⑨Lower flange thickness in reaction stress ： Not considered",
                "　⑩Different left & right web height ： Same stiffeners both webs",
                "　⑪Horizontal Stiffner（Input height ratio)",
                "　　(１)1Step h1 　　　　     ： 0.200",
                "　　(２)2Step first Step  h21 ： 0.140",
                "　　          second step h22 ： 0.360",
                "　⑫Reinforeced method ： Auto",
                "　⑬Order",
                "　　(１)Upper side ： Until 1Step",
                "　　(２)Lower side ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
            }));
}

// The lines between the last non-uniformity factor and line ⑧.
std::vector<std::string> MethodBlock(const std::vector<std::string>& lines) {
  // Skips the ④ line and its three sub-lines (uneven + 4) and stops before ⑧, so the block holds
  // ⑤, ⑥ and ⑦ when they print. Both lines must be present, with ④ first; when ⑤ to ⑦ are all left
  // out, the block is empty.
  auto uneven = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("　④"); });
  auto to = std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.starts_with("　⑧"); });
  return {uneven + 4, to};
}

// The lines between the factors and ⑧ depend on the lower check method. ⑦ (load case) prints only
// for method 0 with load case 1. A zero increase factor leaves the value after the colon empty.
// Method 4 prints none of the lines. For method 1 the English block expects the Japanese method
// line first and the factor second.
TEST_F(WebInputTest, MethodBlocksByLanguage) {
  const std::string factor = "　⑤鋼構造架設施工指針使用時の所要座屈安全率 ： 1.350";
  struct Case {
    Byte method;
    Byte loadCase;
    double incFactor;
    std::vector<std::string> japanese, english;
  } cases[] = {
      {0,
       1,
       1.25,
       {"　⑥下側パネルの照査方法 ： Dast指針012(MSR)または道路橋示方書(MS)",
        "　⑦荷重ケース ： 主荷重と従荷重の組合せＨＺ"},
       {"　⑥Check Lower panel method ： Dast012(MSR) or Specification for highway birdge(MS)",
        "　⑦Load case  ： ＨＺ"}},
      {0,
       3,
       1.25,
       {"　⑥下側パネルの照査方法 ： Dast指針012(MSR)または道路橋示方書(MS)"},
       {"　⑥Check Lower panel method ： Dast012(MSR) or Specification for highway birdge(MS)"}},
      {1,
       0,
       1.25,
       {factor, "　⑥下側パネルの照査方法 ： 鋼構造架設設計施工指針【2001年版】"},
       {"　⑥下側パネルの照査方法 ： 鋼構造架設設計施工指針", factor}},
      {2,
       0,
       1.25,
       {factor, "　⑥下側パネルの照査方法 ： 鋼構造架設設計施工指針【2012年版】"},
       {"　⑤Required buckling safety factor(Erection guideline) ： 1.350",
        "　⑥Check Lower panel method ： Steel structure erection guideline[2012]"}},
      {3,
       0,
       1.25,
       {"　⑤鋼道路橋施工便覧使用時の合成座屈安全率 ： 1.360",
        "　⑥下側パネルの照査方法 ： 鋼道路橋施工便覧 改訂式"},
       {"　⑤Composite buckling safety factor(Handbook) ： 1.360",
        "　⑥Check Lower panel method ： Steel road bridge construction handbook revised formula"}},
      {3,
       0,
       0.0,
       {"　⑤鋼道路橋施工便覧使用時の合成座屈安全率 ： ",
        "　⑥下側パネルの照査方法 ： 鋼道路橋施工便覧 改訂式"},
       {"　⑤Composite buckling safety factor(Handbook) ： ",
        "　⑥Check Lower panel method ： Steel road bridge construction handbook revised formula"}},
      {4, 0, 1.25, {}, {}},
  };
  // The cases share the fixture's data, so each one sets all three fields it depends on.
  for (const Case& c : cases) {
    ds.LowerCheckMethod = c.method;
    ds.AllowLoadCase = c.loadCase;
    ds.AllowIncFactor = c.incFactor;
    EXPECT_EQ(MethodBlock(WebConditionLines(ds)), c.japanese) << int(c.method);
    EXPECT_EQ(MethodBlock(WebConditionLinesE(ds)), c.english) << int(c.method);
  }
}

// Index 7 is ③, the increase-factor line. With method 0, the line after it tells whether the Dast
// check uses that factor: any non-zero DastAllowInc (7 here) gives the "with" wording, and 0 gives
// the "without" wording.
TEST_F(WebInputTest, DastLineFollowsTheIncreaseFactorOnlyForMethodZero) {
  for (bool english : {false, true}) {
    ds.LowerCheckMethod = 0;
    for (Byte dast : {0, 7}) {
      ds.DastAllowInc = dast;
      std::vector<std::string> lines = english ? WebConditionLinesE(ds) : WebConditionLines(ds);
      EXPECT_TRUE(lines[7].ends_with("1.250")) << lines[7];
      if (english)
        EXPECT_EQ(lines[8], dast != 0
                                ? "　                     ： Dast012 check with allowable stress "
                                  "add factor"
                                : "　                     ： Dast012 check without allowable "
                                  "stress add factor");
      else
        EXPECT_EQ(lines[8],
                  dast != 0
                      ? "　                     ： Dast指針012で照査時に許容割増しを考慮する"
                      : "　                     ： Dast指針012で照査時に許容割増しは考慮しない");
    }
    // With method 2, no Japanese Dast line is printed.
    ds.LowerCheckMethod = 2;
    std::vector<std::string> lines = english ? WebConditionLinesE(ds) : WebConditionLines(ds);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Dast指針012で") != l.npos; }),
              0);
  }
}

// WebReinforceMode is compared exactly. 0.0 gives the single ⑫ manual line after h22. 1.0 gives ⑫
// auto, ⑬ and its two sub-lines, four in all. Any other value, even 1.0000001, prints no line
// after h22.
TEST_F(WebInputTest, ReinforcementRowsOnlyForTheTwoExactModes) {
  struct Case {
    double mode;
    std::size_t rows;
  } cases[] = {{0.0, 1}, {1.0, 4}, {0.5, 0}, {1.0000001, 0}, {-1.0, 0}};
  for (const Case& c : cases) {
    ds.WebReinforceMode = c.mode;
    for (bool english : {false, true}) {
      std::vector<std::string> lines = english ? WebConditionLinesE(ds) : WebConditionLines(ds);
      auto h22 = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.find("h22") != l.npos; });
      ASSERT_NE(h22, lines.end());
      EXPECT_EQ(static_cast<std::size_t>(lines.end() - h22 - 1), c.rows) << c.mode;
      // In manual mode ⑫ is the last line, since ⑬ is not printed.
      if (c.mode == 0.0) {
        EXPECT_EQ(lines.back(),
                  english ? "　⑫Reinforeced method ： Manual" : "　⑫補強方法 ： 手動");
      }
    }
  }
}

// Each of the sequence codes 0 to 7 has its own lower-side line, and that line ends the listing.
// These tables hold the exact text printed for each code in each language.
TEST_F(WebInputTest, EverySequenceLine) {
  const std::vector<std::string> japanese = {
      "　　(２)下側 ： 0V→1V→2V→3V（水平補剛材は入力通り）",
      "　　(２)下側 ： 0H→1V→1H1V→1H2V→2H→2H1V→2H2V→2H3V",
      "　　(２)下側 ： 0H→1V→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
      "　　(２)下側 ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
      "　　(２)下側 ： 0H→1H→1H1V→2H→2H1V→2H2V→2H3V",
      "　　(２)下側 ： 0H→1H→2H →1H1V→2H1V→2H2V→2H3V",
      "　　(２)下側 ： 0H→2H→2H1V→2H2V→ 2H3V",
      "　　(２)下側 ： 0H→1H→2H"};
  const std::vector<std::string> english = {
      "　　(２)Lower side ： 0V→1V→2V→3V",
      "　　(２)Lower side ： 0H→1V→1H1V→1H2V→2H→2H1V→2H2V→2H3V",
      "　　(２)Lower side ： 0H→1V→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
      "　　(２)Lower side ： 0H→1H→1H1V→1H2V→1H3V→2H→2H1V→2H2V→2H3V",
      "　　(２)Lower side ： 0H→1H→1H1V→2H→2H1V→2H2V→2H3V",
      "　　(２)Lower side ： 0H→1H→2H →1H1V→2H1V→2H2V→2H3V",
      "　　(２)Lower side ： 0K→2H→2H1V→2H2V→ 2H3V",
      "　　(２)Lower side ： 0H→1H→2H"};
  for (Byte sequence = 0; sequence < 8; ++sequence) {
    ds.LowerAutoSequence = sequence;
    EXPECT_EQ(WebConditionLines(ds).back(), japanese[sequence]);
    EXPECT_EQ(WebConditionLinesE(ds).back(), english[sequence]);
  }
  // Code 8 prints no lower-side line, so the listing ends with the upper-side line.
  ds.LowerAutoSequence = 8;
  EXPECT_EQ(WebConditionLines(ds).back(), "　　(１)上側 ： １段まで");
  EXPECT_EQ(WebConditionLinesE(ds).back(), "　　(１)Upper side ： Until 1Step");
}

// Each of these seven codes is out of range and drops only its own line; the count falls by
// exactly 7, and the listing goes on. The three force lines at indexes 3 to 5 are gone, so the
// bearing width moves up to index 3.
TEST_F(WebInputTest, CodesOutsideTheirValuesPrintNoLineAndTheRestGoesOn) {
  std::size_t all = WebConditionLines(ds).size();
  ds.WebStressState = 2;
  ds.UpperForceMode = 2;
  ds.LowerForceMode = 2;
  ds.LowerTensionCheck = 3;
  ds.LowerFlangeInReaction = 2;
  ds.WebSameStiffening = 2;
  ds.UpperAutoLevels = 3;
  for (bool english : {false, true}) {
    std::vector<std::string> lines = english ? WebConditionLinesE(ds) : WebConditionLines(ds);
    EXPECT_EQ(lines.size(), all - 7);
    EXPECT_EQ(lines[3], english ? "　②Bearing Width 　　         ： 500.0"
                                : "　②支圧幅　　　　　　 ： 500.0");
  }
  // Valid values other than the new-file ones choose the other wordings. The indexes below hold
  // because method 2 prints neither ⑦ nor a Dast line, so ⑧ is at 14 and the upper-side sequence
  // at 23.
  ds.WebStressState = 1;
  ds.UpperForceMode = 1;
  ds.LowerForceMode = 0;
  ds.LowerTensionCheck = 2;
  ds.LowerFlangeInReaction = 1;
  ds.WebSameStiffening = 0;
  ds.UpperAutoLevels = 2;
  std::vector<std::string> lines = WebConditionLines(ds);
  EXPECT_EQ(lines[3], "　　(１)使用断面力 ： 補強後");
  EXPECT_EQ(lines[4], "　　(２)上側照査時 ： 最大曲げと絶対最大せん断力");
  EXPECT_EQ(lines[5], "　　(３)下側照査時 ： 最大反力時の断面力と反力");
  EXPECT_EQ(lines[14],
            "　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： 曲げによる引張応力度を考慮する");
  EXPECT_EQ(lines[15], "　⑨反力による応力度計算において下フランジ板厚 ： 考慮する");
  EXPECT_EQ(lines[16], "　⑩左右腹板高が違う場合の処理 ： 左右腹板の補剛配置は別々とする");
  EXPECT_EQ(lines[23], "　　(１)上側 ： ２段まで");
  lines = WebConditionLinesE(ds);
  EXPECT_EQ(lines[3], "　　(１)Used force ： After Reinforceed section stress");
  EXPECT_EQ(lines[4], "　　(２)Upper side ： Max moment & abusolute max shear");
  EXPECT_EQ(lines[5], "　  (３)Lower side ： Max Reaction force & other force");
  EXPECT_EQ(lines[14], "　⑧Lower side at plus moment(tension) ： Consider tension by moment");
  EXPECT_EQ(lines[15], "　⑨Lower flange thickness in reaction stress ： Considered");
  EXPECT_EQ(lines[16], "　⑩Different left & right web height ： Separate stiffeners each web");
  EXPECT_EQ(lines[23], "　　(１)Upper side ： Until 2Step");
  ds.LowerTensionCheck = 0;
  EXPECT_EQ(WebConditionLines(ds)[14],
            "　⑧下側照査で正曲げ(引張応力度)の場合の処理　 ： 照査しない");
  // Zero upper levels prints its own wording, not an empty value.
  ds.UpperAutoLevels = 0;
  EXPECT_EQ(WebConditionLinesE(ds)[23], "　　(１)Upper side ： Non");
  EXPECT_EQ(WebConditionLines(ds)[23], "　　(１)上側 ： しなし");
}

// ---- Chapter frame -------------------------------------------------------

TEST_F(WebInputTest, ChapterStartHeadingTreeAndTag) {
  // With the heading turned off, the heading line is left out but the blank lines around it stay.
  // The tree entry and the PDF tag are still made either way, with the same text.
  struct Case {
    bool english;
    Byte chapHead;
    std::vector<std::string> firstLines;
    std::string tree, tag;
  } cases[] = {
      {false,
       1,
       {"", "３．１　腹板照査入力データ", "", "1)条件"},
       "３．１　腹板照査入力データ",
       "%PDFHeader|1|腹板照査入力データ"},
      {false,
       0,
       {"", "", "1)条件"},
       "３．１　腹板照査入力データ",
       "%PDFHeader|1|腹板照査入力データ"},
      {true,
       1,
       {"", "３．１　Input check web buckling data", "", "1)Condition"},
       "３．１　Input check web buckling data",
       "%PDFHeader|1|Input check web buckling data"},
      {true,
       0,
       {"", "", "1)Condition"},
       "３．１　Input check web buckling data",
       "%PDFHeader|1|Input check web buckling data"},
  };
  // Paper size 8 is set on the text-page print item, and the test checks that the first page
  // carries it.
  for (const Case& c : cases) {
    ds.PrtChapHead = c.chapHead;
    ds.PrtItems[ItemTextPage].PaperSize = 8;
    build(c.english);
    std::vector<std::string> lines = page(1);
    // Only the leading lines are compared; the rest of the conditions are checked in the tests
    // above.
    lines.resize(c.firstLines.size());
    EXPECT_EQ(lines, c.firstLines);
    ASSERT_EQ(doc->chapterEntries().size(), 1u);
    EXPECT_EQ(doc->chapterEntries()[0].key, "1|1");
    EXPECT_EQ(doc->chapterEntries()[0].text, c.tree);
    ASSERT_EQ(doc->tags().size(), 1u);
    EXPECT_EQ(doc->tags()[0].text, c.tag);
    EXPECT_EQ(doc->tags()[0].page, 1);
    EXPECT_EQ(doc->page(1).paperSize, 8);
    // The conditions start at the 3.0 cm left margin.
    EXPECT_NEAR(doc->page(1).items[0].x, 3.0 * TwipsPerCm, 0.01);
    // The conditions at one and a half spacing, the tables at single spacing.
    EXPECT_NEAR(doc->page(1).items[1].y - doc->page(1).items[0].y, 300, 0.01);
    const Page& tables = doc->page(tablePage());
    EXPECT_NEAR(tables.items[1].y - tables.items[0].y, 200, 0.01);
    // The document is left at single spacing once the chapter ends.
    EXPECT_EQ(doc->lineSpacing(), 100);
  }
}

// A document already holding a line from an earlier listing takes the chapter on a new page.
TEST_F(WebInputTest, ChapterOnANewPageOfAStartedDocument) {
  doc = std::make_unique<PageDocument>(metrics);
  doc->startDoc();
  doc->printLine("earlier");
  ReportContext ctx(ds, app, *doc);
  // With Flag set, PrtInWeb breaks the page before the chapter instead of writing onto page 1.
  ctx.Flag = 1;  // left pending by an earlier listing
  // The count starts at 1, so this chapter becomes the second and gets the key "2|2".
  Byte start = 1;
  PrtInWeb(ctx, start);
  EXPECT_EQ(doc->chapterEntries()[0].key, "2|2");
  EXPECT_EQ(doc->pageCount(), 3);  // conditions, then the section with no rows
  EXPECT_EQ(page(3), (std::vector<std::string>{"2)腹板", "", "　①上側－寸法、配置", ""}));
}

// ---- Tables --------------------------------------------------------------

TEST_F(WebInputTest, RowsPerPageFromTheLinesOfTheTablePage) {
  // Rows per page follow from the lines the page holds at single spacing, with the 2.5 cm and 1.5
  // cm margins the chapter sets. 66 lines give 55 rows, 69 and 70 lines give 60, and 12 lines or
  // fewer give none.
  struct Case {
    int lines, rows;
  } cases[] = {{66, 55}, {70, 60}, {69, 60}, {12, 0}, {8, 0}, {4, 0}};
  for (const Case& c : cases) {
    metrics = FixedTextMetrics(EmFor(c.lines));
    PageDocument page(metrics);
    ReportContext ctx(ds, app, page);
    page.setMarginTop("2.5cm");
    page.setMarginBottom("1.5cm");
    page.setLineSpacing(100);
    // The context is built without printing; only the page metrics and the margins set above
    // decide the count.
    EXPECT_EQ(WebPanelRowsPerPage(ctx), c.rows) << c.lines;
  }
}

// With no positions, the section prints its title and the first table's title, then stops: there
// are no headers and no other tables.
TEST_F(WebInputTest, NoPositionsPrintTheFirstTitleAndNothingMore) {
  for (bool english : {false, true}) {
    panels(0);
    build(english);
    EXPECT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(page(2), (std::vector<std::string>{
                           english ? "2)Web" : "2)腹板", "",
                           english ? "　①Upper side－Size、plan" : "　①上側－寸法、配置", ""}));
  }
}

// 15 rows fill a 26-line page exactly, so each of the six tables takes one page.
TEST_F(WebInputTest, TablesFillTheirPagesWithoutEmptyPages) {
  // 26 lines: 15 rows a page.
  const double em = EmFor(26);
  panels(15);
  build(false, em);
  const int first = tablePage();
  ASSERT_GT(first, 1);
  // No empty page comes between tables, so the section ends five pages after its first page.
  EXPECT_EQ(doc->pageCount(), first + 5);  // one page for each table
  std::vector<std::string> lines = page(first);
  // 4 title lines, 3 header lines and 15 rows.
  ASSERT_EQ(lines.size(), 4u + 3u + 15u);
  EXPECT_EQ(
      lines[4],
      "  No 名称      自動  照査位置  上ﾌﾗﾝｼﾞ   下ﾌﾗﾝｼﾞ   パネル   腹板      補剛材    補強後");
  // A table after the first opens on a new page with two blank lines before its title.
  lines = page(first + 1);
  ASSERT_EQ(lines.size(), 4u + 3u + 15u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"", "", "　②上側－応力度", "",
                                      "  No 名称         上側照査時の応力度 [N/mm2]"}));

  // One row more: every table takes a second page of title, headers and one row.
  panels(16);
  build(false, em);
  EXPECT_EQ(doc->pageCount(), tablePage() + 11);
  lines = page(tablePage() + 1);
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "", "", "　①上側－寸法、配置", "",
          "  No 名称      自動  照査位置  上ﾌﾗﾝｼﾞ   下ﾌﾗﾝｼﾞ   パネル   腹板      補剛材    補強後",
          "               補強  部材 ﾊﾟﾈﾙ 板厚 逃げ 板厚 逃げ   幅     高さ 板厚 水平段数  "
          "水平段数  垂直",
          "               ｸﾞﾙｰﾌﾟ No   No  [mm] 方向 [mm] 方向  [mm]    [mm] [mm] 上側 下側 上側 "
          "下側 材数",
          WebPanelTableRow(WebPanelTable::UpperSize, 15, ds.WebPanels(0, 15).Upper, false)}));
  // The row carried over is the 16th position, printed from index 15 as number 16.
  EXPECT_TRUE(page(tablePage() + 1).back().starts_with("  16 L16"));
}

// In English the first table's title differs between its first page and the page after the break;
// the later tables use the same wording as that break page.
TEST_F(WebInputTest, EnglishTitlesAfterABreak) {
  panels(16);
  build(true, EmFor(26));
  const int first = tablePage();
  EXPECT_EQ(page(first)[2], "　①Upper side－Size、plan");
  EXPECT_EQ(page(first + 1)[2], "　①Upper side－Size,Plan");
  EXPECT_EQ(
      page(first + 1)[4],
      "  No Name      Auto  Position   U-Flg     L-Flg    Panel    Web     Stiffener    After");
  const std::vector<std::string> titles = {
      "　②Upper side－Stress", "　③Upper side－Stiffener Position", "　④Lower side－Size,Plan",
      "　⑤Lower side－Stress", "　⑥Lower side－Stiffener Position"};
  // Table t + 1 starts at page first + 2 + 2t, since each table takes two pages.
  for (int t = 0; t < 5; ++t) EXPECT_EQ(page(first + 2 + 2 * t)[2], titles[t]);
}

// When no row fits, every row is preceded by a page break, so each of the 2 rows of the 6 tables
// takes its own page with the title and headers.
TEST_F(WebInputTest, ABreakOnEveryRowWhenNoRowFits) {
  panels(2);
  build(false, EmFor(12));  // 12 lines: no rows counted on a page
  const int first = tablePage();
  EXPECT_EQ(doc->pageCount(), first + 11);
  EXPECT_EQ(page(first).size(), 4u + 3u + 1u);
  EXPECT_EQ(page(first + 1)[2], "　①上側－寸法、配置");
  EXPECT_EQ(page(first + 2)[2], "　②上側－応力度");
}

// Only bridge type 2 with height mode 1 prints a set of six tables for each web; the right-web set
// is filled from web 1, whose labels start with R. The other pairs print six tables.
TEST_F(WebInputTest, BoxWithSeparateWebsPrintsTwelveTables) {
  panels(3);
  struct Case {
    Byte bridgeType, heightMode;
    int tables;
  } cases[] = {{2, 1, 12}, {2, 0, 6}, {1, 1, 6}};
  for (const Case& c : cases) {
    ds.BridgeType = c.bridgeType;
    ds.WebHeightMode = c.heightMode;
    for (bool english : {false, true}) {
      build(english);
      const int first = tablePage();
      EXPECT_EQ(doc->pageCount(), first + c.tables - 1);
      // The titles and the right-web rows are checked only for the twelve-table case.
      if (c.tables != 12) continue;
      EXPECT_EQ(page(first)[2], "　①上側（腹板左）－寸法、配置");
      EXPECT_EQ(page(first + 5)[2], "　⑥下側（腹板左）－補剛材位置");
      std::vector<std::string> right = page(first + 6);
      EXPECT_EQ(right[2], "　①上側（腹板右）－寸法、配置");
      EXPECT_TRUE(right[7].starts_with("   1 R1")) << right[7];
      EXPECT_EQ(page(first + 11)[2], "　⑥下側（腹板右）－補剛材位置");
      EXPECT_TRUE(page(first + 11)[7].starts_with("   1 R1"));
    }
  }
}

// With 16 rows, every table takes two pages, so each page's margins can be checked at its title
// (item 2) and at its last row.
TEST_F(WebInputTest, MarginsAtPageStartsByTable) {
  panels(16);
  build(false, EmFor(26));
  const int first = tablePage();
  // Tables ①, ② and ⑤ at 3.0 / 1.0 cm, ③, ④ and ⑥ at 2.5 / 0.5 cm; table t
  // takes pages first + 2t and first + 2t + 1, the first of them opened by a
  // break from table ② on.
  const double left[6] = {3.0, 3.0, 2.5, 2.5, 3.0, 2.5};
  EXPECT_NEAR(doc->page(first).items[0].x, 3.0 * TwipsPerCm, 0.01);
  for (int t = 0; t < 6; ++t)
    for (int p = std::max(first + 2 * t, first + 1); p <= first + 2 * t + 1; ++p) {
      const Page& pg = doc->page(p);
      EXPECT_NEAR(pg.items[2].x, left[t] * TwipsPerCm, 0.01) << p;
      EXPECT_NEAR(pg.items.back().x, left[t] * TwipsPerCm, 0.01) << p;
    }
  // The right margin is left at the narrower setting after the chapter.
  EXPECT_NEAR(doc->marginRight(), 0.5 * TwipsPerCm, 0.01);
  EXPECT_EQ(doc->pageCount(), first + 11);
}

// ---- Rows ----------------------------------------------------------------

WebPanelPartRecord SamplePart() {
  // Lengths are in metres and print in millimetres, stresses print divided by 1000, and index 0 of
  // each pair is the state before reinforcement and index 1 the state after. For example, a width
  // of 1.5 prints as 1500.0, -123456 prints as -123.46, and PosLower1[1] = 1.6 prints as 1600.0.
  WebPanelPartRecord p;
  p.Label = "J12(3)-C";
  p.Group = 7;
  p.MemberNo = 0;
  p.PanelNo = 0;
  p.UpperFlangeThick = 0.025;
  p.UpperEscape = 0;
  p.LowerFlangeThick = 0.032;
  p.LowerEscape = 1;
  p.WebHeight = 2.0;
  p.PanelWidth = 1.5;
  p.WebThick = 0.009;
  p.BearingWidth = 0.5;
  p.YieldStress = 315000;
  p.Grade = 3;
  p.SigmaU = -123456;
  p.SigmaL = 98765;
  p.Tau = 45678;
  p.Reaction = 1234.5678;
  p.HRowsUpper = {1, 2};
  p.HRowsLower = {0, 1};
  p.VStiffCount = {0, 3};
  p.PosUpper1 = {0.4, 0.41};
  p.PosUpper21 = {0.28, 0.29};
  p.PosUpper22 = {0.72, 0.73};
  p.PosLower1 = {0.0, 1.6};
  p.PosLower21 = {0.0, 1.65};
  p.PosLower22 = {0.0, 1.75};
  return p;
}

// Escape directions 0 and 1 print as 外 and 内 in Japanese and as blanks in English. Grade 3 prints
// as SM490Y, and the yield stress 315000 as 315.0.
TEST(WebPanelTableRow, ColumnsOfEveryTable) {
  const WebPanelPartRecord p = SamplePart();
  struct Case {
    WebPanelTable table;
    bool english;
    std::string row;
  } cases[] = {
      {WebPanelTable::UpperSize, false,
       "   1 J12(3)-C      7    1    1   25  外    32  内  1500.0 2000.0    9    1    0    2    1  "
       "  3"},
      {WebPanelTable::UpperSize, true,
       "   1 J12(3)-C      7    1    1   25        32      1500.0 2000.0    9    1    0    2    1  "
       "  3"},
      {WebPanelTable::LowerSize, false,
       "   1 J12(3)-C      7    1    1   25  外    32  内  1500.0 2000.0    9  500.0    1    0    "
       "2    1    3"},
      {WebPanelTable::UpperStress, false, "   1 J12(3)-C     -123.46     98.77     45.68"},
      {WebPanelTable::LowerStress, true,
       "   1 J12(3)-C    SM490Y       315.0   -123.46     98.77     45.68  1234.568"},
      {WebPanelTable::UpperPositions, false,
       "   1 J12(3)-C    400.0  280.0  720.0    0.0    0.0    0.0  410.0  290.0  730.0 1600.0 "
       "1650.0 1750.0"},
      {WebPanelTable::LowerPositions, true,
       "   1 J12(3)-C    400.0  280.0  720.0    0.0    0.0    0.0  410.0  290.0  730.0 1600.0 "
       "1650.0 1750.0"},
  };
  // Index 0 prints as position number 1.
  for (const Case& c : cases) EXPECT_EQ(WebPanelTableRow(c.table, 0, p, c.english), c.row);
}

// Each table's row has the same width in both languages and for position numbers 1 to 9999, so the
// columns line up.
TEST(WebPanelTableRow, ByteWidthsOfEveryTableInBothLanguages) {
  const WebPanelPartRecord p = SamplePart();
  const std::pair<WebPanelTable, int> widths[] = {
      {WebPanelTable::UpperSize, 94},      {WebPanelTable::UpperStress, 45},
      {WebPanelTable::UpperPositions, 99}, {WebPanelTable::LowerSize, 101},
      {WebPanelTable::LowerStress, 75},    {WebPanelTable::LowerPositions, 99}};
  for (bool english : {false, true})
    for (auto [table, width] : widths) {
      EXPECT_EQ(Bytes(WebPanelTableRow(table, 0, p, english)), width) << static_cast<int>(table);
      EXPECT_EQ(Bytes(WebPanelTableRow(table, 9998, p, english)), width);
    }
}

// The label field takes bytes 5 to 14. Any label, whether double-byte, empty or too long, is cut
// or padded to exactly 10 bytes, so the group field always starts at byte 15.
TEST(WebPanelTableRow, LabelFittedSoTheNextColumnStartsAtByte16) {
  WebPanelPartRecord p = SamplePart();
  for (const char* label : {"J12(3)-C", "長い名前の照査位置です", "", "ABCDEFGHIJKLMN"}) {
    p.Label = label;
    std::string bytes = toCp932Lossy(WebPanelTableRow(WebPanelTable::UpperSize, 0, p, false));
    EXPECT_EQ(bytes.substr(15, 5), "    7") << label;
    EXPECT_EQ(Bytes(fromCp932(bytes.substr(5, 10))), 10);
  }
  // The stress table cuts a long label at 10 characters in the same way.
  p.Label = "ABCDEFGHIJKLMN";
  EXPECT_TRUE(
      WebPanelTableRow(WebPanelTable::UpperStress, 41, p, false).starts_with("  42 ABCDEFGHIJ "));
}

// A group of 0 or less, negative member and panel numbers, and grades 0, 9 and 200 all print as
// blanks instead of values. Member and panel print one above the stored number, so 4 and 11 show
// as 5 and 12.
TEST(WebPanelTableRow, BlanksForNoGroupMemberPanelOrGrade) {
  WebPanelPartRecord p = SamplePart();
  p.Group = 0;
  p.MemberNo = -1;
  p.PanelNo = -3;
  p.Grade = 0;
  std::string size = toCp932Lossy(WebPanelTableRow(WebPanelTable::LowerSize, 0, p, false));
  EXPECT_EQ(size.substr(15, 15), std::string(15, ' '));
  p.Group = -2;
  p.MemberNo = 4;
  p.PanelNo = 11;
  size = toCp932Lossy(WebPanelTableRow(WebPanelTable::UpperSize, 0, p, false));
  EXPECT_EQ(size.substr(15, 15), "         5   12");
  std::string stress = toCp932Lossy(WebPanelTableRow(WebPanelTable::LowerStress, 0, p, false));
  EXPECT_EQ(stress.substr(15, 10), std::string(10, ' '));
  for (Byte grade : {9, 200}) {
    p.Grade = grade;
    stress = toCp932Lossy(WebPanelTableRow(WebPanelTable::LowerStress, 0, p, false));
    EXPECT_EQ(stress.substr(15, 10), std::string(10, ' '));
  }
  // Grade 8 prints as SM570-H.
  p.Grade = 8;
  stress = toCp932Lossy(WebPanelTableRow(WebPanelTable::LowerStress, 0, p, false));
  EXPECT_EQ(stress.substr(15, 10), "  SM570-H ");
}

// A value wider than its field is never cut: the whole number prints and the rest of the row
// shifts right. The row grows by the overflow: 94 bytes become 95 for the width, and 75 become 78
// for the reaction.
TEST(WebPanelTableRow, AWideValueIsPrintedWholeAndShiftsItsRow) {
  WebPanelPartRecord p = SamplePart();
  p.PanelWidth = 123.456;  // 123456.0 mm: 8 characters in a field of 7
  std::string row = WebPanelTableRow(WebPanelTable::UpperSize, 0, p, false);
  EXPECT_EQ(Bytes(row), 95);
  EXPECT_NE(row.find(" 123456.0 2000.0"), std::string::npos);
  p = SamplePart();
  p.Reaction = -12345678.9;
  row = WebPanelTableRow(WebPanelTable::LowerStress, 0, p, false);
  EXPECT_TRUE(row.ends_with("-12345678.900"));
  EXPECT_EQ(Bytes(row), 78);
}

}  // namespace
}  // namespace girvane
