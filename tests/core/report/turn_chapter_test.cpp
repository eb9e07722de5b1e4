/*
 * Tests the overturning-stability chapter in Japanese (PrtTabTurn) and English (PrtTabTurnE). The
 * chapter has two tables, a step table from TurnStepData and a force table, chosen by the print
 * flags ItemTurnStep and ItemTurnForce. The fixture starts from a launched model with three steps,
 * every output status set and the chapter flag on. tables() sets the two table flags, and build()
 * prints into a new document. The tests check verdicts against the safety factor, page breaks with
 * repeated headers, and the stale line when the results are gone.
 */
#include "report/turn_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analysis/step_forces.h"
#include "core/tables/launched_fixture.h"
#include "model/text_bytes.h"

namespace girvane {
namespace {

struct TurnChapterTest : ::testing::Test {
  TurnChapterTest() {
    // These settings are made on the fixture's model only; tests that replace ds must set
    // OutputStatus again.
    ds.OutputStatus.fill(1);
    ds.PrtItems[ItemTabTurn].PrintFlag = 1;
  }
  void build(bool english = false) {
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    if (english)
      PrtTabTurnE(ctx, start);
    else
      PrtTabTurn(ctx, start);
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  void tables(Byte step, Byte force) {
    ds.PrtItems[ItemTurnStep].PrintFlag = step;
    ds.PrtItems[ItemTurnForce].PrintFlag = force;
  }
  DataSet ds = testing::Launched(3);
  AppState app;
  FixedTextMetrics metrics;
  std::unique_ptr<PageDocument> doc;
};

TEST_F(TurnChapterTest, VerdictsAndTheFactorHeader) {
  tables(1, 0);
  ds.TurnSafetyFactor = 1.2;
  // Mo prints 1000 and Mr prints 1200, with ratio 1.2. The header asks for more than 1.20, so a
  // ratio equal to the factor fails.
  ds.TurnStepData[0] = {1, 1200, 1000, 1.2};      // equal to the factor: NG
  // The ratio passes, so its verdict column is left blank.
  ds.TurnStepData[1] = {1, 99999, 10, 9999.999};  // capped ratio passes
  ds.TurnStepData[2] = {};                        // zeros: NG
  build();
  std::vector<std::string> expected = {
      "転倒安定照査",
      "",
      "  　（桁先端(手延機)が到達した支点で転倒安定照査を行う）",
      "",
      " STEP      送り量   転倒モーメント  抵抗モーメント     安全率  判定",
      "             [m]        Mo [kN･m]       Mr [kN･m]      > 1.20",
      "    1      0.0000        1000.000        1200.000       1.200   NG",
      "    2      2.5000          10.000       99999.000    9999.999     ",
      "    3      5.0000           0.000           0.000       0.000   NG",
  };
  EXPECT_EQ(page(1), expected);
  // Each row is 66 bytes.
  EXPECT_EQ(LenByte(expected[6]), 66);
  EXPECT_EQ(doc->pageCount(), 1);  // no new page after table 1 alone
  EXPECT_EQ(doc->chapterEntries().at(0).text, "転倒安定照査");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|転倒安定照査");
}

// The second table starts on page 2 after two blank lines.
TEST_F(TurnChapterTest, BothTablesTheSecondOnANewPage) {
  tables(1, 1);
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  std::vector<std::string> second = page(2);
  ASSERT_GE(second.size(), 6u);
  EXPECT_EQ(second[0], "");
  EXPECT_EQ(second[1], "");
  EXPECT_EQ(second[2], "  　（桁先端(手延機)の変形を考慮し、受けている支点で転倒安定照査を行う）");
  EXPECT_EQ(second[3], "");
  EXPECT_EQ(second[4], " STEP      送り量   転倒モーメント  抵抗モーメント     安全率  判定");
}

// With neither table selected the chapter is the user's choice of nothing
// under its heading; only results that cannot be printed ask for a new
// calculation.
TEST_F(TurnChapterTest, NoTableSelectedAsksForNoCalculationUnlessTheResultsAreGone) {
  struct Case {
    bool resultsCurrent;
    bool outdatedLine;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.resultsCurrent);
    tables(0, 0);
    // Zeroing CalcDone makes the results unavailable, so the stale line is printed.
    if (!c.resultsCurrent) ds.CalcDone.fill(0);
    build();
    const std::vector<std::string> lines = page(1);
    const bool outdated =
        std::find(lines.begin(), lines.end(), std::string(kStaleResultsText)) != lines.end();
    EXPECT_EQ(outdated, c.outdatedLine);
  }
}

TEST_F(TurnChapterTest, OnlyTheForceTableFollowsTheHeadingInEnglish) {
  tables(0, 1);
  ds.TurnSafetyFactor = 1.5;
  build(true);
  ASSERT_EQ(doc->pageCount(), 1);
  std::vector<std::string> lines = page(1);
  EXPECT_EQ(doc->chapterEntries().at(0).text, "Check turnover");
  EXPECT_EQ(lines.at(0), "Check turnover");
  EXPECT_EQ(lines.at(2), "");
  EXPECT_EQ(lines.at(4), "");
  // The safety-factor column header shows the factor to two decimals: 1.5 prints as > 1.50.
  EXPECT_EQ(lines.at(5), " STEP   Laouching  Turnover moment   Resist moment     Safety Judge");
  EXPECT_EQ(lines.at(6), "             [m]        Mo [kN･m]       Mr [kN･m]      > 1.50");
}

TEST_F(TurnChapterTest, TheForceTableBreaksAfter65Rows) {
  // At em 0.9 there are 80 lines a page, enough for 65 rows and the lines before them.
  metrics = FixedTextMetrics(0.9);  // 80 lines a page: 65 rows and their lines fit
  ds = testing::Launched(66);
  // A fresh Launched model replaces the fixture's settings, so they are set again.
  ds.OutputStatus.fill(1);
  tables(0, 1);
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  std::vector<std::string> second = page(2);
  // Page 2 holds four blank lines, two header lines, one more line and the row for step 66.
  ASSERT_EQ(second.size(), 7u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(second[static_cast<std::size_t>(i)], "");
  EXPECT_TRUE(second[4].starts_with(" STEP"));
  EXPECT_TRUE(second[6].starts_with("   66"));
}

// A font whose lines hold fewer than 65 rows and their lines on a page:
// where the rows run past the page they go on on a page that opens as a
// break's page does, so every page of the table has its column headers and
// the rows follow on without a gap or a repeat.
TEST_F(TurnChapterTest, The65RowTableOfSeventyStepsHasItsHeadersOnEveryPage) {
  for (double lineHeight : {1.0, 1.2, 2.0}) {
    SCOPED_TRACE(lineHeight);
    metrics = FixedTextMetrics(lineHeight);
    ds = testing::Launched(70);
    ds.OutputStatus.fill(1);
    tables(0, 1);
    build();
    int rows = 0;
    int tablePages = 0;
    for (int n = 1; n <= doc->pageCount(); ++n) {
      const std::vector<std::string> lines = page(n);
      std::size_t first = lines.size();
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > 5 && lines[i][4] >= '0' && lines[i][4] <= '9') {
          first = i;
          break;
        }
      if (first == lines.size()) continue;
      ++tablePages;
      ASSERT_GE(first, 2u) << "page " << n;
      EXPECT_TRUE(lines[first - 2].starts_with(" STEP      送り量")) << "page " << n;
      EXPECT_TRUE(lines[first - 1].starts_with("             [m]")) << "page " << n;
      for (std::size_t i = first; i < lines.size(); ++i) {
        ++rows;
        const std::string number = std::to_string(rows);
        // Rows must run on from page to page, numbered 1, 2, 3 … with none missing or repeated.
        EXPECT_EQ(lines[i].substr(0, 5), std::string(5 - number.size(), ' ') + number)
            << "page " << n;
      }
    }
    EXPECT_EQ(rows, 70);
    EXPECT_GE(tablePages, 2);
  }
}

TEST_F(TurnChapterTest, TheStepTableRowsComeFromTheLinesPerPage) {
  // 72 lines a page: 5 * Fix((72 - 8) / 5) = 60 rows.
  ds = testing::Launched(61);
  ds.OutputStatus.fill(1);
  tables(1, 0);
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  EXPECT_TRUE(page(2).at(6).starts_with("   61"));
}

TEST_F(TurnChapterTest, NoStepsPrintOnlyTheLinesBeforeTheRows) {
  ds = testing::Launched(0);
  ds.OutputStatus.fill(1);
  tables(1, 1);
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  // With no steps each table prints only its four lines before the rows, and the second table
  // still begins a new page.
  EXPECT_EQ(page(1).size(), 4u);
  EXPECT_EQ(page(2).size(), 4u);
}

}  // namespace
}  // namespace girvane
