// The web-result views show the webs each state's check computed: a box
// checked with its webs apart keeps both webs, named, after its section
// conditions are edited to equal webs or to a plate girder; a check of one web
// never gains a right web when the conditions are edited the other way. The
// same after the results file is written and read again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/web_detail_options.h"
#include "core/files/result_file_test_project.h"
#include "core/web/web_fixture.h"
#include "draw/text_metrics.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/report_settings.h"
#include "page_lines.h"
#include "report/report_context.h"
#include "report/web_buckle_chapter.h"
#include "report/web_detail_chapter.h"
#include "report/web_detail_pages.h"
#include "runs_current.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A project with results of every block whose web panel table is replaced
// by two rows of a box loaded in shear, the right web (labels "RU<i>" and
// "RL<i>") of this height; not yet web-checked.
DataSet BoxTable(Byte heightMode, Double rightHeight) {
  DataSet ds = testing::ProjectWithAllResults();
  WebPanelPartRecord h = testing::PlainHalf();
  h.Tau = 50000;
  h.SigmaU = 60000;
  const DataSet table = testing::HandTable(h, 2, 0);
  ds.WebPanelCount = table.WebPanelCount;
  ds.WebPanels = table.WebPanels;
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, row);
      const std::string prefix = web == 0 ? "" : "R";
      p.Upper.Label = prefix + "U" + std::to_string(row);
      p.Lower.Label = prefix + "L" + std::to_string(row);
    }
    WebPanelRecord& right = ds.WebPanels(1, row);
    right.Upper.WebHeight = right.Lower.WebHeight = rightHeight;
  }
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.LowerCheckMethod = 0;
  ds.WebReinforceMode = 0.0;
  ds.BridgeType = 2;
  ds.WebHeightMode = heightMode;
  return ds;
}

// That project checked as input in both states, with the webs apart or not.
DataSet CheckedBox(Byte heightMode) {
  DataSet ds = BoxTable(heightMode, 2.3);
  for (Byte state : {0, 1}) {
    ScriptedUi ui;
    EXPECT_TRUE(CalcWebCheck(ds, ui, state));
    EXPECT_TRUE(ui.events.empty());
  }
  testing::MarkRunsCurrent(ds, 5);
  ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleAfter].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailAfter].PrintFlag = 1;
  return ds;
}

// What the views of one state show of the right web.
struct RightWebShown {
  bool windowOption;      // the detail window's web options open
  std::size_t pages;      // the right web's detail pages
  bool chapterCall;       // ３．３ prints the right web
  int namedLists;         // ３．２ list headings naming a web
  std::string leftTitle;  // the left web's first detail page title
  bool operator==(const RightWebShown&) const = default;
};

void PrintTo(const RightWebShown& s, std::ostream* os) {
  *os << "{option " << s.windowOption << ", pages " << s.pages << ", call " << s.chapterCall
      << ", named lists " << s.namedLists << ", \"" << s.leftTitle << "\"}";
}

RightWebShown Shown(const DataSet& ds, Byte state) {
  RightWebShown s;
  AppState app;
  app.WebViewState = state;
  WebDetailWindowState window;
  window.options.state = state;
  LoadWebDetailOptions(ds, app, window);
  s.windowOption = window.options.webEnabled;

  s.pages = WebDetailPages(ds, {true, true, state, 1, false}).size();

  s.chapterCall = false;
  for (const WebDetailCall& call : WebDetailChapterCalls(ds, app, 0))
    if (call.selection.state == state && call.selection.web == 1) s.chapterCall = true;

  DataSet one = ds;
  one.PrtItems[ItemWebBuckleBefore].PrintFlag = state == 0 ? 1 : 0;
  one.PrtItems[ItemWebBuckleAfter].PrintFlag = state == 1 ? 1 : 0;
  FixedTextMetrics metrics;
  PageDocument list(metrics);
  {
    ReportContext ctx(one, app, list);
    Byte start = 0;
    PrtTabWebBuckle(ctx, start);
    list.endDoc();
  }
  s.namedLists = 0;
  for (int page = 1; page <= list.pageCount(); ++page)
    for (const std::string& line : testing::PrintedLines(list.page(page)))
      if (line.ends_with("（腹板左）") || line.ends_with("（腹板右）")) ++s.namedLists;

  PageDocument detail(metrics);
  ReadPrintWebDetail(ds, {true, false, state, 0, false}, detail, 0, 0);
  s.leftTitle = detail.pageCount() > 0 ? testing::PrintedLines(detail.page(1)).front() : "";
  return s;
}

// The results file written and read back into the project as it stands.
DataSet SavedAndOpened(const DataSet& ds) {
  const ResultFileContent content = ResultFileBytes(ds);
  EXPECT_FALSE(content.error.has_value());
  DataSet read = testing::InputOnly(ds);
  EXPECT_EQ(ReadResultBytes(read, content.bytes), 4);
  return read;
}

const RightWebShown kBoth{true, 4, true, 2, "腹板パネル座屈（上側（腹板左）－パネル：U0）"};
const RightWebShown kLeftOnly{false, 0, false, 0, "腹板パネル座屈（上側－パネル：U0）"};

TEST(WebsOfTheRun, TheViewsShowTheWebsTheCheckComputed) {
  struct Case {
    const char* what;
    Byte checkedMode;           // WebHeightMode when checked
    Byte typeAfter, modeAfter;  // the section conditions edited after the check
    RightWebShown shown;
  };
  const Case cases[] = {
      {"checked apart, as checked", 1, 2, 1, kBoth},
      {"checked apart, then equal webs", 1, 2, 0, kBoth},
      {"checked apart, then a plate girder", 1, 1, 1, kBoth},
      {"one web checked, as checked", 0, 2, 0, kLeftOnly},
      {"one web checked, then unequal webs", 0, 2, 1, kLeftOnly},
  };
  for (const Case& c : cases) {
    DataSet ds = CheckedBox(c.checkedMode);
    ds.BridgeType = c.typeAfter;
    ds.WebHeightMode = c.modeAfter;
    const DataSet opened = SavedAndOpened(ds);
    for (Byte state : {0, 1}) {
      const std::string at = std::string(c.what) + ", state " + std::to_string(state);
      EXPECT_EQ(Shown(ds, state), c.shown) << at;
      EXPECT_EQ(Shown(opened, state), c.shown) << at << ", saved and opened";
    }
    EXPECT_EQ(opened.WebCheckApart, ds.WebCheckApart) << c.what;
  }
}

// A right web none of whose rows the check could compute (no web height) left
// no record of it: it is shown as not checked, the same before the project is
// saved and after it is opened again.
TEST(WebsOfTheRun, ARightWebWithNothingComputedIsNotShown) {
  DataSet ds = BoxTable(1, 0);
  ScriptedUi ui;
  ASSERT_TRUE(CalcWebCheck(ds, ui, 0));
  testing::MarkRunsCurrent(ds, 4);
  EXPECT_EQ(ds.WebCheckApart[0], 0);
  EXPECT_EQ(SavedAndOpened(ds).WebCheckApart[0], 0);
  EXPECT_TRUE(WebDetailPages(ds, {true, true, 0, 1, false}).empty());
}

}  // namespace
}  // namespace girvane
