/*
 * Checks the printers of the input-data listing chapter, PrtInData and its English form
 * PrtInDataE. The checks cover the conditions page, the numbering and paging of later sections,
 * the byte widths of every table row, the wrapping of long texts, the manual and automatic step
 * pages, and the report driver's choice of variant. The fixture starts each test from InitNewFile
 * defaults and an empty PageDocument, and build prints into it. The helpers page, all, has,
 * starting and after turn the pages back into text lines for comparison. members and supports fill
 * those tables with fixed values whose printed forms the tests expect.
 */
#include "report/input_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "model/init.h"
#include "model/text_bytes.h"
#include "report/report_driver.h"

namespace girvane {
namespace {

struct ListingTest : ::testing::Test {
  // The document comes from the member initializer. Tests that build more than once replace doc
  // first so each build starts on page one.
  ListingTest() { InitNewFile(ds); }

  void build(bool english = false, Byte start = 0) {
    ReportContext ctx(ds, app, *doc);
    // With start 1 the document is started before printing. The English test then finds the
    // chapter on page 2, with key "2|2".
    if (start == 1) ctx.doc.startDoc();
    Byte arg = start;
    if (english)
      PrtInDataE(ctx, arg);
    else
      PrtInData(ctx, arg);
    // Whether it came in as 0 or 1, the printer hands the flag back as 1.
    EXPECT_EQ(arg, 1);
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  // Joins every page in order, so has and after look past page breaks.
  std::vector<std::string> all() const {
    std::vector<std::string> out;
    for (int n = 1; n <= doc->pageCount(); ++n)
      for (std::string& line : page(n)) out.push_back(std::move(line));
    return out;
  }
  bool has(std::string_view line) const {
    auto lines = all();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The line of the conditions page that begins with prefix; "" when none does.
  std::string starting(std::string_view prefix) const {
    for (const std::string& line : page(1))
      if (line.starts_with(prefix)) return line;
    return {};
  }
  // The lines after the one equal to marker.
  std::vector<std::string> after(std::string_view marker, std::size_t count) const {
    auto lines = all();
    auto at = std::find(lines.begin(), lines.end(), marker);
    // An unknown marker gives an empty vector, and index checks on it then fail.
    if (at == lines.end()) return {};
    ++at;
    // Takes at most count lines, fewer when the listing ends sooner.
    std::vector<std::string> out(at, at + std::min<std::ptrdiff_t>(count, lines.end() - at));
    return out;
  }
  // The first line of page n that is a section title, e.g. "3)固定支点".
  std::string sectionTitle(int n) const { return page(n).at(0); }

  // Fills count + 1 records so every node, including the last end node, has a name. Kind 2 prints
  // as "主桁" in Japanese and "Girder" in English. Camber 0.015 × m gives the closing row J13 a
  // height of 0.18, printed as 180.0 for twelve members.
  void members(int count, Byte kind = 2) {
    ds.MemberCount = count;
    ds.Members.assign(static_cast<std::size_t>(count) + 2, MemberRecord{});
    for (int m = 0; m <= count; ++m) {
      MemberRecord& member = ds.Members[static_cast<std::size_t>(m)];
      member.Kind = kind;
      member.Length = 10;
      member.Stiffness = 0.0123;
      member.Weight = 20;
      member.NodeName = "J" + std::to_string(m + 1);
      member.Camber = 0.015 * m;
    }
  }
  // Heights step by 0.1 from -0.8, printed as -800.0, -700.0 and -600.0. Every span is 40.
  void supports(std::vector<std::string> names) {
    ds.SupportCount = static_cast<Long>(names.size());
    ds.FixedSupports.assign(names.size() + 1, FixedSupportRecord{});
    for (std::size_t k = 0; k < names.size(); ++k) {
      ds.FixedSupports[k].Name = names[k];
      ds.FixedSupports[k].Span = 40;
      ds.FixedSupports[k].Height = -0.8 + 0.1 * static_cast<double>(k);
    }
  }

  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;  // a line is one em high: 48 lines a page at 150 %
  std::unique_ptr<PageDocument> doc = std::make_unique<PageDocument>(metrics);
};

TEST_F(ListingTest, AnEmptyProjectPrintsTheConditionsThenTheStepControlAsSectionTwo) {
  ds.PrtChapNo = 1;
  ds.StepAutoMode = 0;
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  std::vector<std::string> first = page(1);
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], "１．１　ステップ、断面力計算入力データ");
  EXPECT_EQ(first[2], "");
  EXPECT_EQ(first[3], "1)条件");
  EXPECT_EQ(first[4], "");
  EXPECT_EQ(first[5], "　①表題 　　　　　 　： ");
  EXPECT_EQ(sectionTitle(2), "2)ステップ");
  // One chapter entry, keyed "1|1" when printing begins without a started document.
  ASSERT_EQ(doc->chapterEntries().size(), 1u);
  EXPECT_EQ(doc->chapterEntries()[0].key, "1|1");
  EXPECT_EQ(doc->chapterEntries()[0].text, "１．１　ステップ、断面力計算入力データ");
  // The tag stands after the blank line under the heading, before "1)条件".
  ASSERT_EQ(doc->tags().size(), 1u);
  EXPECT_EQ(doc->tags()[0].text, "%PDFHeader|1|基本条件");
  EXPECT_EQ(doc->tags()[0].page, 1);
  // The tag shares the y of the "1)条件" line.
  EXPECT_NEAR(doc->tags()[0].y, doc->page(1).items[3].y, 1e-3);
  // Text pages, standard margins, 150 % while printing, 100 % after.
  EXPECT_NEAR(doc->page(1).items[1].y - doc->page(1).items[0].y, 300, 1e-6);
  EXPECT_EQ(doc->lineSpacing(), 100);
  EXPECT_NEAR(doc->marginLeft(), 1700.79, 0.01);
}

TEST_F(ListingTest, EnglishFrameTextsAndAChapterOnANewPage) {
  ds.PrtChapNo = 1;
  build(true, 1);
  // startDoc ran first, so the chapter lands on page 2 and its key says so.
  EXPECT_EQ(doc->chapterEntries().at(0).key, "2|2");
  EXPECT_EQ(doc->chapterEntries().at(0).text, "１．１　STEP & SectionForce Calculation Input");
  EXPECT_EQ(page(2).at(3), "1)Condition");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|Condition");
  EXPECT_EQ(sectionTitle(3), "2)ステップ");  // Japanese in both variants
}

TEST_F(ListingTest, WithoutHeadingsTheBlankLinesStay) {
  // With headings off, the heading line prints blank but keeps its place, and the chapter entry
  // has no number.
  ds.PrtChapHead = 0;
  build();
  EXPECT_EQ(page(1).at(0), "");
  EXPECT_EQ(page(1).at(1), "");
  EXPECT_EQ(page(1).at(2), "1)条件");
  EXPECT_EQ(doc->chapterEntries().at(0).text, "ステップ、断面力計算入力データ");
}

// Each section after the conditions starts its own page with its title and a blank line, numbered
// in the order it prints.
TEST_F(ListingTest, SectionsAreNumberedAsPrintedEachOnItsOwnPage) {
  struct Case {
    const char* name;
    std::function<void(ListingTest&)> setUp;
    std::vector<std::string> titles;  // of pages 2, 3, ...
  } cases[] = {
      {"members only, no main-girder run",
       [](ListingTest& t) {
         t.members(3);
         // A last index of -1 leaves the run empty, so the stiffener section is left out and the
         // step section moves up.
         t.ds.MainGirderLast = -1;
       },
       {"2)格点及び格点間", "3)ステップ"}},
      {"members with a main-girder run",
       [](ListingTest& t) { t.members(3); },
       {"2)格点及び格点間", "3)補剛材", "4)ステップ"}},
      {"members and supports",
       [](ListingTest& t) {
         t.members(3);
         t.ds.MainGirderLast = -1;
         t.supports({"A1", "P1"});
       },
       {"2)格点及び格点間", "3)固定支点", "4)ステップ"}},
      {"supports without members",
       [](ListingTest& t) { t.supports({"A1"}); },
       {"2)固定支点", "3)ステップ"}},
      {"stages need heights",
       [](ListingTest& t) {
         // Stages print only when heights are considered; with ConsiderHeight 0 the stage section
         // is left out.
         t.ds.StageCount = 1;
         t.ds.StageData.assign(2, StageRecord{});
         t.ds.ConsiderHeight = 0;
       },
       {"2)ステップ"}},
      {"stages with heights",
       [](ListingTest& t) {
         t.ds.StageCount = 1;
         t.ds.StageData.assign(2, StageRecord{});
         t.ds.ConsiderHeight = 1;
       },
       {"2)ステージ勾配", "3)ステップ"}},
      {"every later table",
       [](ListingTest& t) {
         t.members(2);
         t.ds.MainGirderFirst = 0;
         t.ds.MainGirderLast = 1;
         t.ds.SectionCount = 1;
         t.ds.Sections.assign(2, SectionRecord{});
         t.ds.BlockCount = 1;
         t.ds.Blocks.assign(2, BlockRecord{});
         t.ds.CarriageCount = 1;
         t.ds.Carriages.assign(2, CarriageRecord{});
         t.ds.WeightCount = 1;
         t.ds.CounterWeights.assign(2, CounterWeightRecord{});
       },
       {"2)格点及び格点間", "3)断面長", "4)ブロック長", "5)補剛材", "6)移動支点",
        "7)カウンターウェイト", "8)ステップ"}},
      {"a stiffener run without members",
       [](ListingTest& t) {
         // A run with no members to cover prints no stiffener section.
         t.ds.MainGirderFirst = 0;
         t.ds.MainGirderLast = 3;
       },
       {"2)ステップ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh defaults and an empty document, so no tables carry over from the
    // case before.
    InitNewFile(ds);
    doc = std::make_unique<PageDocument>(metrics);
    c.setUp(*this);
    build();
    ASSERT_EQ(doc->pageCount(), static_cast<int>(c.titles.size()) + 1);
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      EXPECT_EQ(sectionTitle(static_cast<int>(i) + 2), c.titles[i]);
      EXPECT_EQ(page(static_cast<int>(i) + 2).at(1), "");
    }
  }
}

TEST_F(ListingTest, JapaneseConditionLabelsAlignTheirValues) {
  ds.ConsiderHeight = 1;
  ds.WeightPerMember = 1;
  ds.ConcLoadInput = 1;
  // Every combination of bridge type and the two-valued codes must keep each label 25 bytes wide,
  // colon and blank included.
  for (Byte bridge : {0, 1, 2}) {
    for (Byte alternative : {0, 1}) {
      ds.BridgeType = bridge;
      ds.LaunchDirection = alternative;
      ds.ConsiderHeight = 1;
      ds.StiffnessInput = alternative;
      ds.JointPosition = alternative;
      ds.SteelSpec = alternative;
      ds.SteelRegion = alternative;
      ds.SteelNameMode = alternative;
      doc = std::make_unique<PageDocument>(metrics);
      build();
      std::vector<std::string> lines = page(1);
      int labels = 0;
      for (const std::string& line : lines) {
        std::size_t colon = line.find("： ");
        if (!line.starts_with("　") || colon == std::string::npos) continue;
        ++labels;
        SCOPED_TRACE(line);
        std::string label = line.substr(0, colon + std::string("： ").size());
        EXPECT_EQ(LenByte(label), 25);  // ⑯: 24 bytes and the blank of its value
      }
      // Every label is counted, so a condition line that disappears for some code also fails this
      // count.
      EXPECT_EQ(labels, 15);  // ① to ⑯ without ⑬
    }
  }
}

TEST_F(ListingTest, ConditionLinesOfBothVariants) {
  struct Case {
    const char* name;
    std::function<void(DataSet&)> setUp;
    bool english;
    std::vector<std::string> present;
    std::vector<std::string> absentPrefixes;
  } cases[] = {
      {"plate girder",
       [](DataSet& d) { d.BridgeType = 1; },
       false,
       {"　②橋梁形式 　　 　  ： 鈑桁橋"},
       {}},
      {"box girder",
       [](DataSet& d) { d.BridgeType = 2; },
       false,
       {"　②橋梁形式 　　　 　： 箱桁橋"},
       {}},
      {"no such bridge type", [](DataSet& d) { d.BridgeType = 4; }, false, {}, {"　②"}},
      {"forces only",
       [](DataSet& d) { d.BridgeType = 0; },
       true,
       {"　②Bridge Type　 　   ： 断面力計算または腹板照査のみ"},
       {}},
      {"all three weights",
       [](DataSet& d) {
         d.WeightConstant = 1;
         d.ConstantWeight = 2.5;
         d.WeightPerMember = 1;
         d.WeightPerBlock = 1;
       },
       false,
       {"　⑦分布荷重の入力 　 ： 全長一定荷重＝2.5000[kN/m]，格点間荷重，ブロック荷重"},
       {}},
      {"per member alone",
       [](DataSet& d) { d.WeightPerMember = 1; },
       false,
       {"　⑦分布荷重の入力 　 ： 格点間荷重"},
       {}},
      {"constant weight of zero",
       [](DataSet& d) {
         // A constant weight of zero adds no text, leaving the value after the label empty.
         d.WeightConstant = 1;
         d.ConstantWeight = 0;
       },
       false,
       {"　⑦分布荷重の入力 　 ： "},
       {}},
      {"english weights",
       [](DataSet& d) {
         d.WeightConstant = 1;
         d.ConstantWeight = 2.5;
         d.WeightPerMember = 1;
         d.WeightPerBlock = 1;
       },
       true,
       {"　⑦Input load unit    ： 全長一定荷重＝2.5000[kN/m]，Node to Node unit，Block unit"},
       {}},
      {"no weights", [](DataSet&) {}, false, {}, {"　⑦"}},
      {"no concentrated loads",
       [](DataSet& d) { d.ConcLoadInput = 0; },
       false,
       {"　⑧集中荷重の入力 　 ： しない"},
       {"　⑨"}},
      {"concentrated loads",
       [](DataSet& d) {
         d.ConcLoadInput = 1;
         d.ConcLoadMode = 1;
       },
       false,
       {"　⑧集中荷重の入力 　 ： する", "　⑨集中荷重の取扱い  ： "},
       {}},
      {"concentrated loads in english",
       [](DataSet& d) {
         d.ConcLoadInput = 1;
         d.ConcLoadMode = 0;
       },
       true,
       {"　⑧集中荷重の入力 　 ： する", "　⑨集中荷重の取扱い  ： "},
       {}},
      {"steel names",
       [](DataSet& d) { d.SteelNameMode = 1; },
       false,
       {"　⑫鋼種名 　　　　　 ： 名称"},
       {}},
      {"modulus and factor",
       [](DataSet& d) {
         d.YoungModulus = 2.0E+08;
         d.TurnSafetyFactor = 1.2;
       },
       false,
       {"　⑭縦弾性係数(kN/m2) ： 2.000E+08", "　⑮許容転倒安全率 　 ： 1.200"},
       {}},
      {"JIS in english",
       [](DataSet& d) { d.SteelSpec = 0; },
       true,
       {"　⑩Used Material　 　 : JIS"},
       {"　⑪"}},
      {"region 1", [](DataSet& d) { d.SteelRegion = 1; }, false, {"　⑪鋼種の選定 　　　 ： "}, {}},
      {"gradient elevation",
       [](DataSet& d) {
         d.ConsiderHeight = 1;
         d.NoseElevMode = 0;
         d.NoseElevation = 0.015;
         d.NoseElevNode = 0;
       },
       false,
       {"　⑯手延機の仰角の追加： 勾配で入力(1.5000%，高さは手延機根本とする)",
        "　　　注意）最終的な手延機の仰角は上記値と格点で設定した高さの和になります"},
       {}},
      {"height elevation",
       [](DataSet& d) {
         d.ConsiderHeight = 1;
         d.NoseElevMode = 1;
         d.NoseElevation = 0.25;
         d.NoseElevNode = 3;
       },
       false,
       {"　⑯手延機の仰角の追加： 高さで入力(250.00mm，高さを変える起点格点番号=3)"},
       {}},
      {"english elevation and no note",
       [](DataSet& d) {
         d.ConsiderHeight = 1;
         d.NoseElevMode = 0;
         d.NoseElevation = 0.015;
         d.NoseElevNode = 3;
       },
       true,
       {"　⑯Erection nose angle： Input Slope(1.5000%，Knuckle Node Number=3)"},
       {"　　　注意）"}},
      {"no heights",
       [](DataSet& d) { d.ConsiderHeight = 0; },
       false,
       {"　④高さ考慮 　　　 　： しない"},
       {"　⑯", "　　　注意）"}},
      {"english Japanese values",
       [](DataSet& d) {
         d.LaunchDirection = 1;
         d.StiffnessInput = 1;
         d.JointPosition = 1;
       },
       true,
       {"　③Launching  　　 　： 右から左方向（←）", "　⑤剛度の入力 　　　  ： 断面毎",
        "　⑥ジョイント位置 　 ： 断面とブロックの区切りは別々"},
       {}},
      {"codes not listed print no line",
       [](DataSet& d) {
         d.LaunchDirection = 2;
         d.ConsiderHeight = 2;
         // Codes with no text of their own drop their whole line rather than print a blank value.
         d.SteelSpec = 5;
         d.SteelNameMode = 9;
       },
       false,
       {},
       {"　③", "　④", "　⑩", "　⑫", "　⑯"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitNewFile(ds);
    doc = std::make_unique<PageDocument>(metrics);
    c.setUp(ds);
    build(c.english);
    for (const std::string& line : c.present) EXPECT_TRUE(has(line)) << line;
    for (const std::string& prefix : c.absentPrefixes) EXPECT_EQ(starting(prefix), "") << prefix;
  }
}

TEST_F(ListingTest, MemberTableWithItsClosingRow) {
  members(12);
  ds.Members[3].Kind = 0;
  ds.Members[4].Kind = 1;
  ds.Members[5].Kind = 7;
  // Run once without and once with heights, which add a column to every row.
  for (Byte heights : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(heights));
    ds.ConsiderHeight = heights;
    doc = std::make_unique<PageDocument>(metrics);
    build();
    EXPECT_EQ(sectionTitle(2), "2)格点及び格点間");
    // Lines: blank, the counts, blank, the header, twelve member rows and the closing row.
    std::vector<std::string> lines = after("2)格点及び格点間", 17);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "　格点間数 = 12（格点数 = 13）");
    const std::string& header = lines[3];
    // Heights make the header 12 bytes longer (61 to 73) and each row 9 bytes longer (64 to 73).
    EXPECT_EQ(LenByte(header), heights ? 73 : 61);
    EXPECT_TRUE(
        header.starts_with("   No  種別  格点間距離[m]     剛度[m4]  重量[kN/m]    格点名"));
    std::string expected = "    1  主桁　      10.0000   0.01230000     20.0000     J1      ";
    if (heights) expected += "      0.0";
    EXPECT_EQ(lines[4], expected);
    // Kind 0 prints "手延機" and kind 1 prints "連結構". Kind 7 has no text, so its row is 8 bytes
    // shorter: 56 instead of 64.
    EXPECT_EQ(MidByte(lines[4 + 3], 6, 8), "  手延機");
    EXPECT_EQ(MidByte(lines[4 + 4], 6, 8), "  連結構");
    EXPECT_EQ(LenByte(lines[4 + 5]), heights ? 65 : 56);  // no kind text
    for (int m = 0; m < 12; ++m) {
      if (m == 5) continue;
      EXPECT_EQ(LenByte(lines[4 + m]), heights ? 73 : 64) << m;
    }
    // The end node under the last member's number, its name and height in their columns.
    std::string closing = "   12" + std::string(51, ' ') + "J13     ";
    if (heights) closing += "    180.0";
    EXPECT_EQ(lines[16], closing);
  }
}

TEST_F(ListingTest, EnglishMemberHeaderAndKinds) {
  members(2);
  ds.Members[0].Kind = 0;
  ds.ConsiderHeight = 1;
  build(true);
  std::vector<std::string> lines = after("2)Node & Node to node", 6);
  EXPECT_EQ(lines[1], "　Number of Node to Node = 2（Number of Node = 3）");
  EXPECT_EQ(lines[3], "  Num. Type      Length[m]  Inertia[m4]Weight[kN/m] Node name  Height[mm]");
  // Kind 0 keeps its Japanese text in English, while kind 2 becomes "Girder".
  EXPECT_EQ(MidByte(lines[4], 6, 8), "  手延機");
  EXPECT_EQ(MidByte(lines[5], 6, 8), "  Girder");
}

TEST_F(ListingTest, FixedSupportRowsAndTheLastSupport) {
  supports({"Ａ１", "P1", "P2"});
  ds.FirstSupportPos = -12.5;
  ds.ConsiderHeight = 0;  // heights print all the same
  build();
  std::vector<std::string> lines = after("2)固定支点", 8);
  EXPECT_EQ(lines[1], "　支点数 = 3");
  EXPECT_EQ(lines[2], "　基準点から１番目の支点の位置[m] = -12.5000");
  EXPECT_EQ(lines[4], "   No  支点名称     支間長[m]     高さ[mm]");
  // "Ａ１" is 4 bytes wide and "P1" is 2, so their paddings differ by two and the spans still line
  // up.
  EXPECT_EQ(lines[5], "    1   Ａ１" + std::string(10, ' ') + "40.0000       -800.0");
  EXPECT_EQ(lines[6], "    2   P1" + std::string(12, ' ') + "40.0000       -700.0");
  // The last support prints no span: 13 blanks stand in its column.
  EXPECT_EQ(lines[7], "    3   P2      " + std::string(13, ' ') + "       -600.0");
  for (int i = 4; i < 8; ++i) EXPECT_EQ(LenByte(lines[static_cast<std::size_t>(i)]), 42);

  supports({"A1"});
  doc = std::make_unique<PageDocument>(metrics);
  build(true);
  lines = after("2)Fix support", 7);
  // With a single support its only row is also the last, so it has no span.
  EXPECT_EQ(lines[1], "　Number of Supoort = 1");
  EXPECT_EQ(lines[4], "  Num. Name         Length[m]   Height[mm]");
  EXPECT_EQ(lines[5], "    1   A1      " + std::string(13, ' ') + "       -800.0");
  EXPECT_EQ(lines.at(6), "3)ステップ");  // the section ends with the only row
}

TEST_F(ListingTest, StageRowsOfBothVariants) {
  ds.ConsiderHeight = 1;
  ds.StageCount = 1;
  ds.StageData.assign(2, StageRecord{});
  ds.StageData[0] = {25.0, 0.015, -10.0, 15.0, 0.1, 0.475};
  build();
  std::vector<std::string> lines = after("2)ステージ勾配", 5);
  EXPECT_EQ(lines[1], "　ステージ登録数 = 1");
  EXPECT_EQ(LenByte(lines[3]), 72);
  EXPECT_EQ(LenByte(lines[4]), 72);
  // Printed values: 0.015 shows as 1.500000, and 0.1 and 0.475 as 100.00 and 475.00.
  EXPECT_EQ(lines[4], "   1   25.0000  1.500000    -10.0000     15.0000      100.00      475.00");
  doc = std::make_unique<PageDocument>(metrics);
  build(true);
  lines = after("2)Stage slope", 5);
  EXPECT_EQ(lines[1], "　Number of slope = 1");
  // The English header and rows are 74 bytes, two more than the Japanese ones.
  EXPECT_EQ(LenByte(lines[3]), 74);
  EXPECT_EQ(LenByte(lines[4]), 74);
  EXPECT_EQ(lines[4], "   1   25.0000  1.500000     -10.0000      15.0000      100.00      475.00");
}

TEST_F(ListingTest, SectionAndBlockRows) {
  ds.SectionCount = 2;
  ds.Sections.assign(3, SectionRecord{});
  ds.Sections[0] = {"S1", 2, 10.5};
  ds.Sections[1] = {"S2", 5, 3};
  ds.BlockCount = 2;
  ds.Blocks.assign(3, BlockRecord{});
  ds.Blocks[0].Name = "B1";
  ds.Blocks[0].Kind = 0;
  ds.Blocks[0].Group = 3;
  ds.Blocks[0].Length = 8;
  ds.Blocks[0].Weight = 12.0;
  ds.Blocks[0].WeightPerLength = 1.5;
  ds.Blocks[1].Kind = 9;
  // Block weights add a column: a weight with its per-length value in brackets.
  for (Byte weights : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(weights));
    ds.WeightPerBlock = weights;
    doc = std::make_unique<PageDocument>(metrics);
    build();
    std::vector<std::string> sections = after("2)断面長", 6);
    EXPECT_EQ(sections[1], "　断面数 = 2");
    EXPECT_EQ(LenByte(sections[3]), 35);
    EXPECT_EQ(sections[4], "    1  S1        主桁　     10.5000");
    EXPECT_EQ(sections[5],
              "    2  S2" + std::string(12, ' ') + "3.0000");  // no kind text: 8 bytes shorter
    std::vector<std::string> blocks = after("3)ブロック長", 6);
    EXPECT_EQ(blocks[1], "　ブロック数 = 2");
    // The weight column makes the header 21 bytes wider, 49 to 70, and each row 22 wider.
    EXPECT_EQ(LenByte(blocks[3]), weights ? 70 : 49);
    std::string row = "    1  B1" + std::string(12, ' ') + "手延機      8.0000         3";
    if (weights) row += "     12.0000(  1.5000)";
    EXPECT_EQ(blocks[4], row);
    EXPECT_EQ(LenByte(blocks[4]), weights ? 71 : 49);
    // Block kind 9 has no text, so its row is 10 bytes shorter than the first.
    EXPECT_EQ(LenByte(blocks[5]), weights ? 61 : 39);  // no kind text: 10 bytes shorter
  }
  doc = std::make_unique<PageDocument>(metrics);
  build(true);
  EXPECT_EQ(after("2)Section length", 5).at(4), "    1  S1        Girder     10.5000");
  std::vector<std::string> blocks = after("3)Block length", 5);
  EXPECT_EQ(blocks[3], "  Num. Name          Type     Length[m]   GroupNo     Weight[kN(kN/m)]");
  EXPECT_EQ(blocks[4], "    1  B1" + std::string(12, ' ') +
                           "手延機      8.0000         3     12.0000(  1.5000)");
}

// Six members with a run of indices 2..4. Panel record i belongs to member 2 + i and has three
// panels, with widths 1.0 + 0.25p + i. Horizontal stiffener counts are p % 3 for the upper row and
// i for the lower, as the expected tables show.
struct StiffenerTest : ListingTest {
  StiffenerTest() {
    members(6);
    ds.MainGirderFirst = 2;
    ds.MainGirderLast = 4;
    ds.StiffPanels.assign(7, StiffPanelRecord{});
    ds.HorizStiffs.resize(10, 7);
    for (std::size_t i = 0; i < 3; ++i) {
      ds.StiffPanels[i].PanelCount = 3;
      for (std::size_t p = 0; p < 10; ++p) {
        ds.StiffPanels[i].Widths[p] = 1.0 + 0.25 * static_cast<double>(p) + static_cast<double>(i);
        ds.HorizStiffs(p, i) = {static_cast<Long>(p % 3), static_cast<Long>(i), 0, 0, 0};
      }
    }
  }
};

TEST_F(StiffenerTest, TheMainGirderRunPrintsItsOwnMembersAndPanels) {
  build();
  // The run prints as members 3 to 5, numbered from 1 and shown by node pair. Each row gives only
  // its three panel values although ten are stored.
  std::vector<std::string> lines = after("3)補剛材", 20);
  ASSERT_EQ(sectionTitle(3), "3)補剛材");
  std::vector<std::string> expected = {
      "",
      "　①補剛材間隔",
      "",
      "部材 格点名称    ﾊﾟﾈﾙ数 補剛材間隔[m]",
      "                          ﾊﾟﾈﾙ1   ﾊﾟﾈﾙ2   ﾊﾟﾈﾙ3   ﾊﾟﾈﾙ4   ﾊﾟﾈﾙ5   ﾊﾟﾈﾙ6   ﾊﾟﾈﾙ7   ﾊﾟﾈﾙ8   "
      "ﾊﾟﾈﾙ9",
      "   3 J3-J4            3  1.0000  1.2500  1.5000",
      "   4 J4-J5            3  2.0000  2.2500  2.5000",
      "   5 J5-J6            3  3.0000  3.2500  3.5000",
      "",
      "",
      "　②水平補剛材段数",
      "",
      "部材 格点名称    ﾊﾟﾈﾙ数 　   段数",
      "                             ﾊﾟﾈﾙ1 ﾊﾟﾈﾙ2 ﾊﾟﾈﾙ3 ﾊﾟﾈﾙ4 ﾊﾟﾈﾙ5 ﾊﾟﾈﾙ6 ﾊﾟﾈﾙ7 ﾊﾟﾈﾙ8 ﾊﾟﾈﾙ9",
      "   3 J3-J4            3 上側     0     1     2",
      "                        下側     0     0     0",
      "   4 J4-J5            3 上側     0     1     2",
      "                        下側     1     1     1",
      "   5 J5-J6            3 上側     0     1     2",
      "                        下側     2     2     2",
  };
  // The second table prints two lines per member, upper and lower. Only the first carries the
  // member number and name.
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(LenByte(expected[3]), 37);
  EXPECT_EQ(LenByte(expected[4]), 95);
  EXPECT_EQ(LenByte(expected[12]), 33);
  EXPECT_EQ(LenByte(expected[13]), 82);
}

TEST_F(StiffenerTest, EnglishColumnsAndACountBeyondTheRecords) {
  ds.StiffPanels[1].PanelCount = 12;  // as a damaged file may hold it
  ds.MainGirderLast = 9;              // beyond the members: clipped
  build(true);
  std::vector<std::string> lines = after("3)Stiffener", 20);
  EXPECT_EQ(lines[3], "     Panels     Length[m]");
  EXPECT_EQ(LenByte(lines[4]), 91);
  EXPECT_EQ(lines[5], "   3      3  1.0000  1.2500  1.5000");
  // A count of 12 prints as given, but only nine widths follow (2.0 to 4.0 in steps of 0.25), one
  // per panel column.
  EXPECT_EQ(lines[6],
            "   4     12  2.0000  2.2500  2.5000  2.7500  3.0000  3.2500  3.5000  3.7500  4.0000");
  EXPECT_EQ(lines[7], "   5      3  3.0000  3.2500  3.5000");
  EXPECT_EQ(lines[8], "   6      0");  // member 6, the last that has an end node
  EXPECT_EQ(lines[9], "");
  // The English label keeps its full-width letter as printed.
  EXPECT_EQ(lines[11], "　②Number of ｈorizontal stiffener");
  EXPECT_EQ(lines[13], "      Panels 　 Number");
  EXPECT_EQ(LenByte(lines[14]), 77);
  EXPECT_EQ(lines[15], "   3     3 Upper     0     1     2");
  EXPECT_EQ(lines[16], "           Lower     0     0     0");
  EXPECT_EQ(MidByte(lines[17], 17, 6), "     0");
}

// A file may put the main girder's ends anywhere in the integer range: the
// listing prints the members the run really covers, and no stiffener section
// for an empty run, without overflowing.
TEST_F(StiffenerTest, RangesAtTheEndsOfTheIntegerRange) {
  constexpr Long kMin = std::numeric_limits<Long>::min();
  constexpr Long kMax = std::numeric_limits<Long>::max();
  struct Case {
    Long first, last;
    bool section;                      // the stiffener section printed
    std::vector<std::string> members;  // the rows of its first table
  };
  const Case cases[] = {
      {kMin, kMax, true, {}},  // member 1 would take stiffener record 2^31
      {kMin, kMin, true, {}},
      {kMax, kMax, true, {}},
      {kMax, kMin, false, {}},
      {kMax, kMax - 1, false, {}},
      {0, kMax, true, {"   1", "   2", "   3", "   4", "   5", "   6"}},
      {-2, kMax, true, {"   1", "   2", "   3", "   4", "   5"}},
      {-2, 1, true, {"   1", "   2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    doc = std::make_unique<PageDocument>(metrics);
    ds.MainGirderFirst = c.first;
    ds.MainGirderLast = c.last;
    build();
    EXPECT_EQ(has("3)補剛材"), c.section);
    if (!c.section) continue;
    std::vector<std::string> rows;
    for (const std::string& line : after("3)補剛材", 40)) {
      if (line.starts_with("　②")) break;
      // A member row has its number right-aligned in the first four bytes, so byte 4 is a digit.
      // Header and lower-row lines start with more blanks or with text.
      if (line.size() > 4 && line[0] == ' ' && line[3] != ' ') rows.push_back(line.substr(0, 4));
    }
    EXPECT_EQ(rows, c.members);
  }
}

TEST_F(ListingTest, CarriagesAndCounterweights) {
  ds.CarriageCount = 1;
  ds.Carriages.assign(2, CarriageRecord{});
  ds.Carriages[0].Name = "台車";
  ds.Carriages[0].NodeNo = 14;
  ds.Carriages[0].Height = 1.25;
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, CounterWeightRecord{});
  ds.CounterWeights[0].Name = "CW1";
  ds.CounterWeights[0].Weight = 300;
  ds.CounterWeights[0].NodeNo = 40;
  build();
  // Height 1.25 prints as 1250.0. The four-byte name "台車" is padded to its column.
  std::vector<std::string> carriages = after("2)移動支点", 5);
  EXPECT_EQ(carriages[1], "　移動支点設定数 = 1");
  EXPECT_EQ(LenByte(carriages[3]), 55);
  EXPECT_EQ(carriages[4], "    1  台車" + std::string(18, ' ') + "14                 1250.0");
  EXPECT_EQ(LenByte(carriages[4]), 54);
  std::vector<std::string> weights = after("3)カウンターウェイト", 5);
  EXPECT_EQ(weights[1], "　ウェイト設定数 = 1");
  EXPECT_EQ(LenByte(weights[3]), 41);
  EXPECT_EQ(weights[4], "    1  CW1           300.0000          40");
  doc = std::make_unique<PageDocument>(metrics);
  ds.Carriages[0].Name = "C1";
  build(true);
  carriages = after("2)Carriage", 5);
  // English carriage rows are shorter than the Japanese ones: 44 bytes instead of 54.
  EXPECT_EQ(LenByte(carriages[3]), 49);
  EXPECT_EQ(carriages[4], "    1  C1              14             1250.0");
  EXPECT_EQ(LenByte(carriages[4]), 44);
  weights = after("3)Counter weight", 5);
  EXPECT_EQ(weights[1], "　Number of weight = 1");
  EXPECT_EQ(LenByte(weights[3]), 40);
  EXPECT_EQ(weights[4], "    1  CW1         300.0000          40");
  EXPECT_EQ(LenByte(weights[4]), 39);
}

TEST_F(ListingTest, AnEnglishNameLongerThanItsFieldPrintsWhole) {
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, CounterWeightRecord{});
  ds.CounterWeights[0].Name = "Counterweight";
  build(true);
  // The 13-character name runs past its field and pushes the rest of the row right; it is not cut.
  EXPECT_EQ(after("2)Counter weight", 5).at(4),
            "    1  Counterweight      0.0000" + std::string(11, ' ') + "0");
}

TEST_F(ListingTest, ARowWithANameWiderThanTheLineContinuesInItsOwnColumns) {
  // No window and no file sets a length for these names.
  std::string name;
  // Forty double-width characters, 80 bytes, wider than the printable line.
  for (int i = 0; i < 40; ++i) name += "橋";
  const auto carriagesAndWeights = [&] {
    ds.CarriageCount = 1;
    ds.Carriages.assign(2, CarriageRecord{});
    ds.Carriages[0] = CarriageRecord{.Name = name, .Height = 1.25, .NodeNo = 14};
    ds.WeightCount = 1;
    ds.CounterWeights.assign(2, CounterWeightRecord{});
    ds.CounterWeights[0] = CounterWeightRecord{.Name = name, .Weight = 300, .NodeNo = 40};
  };
  struct Case {
    const char* title;
    bool english;
    std::function<void()> setUp;
    std::size_t row;  // the row's place after the section title
    std::string first;
    std::string rest;  // in the columns a short name leaves it
  };
  const Case cases[] = {
      // The last support's name prints whole in both variants.
      {"2)固定支点", false,
       [&] {
         supports({"P1", name});
       },
       6, "    2   " + name, std::string(16 + 13, ' ') + "       -700.0"},
      {"2)Fix support", true,
       [&] {
         supports({name, "P2"});
       },
       5, "    1   " + name, std::string(16, ' ') + "      40.0000       -800.0"},
      {"2)Fix support", true,
       [&] {
         supports({"P1", name});
       },
       6, "    2   " + name, std::string(16 + 13, ' ') + "       -700.0"},
      {"2)Carriage", true, carriagesAndWeights, 4, "    1  " + name,
       std::string(15, ' ') + "        14             1250.0"},
      {"3)Counter weight", true, carriagesAndWeights, 4, "    1  " + name,
       std::string(15, ' ') + "    300.0000          40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::to_string(c.row));
    // Each case starts from an empty data set and then the defaults, so the other case's supports
    // or carriages are gone.
    ds = DataSet{};
    InitNewFile(ds);
    c.setUp();
    doc = std::make_unique<PageDocument>(metrics);
    build(c.english);
    const std::vector<std::string> lines = after(c.title, c.row + 2);
    ASSERT_EQ(lines.size(), c.row + 2);
    EXPECT_EQ(lines[c.row], c.first);
    EXPECT_EQ(lines[c.row + 1], c.rest);
    // No item on any page may reach past the text area's right edge, allowing 0.01 for rounding.
    for (int n = 1; n <= doc->pageCount(); ++n)
      for (const PageItem& item : doc->page(n).items)
        EXPECT_LE(item.x + item.w, doc->page(n).textRight + 0.01) << doc->page(n).textOf(item);
  }
}

TEST_F(ListingTest, ManualStepTable) {
  ds.StepStart = -5;
  ds.StepTotal = 130;
  ds.StepPitch = 2.5;
  ds.StepAutoMode = 0;
  ds.StepInCount = 2;
  ds.StepInData.assign(3, StepInRecord{});
  // Each step prints its number and feed. Only the lists and remark that are set add their own
  // lines.
  ds.StepInData[0].Feed = 0;
  ds.StepInData[0].BlockList = "A1,A2";
  ds.StepInData[0].MoveList = "D1";
  ds.StepInData[1].Feed = 12.5;
  ds.StepInData[1].Remark = "P1到達";
  build();
  std::vector<std::string> expected = {
      "",
      "　①開始位置     ： -5.0000[ｍ]",
      "　②全送出し量   ： 130.0000[ｍ]",
      "　③ステップ間隔 ： 2.5000[ｍ]",
      "　④ステップ　　 ： 手動",
      "　　STEP=    0，送り量： 0.0000[ｍ]",
      "　　・ブロック：A1,A2",
      "　　・移動支点：D1",
      "　　STEP=    1，送り量： 12.5000[ｍ]",
      "　　・説明：P1到達",
      "",
      "　　補足説明）",
      "　　①Ａは追加、Ｄは削除を示し、その後の数値は変更するﾌﾞﾛｯｸ番号、支点番号等を示す",
      "　　②ブロックの場合は単ブロックのNoを示すのではなく、グループ化した番号を示す",
      "　　③支点およびカウンターウェイトは設定したNoを示す",
  };
  EXPECT_EQ(after("2)ステップ", 20), expected);
  doc = std::make_unique<PageDocument>(metrics);
  // With no step rows, only the four settings and the notes print. The section title stays
  // Japanese in English.
  ds.StepInCount = 0;
  build(true);
  expected = {
      "",
      "　①Start postion    ： -5.0000[ｍ]",
      "　②Launching length ： 130.0000[ｍ]",
      "　③Step length      ： 2.5000[ｍ]",
      "　④STEP Make Method ： Manual",
      "",
      "　　Supplementary explanation)",
      "　　①Ａ:Addition、Ｄ:Delete,A Number is Block Number,Support Number,Carrige Number",
      "　　②Block Number is Input Group Number",
  };
  EXPECT_EQ(after("2)ステップ", 20), expected);
}

TEST_F(ListingTest, FreeTextsLongerThanTheLineContinueUnderTheirFirstColumn) {
  // The title and the lists and remark of a manual step take texts of any
  // length (the step grid up to 255 characters).
  std::string blocks;
  // Alternating A and D entries with their numbers and commas, up to at least 250 characters.
  for (int i = 1; blocks.size() < 250; ++i) blocks += (i % 2 ? "A" : "D") + std::to_string(i) + ",";
  std::string remark;
  // 255 double-width characters, alternating two kanji.
  for (int i = 0; i < 255; ++i) remark += i % 2 ? "達" : "到";
  // In UTF-8 each of these kanji takes 3 bytes, so the slice is 120 characters. The trailing
  // number checks that a number is not split between lines.
  const std::string title = "長い表題" + remark.substr(0, 3 * 120) + "123456.789";
  ds.ProjectTitle = title;
  ds.StepAutoMode = 0;
  ds.StepInCount = 1;
  ds.StepInData.assign(1, StepInRecord{});
  ds.StepInData[0].BlockList = blocks;
  ds.StepInData[0].Remark = remark;
  struct Case {
    bool english;
    std::string label;
    std::string text;
  };
  const Case cases[] = {
      {false, "　①表題 　　　　　 　： ", title},
      {true, "　①Title　　　　　 　 ： ", title},
      {false, "　　・ブロック：", blocks},
      {true, "　　・Block：", blocks},
      {false, "　　・説明：", remark},
      {true, "　　・Note：", remark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    doc = std::make_unique<PageDocument>(metrics);
    build(c.english);
    // Continuation lines are indented by the label's printed width in single-byte blanks, which
    // for Japanese labels is fewer than the label's raw bytes.
    const std::size_t indent = static_cast<std::size_t>(LenByte(c.label));
    // Every printed line with how far it reaches and where it may reach.
    struct Printed {
      std::string text;
      double right, limit;
    };
    std::vector<Printed> printed;
    for (int n = 1; n <= doc->pageCount(); ++n) {
      const Page& p = doc->page(n);
      for (const PageItem& item : p.items)
        printed.push_back({std::string(p.textOf(item)), item.x + item.w, p.textRight});
    }
    auto at = std::find_if(printed.begin(), printed.end(),
                           [&](const Printed& l) { return l.text.starts_with(c.label); });
    ASSERT_NE(at, printed.end());
    // The first line's text follows the label's raw bytes. Continuation lines are cut at indent.
    std::string text = at->text.substr(c.label.size());
    int lines = 1;
    EXPECT_LE(at->right, at->limit + 0.01);
    // The continuation lines: blanks as wide as the label, then text.
    for (++at; at != printed.end() && at->text.size() > indent &&
               at->text.starts_with(std::string(indent, ' ')) && at->text[indent] != ' ';
         ++at, ++lines) {
      EXPECT_LE(at->right, at->limit + 0.01) << at->text;
      // No number is split between two lines.
      auto digit = [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; };
      EXPECT_FALSE(digit(text.back()) && digit(at->text[indent])) << at->text;
      text += at->text.substr(indent);
    }
    EXPECT_EQ(text, c.text);
    // Each of these texts must need at least one continuation line.
    EXPECT_GT(lines, 1);
  }
  // A text that fits stays one line as it was.
  ds.ProjectTitle = "短い表題";
  ds.StepInData[0].BlockList = "A1,A2";
  doc = std::make_unique<PageDocument>(metrics);
  build();
  EXPECT_TRUE(has("　①表題 　　　　　 　： 短い表題"));
  EXPECT_TRUE(has("　　・ブロック：A1,A2"));
}

TEST_F(ListingTest, AutomaticStepRulesInJapaneseInBothVariants) {
  ds.StepAutoMode = 1;
  ds.StepPierBefore = 1;
  ds.StepPierBeforeDist = 1.5;
  ds.StepPierOn = 1;
  ds.StepPierAfter = 1;
  ds.StepPierAfterDist = 2;
  ds.BlockAddMode = 0;
  ds.BlockAddDistA = 10;
  ds.MoveRemoveDist = 3;
  for (bool english : {false, true}) {
    doc = std::make_unique<PageDocument>(metrics);
    build(english);
    // After the title come a blank line and ① to ③, then the nine expected lines, 13 in all.
    std::vector<std::string> lines = after("2)ステップ", 20);
    std::vector<std::string> expected = {
        "　④ステップ　　　　： 自動",
        "　　（１）桁先端と橋脚位置の取扱い",
        "　　　　・橋脚手前 1.5000[ｍ] でステップを作成",
        "　　　　・橋脚直上でステップを作成",
        "　　　　・橋脚直後 2.0000[ｍ] でステップを作成",
        "　　（２）ブロック継ぎ足し位置の設定",
        "　　　　　最後尾から機転までの距離が 10.0000[ｍ] "
        "以下で次ブロック（グループ単位）を継ぎ足す",
        "　　（３）移動支点の撤去位置の設定",
        "　　　　　固定支点までの距離が 3.0000[ｍ] 以下で移動支点を撤去する",
    };
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
  }
  // With every pier rule off, heading (１) is followed directly by (２).
  ds.StepPierBefore = ds.StepPierOn = ds.StepPierAfter = 0;
  // Mode 2 prints its rule with BlockAddDistB instead of BlockAddDistA.
  ds.BlockAddMode = 2;
  ds.BlockAddDistB = 4;
  doc = std::make_unique<PageDocument>(metrics);
  build();
  std::vector<std::string> lines = after("　　（１）桁先端と橋脚位置の取扱い", 2);
  EXPECT_EQ(lines[0], "　　（２）ブロック継ぎ足し位置の設定");
  EXPECT_EQ(
      lines[1],
      "　　　　　桁先端が最前固定支点を 4.0000[ｍ] 以上で次ブロック（グループ単位）を継ぎ足す");
}

TEST_F(ListingTest, TheDriverPrintsTheVariantOfTheReportLanguage) {
  // Only the input-data item is on, so the driver's first page is this listing and its first
  // section title is the fourth line.
  ds.PrtItems[ItemInData].PrintFlag = 1;
  for (Byte english : {0, 1}) {
    ds.PrtEnglish = english;
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    MakePrintDoc(ctx, StandardChapters());
    EXPECT_EQ(page(1).at(3), english ? "1)Condition" : "1)条件");
  }
}

}  // namespace
}  // namespace girvane
