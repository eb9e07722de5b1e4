// The detail window's options and its page list, without widgets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/web_detail_list.h"
#include "app/web_detail_options.h"
#include "runs_current.h"

namespace girvane {

// Entries named in failures by their texts.
void PrintTo(const WebDetailListEntry& e, std::ostream* os) {
  *os << e.text << " " << e.part << " " << e.key << (e.red ? " red" : "");
}

namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// n rows on both webs, checked apart in both states, every part with one checked
// sub-panel that passes. Row i's labels: "U<i>" and "L<i>" on the left web,
// "RU<i>" and "RL<i>" on the right one.
DataSet ListSet(Long n) {
  DataSet ds;
  ds.WebPanelCount = n;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(n) + 1);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(n));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(n));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(n));
  for (Long i = 0; i < n; ++i)
    for (std::size_t web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, At(i));
      p.Upper.Label = (web == 0 ? "U" : "RU") + std::to_string(i);
      p.Lower.Label = (web == 0 ? "L" : "RL") + std::to_string(i);
      for (Byte state : {0, 1}) {
        WebDetailRecord& d = ds.WebResultDetail(state, web, At(i));
        d.UpperSub[0].Computed = d.LowerSub[0].Computed = 1;
        d.UpperSub[0].OK = d.LowerSub[0].OK = 1;
      }
    }
  testing::MarkRunsCurrent(ds, 5);
  ds.WebCheckApart = {1, 1};
  return ds;
}

void Fail(DataSet& ds, Byte state, std::size_t web, Long row, bool upper) {
  WebDetailRecord& d = ds.WebResultDetail(state, web, At(row));
  (upper ? d.UpperSub[0].OK : d.LowerSub[0].OK) = 0;
}

