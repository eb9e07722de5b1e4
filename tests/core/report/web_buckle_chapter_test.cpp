#include "report/web_buckle_chapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/text_bytes.h"
#include "page_lines.h"
#include "runs_current.h"

namespace girvane {
namespace {

// Usable height of the A4 portrait page (top 2.5 cm, bottom 1.5 cm), twips.
constexpr double PortraitUsable = 16837.795 - 1417.323 - 850.394;

// Metrics that give exactly `lines` lines of 10 points at single spacing.
double EmFor(int lines) {
  return PortraitUsable / (lines + 0.5) / 200;
}

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

const std::string kHeader1 = "     上側パネル                                      下側パネル";
// With the webs checked apart the first header line names its web at the
// right end of the 99-byte row.
const std::string kHeader1Left = kHeader1 + std::string(26, ' ') + "（腹板左）";
const std::string kHeader1Right = kHeader1 + std::string(26, ' ') + "（腹板右）";

// n positions on both webs, checked in both states for n positions; position
// i of web w is named "U<w><i>" / "L<w><i>" and has its upper sub-panel 0
// computed (1.5 over 1.0) and passing, nothing else.
DataSet BuckleSet(Long n) {
  DataSet ds;
  ds.WebPanelCount = n;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(n) + 1);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(std::max<Long>(n, 0)));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(std::max<Long>(n, 0)));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(std::max<Long>(n, 0)));
  for (Long i = 0; i < n; ++i)
    for (Byte web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, At(i));
      p.Upper.Label = "U" + std::to_string(web) + std::to_string(i);
      p.Lower.Label = "L" + std::to_string(web) + std::to_string(i);
      for (Byte state = 0; state < 2; ++state) {
        WebSumRecord& sum = ds.WebResultSum(state, web, At(i));
        sum.AnyComputed = 1;
        sum.UpperStiffText = "H0";
        sum.LowerStiffText = "H0";
        sum.UpperComputed[0] = 1;
        sum.UpperNu[0] = 1.5;
        sum.UpperNuReq[0] = 1.0;
        sum.UpperRatio[0] = 1.5;
        sum.UpperOK[0] = 1;
      }
    }
  testing::MarkRunsCurrent(ds, 5);
  ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleAfter].PrintFlag = 0;
  ds.PrtChapNo = 1;
  ds.PrtChapHead = 1;
  return ds;
}

struct Report {
  explicit Report(double em = 1.0) : metrics(em), doc(metrics) {}
  // Runs the chapter with the given start flag and returns it as left.
  Byte run(const DataSet& ds, Byte start = 0) {
    ReportContext ctx(ds, app, doc);
    PrtTabWebBuckle(ctx, start);
    doc.endDoc();
    return start;
  }
  std::vector<std::string> lines(int page) const { return testing::PrintedLines(doc.page(page)); }
  std::vector<std::string> tags() const { return testing::TagTexts(doc); }
  AppState app;
  FixedTextMetrics metrics;
  PageDocument doc;
};

// ---- One row ---------------------------------------------------------------

// Sub-panel 0 of the upper part of position 0 with these values; the block is
// bytes 19 to 51 of the row's first line (all names are ASCII here).
struct BlockCase {
  Double existing, required, ratio;
  Byte ok;
  Byte state;
  std::string format;
  std::string block;
};

