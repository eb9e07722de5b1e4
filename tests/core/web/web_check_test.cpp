/*
 * Runs CalcWebCheck over hand tables from LoadedTable and checks what a whole run leaves in the
 * DataSet. It covers the order of web and side checks for box and plate girders, and which result
 * slots are filled or left empty. It also covers how a check before reinforcement clears the state
 * after it, and which lower method and guide flag each state records. Each listed refusal must
 * open exactly one error box and leave the data set equal to its copy.
 */
#include "web/web_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/web/web_fixture.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::HandTable;
using testing::PlainHalf;
using testing::ScriptedUi;

// A two-row table whose rows are loaded in shear, checked by the guideline.
DataSet LoadedTable(Long rows = 2, Byte method = 2) {
  // Stresses in the table are 1000 per N/mm², so this row carries 50 N/mm² of shear and 60 N/mm²
  // at its top edge, shared by both halves of every row.
  WebPanelPartRecord h = PlainHalf();
  h.Tau = 50000;
  h.SigmaU = 60000;
  h.Reaction = 150;
  DataSet ds = HandTable(h, rows, method);
  // Reinforce mode 0.0 is accepted by a state-1 check; the refusal case sets 0.5 to get its
  // message.
  ds.WebReinforceMode = 0.0;
  return ds;
}

bool Check(DataSet& ds, Byte state) {
  ScriptedUi ui;
  // A successful run must also open no dialog, so Check fails on any UI event; refusals use their
  // own ScriptedUi to read the box.
  const bool ok = CalcWebCheck(ds, ui, state);
  EXPECT_TRUE(ui.events.empty());
  return ok;
}

