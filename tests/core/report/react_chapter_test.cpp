#include "report/react_chapter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/tables/launched_fixture.h"
#include "model/text_bytes.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

void Act(DataSet& ds, int step, int support, double reaction) {
  ds.StepReactData(static_cast<std::size_t>(step), static_cast<std::size_t>(support)) =
      SupportReactRecord{.Acting = 1, .Reaction = reaction};
}

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

struct ReactChapterTest : ::testing::Test {
  void build(DataSet& data) {
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(data, app, *doc);
    Byte start = 0;
    PrtTabReact(ctx, start);
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  AppState app;
  FixedTextMetrics metrics;  // A4 portrait at 10 pt: 72 lines, 96 characters a line
  std::unique_ptr<PageDocument> doc;
};

TEST_F(ReactChapterTest, NoSupportPrintsNothing) {
  DataSet ds = testing::Launched(3, 0, 0);
  build(ds);
  EXPECT_EQ(doc->pageCount(), 0);
  EXPECT_TRUE(doc->chapterEntries().empty());
  EXPECT_TRUE(doc->tags().empty());
}

TEST_F(ReactChapterTest, CellsTotalsAndTheClosingRows) {
  DataSet ds = testing::Launched(4);  // P1, P2, C1
  ds.PrtChapNo = 1;
  // Step 1: nothing acts. Step 2: P1 acts with 0. Steps 3 and 4: P2 has
  // its largest reaction twice. C1 never has a positive reaction.
  Act(ds, 1, 0, 0);
  Act(ds, 2, 0, 120.25);
  Act(ds, 2, 1, 300);
  Act(ds, 2, 2, -4.5);
  Act(ds, 3, 1, 300);
  Act(ds, 3, 0, 1e-9);  // within the empty marker's tolerance: blank
  build(ds);
  ASSERT_EQ(doc->pageCount(), 1);
  EXPECT_EQ(doc->chapterEntries().at(0).text, "１．６　反力表");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|反力");
  std::vector<std::string> expected = {
      "１．６　反力",
      "",
      "  STEP        送り量  反力[kN]" + Blanks(20) + "      合計",
      "               [ｍ]         P1        P2        C1      [kN]",
      "     1        0.0000" + Blanks(30) + "       0.0",
      "     2        2.5000       0.0" + Blanks(20) + "       0.0",
      "     3        5.0000     120.3     300.0      -4.5     415.8",
      "     4        7.5000" + Blanks(10) + "     300.0" + Blanks(10) + "     300.0",
      "    最大発生時のSTEP         3         3         0" + Blanks(10),
      "                反力     120.3     300.0       0.0" + Blanks(10),
  };
  EXPECT_EQ(page(1), expected);
  EXPECT_EQ(LenByte(expected[2]), 60);
}

TEST_F(ReactChapterTest, EnglishTexts) {
  DataSet ds = testing::Launched(1);
  ds.PrtEnglish = 1;
  build(ds);
  EXPECT_EQ(doc->chapterEntries().at(0).text, "Reaction");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|Reaction");
  std::vector<std::string> lines = page(1);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Reaction");
  // The label's 3 extra bytes take the blanks of the second column's header.
  EXPECT_EQ(lines[2], "  STEP        Length Reaction[kN]" + Blanks(17) + "     Total");
  EXPECT_EQ(lines[5], "   Max Reaction Step         0         0         0" + Blanks(10));
  EXPECT_EQ(lines[6], "            Reaction       0.0       0.0       0.0" + Blanks(10));
}

TEST_F(ReactChapterTest, TenSupportsMakeTwoColumnGroups) {
  DataSet ds = testing::Launched(2, 7, 3);
  Act(ds, 0, 0, 10);
  Act(ds, 0, 9, 90);
  build(ds);
  ASSERT_EQ(doc->pageCount(), 2);
  std::vector<std::string> first = page(1);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[2], "  STEP        送り量  反力[kN]" + Blanks(60));
  EXPECT_EQ(first[3],
            "               [ｍ]         P1        P2        P3        P4        P5        "
            "P6        P7");
  EXPECT_EQ(first[4], "     1        0.0000      10.0" + Blanks(60));
  std::vector<std::string> second = page(2);
  std::vector<std::string> expected = {
      "",
      "",
      "  STEP        送り量" + Blanks(30) + "      合計",
      "               [ｍ]         C1        C2        C3      [kN]",
      "     1        0.0000" + Blanks(20) + "      90.0     100.0",
      "     2        2.5000" + Blanks(30) + "       0.0",
      "    最大発生時のSTEP         0         0         1" + Blanks(10),
      "                反力       0.0       0.0      90.0" + Blanks(10),
  };
  EXPECT_EQ(second, expected);
}