TEST(WebBuckleRow, SubPanelBlocks) {
  const BlockCase cases[] = {
      {2.5, 1.25, 2, 1, 0, "0.000", "  1    2.500 >   1.250   2.000   "},
      // A required factor of 0 gives the ratio 0, stored as failing.
      {1.2, 0, 0, 0, 0, "0.000", "  1    1.200 <   0.000   0.000 NG"},
      {1.25, 1.25, 1, 1, 0, "0.000", "  1    1.250 <   1.250   1.000   "},
      {1000, 1.25, 800, 1, 0, "0.000", "  1 1000.000 >   1.250 800.000   "},
      // After reinforcement only the existing factor is held to 999.999.
      {1000, 1.25, 800, 1, 1, "0.000", "  1  999.999 >   1.250 800.000   "},
      // A factor wider than its column, or filling it up to the text before
      // it, keeps a blank before it; the blanks after it give the bytes back.
      {1'000'000, 1000, 1000, 1, 1, "0.000", "  1  999.999 > 1000.000 1000.000 "},
      {21636.436, 1.25, 17309.149, 1, 0, "0.000", "  1 21636.436 >  1.250 17309.149 "},
      {0.5, 1.0, 0.5, 0, 1, "0.0", "  1      0.5 <     1.0     0.5 NG"},
  };
  for (const BlockCase& c : cases) {
    DataSet ds = BuckleSet(1);
    ds.TabWebLookFmtFactor = c.format;
    WebSumRecord& sum = ds.WebResultSum(c.state, 0, 0);
    sum.UpperNu[0] = c.existing;
    sum.UpperNuReq[0] = c.required;
    sum.UpperRatio[0] = c.ratio;
    sum.UpperOK[0] = c.ok;
    const std::string line = WebBuckleRow(ds, c.state, 0, 0)[0];
    EXPECT_EQ(line.substr(18, 33), c.block) << c.existing << " state " << int(c.state);
    EXPECT_EQ(line.size(), 99u);
  }
}

TEST(WebBuckleRow, AFactorWiderThanItsColumnPrintsWhole) {
  DataSet ds = BuckleSet(1);
  ds.TabWebLookFmtFactor = "0.0000";
  ds.WebResultSum(0, 0, 0).UpperNu[0] = 1000;
  const std::string line = WebBuckleRow(ds, 0, 0, 0)[0];
  EXPECT_EQ(line.substr(18, 33), "  1 1000.0000 > 1.0000  1.5000   ");
  EXPECT_EQ(line.size(), 99u);
  // The required factor gave the byte back: the lower part stays in place.
  EXPECT_EQ(line.substr(51, 15), "  L00       H0 ");
}

// Factors so wide that the blanks of their block cannot give all the bytes
// back: the lower name gives up the rest, and the line keeps its 99 bytes;
// no number is cut or runs into another.
TEST(WebBuckleRow, AFactorTooWideForTheBlanksTakesItsBytesFromTheNameAfterIt) {
  DataSet ds = BuckleSet(1);
  ds.WebPanels(0, 0).Lower.Label = "LOWER12345";
  WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
  sum.UpperNu[0] = 1234567;
  sum.UpperNuReq[0] = 1;
  sum.UpperRatio[0] = 1234567;
  sum.UpperOK[0] = 0;
  const std::string line = WebBuckleRow(ds, 0, 0, 0)[0];
  EXPECT_EQ(line.substr(0, 70),
            "   1 U00       H0   1 1234567.000 > 1.000 1234567.000 NG LOWER1H0 " +
                std::string(4, ' '));
  EXPECT_EQ(line.size(), 99u);
}

TEST(WebBuckleRow, LayoutOfTheThreeLines) {
  DataSet ds = BuckleSet(12);
  WebPanelRecord& p = ds.WebPanels(0, 11);
  p.Upper.Label = "ABCDEFGHIJKLMN";  // cut at 10 bytes
  p.Lower.Label = "A格点１２３";     // a full-width character cut in half
  WebSumRecord& sum = ds.WebResultSum(0, 0, 11);
  sum.UpperStiffText = "H10";
  sum.LowerStiffText = "H2xx";  // cut at 3 bytes
  sum.VertStiffText = "V3";
  sum.UpperComputed = {1, 1, 0, 0, 0};
  sum.UpperNu = {2.0, 3.0, 0, 0, 0};
  sum.UpperNuReq = {1.0, 1.0, 0, 0, 0};
  sum.UpperRatio = {2.0, 3.0, 0, 0, 0};
  sum.UpperOK = {1, 1, 0, 0, 0};
  // Only the lower sub-panel 2 is checked: lines 1 and 2 of that half stay
  // blank; sub-panels beyond 2 are never listed.
  sum.LowerComputed = {0, 0, 1, 1, 0};
  sum.LowerNu = {0, 0, 0.9, 5.0, 0};
  sum.LowerNuReq = {0, 0, 1.0, 1.0, 0};
  sum.LowerRatio = {0, 0, 0.9, 5.0, 0};
  sum.LowerOK = {0, 0, 0, 1, 0};
  const auto row = WebBuckleRow(ds, 0, 0, 11);
  const std::string blank33(33, ' ');
  EXPECT_EQ(row[0], "  12 ABCDEFGHIJH10  1    2.000 >   1.000   2.000     A格点１２ H2x" + blank33);
  EXPECT_EQ(row[1], std::string(18, ' ') + "  2    3.000 >   1.000   3.000   " +
                        std::string(12, ' ') + "V3 " + blank33);
  EXPECT_EQ(row[2], std::string(18, ' ') + blank33 + std::string(15, ' ') +
                        "  3    0.900 <   1.000   0.900 NG");
  for (const std::string& line : row) EXPECT_EQ(LenByte(line), 99) << line;

  // Nothing computed: three empty lines.
  sum.AnyComputed = 0;
  EXPECT_EQ(WebBuckleRow(ds, 0, 0, 11), (std::array<std::string, 3>{"", "", ""}));
}

