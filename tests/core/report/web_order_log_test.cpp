/*
 * Tests two things: how one web order log record becomes a fixed-column text line, and how the
 * whole log is paged. WebOrderLogLine returns either a line or nothing for a record.
 * PrtWebOrderLog writes a title, a blank line and the header. It then gives each counted entry one
 * slot, and starts a new page with the header repeated after 68 slots or when the page is full.
 * Entry and LogSet build the records, and Doc pairs fixed text metrics with the page document
 * whose printed lines are compared.
 */
#include "report/web_order_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/report_settings.h"
#include "page_lines.h"

namespace girvane {
namespace {

constexpr const char* Header =
    "  No ｸﾞﾙｰﾌﾟ  名称     上下  左右  形式  ﾊﾟﾈﾙ  存在安全率   所要安全率  判定";

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// An entry whose governing sub-panel 1 has the factors 1.5 and 1.35.
WebOrderRecord Entry(Byte ok) {
  WebOrderRecord e;
  e.Label = "ABCDEFGHIJ";
  e.RowNo = 12;
  e.GroupNo = 3;
  e.Side = 1;
  e.Web = 1;
  // Index 1 appears as "   2" in the expected lines below. The ok flag alone picks " < " with "NG"
  // or " > ", whatever the factors, so 1.500 < 1.350 is printed for a failing entry.
  e.Governing = 1;
  e.Stiffener = "1H2V";
  e.SubExisting[1] = 1.5;
  e.SubRequired[1] = 1.35;
  e.SubOK[1] = ok;
  return e;
}

DataSet LogSet(int entries) {
  DataSet ds;
  ds.WebOrderCount = entries;
  // Sized to at least one record, so a count of 0 still leaves one default record in the log.
  ds.WebOrderLog.assign(static_cast<std::size_t>(std::max(entries, 1)), WebOrderRecord{});
  for (int j = 0; j < entries; ++j) {
    WebOrderRecord& e = ds.WebOrderLog[static_cast<std::size_t>(j)];
    e = Entry(1);
    // Row numbers 1..entries let the paging test find the last entry from the first four columns
    // of the last line.
    e.RowNo = j + 1;
    e.Label = "P" + std::to_string(j + 1);
  }
  return ds;
}

struct Doc {
  explicit Doc(double lineHeightEm = 1.0) : metrics(lineHeightEm) {}
  FixedTextMetrics metrics;
  // Initialised after metrics because metrics is declared first, so the document receives an
  // already constructed metrics object.
  PageDocument doc{metrics};