TEST_F(ReactChapterTest, ColumnsPerGroupFromThePageWidthAndNeverBelowOne) {
  struct Case {
    double size;
    int columns;
  } cases[] = {{10, 7}, {8, 9}, {12, 5}, {40, 1}, {100, 1}};
  DataSet ds = testing::Launched(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ds.PrtFont.Size = c.size;
    build(ds);
    ReportContext ctx(ds, app, *doc);
    EXPECT_EQ(ReactColumnsPerGroup(ctx), c.columns);
  }
  // One column a group on a page too narrow for one: four groups, all printed.
  ds.PrtFont.Size = 100;
  build(ds);
  EXPECT_EQ(doc->pageCount(), 4);
}

TEST_F(ReactChapterTest, AFullPageOfStepsKeepsTheClosingRowsWithoutHeaders) {
  // 72 lines a page: 5 * Fix((72 - 8) / 5) = 60 rows a page.
  DataSet ds = testing::Launched(60, 1, 0);
  build(ds);
  ASSERT_EQ(doc->pageCount(), 1);
  std::vector<std::string> lines = page(1);
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_TRUE(lines[64].starts_with("    最大発生時のSTEP"));

  ds = testing::Launched(61, 1, 0);
  build(ds);
  ASSERT_EQ(doc->pageCount(), 2);
  lines = page(2);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "  STEP        送り量  反力[kN]      合計");
  EXPECT_TRUE(lines[4].starts_with("    61"));
}

TEST_F(ReactChapterTest, ANameWiderThanItsColumnContinuesOnHeadingLinesAbove) {
  // Names of up to ten bytes stand on the units line as they are. A longer
  // one is cut into pieces of nine bytes at most, a blank apart from the
  // next column: at a blank, between full-width characters, through a run
  // of letters and digits only when the run is longer than a piece. Its
  // last piece stands on the units line; the value columns do not move.
  const std::string units = "               [ｍ] ";
  struct Case {
    std::string fixed, carriage;
    std::vector<std::string> headings;  // between the label line and the values
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", "C1", {units + "ABCDEFGHIJ        P2        C1      [kN]"}},
      {"橋脚Ｐ１－仮",
       "C1",
       {Blanks(20) + "  橋脚Ｐ１" + Blanks(30),
        units + "      －仮        P2        C1      [kN]"}},
      {"第一橋脚仮設ベント",
       "CARRIAGE-12",
       {Blanks(20) + "  第一橋脚" + Blanks(30),
        Blanks(20) + "  仮設ベン" + Blanks(10) + " CARRIAGE-" + Blanks(10),
        units + "        ト        P2        12      [kN]"}},
      {"P12 TEMPORARY",
       "C1",
       {Blanks(20) + "       P12" + Blanks(30),
        units + " TEMPORARY        P2        C1      [kN]"}},
  };
  DataSet ds = testing::Launched(2);
  Act(ds, 1, 0, 120.25);
  Act(ds, 1, 2, 4.5);
  build(ds);
  const std::vector<std::string> shortNames = page(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixed);
    ds.FixSupportNames[0].Name = c.fixed;
    ds.MoveSupportNames[0].Name = c.carriage;
    build(ds);
    const std::vector<std::string> lines = page(1);
    ASSERT_EQ(lines.size(), shortNames.size() + c.headings.size() - 1);
    EXPECT_EQ(lines[2], shortNames[2]);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + c.headings.size()),
              c.headings);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3 + c.headings.size(), lines.end()),
              std::vector<std::string>(shortNames.begin() + 4, shortNames.end()));
  }
}

TEST_F(ReactChapterTest, HeadingLinesOfLongNamesRepeatOnEveryPage) {
  // 61 steps run onto a second page; its headers hold every name line.
  DataSet ds = testing::Launched(61, 1, 0);
  ds.FixSupportNames[0].Name = "仮設ベント第一";  // 14 bytes: two heading lines
  build(ds);
  ASSERT_EQ(doc->pageCount(), 2);
  const std::vector<std::string> second = page(2);
  ASSERT_GE(second.size(), 6u);
  EXPECT_EQ(second[3], Blanks(20) + "  仮設ベン" + Blanks(10));
  EXPECT_EQ(second[4], "               [ｍ]     ト第一      [kN]");
  for (int n = 1; n <= doc->pageCount(); ++n)
    for (const PageItem& item : doc->page(n).items)
      EXPECT_LE(item.x + item.w, doc->page(n).textRight + 0.01);
}

TEST_F(ReactChapterTest, StaleResultsPrintOnlyTheStaleLine) {
  DataSet ds = testing::Launched(2);
  ds.SupportCount = 3;
  build(ds);
  EXPECT_EQ(page(1),
            (std::vector<std::string>{
                "反力", "", "入力データが変更されています。前の計算からやり直して下さい！"}));
}