TEST(WebBuckleHeaders, JapaneseLinesSpanTheRowAndEnglishDifferByList) {
  const auto ja = WebBuckleHeaders(false, 0);
  ASSERT_EQ(ja.size(), 3u);
  EXPECT_EQ(ja[0], kHeader1);
  EXPECT_EQ(LenByte(ja[1]), 99);
  EXPECT_EQ(LenByte(ja[2]), 99);
  EXPECT_EQ(WebBuckleHeaders(false, 1), ja);
  // "判定" stands over the verdict column of each half (bytes 50-51, 98-99).
  EXPECT_EQ(ja[1].substr(ja[1].size() - 3), "判");
  const auto before = WebBuckleHeaders(true, 0);
  const auto after = WebBuckleHeaders(true, 1);
  EXPECT_EQ(before[0], "     Upper side panel                                Lower side panel");
  EXPECT_EQ(before[1],
            "Num. Name    Stiff Panel Safety Factor Val/Req Judge Name    Stiff Panel Safety "
            "factor Val/Req Judge");
  EXPECT_EQ(after[1],
            "Num. Name    Stiff Panel Safety Factor Val/Req Judge  Name   Stiff Panel Safety "
            "factor Val/Req Judge");
  EXPECT_EQ(before[2], after[2]);
  EXPECT_EQ(before[2],
            "                          Val ＞ Req     (>1:OK)                          Val ＞ Req  "
            "   (>1:OK)");
}

// A web's name ends the first line at byte 99, in either language; the other
// two lines stay as they are.
TEST(WebBuckleHeaders, AWebsNameEndsTheFirstLine) {
  for (const bool english : {false, true}) {
    const auto plain = WebBuckleHeaders(english, 0);
    const auto named = WebBuckleHeaders(english, 0, "（腹板右）");
    EXPECT_EQ(LenByte(named[0]), 99) << english;
    EXPECT_TRUE(named[0].starts_with(plain[0])) << english;
    EXPECT_TRUE(named[0].ends_with(" （腹板右）")) << english;
    EXPECT_EQ(named[1], plain[1]);
    EXPECT_EQ(named[2], plain[2]);
  }
  EXPECT_EQ(WebBuckleHeaders(false, 1, "（腹板左）")[0], kHeader1Left);
}

// ---- Pages -----------------------------------------------------------------

TEST(WebBuckleChapter, NineteenRowsOnAPageOfSixtySixLines) {
  DataSet ds = BuckleSet(20);
  Report r(EmFor(66));
  r.run(ds);
  {
    ReportContext ctx(ds, r.app, r.doc);
    EXPECT_EQ(WebBuckleRowsPerPage(ctx), 19);
  }
  ASSERT_EQ(r.doc.pageCount(), 2);
  const auto page1 = r.lines(1);
  // Two heading lines, an empty line, the column headers, 19 rows.
  ASSERT_EQ(page1.size(), 3u + 3u + 19u * 3u);
  EXPECT_EQ(page1[3], kHeader1);
  EXPECT_TRUE(page1[6].starts_with("   1 U00       H0"));
  EXPECT_TRUE(page1[60].starts_with("  19 U018"));
  const auto page2 = r.lines(2);
  ASSERT_EQ(page2.size(), 3u + 3u + 3u);
  EXPECT_EQ(page2[0], "");
  EXPECT_EQ(page2[1], "");
  EXPECT_EQ(page2[2], "");
  EXPECT_EQ(page2[3], kHeader1);
  EXPECT_TRUE(page2[6].starts_with("  20 U019"));

  // 19 positions fill page 1 exactly: no empty page after them.
  Report exact(EmFor(66));
  exact.run(BuckleSet(19));
  EXPECT_EQ(exact.doc.pageCount(), 1);
}

