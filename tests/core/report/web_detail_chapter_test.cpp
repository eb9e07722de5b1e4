#include "report/web_detail_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_lines.h"
#include "report/report_driver.h"
#include "report/sect_result_chapters.h"
#include "report/web_buckle_chapter.h"
#include "runs_current.h"

namespace girvane {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// n positions on both webs checked in both states; the upper sub-panel 0 of
// every position is computed, failing before reinforcement at position 1
// only, passing everywhere after it.
DataSet DetailSet(Long n) {
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.WebPanelCount = n;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(n) + 1);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(n));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(n));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(n));
  for (Long i = 0; i < n; ++i)
    for (Byte web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, At(i));
      for (WebPanelPartRecord* h : {&p.Upper, &p.Lower}) {
        h->WebHeight = 2.0;
        h->PanelWidth = 1.5;
        h->WebThick = 0.012;
      }
      for (Byte state = 0; state < 2; ++state) {
        WebUpperDetailRecord& u = ds.WebResultDetail(state, web, At(i)).UpperSub[0];
        u.Computed = 1;
        u.OK = state == 0 && i == 1 ? 0 : 1;
        ds.WebResultSum(state, web, At(i)).AnyComputed = 1;
      }
    }
  testing::MarkRunsCurrent(ds, 5);
  ds.PrtItems[ItemWebDetail].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailAfter].PrintFlag = 1;
  ds.PrtChapNo = 1;
  ds.PrtChapHead = 1;
  return ds;
}

WebDetailCall Call(Byte state, Byte web, Byte flagNew, Byte flagChap, bool failingOnly = false) {
  return {WebDetailSelection{true, true, state, web, failingOnly}, flagNew, flagChap};
}

using Calls = std::vector<WebDetailCall>;

// The right web's calls follow each state's own check, whatever the section
// conditions say since (a box with unequal webs in every case here).
TEST(WebDetailChapter, CallsForOneAndTwoWebs) {
  struct Case {
    Byte before, after, apart0, apart1, start, failingOnly;
    Calls calls;
  } cases[] = {
      {1, 1, 0, 0, 1, 0, {Call(0, 0, 1, 1), Call(1, 0, 1, 2)}},
      {1, 1, 1, 1, 1, 0, {Call(0, 0, 1, 1), Call(0, 1, 1, 0), Call(1, 0, 1, 2), Call(1, 1, 1, 0)}},
      // Each state by the webs its own check took.
      {1, 1, 1, 0, 1, 0, {Call(0, 0, 1, 1), Call(0, 1, 1, 0), Call(1, 0, 1, 2)}},
      {1, 1, 0, 1, 1, 0, {Call(0, 0, 1, 1), Call(1, 0, 1, 2), Call(1, 1, 1, 0)}},
      // The first part called starts the document when nothing came before.
      {1, 1, 0, 0, 0, 0, {Call(0, 0, 0, 1), Call(1, 0, 1, 2)}},
      {0, 1, 0, 0, 0, 0, {Call(1, 0, 0, 2)}},
      {0, 1, 1, 1, 0, 0, {Call(1, 0, 0, 2), Call(1, 1, 1, 0)}},
      {1, 0, 1, 1, 0, 0, {Call(0, 0, 0, 1), Call(0, 1, 1, 0)}},
      {0, 0, 1, 1, 0, 0, {}},
      // A detail window open at its failing-only choice narrows every call.
      {1, 1, 0, 0, 1, 1, {Call(0, 0, 1, 1, true), Call(1, 0, 1, 2, true)}},
  };
  for (const Case& c : cases) {
    DataSet ds = DetailSet(2);
    ds.PrtItems[ItemWebDetailBefore].PrintFlag = c.before;
    ds.PrtItems[ItemWebDetailAfter].PrintFlag = c.after;
    ds.BridgeType = 2;
    ds.WebHeightMode = 1;
    ds.WebCheckApart = {c.apart0, c.apart1};
    AppState app;
    app.WebDetailFailingOnly = c.failingOnly;
    EXPECT_EQ(WebDetailChapterCalls(ds, app, c.start), c.calls) << (&c - cases);
  }
}