TEST_F(ReactChapterTest, TheDriverCallsItForTheReactionItem) {
  DataSet ds = testing::Launched(1);
  ds.OutputStatus.fill(1);
  ds.PrtItems[ItemTabReact].PrintFlag = 1;
  doc = std::make_unique<PageDocument>(metrics);
  ReportContext ctx(ds, app, *doc);
  MakePrintDoc(ctx, StandardChapters());
  EXPECT_EQ(doc->chapterEntries().at(0).text, "反力表");
}

// The printed reactions of the sample project against the results: every
// total is the sum of its printed reactions and the weight carried, and the
// largest row holds the largest reaction of each support.
TEST(ReactChapterSample, TotalsAndLargestReactionsCheckOut) {
  DataSet ds = testing::MakeSampleProject();
  testing::ScriptedUi ui;
  ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
  ds.PrtFont.Size = 4;  // every support in one group
  AppState app;
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  Byte start = 0;
  PrtTabReact(ctx, start);
  const std::size_t steps = static_cast<std::size_t>(ds.StepCount);
  const std::size_t supports = static_cast<std::size_t>(ds.SupportCount + ds.CarriageCount);
  std::vector<std::string> lines;
  for (int n = 1; n <= doc.pageCount(); ++n)
    for (const PageItem& item : doc.page(n).items) lines.emplace_back(doc.page(n).textOf(item));
  // Cells of a printed line: 10 bytes each after the 20-byte row head.
  auto cell = [](const std::string& line, std::size_t c) {
    std::string text = MidByte(line, static_cast<Long>(21 + 10 * c), 10);
    return text.find_first_not_of(' ') == std::string::npos ? std::nan("")
                                                            : std::strtod(text.c_str(), nullptr);
  };
  std::size_t checked = 0;
  std::vector<double> largest(supports, 0);
  std::vector<std::size_t> largestStep(supports, 0);
  for (const std::string& line : lines) {
    if (line.size() < 6 || line[5] < '0' || line[5] > '9' || line.find("STEP") != std::string::npos)
      continue;
    std::size_t s = static_cast<std::size_t>(std::atoi(line.substr(0, 6).c_str())) - 1;
    ASSERT_LT(s, steps);
    double sum = 0;
    int acting = 0;
    for (std::size_t k = 0; k < supports; ++k) {
      double value = cell(line, k);
      if (std::isnan(value)) continue;
      sum += value;
      ++acting;
    }
    double total = cell(line, supports);
    EXPECT_NEAR(total, sum, 0.05 * (acting + 1)) << line;
    // The weight the supports carry in that step: loads of the elements and point loads.
    double weight = 0;
    for (std::size_t e = 0; e < static_cast<std::size_t>(ds.StepElemCounts[s]); ++e)
      weight += ds.StepElems(s, e).Load * ds.StepElems(s, e).Length;
    for (std::size_t p = 0; p < static_cast<std::size_t>(ds.StepPointLoadCounts[s]); ++p)
      weight += ds.StepPointLoads(s, p).Load;
    EXPECT_NEAR(total, weight, 0.05 + 1e-6 * weight) << line;
    ++checked;
  }
  EXPECT_EQ(checked, steps);
  for (std::size_t s = 0; s < steps; ++s)
    for (std::size_t k = 0; k < supports; ++k) {
      const SupportReactRecord& r = ds.StepReactData(s, k);
      if (r.Acting == 1 && r.Reaction > largest[k]) {
        largest[k] = r.Reaction;
        largestStep[k] = s + 1;
      }
    }
  const std::string& stepRow = lines.at(lines.size() - 2);
  const std::string& maxRow = lines.back();
  for (std::size_t k = 0; k < supports; ++k) {
    EXPECT_EQ(cell(stepRow, k), static_cast<double>(largestStep[k])) << k;
    EXPECT_NEAR(cell(maxRow, k), largest[k], 0.05) << k;
  }
}

TEST(ReactChapterSample, AFixedSupportAddedWithoutRecalculatingGivesTheStaleLine) {
  DataSet ds = testing::MakeSampleProject();
  testing::ScriptedUi ui;
  ASSERT_TRUE(testing::CalculateSampleProject(ds, ui));
  ds.SupportCount += 1;
  ds.FixedSupports.resize(static_cast<std::size_t>(ds.SupportCount) + 1);
  AppState app;
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  Byte start = 0;
  PrtTabReact(ctx, start);
  ASSERT_EQ(doc.pageCount(), 1);
  ASSERT_EQ(doc.page(1).items.size(), 3u);
  EXPECT_EQ(doc.page(1).textOf(doc.page(1).items[2]),
            "入力データが変更されています。前の計算からやり直して下さい！");
}

}  // namespace
}  // namespace girvane