TEST(WebBuckleChapter, APositionWithNothingComputedTakesItsRow) {
  DataSet ds = BuckleSet(20);
  ds.WebResultSum(0, 0, 4).AnyComputed = 0;
  Report r(EmFor(66));
  r.run(ds);
  ASSERT_EQ(r.doc.pageCount(), 2);
  const auto page1 = r.lines(1);
  EXPECT_EQ(page1[6 + 4 * 3], "");
  EXPECT_EQ(page1[6 + 4 * 3 + 2], "");
  EXPECT_TRUE(page1[6 + 5 * 3].starts_with("   6 U05"));
  EXPECT_TRUE(r.lines(2)[6].starts_with("  20 "));
}

TEST(WebBuckleChapter, APageTooShortPutsEachRowOnItsOwnPage) {
  Report r(EmFor(10));  // capacity Fix(2 / 3) = 0
  r.run(BuckleSet(3));
  ASSERT_EQ(r.doc.pageCount(), 3);
  for (int page = 2; page <= 3; ++page) {
    const auto lines = r.lines(page);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], kHeader1);
  }
}

// The right web's list follows where the check took it apart, whatever the
// section conditions say since: a box edited to equal webs or a plate girder
// keeps both lists, a check of one web never gains a second.
TEST(WebBuckleChapter, TheRightWebOnlyWhereTheCheckTookItApart) {
  struct Case {
    Byte apart, bridgeType, heightMode;
    bool right;
  } cases[] = {{1, 2, 1, true},  {1, 2, 0, true},  {1, 1, 1, true}, {0, 2, 1, false},
               {0, 2, 0, false}, {0, 1, 1, false}, {0, 0, 1, false}};
  for (const Case& c : cases) {
    DataSet ds = BuckleSet(3);
    ds.WebCheckApart = {c.apart, c.apart};
    ds.BridgeType = c.bridgeType;
    ds.WebHeightMode = c.heightMode;
    Report r;
    r.run(ds);
    ASSERT_EQ(r.doc.pageCount(), 1);
    const auto lines = r.lines(1);
    int headers = 0;
    bool right = false;
    for (const std::string& line : lines) {
      headers += line.starts_with(kHeader1) ? 1 : 0;
      right = right || line.starts_with("   1 U10");
    }
    const std::string at = std::to_string(&c - cases);
    EXPECT_EQ(headers, c.right ? 2 : 1) << at;
    EXPECT_EQ(right, c.right) << at;
    // The right web follows directly, counted from zero again; each list
    // names its web, a single web's list names none.
    if (c.right) {
      ASSERT_EQ(lines.size(), 3u + 2 * (3u + 9u)) << at;
      EXPECT_EQ(lines[3], kHeader1Left) << at;
      EXPECT_EQ(lines[15], kHeader1Right) << at;
    } else {
      EXPECT_EQ(lines[3], kHeader1) << at;
    }
  }
}

TEST(WebBuckleChapter, TheRightWebFollowsWithoutABreak) {
  DataSet ds = BuckleSet(15);
  ds.WebCheckApart = {1, 1};
  Report r(EmFor(66));  // 19 rows a page
  r.run(ds);
  // The left web's 15 rows, then at once the right web's headers and its 15
  // rows: neither list reaches the capacity, but the right one runs past the
  // page, and its rows go on on a page that opens as a break's page does,
  // three empty lines and the column headers.
  std::vector<std::string> all;
  for (int page = 1; page <= r.doc.pageCount(); ++page)
    for (const std::string& line : r.lines(page)) all.push_back(line);
  ASSERT_EQ(r.doc.pageCount(), 2);
  const std::vector<std::string> second = r.lines(2);
  ASSERT_GE(second.size(), 6u);
  EXPECT_EQ(second[0], "");
  EXPECT_EQ(second[2], "");
  // A page of the right web's list names its web at its head.
  EXPECT_EQ(second[3], kHeader1Right);
  ASSERT_EQ(all.size(), 3u + 2 * (3u + 15u * 3u) + 6u);
  EXPECT_TRUE(all[3 + 3 + 14 * 3].starts_with("  15 U014"));
  EXPECT_EQ(all[3 + 3 + 15 * 3], kHeader1Right);
  EXPECT_TRUE(all[3 + 2 * 3 + 15 * 3].starts_with("   1 U10"));
}