TEST(CalcWebCheck, BoxWithUnequalWebsChecksUpperThenLowerOfBothWebsPerRow) {
  DataSet ds = LoadedTable();
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  // With separate webs each row takes four entries, and all of row 0 comes before row 1, the last
  // field being the row.
  EXPECT_EQ(
      WebCheckOrder(ds),
      (std::vector<WebSideCheck>{
          {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}));
  ASSERT_TRUE(Check(ds, 0));
  // With the guideline method (2), every web and row gets both its first upper sub-panel and its
  // first guide sub-panel computed.
  for (std::size_t web = 0; web < 2; ++web) {
    for (std::size_t row = 0; row < 2; ++row) {
      EXPECT_EQ(ds.WebResultSum(0, web, row).UpperComputed[0], 1);
      EXPECT_EQ(ds.WebResultGuide(0, web, row).GuideSub[0].Computed, 1);
    }
  }
}

TEST(CalcWebCheck, APlateGirderLeavesTheRightWebEmpty) {
  DataSet ds = LoadedTable();
  ds.BridgeType = 2;  // equal webs
  // Without WebHeightMode 1 the same box lists only half the eight entries: one web, two sides,
  // two rows.
  EXPECT_EQ(WebCheckOrder(ds).size(), 4u);
  ds.BridgeType = 1;
  ds.WebHeightMode = 1;
  ASSERT_TRUE(Check(ds, 0));
  // As a plate girder, even with WebHeightMode 1, web 1 keeps default records in every slot while
  // web 0 is computed.
  EXPECT_TRUE(ds.WebResultSum(0, 1, 0) == WebSumRecord{});
  EXPECT_TRUE(ds.WebResultDetail(0, 1, 1) == WebDetailRecord{});
  EXPECT_EQ(ds.WebResultSum(0, 0, 1).AnyComputed, 1);
}

// A web whose rows the table holds in part is checked: the rows it lacks are
// skipped as rows that cannot be checked, and the web is no refusal.
TEST(CalcWebCheck, AWebWithSomeRowsIsChecked) {
  DataSet ds = LoadedTable(3);
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  // Web 1 loses rows 0 and 2 but keeps row 1, and the run still succeeds.
  ds.WebPanels(1, 0) = {};
  ds.WebPanels(1, 2) = {};
  ASSERT_TRUE(Check(ds, 0));
  EXPECT_EQ(ds.WebResultSum(0, 1, 0).AnyComputed, 0);
  EXPECT_EQ(ds.WebResultSum(0, 1, 1).AnyComputed, 1);
}

TEST(CalcWebCheck, ACheckBeforeReinforcementDiscardsTheOneAfter) {
  DataSet ds = LoadedTable();
  ASSERT_TRUE(Check(ds, 0));
  const WebSumRecord before = ds.WebResultSum(0, 0, 0);
  // A state-1 check with nothing changed reproduces the state-0 record of the same row.
  ASSERT_TRUE(Check(ds, 1));
  EXPECT_TRUE(ds.WebResultSum(1, 0, 0) == before);
  ds.WebOrderCount = 5;  // as a reinforcement would leave it
  // A new state-0 check wipes every state-1 record and resets WebOrderCount to 0. It also stores
  // the row count in WebCheckCounts[0], the value the "more rows since" refusal shows a state-1
  // check comparing WebPanelCount with.
  ASSERT_TRUE(Check(ds, 0));
  for (std::size_t row = 0; row < 2; ++row) {
    for (std::size_t web = 0; web < 2; ++web) {
      EXPECT_TRUE(ds.WebResultSum(1, web, row) == WebSumRecord{});
      EXPECT_TRUE(ds.WebResultDetail(1, web, row) == WebDetailRecord{});
      EXPECT_TRUE(ds.WebResultGuide(1, web, row) == WebGuideRecord{});
    }
  }
  EXPECT_EQ(ds.WebOrderCount, 0);
  EXPECT_EQ(ds.WebCheckCounts[0].WebPanelCount, 2);
}

// Each state keeps the lower-side method it was checked with; editing the
// conditions afterwards changes neither.
TEST(CalcWebCheck, RecordsTheLowerMethodOfEachState) {
  DataSet ds = LoadedTable(2, 3);
  ASSERT_TRUE(Check(ds, 0));
  // Each state stores the method in force when it ran; the edit to 1 after the second check
  // reaches neither slot.
  ds.LowerCheckMethod = 0;
  ASSERT_TRUE(Check(ds, 1));
  ds.LowerCheckMethod = 1;
  EXPECT_EQ(ds.WebCheckMethod[0], 3);
  EXPECT_EQ(ds.WebCheckMethod[1], 0);
  // A refused check changes nothing.
  ds.UnevenFactorR = 0;
  ScriptedUi ui;
  // A factor of exactly 0 is refused like a negative one.
  EXPECT_FALSE(CalcWebCheck(ds, ui, 0));
  EXPECT_EQ(ds.WebCheckMethod[0], 3);
}

// A check after reinforcement with fewer stiffeners than the last one leaves
// no sub-panel of the earlier layout in any record.
TEST(CalcWebCheck, NoSubPanelOfAnEarlierLayoutIsLeft) {
  DataSet ds = LoadedTable(1, 2);
  // Index 1 of these arrays is the state after reinforcement: two upper and two lower rows there
  // give three sub-panels per side, so slot 2 is filled.
  for (WebPanelPartRecord* h : {&ds.WebPanels(0, 0).Upper, &ds.WebPanels(0, 0).Lower}) {
    h->HRowsUpper[1] = 2;
    h->HRowsLower[1] = 2;
    h->PosUpper21[1] = 0.3;
    h->PosUpper22[1] = 0.6;
    h->PosLower21[1] = 0.2;
    h->PosLower22[1] = 0.5;
  }
  ASSERT_TRUE(Check(ds, 0));
  ASSERT_TRUE(Check(ds, 1));
  ASSERT_EQ(ds.WebResultSum(1, 0, 0).UpperComputed[2], 1);
  ASSERT_EQ(ds.WebResultGuide(1, 0, 0).GuideSub[2].Computed, 1);
  for (WebPanelPartRecord* h : {&ds.WebPanels(0, 0).Upper, &ds.WebPanels(0, 0).Lower}) {
    // Dropping the state-1 rows leaves one sub-panel per side, so the rerun must clear slots 1 and
    // 2 rather than keep them.
    h->HRowsUpper[1] = 0;
    h->HRowsLower[1] = 0;
  }
  ASSERT_TRUE(Check(ds, 1));
  // The state-0 arrays never had stiffeners, so a state-0 check of a copy gives the records a
  // plain layout must produce.
  const DataSet fresh = [&] {
    DataSet again = ds;
    EXPECT_TRUE(Check(again, 0));
    return again;
  }();
  EXPECT_TRUE(ds.WebResultSum(1, 0, 0) == fresh.WebResultSum(0, 0, 0));
  EXPECT_TRUE(ds.WebResultDetail(1, 0, 0) == fresh.WebResultDetail(0, 0, 0));
  EXPECT_TRUE(ds.WebResultGuide(1, 0, 0) == fresh.WebResultGuide(0, 0, 0));
}

TEST(CalcWebCheck, GuideFlagFollowsTheLowerMethod) {
  struct Case {
    Byte method, state, before, after;
  };
  // Method 2 in state 0 and method 3 in state 1 both set WebGuideOn from 0 to 1; method 0 clears
  // it in state 0 but leaves an earlier 1 in place in state 1.
  for (const Case& c : {Case{2, 0, 0, 1}, Case{0, 0, 1, 0}, Case{3, 1, 0, 1}, Case{0, 1, 1, 1}}) {
    DataSet ds = LoadedTable(2, c.method);
    ds.WebGuideOn = c.before;
    ASSERT_TRUE(Check(ds, c.state));
    EXPECT_EQ(ds.WebGuideOn, c.after) << int(c.method) << "/" << int(c.state);
  }
}

TEST(CalcWebCheck, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    Byte state;
    std::function<void(DataSet&)> edit;
    std::string text;
  };
  // Shared by the three cases where WebPanelCount, the result arrays or the WebPanels columns
  // disagree with each other or with the stored count.
  const std::string stale = "入力データが変更されています。前の計算からやり直して下さい！";
  // A box checked apart whose table never got its right web.
  const auto rightWebUnbuilt = [](DataSet& d) {
    d.BridgeType = 2;
    d.WebHeightMode = 1;
    // Emptying every row of web 1 while the box is checked with separate webs gives the right-web
    // message in both states.
    for (Long i = 0; i < d.WebPanelCount; ++i) d.WebPanels(1, static_cast<std::size_t>(i)) = {};
  };
  const std::string rightMissing =
      "右腹板の詳細データが作成されていません。腹板詳細設定で作成して下さい！";
  const Case cases[] = {
      {"factor M", 0, [](DataSet& d) { d.UnevenFactorM = 0; },
       "不均等係数（曲げモーメント）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"factor S", 1, [](DataSet& d) { d.UnevenFactorS = -1; },
       "不均等係数（せん断力）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"factor R", 0, [](DataSet& d) { d.UnevenFactorR = -0.1; },
       "不均等係数（反力）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"no row", 0, [](DataSet& d) { d.WebPanelCount = 0; },
       "照査する腹板パネルがありません。補剛材の入力を確認して下さい！"},
      {"method", 0, [](DataSet& d) { d.LowerCheckMethod = 4; },
       "下側の照査方法の値が間違っています。腹板基本条件を確認して下さい！"},
      {"reinforce mode", 1, [](DataSet& d) { d.WebReinforceMode = 0.5; },
       "補強方法の値が間違っています。補強計算の条件を確認して下さい！"},
      {"more rows since", 1, [](DataSet& d) { d.WebPanelCount = 1; }, stale},
      {"arrays of another table", 1,
       [](DataSet& d) { d.WebResultGuide = Array3<WebGuideRecord>(2, 2, 3); }, stale},
      {"table array too short", 0, [](DataSet& d) { d.WebPanelCount = 5; }, stale},
      {"right web never built", 0, rightWebUnbuilt, rightMissing},
      {"right web never built, after reinforcement", 1, rightWebUnbuilt, rightMissing},
      {"rows never built", 0,
       [](DataSet& d) {
         for (Long i = 0; i < d.WebPanelCount; ++i)
           d.WebPanels(0, static_cast<std::size_t>(i)) = {};
       },
       "腹板の詳細データが作成されていません。腹板詳細設定で作成して下さい！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = LoadedTable();
    // A nonzero WebOrderCount lets the equality check catch a refusal that would still reset it,
    // as a successful state-0 check does.
    ds.WebOrderCount = 3;
    c.edit(ds);
    const DataSet before = ds;
    ScriptedUi ui;
    EXPECT_FALSE(CalcWebCheck(ds, ui, c.state));
    // One box with the fixed error title, and a data set equal to the copy taken after the edit.
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, c.text);
    EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
    EXPECT_TRUE(ds == before);
  }
}

}  // namespace
}  // namespace girvane