struct Built {
  explicit Built(const DataSet& ds, Byte start = 0) : doc(metrics) {
    ReportContext ctx(ds, app, doc);
    startAfter = start;
    PrtWebDetail(ctx, startAfter);
    doc.endDoc();
  }
  Built(const DataSet& ds, AppState state, Byte start = 0) : app(state), doc(metrics) {
    ReportContext ctx(ds, app, doc);
    startAfter = start;
    PrtWebDetail(ctx, startAfter);
    doc.endDoc();
  }
  std::vector<std::string> lines(int page) const { return testing::PrintedLines(doc.page(page)); }
  std::vector<std::string> tags() const { return testing::TagTexts(doc); }
  AppState app;
  FixedTextMetrics metrics;
  PageDocument doc;
  Byte startAfter = 0;
};

TEST(WebDetailChapter, BothPartsInJapaneseAlsoInAnEnglishReport) {
  for (Byte english : {0, 1}) {
    DataSet ds = DetailSet(2);
    ds.PrtEnglish = english;
    Built b(ds);
    EXPECT_EQ(b.startAfter, 0);  // only read
    // Both parts of two positions: four pages a part.
    ASSERT_EQ(b.doc.pageCount(), 8);
    const auto first = b.lines(1);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0], "３．３　腹板座屈照査（詳細）");
    EXPECT_EQ(first[1], "　３．３．１　補強無し");
    EXPECT_EQ(b.lines(5).at(1), "　３．３．２　腹板座屈照査（詳細）－補強後");
    ASSERT_EQ(b.doc.chapterEntries().size(), 2u);
    EXPECT_EQ(b.doc.chapterEntries()[0].text, "３．３．１　腹板座屈照査(詳細)");
    EXPECT_EQ(b.doc.chapterEntries()[1].text, "３．３．２　腹板座屈照査(詳細)－補強後");
    EXPECT_EQ(b.doc.chapterEntries()[1].key, "5|5");
    EXPECT_EQ(b.tags(), (std::vector<std::string>{"%PDFHeader|1|腹板座屈照査(詳細)",
                                                  "%PDFHeader|1|腹板座屈照査(詳細)－補強後"}));
  }
}

TEST(WebDetailChapter, TheRightWebFollowsOnANewPageWithoutEntries) {
  DataSet ds = DetailSet(2);
  ds.WebCheckApart = {1, 1};
  ds.PrtItems[ItemWebDetailAfter].PrintFlag = 0;
  Built b(ds);
  // Four pages of the left web, four of the right, one tree entry and tag.
  EXPECT_EQ(b.doc.pageCount(), 8);
  EXPECT_EQ(b.doc.chapterEntries().size(), 1u);
  EXPECT_EQ(b.doc.tags().size(), 1u);
  EXPECT_EQ(b.lines(5).at(0).find("腹板座屈照査"), std::string::npos);
}

TEST(WebDetailChapter, TheFilterOfAnOpenDetailWindow) {
  DataSet ds = DetailSet(3);
  AppState failing;
  failing.WebDetailFailingOnly = 1;
  // Only position 1's upper part failed before reinforcement: one page a part.
  Built narrowed(ds, failing);
  EXPECT_EQ(narrowed.doc.pageCount(), 2);
  // Every position otherwise ("全て").
  Built all(ds);
  EXPECT_EQ(all.doc.pageCount(), 12);
}