TEST(WebBuckleChapter, NoPositionsAndStaleResults) {
  // Checked for no positions: the headings only.
  DataSet none = BuckleSet(0);
  Report r0;
  r0.run(none);
  EXPECT_EQ(r0.lines(1),
            (std::vector<std::string>{"３．２　腹板座屈照査(一覧)", "　３．２．１　補強無し", ""}));
  // Checked for other counts than the table has now, or never checked: the
  // list's results are not available, and it is left out.
  struct Case {
    Long checkedFor;
    Byte done;
  } cases[] = {{5, 1}, {7, 1}, {6, 0}};
  for (const Case& c : cases) {
    DataSet ds = BuckleSet(6);
    ds.WebCheckCounts[0].WebPanelCount = c.checkedFor;
    ds.CalcDone[4] = c.done;
    Report r;
    r.run(ds);
    EXPECT_EQ(r.doc.pageCount(), 0) << c.checkedFor;
  }
  // Results checked for no positions while the table now has some, and the
  // table emptied since a check of some positions.
  DataSet grown = BuckleSet(3);
  grown.WebCheckCounts[0].WebPanelCount = 0;
  Report r1;
  r1.run(grown);
  EXPECT_EQ(r1.doc.pageCount(), 0);
  DataSet emptied = BuckleSet(0);
  emptied.WebCheckCounts[0].WebPanelCount = 4;
  Report r2;
  r2.run(emptied);
  EXPECT_EQ(r2.doc.pageCount(), 0);
}

// ---- Headings, tree, tags ----------------------------------------------------

struct HeadingCase {
  Byte chapNo, chapHead, english;
  std::vector<std::string> before, after;  // the lines above the column headers
  std::vector<std::string> tree, tags;
};

TEST(WebBuckleChapter, HeadingsTreeAndTags) {
  const HeadingCase cases[] = {
      {1,
       1,
       0,
       {"３．２　腹板座屈照査(一覧)", "　３．２．１　補強無し", ""},
       {"", "　３．２．２　腹板座屈照査（一覧）－補強後", ""},
       {"３．２．１　腹板座屈照査(一覧)", "３．２．２　腹板座屈照査(一覧)－補強後"},
       {"%PDFHeader|1|腹板座屈照査(一覧)", "%PDFHeader|1|腹板座屈照査(一覧)－補強後"}},
      {0,
       1,
       0,
       {"腹板座屈照査(一覧)", "　補強無し", ""},
       {"", "　腹板座屈照査（一覧）－補強後", ""},
       {"腹板座屈照査(一覧)", "腹板座屈照査(一覧)－補強後"},
       {"%PDFHeader|1|腹板座屈照査(一覧)", "%PDFHeader|1|腹板座屈照査(一覧)－補強後"}},
      {1,
       0,
       0,
       {"", "", ""},
       {"", ""},
       {"３．２．１　腹板座屈照査(一覧)", "３．２．２　腹板座屈照査(一覧)－補強後"},
       {"%PDFHeader|1|腹板座屈照査(一覧)", "%PDFHeader|1|腹板座屈照査(一覧)－補強後"}},
      {1,
       1,
       1,
       {"３．２　Check web buckling", "　３．２．１　Before reinforced", ""},
       {"", "　３．２．２　After reinforced", ""},
       {"３．２．１　Check web buckling", "３．２．２　Check web buckling－After reinforced"},
       {"%PDFHeader|1|Check web buckling", "%PDFHeader|1|Check web buckling－After reinforced"}},
  };
  for (const HeadingCase& c : cases) {
    DataSet ds = BuckleSet(2);
    ds.PrtChapNo = c.chapNo;
    ds.PrtChapHead = c.chapHead;
    ds.PrtEnglish = c.english;
    ds.PrtItems[ItemWebBuckleAfter].PrintFlag = 1;
    Report r;
    EXPECT_EQ(r.run(ds, 0), 1);
    ASSERT_EQ(r.doc.pageCount(), 2);
    const auto page1 = r.lines(1);
    const auto page2 = r.lines(2);
    const std::vector<std::string> headers = WebBuckleHeaders(c.english != 0, 0);
    const std::vector<std::string> headersAfter = WebBuckleHeaders(c.english != 0, 1);
    EXPECT_EQ(std::vector<std::string>(page1.begin(), page1.begin() + c.before.size()), c.before);
    EXPECT_EQ(page1.at(c.before.size() + 1), headers[1]);
    EXPECT_EQ(std::vector<std::string>(page2.begin(), page2.begin() + c.after.size()), c.after);
    EXPECT_EQ(page2.at(c.after.size() + 1), headersAfter[1]);
    ASSERT_EQ(r.doc.chapterEntries().size(), 2u);
    EXPECT_EQ(r.doc.chapterEntries()[0].key, "1|1");
    EXPECT_EQ(r.doc.chapterEntries()[1].key, "2|2");
    EXPECT_EQ(r.doc.chapterEntries()[0].text, c.tree[0]);
    EXPECT_EQ(r.doc.chapterEntries()[1].text, c.tree[1]);
    EXPECT_EQ(r.tags(), c.tags);
    ASSERT_EQ(r.doc.tags().size(), 2u);
    EXPECT_EQ(r.doc.tags()[1].page, 2);
  }
}