  std::vector<std::string> lines(int page) const { return testing::PrintedLines(doc.page(page)); }
};

TEST(WebOrderLogLine, FieldsAtTheirCharacterPositions) {
  // Label cut to 8, lower part, right web, governing sub-panel 2 failing.
  const std::string failing = "  12" + Blanks(1) + "     3" + Blanks(2) + "ABCDEFGH" + Blanks(1) +
                              "下" + Blanks(5) + "右" + Blanks(5) + "1H2V" + Blanks(2) + "   2" +
                              Blanks(2) + "     1.500" + " < " + "     1.350" + Blanks(2) + "NG" +
                              Blanks(1);
  EXPECT_EQ(WebOrderLogLine(Entry(0), true), failing);

  // Passing: " > " and no "NG"; webs not apart: "左右" blank; a short label
  // replaces only its own length; the upper part.
  WebOrderRecord e = Entry(1);
  e.Label = "AB";
  e.Side = 0;
  e.Web = 0;
  const std::string passing = "  12" + Blanks(1) + "     3" + Blanks(2) + "AB" + Blanks(7) + "上" +
                              Blanks(11) + "1H2V" + Blanks(2) + "   2" + Blanks(2) + "     1.500" +
                              " > " + "     1.350" + Blanks(5);
  EXPECT_EQ(WebOrderLogLine(e, false), passing);
  e.Web = 1;
  EXPECT_EQ(WebOrderLogLine(e, false), passing);  // the web is not told apart
  e.Web = 0;
  // The expected line has 22 bytes before "上", its 3 bytes, and 5 blanks, so "左" starts at byte 30
  // and takes 3 UTF-8 bytes.
  EXPECT_EQ(WebOrderLogLine(e, true)->substr(28 + 2, 3), "左");  // after "上" (3 bytes)
}

TEST(WebOrderLogLine, NoLineWithoutAGoverningSubPanelAndLongNumbersWhole) {
  WebOrderRecord e = Entry(1);
  // A negative governing index, or 5 and above, yields no line; index 4 does.
  for (Long g : {-1L, -5L, 5L, 100L}) {
    e.Governing = g;
    EXPECT_EQ(WebOrderLogLine(e, true), std::nullopt) << g;
  }
  e.Governing = 4;
  e.SubExisting[4] = 2;
  e.SubRequired[4] = 1;
  e.SubOK[4] = 1;
  EXPECT_NE(WebOrderLogLine(e, true)->find("     2.000 >      1.000"), std::string::npos);

  // A panel number of six digits is written whole and moves the line right.
  e = Entry(0);
  e.RowNo = 123456;
  e.Stiffener = "12H34V";         // cut to its four characters
  // Printed as "12345678.900", twelve characters, which shifts every later field right by two.
  e.SubExisting[1] = 12345678.9;  // wider than its ten characters
  const std::string line = *WebOrderLogLine(e, false);
  EXPECT_EQ(line, "123456" + Blanks(1) + "     3" + Blanks(2) + "ABCDEFGH" + Blanks(1) + "下" +
                      Blanks(11) + "12H3" + Blanks(2) + "   2" + Blanks(2) + "12345678.900" +
                      " < " + "     1.350" + Blanks(2) + "NG");
}

TEST(PrtWebOrderLog, EmptyLogIsOnePageOfThreeLines) {
  DataSet ds = LogSet(0);
  ds.PrtFont.Size = 12;
  ds.PrtFont.FontName = "ＭＳ ゴシック";
  Doc d;
  PrtWebOrderLog(ds, d.doc);
  ASSERT_EQ(d.doc.pageCount(), 1);
  // With no entries, the page holds only the title, a blank line and the header.
  EXPECT_EQ(d.lines(1), (std::vector<std::string>{"自動照査手順", "", Header}));
  EXPECT_TRUE(d.doc.ended());
  EXPECT_EQ(d.doc.fontSize(), 12);
  EXPECT_EQ(d.doc.fontName(), "ＭＳ ゴシック");
  // Margins are 2.5 cm top, 1.5 bottom, 3.0 left and 1.0 right, and the first item sits at the
  // top-left margin corner.
  EXPECT_NEAR(d.doc.marginTop(), 2.5 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginBottom(), 1.5 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginLeft(), 3.0 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginRight(), 1.0 * TwipsPerCm, 1e-9);
  const PageItem& first = d.doc.page(1).items.at(0);
  EXPECT_NEAR(first.x, 3.0 * TwipsPerCm, 1e-3);
  EXPECT_NEAR(first.y, 2.5 * TwipsPerCm, 1e-3);
}

TEST(PrtWebOrderLog, PaperOfTheTextPages) {
  DataSet ds = LogSet(1);
  ds.PrtItems[ItemTextPage].PaperSize = 8;
  ds.PrtItems[ItemTextPage].Orientation = 1;
  Doc d;
  PrtWebOrderLog(ds, d.doc);
  const Page& p = d.doc.page(1);
  EXPECT_EQ(p.paperSize, 8);
  EXPECT_EQ(p.orientation, 1);
  // 420 by 297 mm converted at 25.4 mm an inch, to within one twip.
  EXPECT_NEAR(p.width, 420 / 25.4 * TwipsPerInch, 1);
  EXPECT_NEAR(p.height, 297 / 25.4 * TwipsPerInch, 1);
}

TEST(PrtWebOrderLog, SixtyEightEntriesAPageWithTheHeaderRepeated) {
  struct Case {
    int entries;
    std::vector<std::size_t> linesPerPage;
  };
  // Page 1 holds 3 heading lines and up to 68 entries (71 lines); each later page holds the header
  // and up to 68 entries (69 lines). For example, 137 entries give 68, 68 and 1.
  const Case cases[] = {{1, {4}}, {68, {71}}, {69, {71, 2}}, {136, {71, 69}}, {137, {71, 69, 2}}};
  for (const Case& c : cases) {
    DataSet ds = LogSet(c.entries);
    Doc d;
    PrtWebOrderLog(ds, d.doc);
    ASSERT_EQ(d.doc.pageCount(), static_cast<int>(c.linesPerPage.size())) << c.entries;
    for (int p = 1; p <= d.doc.pageCount(); ++p) {
      const std::vector<std::string> lines = d.lines(p);
      EXPECT_EQ(lines.size(), c.linesPerPage[static_cast<std::size_t>(p - 1)]) << c.entries;
      EXPECT_EQ(lines.at(p == 1 ? 2 : 0), Header);
    }
    // The last entry is the last line.
    EXPECT_EQ(
        d.lines(d.doc.pageCount()).back().substr(0, 4),
        Blanks(4 - static_cast<int>(std::to_string(c.entries).size())) + std::to_string(c.entries));
  }
}

TEST(PrtWebOrderLog, EntriesWithoutALineStillCount) {
  DataSet ds = LogSet(69);
  // Neither entry gets a line, yet each still uses one of the 68 slots, so page 1 prints 66
  // entries and entry 69 goes alone to page 2.
  ds.WebOrderLog[4].Governing = -1;
  ds.WebOrderLog[10].Governing = 7;
  Doc d;
  PrtWebOrderLog(ds, d.doc);
  ASSERT_EQ(d.doc.pageCount(), 2);
  EXPECT_EQ(d.lines(1).size(), 3u + 66u);
  EXPECT_EQ(d.lines(2),
            (std::vector<std::string>{Header, *WebOrderLogLine(ds.WebOrderLog[68], false)}));

  // The count bounds the log, and the log's size bounds the count.
  ds.WebOrderCount = 2;
  Doc two;
  PrtWebOrderLog(ds, two.doc);
  EXPECT_EQ(two.lines(1).size(), 5u);
  // The count is capped by the log's 69 records, so the result is still two pages.
  ds.WebOrderCount = 500;
  Doc all;
  PrtWebOrderLog(ds, all.doc);
  EXPECT_EQ(all.doc.pageCount(), 2);
}

TEST(PrtWebOrderLog, APageTooShortForSixtyEightEntriesGetsTheHeaderOnEveryPage) {
  // 1.2 em lines: 60 lines of 10 points fit between the margins of A4.
  DataSet ds = LogSet(150);
  Doc d(1.2);
  PrtWebOrderLog(ds, d.doc);
  const double usable = d.doc.pageHeight() - 2.5 * TwipsPerCm - 1.5 * TwipsPerCm;
  // 240 twips per line comes from 10 points × 20 twips × 1.2 em.
  const auto fit = static_cast<std::size_t>(usable / 240);
  ASSERT_EQ(fit, 60u);
  ASSERT_GE(d.doc.pageCount(), 3);
  std::size_t entries = 0;
  for (int p = 1; p <= d.doc.pageCount(); ++p) {
    const std::vector<std::string> lines = d.lines(p);
    EXPECT_LE(lines.size(), fit);
    EXPECT_EQ(lines.at(p == 1 ? 2 : 0), Header) << p;
    entries += lines.size() - (p == 1 ? 3 : 1);
    for (std::size_t i = (p == 1 ? 3 : 1); i < lines.size(); ++i) EXPECT_NE(lines[i], Header);
  }
  EXPECT_EQ(entries, 150u);
  // Page 1 holds the title, the blank line, the header and 57 entries.
  EXPECT_EQ(d.lines(1).size(), 60u);
  EXPECT_EQ(d.lines(2).size(), 60u);  // the header and 59 entries
}

}  // namespace
}  // namespace girvane