TEST(WebDetailChapter, TheResultWindowsOpenAtTheLastStatePrinted) {
  struct Case {
    Byte before, after, viewBefore, viewAfter;
  } cases[] = {{1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    DataSet ds = DetailSet(1);
    ds.PrtItems[ItemWebDetailBefore].PrintFlag = c.before;
    ds.PrtItems[ItemWebDetailAfter].PrintFlag = c.after;
    AppState app;
    app.WebViewState = c.viewBefore;
    Built b(ds, app);
    EXPECT_EQ(b.app.WebViewState, c.viewAfter);
  }
}

// ---- In the report -----------------------------------------------------------

// The chapter entries and the page count of the report built by the driver,
// with or without the stress detail's flags as a file may hold them.
std::vector<ChapterEntry> ReportEntries(DataSet ds, bool stressDetailFlags, int* pages) {
  if (stressDetailFlags) {
    ds.PrtItems[ItemStressDetail].PrintFlag = 1;
    ds.PrtItems[ItemStressDetailBefore].PrintFlag = 1;
    ds.PrtItems[ItemStressDetailSect].PrintFlag = 1;
  }
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  AppState app;
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  *pages = doc.pageCount();
  return doc.chapterEntries();
}

TEST(WebReportChapters, TheStressDetailPrintsNothing) {
  DataSet ds = DetailSet(2);
  ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
  ds.WebOutputStatus = {1, 1};
  ds.CalcDone[2] = 1;  // the stress detail may be printed
  Byte start = 0;
  {
    FixedTextMetrics metrics;
    PageDocument doc(metrics);
    AppState app;
    ReportContext ctx(ds, app, doc);
    PrtTabStressDetail(ctx, start);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(doc.pageCount(), 0);
    EXPECT_TRUE(doc.chapterEntries().empty());
    EXPECT_TRUE(doc.tags().empty());
  }
  // Its flags set by a file: the same report as without them. The list opens
  // the document on page 1 although the driver passes it 1.
  for (Byte sectInput : {0, 1}) {
    ds.SectInputStatus[0] = sectInput;
    ds.PrtItems[ItemInSect].PrintFlag = sectInput;
    int pagesWith = 0, pagesWithout = 0;
    const auto with = ReportEntries(ds, true, &pagesWith);
    const auto without = ReportEntries(ds, false, &pagesWithout);
    EXPECT_EQ(pagesWith, pagesWithout);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
      EXPECT_EQ(with[i].key, without[i].key);
      EXPECT_EQ(with[i].text, without[i].text);
    }
    // ３．２ begins on the page after the section listing, or on page 1.
    const ChapterEntry& list = with.at(with.size() - 3);
    EXPECT_EQ(list.text, "３．２．１　腹板座屈照査(一覧)");
    if (sectInput == 0) {
      EXPECT_EQ(list.key, "1|1");
    } else {
      EXPECT_EQ(with.front().text, "２．１　断面照査入力データ");
      EXPECT_NE(list.key, "1|1");
    }
  }
}

TEST(WebReportChapters, AllFourPartsInTheirSlots) {
  DataSet ds = DetailSet(2);
  ds.WebOutputStatus = {1, 1};
  for (int item : {ItemWebBuckle, ItemWebBuckleBefore, ItemWebBuckleAfter})
    ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  int pages = 0;
  const auto entries = ReportEntries(ds, false, &pages);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].text, "３．２．１　腹板座屈照査(一覧)");
  EXPECT_EQ(entries[1].text, "３．２．２　腹板座屈照査(一覧)－補強後");
  EXPECT_EQ(entries[2].text, "３．３．１　腹板座屈照査(詳細)");
  EXPECT_EQ(entries[3].text, "３．３．２　腹板座屈照査(詳細)－補強後");
  EXPECT_EQ(entries[0].key, "1|1");
  EXPECT_EQ(entries[1].key, "2|2");
  EXPECT_EQ(entries[2].key, "3|3");
  // Four detail pages a part.
  EXPECT_EQ(entries[3].key, "7|7");
  EXPECT_EQ(pages, 10);
}

}  // namespace
}  // namespace girvane