TEST(WebBuckleChapter, StartOfEachList) {
  struct Case {
    Byte before, after, start;
    Byte startAfter;  // the flag as the chapter leaves it
    int pages;        // of the document built
  } cases[] = {
      {0, 1, 0, 0, 1},  // only the list after: it starts the document
      {1, 0, 0, 1, 1},
      {1, 1, 0, 1, 2},
      {0, 1, 1, 1, 2},  // a page of an earlier chapter, then a new one
  };
  for (const Case& c : cases) {
    DataSet ds = BuckleSet(2);
    ds.PrtItems[ItemWebBuckleBefore].PrintFlag = c.before;
    ds.PrtItems[ItemWebBuckleAfter].PrintFlag = c.after;
    Report r;
    if (c.start == 1) {
      r.doc.startDoc();
      r.doc.printLine("earlier chapter");
    }
    EXPECT_EQ(r.run(ds, c.start), c.startAfter);
    EXPECT_EQ(r.doc.pageCount(), c.pages);
    const std::string key = std::to_string(c.pages) + "|" + std::to_string(c.pages);
    EXPECT_EQ(r.doc.chapterEntries().back().key, key);
    // Page set-up of the chapter: A4 portrait, narrow side margins.
    const Page& last = r.doc.page(c.pages);
    EXPECT_EQ(last.paperSize, 9);
    EXPECT_EQ(last.orientation, 0);
  }
}

TEST(WebBuckleChapter, PaperAndMarginsOfItsItem) {
  DataSet ds = BuckleSet(2);
  ds.PrtItems[ItemWebBuckle].PaperSize = 8;
  ds.PrtItems[ItemWebBuckle].Orientation = 1;
  Report r;
  r.run(ds);
  EXPECT_EQ(r.doc.page(1).paperSize, 8);
  EXPECT_EQ(r.doc.page(1).orientation, 1);
  EXPECT_NEAR(r.doc.marginLeft(), 2.7 / 2.54 * 1440, 0.01);
  EXPECT_NEAR(r.doc.marginRight(), 0.5 / 2.54 * 1440, 0.01);
  EXPECT_NEAR(r.doc.marginTop(), 2.5 / 2.54 * 1440, 0.01);
  EXPECT_NEAR(r.doc.marginBottom(), 1.5 / 2.54 * 1440, 0.01);
  EXPECT_EQ(r.doc.lineSpacing(), 100);
}

}  // namespace
}  // namespace girvane