// The web options follow what the chosen state's check took, not the section
// conditions: every case sets the conditions to the opposite of that check.
TEST(LoadWebDetailOptions, StateAndWebOptionsFollowTheChecksAndTheirWebs) {
  struct Case {
    Byte before, after, viewState, apart0, apart1;
    Byte startState, startWeb;
    bool stateEnabled0, stateEnabled1, webEnabled;
    Byte state, web, viewStateAfter;
    bool clicked;
  };
  const Case cases[] = {
      // Only the check before: "補強なし", "補強後" greyed out.
      {1, 0, 1, 0, 0, 1, 0, true, false, false, 0, 0, 0, true},
      {1, 0, 0, 0, 0, 0, 0, true, false, false, 0, 0, 0, false},
      // Both checks: the state the web-result views show.
      {1, 1, 1, 0, 0, 0, 0, true, true, false, 1, 0, 1, true},
      {1, 1, 0, 0, 0, 1, 0, true, true, false, 0, 0, 0, true},
      {1, 1, 1, 0, 0, 1, 0, true, true, false, 1, 0, 1, false},
      // Both checks took the webs of a box apart: the webs open.
      {1, 1, 0, 1, 1, 0, 1, true, true, true, 0, 1, 0, false},
      // Checked as one web: the left web, greyed out.
      {1, 1, 0, 0, 0, 0, 1, true, true, false, 0, 0, 0, true},
      // Only the check after reinforcement took them apart: open there alone.
      {1, 1, 0, 0, 1, 0, 1, true, true, false, 0, 0, 0, true},
      {1, 1, 1, 0, 1, 1, 1, true, true, true, 1, 1, 1, false},
      {1, 1, 1, 1, 0, 1, 1, true, true, false, 1, 0, 1, true},
      // No check done: nothing is selected.
      {0, 0, 1, 0, 0, 1, 0, false, false, false, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    DataSet ds;
    ds.CalcDone[0] = ds.CalcDone[1] = ds.CalcDone[2] = 1;  // the web check stands on these
    ds.CalcDone[4] = c.before;
    ds.CalcDone[5] = c.after;
    ds.WebCheckApart = {c.apart0, c.apart1};
    const bool apartShown = (c.state == 1 ? c.apart1 : c.apart0) == 1;
    ds.BridgeType = 2;
    ds.WebHeightMode = apartShown ? 0 : 1;
    AppState app;
    app.WebViewState = c.viewState;
    WebDetailWindowState w;
    w.options.state = c.startState;
    w.options.web = c.startWeb;
    const bool clicked = LoadWebDetailOptions(ds, app, w);
    const std::string at = std::to_string(&c - cases);
    EXPECT_EQ(w.options.stateEnabled[0], c.stateEnabled0) << at;
    EXPECT_EQ(w.options.stateEnabled[1], c.stateEnabled1) << at;
    EXPECT_EQ(w.options.webEnabled, c.webEnabled) << at;
    EXPECT_EQ(w.options.state, c.state) << at;
    EXPECT_EQ(w.options.web, c.web) << at;
    EXPECT_EQ(app.WebViewState, c.viewStateAfter) << at;
    EXPECT_EQ(clicked, c.clicked) << at;
    EXPECT_TRUE(w.prepared) << at;
  }
}

TEST(LoadWebDetailOptions, ShownOptionsGoBackButTheFilterStays) {
  DataSet ds = ListSet(1);
  AppState app;
  WebDetailWindowState w;
  LoadWebDetailOptions(ds, app, w);
  EXPECT_TRUE(WebDetailShownCurrent(w));  // the options as designed, the record alike
  // Pages built for the lower part of the right web after reinforcement,
  // failing parts only.
  w.options.upper = false;
  ClickWebDetailState(ds, app, w, 1);
  w.options.web = 1;
  ClickWebDetailFilter(app, w, 1);
  EXPECT_FALSE(WebDetailShownCurrent(w));
  RecordWebDetailShown(w);
  EXPECT_TRUE(WebDetailShownCurrent(w));
  const WebDetailSelection sel = WebDetailSelectionOf(w.options);
  EXPECT_FALSE(sel.upper);
  EXPECT_TRUE(sel.lower);
  EXPECT_EQ(sel.state, 1);
  EXPECT_EQ(sel.web, 1);
  EXPECT_TRUE(sel.failingOnly);

  // Another window took the focus; back again: the pages are unchanged, but
  // the record says upper, lower, before, left.
  w.prepared = false;
  app.WebViewState = 1;
  EXPECT_FALSE(LoadWebDetailOptions(ds, app, w));
  EXPECT_EQ(w.shown, (WebDetailShown{true, true, 0, 0, 1}));
  EXPECT_FALSE(WebDetailShownCurrent(w));
  // Prepared: the options stay, only the record goes back.
  w.shown.state = 1;
  ClickWebDetailState(ds, app, w, 0);
  EXPECT_FALSE(LoadWebDetailOptions(ds, app, w));
  EXPECT_EQ(w.options.state, 0);
  EXPECT_EQ(w.shown.state, 0);
}

TEST(WebDetailOptions, ClicksCarryTheStateAndTheFilterToTheOtherViews) {
  const DataSet ds;
  AppState app;
  WebDetailWindowState w;
  ClickWebDetailState(ds, app, w, 1);
  EXPECT_EQ(app.WebViewState, 1);
  ClickWebDetailState(ds, app, w, 0);
  EXPECT_EQ(app.WebViewState, 0);
  ClickWebDetailFilter(app, w, 1);
  EXPECT_EQ(app.WebDetailFailingOnly, 1);
  ClickWebDetailFilter(app, w, 0);
  EXPECT_EQ(app.WebDetailFailingOnly, 0);
  ClickWebDetailFilter(app, w, 1);
  w.prepared = true;
  CloseWebDetailWindow(app, w);
  EXPECT_EQ(app.WebDetailFailingOnly, 0);
  EXPECT_FALSE(w.prepared);
}

TEST(ReadListWebDetail, EntriesInPageOrderWithKeysAndColours) {
  DataSet ds = ListSet(3);
  Fail(ds, 0, 0, 1, true);   // row 1 upper fails before, passes after
  Fail(ds, 0, 0, 2, false);  // row 2 lower fails before ...
  Fail(ds, 1, 0, 2, false);  // ... and after
  Fail(ds, 1, 1, 0, true);   // the right web's row 0 fails after
  using E = WebDetailListEntry;
  struct Case {
    WebDetailSelection sel;
    std::vector<E> entries;
  };
  const Case cases[] = {
      {{true, true, 0, 0, false},
       {{"0001.パネル：U0", "上側", "1|0", false},
        {"0002.パネル：L0", "下側", "2|0", false},
        {"0003.パネル：U1", "上側", "3|1", true},
        {"0004.パネル：L1", "下側", "4|1", false},
        {"0005.パネル：U2", "上側", "5|2", false},
        {"0006.パネル：L2", "下側", "6|2", true}}},
      {{false, true, 1, 0, false},
       {{"0001.パネル：L0", "下側", "1|0", false},
        {"0002.パネル：L1", "下側", "2|1", false},
        {"0003.パネル：L2", "下側", "3|2", true}}},
      // Failing before reinforcement, shown after it: passing ones in black.
      {{true, true, 1, 0, true},
       {{"0001.パネル：U1", "上側", "1|1", false}, {"0002.パネル：L2", "下側", "2|2", true}}},
      {{true, false, 1, 1, false},
       {{"0001.パネル：RU0", "上側", "1|0", true},
        {"0002.パネル：RU1", "上側", "2|1", false},
        {"0003.パネル：RU2", "上側", "3|2", false}}},
      {{false, false, 0, 0, false}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadListWebDetail(ds, c.sel), c.entries);

  // The list is the details: entry n stands for detail n.
  const std::vector<WebDetailPage> pages = WebDetailPages(ds, {true, true, 1, 0, false});
  EXPECT_EQ(ReadListWebDetail(ds, {true, true, 1, 0, false}).size(), pages.size());

  // A state whose results are not current lists nothing.
  ds.WebCheckCounts[1].WebPanelCount = 2;
  EXPECT_TRUE(ReadListWebDetail(ds, {true, true, 1, 0, false}).empty());
  EXPECT_EQ(ReadListWebDetail(ds, {true, true, 0, 0, false}).size(), 6u);
}

TEST(WebDetailNumberOfKey, TheNumberBeforeTheBar) {
  const std::pair<const char*, int> cases[] = {{"12|5", 12}, {"1|0", 1},  {"10000|9999", 10000},
                                               {"|3", 0},    {"x|1", 0},  {"", 0},
                                               {"0|0", 0},   {"-2|1", 0}, {"7", 7}};
  for (const auto& [key, number] : cases) EXPECT_EQ(WebDetailNumberOfKey(key), number) << key;
}

// Entry n leads to the first page of detail n: where detail 2's table ran on
// to a second page, the details after it begin a page later.
TEST(WebDetailPageOfKey, EntryNLeadsToTheFirstPageOfDetailN) {
  const std::vector<int> firstPages = {1, 2, 4, 5};
  const std::pair<const char*, int> cases[] = {{"1|0", 1}, {"2|0", 2}, {"3|1", 4}, {"4|1", 5},
                                               {"5|2", 0}, {"0|0", 0}, {"x|1", 0}, {"", 0}};
  for (const auto& [key, page] : cases) EXPECT_EQ(WebDetailPageOfKey(key, firstPages), page) << key;
  EXPECT_EQ(WebDetailPageOfKey("1|0", {}), 0);
}

TEST(WebDetailListSort, EveryHeaderClickTurnsTheOrder) {
  DataSet ds = ListSet(3);
  std::vector<WebDetailListEntry> list = ReadListWebDetail(ds, {true, true, 0, 0, false});
  const std::vector<WebDetailListEntry> built = list;
  auto keys = [&list] {
    std::vector<std::string> out;
    for (const WebDetailListEntry& e : list) out.push_back(e.key);
    return out;
  };
  WebDetailListSort sort;
  sort.apply(list);
  EXPECT_EQ(list, built);  // nothing before a click
  sort.click(list, 0);
  EXPECT_FALSE(sort.ascending());
  EXPECT_EQ(keys(), (std::vector<std::string>{"6|2", "5|2", "4|1", "3|1", "2|0", "1|0"}));
  // The other column: the order turns again, equal parts keep their order.
  sort.click(list, 1);
  EXPECT_TRUE(sort.ascending());
  EXPECT_EQ(keys(), (std::vector<std::string>{"5|2", "3|1", "1|0", "6|2", "4|1", "2|0"}));
  sort.click(list, 1);
  EXPECT_EQ(keys(), (std::vector<std::string>{"6|2", "4|1", "2|0", "5|2", "3|1", "1|0"}));
  sort.click(list, 0);
  EXPECT_TRUE(sort.ascending());
  EXPECT_EQ(list, built);
  // A rebuilt list takes the last order.
  sort.click(list, 0);
  std::vector<WebDetailListEntry> rebuilt = built;
  sort.apply(rebuilt);
  EXPECT_EQ(rebuilt, list);
}

TEST(WebDetailListSort, PanelNumbersPastFourDigitsSortAsNumbers) {
  std::vector<WebDetailListEntry> list;
  for (int n : {10000, 9999, 10001, 1000, 1})
    list.push_back({(n < 10000 ? std::string(4 - std::to_string(n).size(), '0') : "") +
                        std::to_string(n) + ".パネル：A",
                    "上側", std::to_string(n) + "|0", false});
  WebDetailListSort sort;
  sort.click(list, 0);  // descending
  sort.click(list, 0);  // ascending
  std::vector<int> pages;
  for (const WebDetailListEntry& e : list) pages.push_back(WebDetailNumberOfKey(e.key));
  EXPECT_EQ(pages, (std::vector<int>{1, 1000, 9999, 10000, 10001}));
}

}  // namespace
}  // namespace girvane
