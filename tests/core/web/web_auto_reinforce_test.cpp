#include "web/web_auto_reinforce.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/web/web_fixture.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/stiffener_steps.h"
#include "web/web_check.h"
#include "web/web_panel_checks.h"
#include "web/web_result_records.h"

namespace girvane {
namespace {

using testing::HandTable;
using testing::PlainHalf;
using testing::ScriptedUi;

// Stiffener positions of every count in both states.
void SetPositions(WebPanelPartRecord& h) {
  for (std::size_t t = 0; t < 2; ++t) {
    h.PosUpper1[t] = 0.4;
    h.PosUpper21[t] = 0.28;
    h.PosUpper22[t] = 0.72;
    h.PosLower1[t] = 0.4;
    h.PosLower21[t] = 0.28;
    h.PosLower22[t] = 0.72;
  }
}

// A 3 mm web under heavy compression, shear and a roller reaction: it fails
// with any stiffening.
WebPanelPartRecord FailingHalf() {
  WebPanelPartRecord h = PlainHalf();
  h.WebThick = 0.003;
  h.SigmaU = h.SigmaL = 300000;
  h.Tau = 150000;
  h.Reaction = 3000;
  SetPositions(h);
  return h;
}

// A lightly loaded 12 mm web: it passes without stiffeners.
WebPanelPartRecord PassingHalf() {
  WebPanelPartRecord h = PlainHalf();
  h.Tau = 10000;
  h.Reaction = 20;
  SetPositions(h);
  return h;
}

void Reinforce(DataSet& ds) {
  ds.WebReinforceMode = 1.0;
  ScriptedUi ui;
  ASSERT_TRUE(CalcWebCheck(ds, ui, 0));
  ASSERT_TRUE(CalcWebCheck(ds, ui, 1));
  EXPECT_TRUE(ui.events.empty());
  ASSERT_EQ(ds.WebOrderLog.size(), static_cast<std::size_t>(std::max<Long>(ds.WebOrderCount, 1)));
}

std::vector<std::string> Stiffeners(const DataSet& ds, Byte side, Long row = 1, Byte web = 0) {
  std::vector<std::string> texts;
  for (Long i = 0; i < ds.WebOrderCount; ++i) {
    const WebOrderRecord& e = ds.WebOrderLog[static_cast<std::size_t>(i)];
    if (e.Side == side && e.RowNo == row && e.Web == web) texts.push_back(e.Stiffener);
  }
  return texts;
}

TEST(CalcWebAutoReinforce, AFailingLowerSideGoesThroughSequenceFour) {
  DataSet ds = HandTable(FailingHalf(), 1, 2);
  ds.UpperAutoLevels = 0;
  ds.LowerAutoSequence = 3;
  Reinforce(ds);
  EXPECT_EQ(Stiffeners(ds, 1), (std::vector<std::string>{"0H0V", "1H0V", "1H1V", "1H2V", "1H3V",
                                                         "2H0V", "2H1V", "2H2V", "2H3V"}));
  // No upper step: the upper side is checked at 0H in every pass and fails.
  EXPECT_EQ(Stiffeners(ds, 0), std::vector<std::string>(9, "0H"));
  const WebPanelRecord& row = ds.WebPanels(0, 0);
  EXPECT_EQ(row.Lower.HRowsLower[1], 2);
  EXPECT_EQ(row.Lower.VStiffCount[1], 3);
  EXPECT_EQ(row.Upper.HRowsUpper[1], 0);
  EXPECT_EQ(row.Lower.HRowsLower[0], 0);  // the entered counts are only read
  EXPECT_EQ(ds.WebResultSum(1, 0, 0).UpperOK[0], 0);
  EXPECT_EQ(ds.WebResultSum(1, 0, 0).LowerStiffText, "H2");
  EXPECT_EQ(ds.WebResultSum(1, 0, 0).VertStiffText, "V3");
  const WebOrderRecord& last = ds.WebOrderLog.back();
  EXPECT_EQ(last.Label, "4(1)-L");
  EXPECT_EQ(last.GroupNo, 1);
  EXPECT_EQ(last.Side, 1);
}

TEST(CalcWebAutoReinforce, AFailingUpperSideGetsUpToItsLimit) {
  DataSet ds = HandTable(FailingHalf(), 1, 2);
  ds.UpperAutoLevels = 2;
  ds.LowerAutoSequence = 8;  // no lower step
  Reinforce(ds);
  EXPECT_EQ(Stiffeners(ds, 0), (std::vector<std::string>{"0H", "1H", "2H"}));
  EXPECT_EQ(ds.WebPanels(0, 0).Upper.HRowsUpper[1], 2);
  EXPECT_EQ(ds.WebPanels(0, 0).Lower.HRowsUpper[1], 2);
  EXPECT_EQ(ds.WebResultSum(1, 0, 0).UpperStiffText, "H2");
}

TEST(CalcWebAutoReinforce, PassingRowsAreCheckedOnceFromTheFirstRowsStiffeners) {
  DataSet ds = HandTable(PassingHalf(), 3, 2);
  // Entered alike for the first row, otherwise for the others.
  for (WebPanelPartRecord* h : {&ds.WebPanels(0, 0).Upper, &ds.WebPanels(0, 0).Lower}) {
    h->HRowsUpper[0] = 1;
    h->VStiffCount[0] = 2;
  }
  ds.WebPanels(0, 1).Lower.HRowsLower = {2, 2};
  ds.WebPanels(0, 2).Upper.VStiffCount = {0, 5};
  Reinforce(ds);
  ASSERT_EQ(ds.WebOrderCount, 6);
  const Long rows[] = {1, 1, 2, 2, 3, 3};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ds.WebOrderLog[i].RowNo, rows[i]);
    EXPECT_EQ(ds.WebOrderLog[i].Side, i % 2);
    EXPECT_EQ(ds.WebOrderLog[i].Stiffener, i % 2 == 0 ? "1H" : "0H2V");
    EXPECT_EQ(ds.WebOrderLog[i].SubOK[0], 1);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    for (const WebPanelPartRecord* h : {&ds.WebPanels(0, i).Upper, &ds.WebPanels(0, i).Lower}) {
      EXPECT_EQ(h->HRowsUpper[1], 1) << i;
      EXPECT_EQ(h->HRowsLower[1], 0) << i;
      EXPECT_EQ(h->VStiffCount[1], 2) << i;
    }
  }
  EXPECT_EQ(ds.WebPanels(0, 1).Lower.HRowsLower[0], 2);
}

TEST(CalcWebAutoReinforce, SeparateRightWebGroupsChangeOnlyTheRightWeb) {
  DataSet ds = HandTable(PassingHalf(), 2, 2);
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  for (std::size_t i = 0; i < 2; ++i) {
    WebPanelRecord& right = ds.WebPanels(1, i);
    right = {FailingHalf(), FailingHalf()};
    right.Upper.Group = right.Lower.Group = 2;
    right.Upper.Label = right.Lower.Label = "R" + std::to_string(i);
  }
  ds.UpperAutoLevels = 0;
  ds.LowerAutoSequence = 6;  // [7]: 0H0V, 2H0V, 2H1V, 2H2V, 2H3V
  Reinforce(ds);
  EXPECT_EQ(ds.WebGroupMax, 2);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ds.WebPanels(1, i).Lower.HRowsLower[1], 2);
    EXPECT_EQ(ds.WebPanels(1, i).Upper.VStiffCount[1], 3);
    EXPECT_EQ(ds.WebPanels(0, i).Lower.HRowsLower[1], 0);
    EXPECT_EQ(ds.WebPanels(0, i).Upper.VStiffCount[1], 0);
  }
  EXPECT_EQ(Stiffeners(ds, 1, 2, 1),
            (std::vector<std::string>{"0H0V", "2H0V", "2H1V", "2H2V", "2H3V"}));
  EXPECT_EQ(Stiffeners(ds, 1, 2, 0), std::vector<std::string>{"0H0V"});
  // Group 1 first: the left web's four members, then group 2.
  EXPECT_EQ(ds.WebOrderLog[0].GroupNo, 1);
  EXPECT_EQ(ds.WebOrderLog[4].GroupNo, 2);
  EXPECT_EQ(ds.WebOrderLog[4].Label, "R0");
}

// Groups are labels: any whole number, in ascending order, gaps skipped.
TEST(CalcWebAutoReinforce, GroupsRunInAscendingNumber) {
  DataSet ds = HandTable(PassingHalf(), 3, 2);
  const Long groups[] = {70000, -4, 3};
  for (std::size_t i = 0; i < 3; ++i)
    ds.WebPanels(0, i).Upper.Group = ds.WebPanels(0, i).Lower.Group = groups[i];
  Reinforce(ds);
  EXPECT_EQ(ds.WebGroupMax, 70000);
  ASSERT_EQ(ds.WebOrderCount, 6);
  const Long expected[] = {-4, -4, 3, 3, 70000, 70000};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(ds.WebOrderLog[i].GroupNo, expected[i]);
}

TEST(CalcWebAutoReinforce, GoverningSubPanel) {
  // Nothing loads the panel: no sub-panel computed.
  DataSet ds = HandTable(PlainHalf(), 1, 2);
  Reinforce(ds);
  ASSERT_EQ(ds.WebOrderCount, 2);
  EXPECT_EQ(ds.WebOrderLog[0].Governing, -1);
  EXPECT_EQ(ds.WebOrderLog[1].Governing, -1);
  EXPECT_EQ(ds.WebOrderLog[0].Stiffener, "0H");

  // The smallest ratio of the computed sub-panels; the first of equals.
  ds = HandTable(PassingHalf(), 1, 2);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, 1);
  const WebOrderRecord none = WebOrderEntryOf(ds, 1, 0, 1, 0, 1);
  EXPECT_EQ(none.Governing, -1);
  WebGuideRecord& g = ds.WebResultGuide(1, 0, 0);
  g.GuideSub[0] = {};
  g.GuideSub[0].Computed = 1;
  g.GuideSub[0].NuRatio = 2.0;
  g.GuideSub[1].Computed = 1;
  g.GuideSub[1].NuRatio = 1.5;
  g.GuideSub[2].Computed = 1;
  g.GuideSub[2].NuRatio = 1.5;
  g.GuideSub[3].Computed = 1;  // beyond the three that are logged
  g.GuideSub[3].NuRatio = 0.1;
  EXPECT_EQ(WebOrderEntryOf(ds, 1, 0, 1, 0, 1).Governing, 1);
  g.GuideSub[1].Computed = 0;
  EXPECT_EQ(WebOrderEntryOf(ds, 1, 0, 1, 0, 1).Governing, 2);
}

// The values of an entry by side and method.
TEST(CalcWebAutoReinforce, EntryValuesFollowTheMethod) {
  DataSet ds = HandTable(PassingHalf(), 1, 0);
  WebDetailRecord& d = ds.WebResultDetail(1, 0, 0);
  d.UpperSub[0] = {1, "U", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3.0, 1.5, 2.0, 1};
  d.LowerSub[0].Computed = 1;
  d.LowerSub[0].Label = "L";
  d.LowerSub[0].Nu = 4;
  d.LowerSub[0].NuB = 2;
  d.LowerSub[0].NuRatio = 2;
  d.LowerSub[0].OK = 1;
  d.LowerSub[0].VorhNuB = 0.9;
  d.LowerSub[0].ErfNuB = 1.8;
  d.LowerSub[0].DastNuRatio = 0.5;
  d.LowerSub[0].DastOK = 0;
  const WebOrderRecord upper = WebOrderEntryOf(ds, 1, 0, 0, 0, 1);
  EXPECT_EQ(upper.Label, "U");
  EXPECT_EQ(upper.SubExisting[0], 3.0);
  EXPECT_EQ(upper.SubRequired[0], 1.5);
  EXPECT_EQ(upper.SubRatio[0], 2.0);
  EXPECT_EQ(upper.SubOK[0], 1);
  // DASt 012 where the row has a reaction, the highway-bridge code where not.
  const WebOrderRecord dast = WebOrderEntryOf(ds, 1, 0, 1, 0, 1);
  EXPECT_EQ(dast.Label, "L");
  EXPECT_EQ(dast.SubExisting[0], 0.9);
  EXPECT_EQ(dast.SubRequired[0], 1.8);
  EXPECT_EQ(dast.SubRatio[0], 0.5);
  EXPECT_EQ(dast.SubOK[0], 0);
  ds.WebPanels(0, 0).Lower.Reaction = 0;
  const WebOrderRecord spec = WebOrderEntryOf(ds, 1, 0, 1, 0, 1);
  EXPECT_EQ(spec.SubExisting[0], 4);
  EXPECT_EQ(spec.SubRatio[0], 2);
  EXPECT_EQ(spec.SubOK[0], 1);
  EXPECT_EQ(spec.SubComputed[3], 0);
}

TEST(CalcWebAutoReinforce, ALongLogKeepsEveryEntryInOrder) {
  DataSet ds = HandTable(PassingHalf(), 600, 2);
  for (Long i = 0; i < 600; ++i)
    ds.WebPanels(0, static_cast<std::size_t>(i)).Upper.Group =
        ds.WebPanels(0, static_cast<std::size_t>(i)).Lower.Group = i + 1;
  Reinforce(ds);
  ASSERT_EQ(ds.WebOrderCount, 1200);
  for (std::size_t i = 0; i < 1200; ++i) {
    EXPECT_EQ(ds.WebOrderLog[i].RowNo, static_cast<Long>(i / 2 + 1));
    EXPECT_EQ(ds.WebOrderLog[i].Side, i % 2);
  }
}

// Sequence [6] goes 2H0V → 1H1V: a panel failing at 2H0V and passing at 1H1V
// ends there, and the third sub-panel of 2H0V is gone from the results and
// from the last entries. The lower side is checked by the highway-bridge code in
// pure shear, 25 N/mm² on a web 6000 × 2000 × 10 mm: with the row at 100 mm
// the upper sub-panel (1900 mm high) has ν = σe·kτ/τ with σe = 5.007 N/mm²,
// kτ = 5.34 + 4/α²: α = 3.16 gives ν = 1.15 < 1.25, α = 1.58 (one vertical
// stiffener) ν = 1.39.
TEST(CalcWebAutoReinforce, SequenceSixEndsAtTheFirstPassingStep) {
  WebPanelPartRecord h = PlainHalf();
  h.PanelWidth = 6;
  h.WebThick = 0.010;
  h.Tau = 25000;
  for (std::size_t t = 0; t < 2; ++t) {
    h.PosLower1[t] = 0.1;
    h.PosLower21[t] = 0.05;
    h.PosLower22[t] = 0.1;
  }
  DataSet ds = HandTable(h, 1, 0);
  ds.UpperAutoLevels = 0;
  ds.LowerAutoSequence = 5;
  Reinforce(ds);
  EXPECT_EQ(Stiffeners(ds, 1), (std::vector<std::string>{"0H0V", "1H0V", "2H0V", "1H1V"}));
  const WebPanelRecord& row = ds.WebPanels(0, 0);
  EXPECT_EQ(row.Lower.HRowsLower[1], 1);
  EXPECT_EQ(row.Lower.VStiffCount[1], 1);
  const WebSumRecord& sum = ds.WebResultSum(1, 0, 0);
  EXPECT_EQ(sum.LowerComputed[1], 1);
  EXPECT_EQ(sum.LowerOK[1], 1);
  EXPECT_NEAR(sum.LowerNu[1], 1.39, 0.01);
  EXPECT_EQ(sum.LowerComputed[2], 0);
  EXPECT_TRUE(ds.WebResultDetail(1, 0, 0).LowerSub[2] == WebLowerDetailRecord{});
  const WebOrderRecord& last = ds.WebOrderLog.back();
  EXPECT_EQ(last.Stiffener, "1H1V");
  EXPECT_EQ(last.SubComputed[2], 0);
  EXPECT_EQ(last.Governing, 1);
  EXPECT_EQ(ds.WebOrderLog[ds.WebOrderLog.size() - 3].SubComputed[2], 1);  // the 2H0V pass
}

TEST(CalcWebAutoReinforce, AnEmptyTableLeavesAnEmptyLog) {
  DataSet ds = HandTable(PassingHalf(), 1, 2);
  ds.WebPanels(0, 0).Upper.Group = ds.WebPanels(0, 0).Lower.Group = 0;
  EXPECT_EQ(CalcWebAutoReinforce(ds, 1), "");
  EXPECT_EQ(ds.WebOrderCount, 2);
  ds.WebPanelCount = 0;
  EXPECT_EQ(CalcWebAutoReinforce(ds, 1), "");
  EXPECT_EQ(ds.WebOrderCount, 0);
  EXPECT_EQ(ds.WebOrderLog.size(), 1u);
}

// A row whose upper half belongs to one group and whose lower half to
// another, in either order of the groups: the upper side steps to 1H, the
// lower side through [1] to 0H3V; once both groups have run, each half is
// checked again with what the other group left (the upper half with 0H3V,
// the lower with 1H), and both still fail with no step left.
TEST(CalcWebAutoReinforce, SplitGroupsCheckEachHalfAgainWithTheOtherGroupsCounts) {
  for (const bool upperFirst : {true, false}) {
    DataSet ds = HandTable(FailingHalf(), 1, 2);
    ds.WebPanels(0, 0).Upper.Group = upperFirst ? 1 : 2;
    ds.WebPanels(0, 0).Lower.Group = upperFirst ? 2 : 1;
    ds.UpperAutoLevels = 1;
    ds.LowerAutoSequence = 0;  // [1]: 0H0V, 0H1V, 0H2V, 0H3V
    ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
    EXPECT_EQ(Stiffeners(ds, 0), (std::vector<std::string>{"0H", "1H", "1H"})) << upperFirst;
    EXPECT_EQ(Stiffeners(ds, 1), (std::vector<std::string>{"0H0V", "0H1V", "0H2V", "0H3V", "0H3V"}))
        << upperFirst;
    // The two checks again come last, in the order of the groups.
    ASSERT_EQ(ds.WebOrderCount, 8);
    EXPECT_EQ(ds.WebOrderLog[6].GroupNo, 1) << upperFirst;
    EXPECT_EQ(ds.WebOrderLog[7].GroupNo, 2) << upperFirst;
    const WebPanelRecord& row = ds.WebPanels(0, 0);
    for (const WebPanelPartRecord* half : {&row.Upper, &row.Lower}) {
      EXPECT_EQ(half->HRowsUpper[1], 1) << upperFirst;
      EXPECT_EQ(half->HRowsLower[1], 0) << upperFirst;
      EXPECT_EQ(half->VStiffCount[1], 3) << upperFirst;
    }
    EXPECT_EQ(ds.WebResultSum(1, 0, 0).UpperStiffText, "H1") << upperFirst;
    EXPECT_EQ(ds.WebResultSum(1, 0, 0).VertStiffText, "V3") << upperFirst;
  }
}

// The check again fails where the other group took stiffening away: the
// upper half, entered with two lower rows, passes its first check with the
// web below 1280 mm left to the lower side; the lower half, entered without
// them and lightly loaded, passes as it is. Checked again with the row's
// 0H0V, the upper half is the whole web 2000 × 6000 × 10 mm in shear of
// 25 N/mm², σe = π²E/(12(1 − μ²))·(t/b)² = 180761·(10/2000)² = 4.52 N/mm²,
// kτ = 5.34 + 4/3² = 5.78, ν = 4.52·5.78/25 = 1.05 < 1.25: its group runs
// again and steps to 1H (below the row at 400 mm: b = 1600 mm, σe = 7.06,
// kτ = 5.34 + 4/3.75² = 5.62, ν = 1.59); then the lower half is checked again
// under that row.
TEST(CalcWebAutoReinforce, AHalfThatFailsItsCheckAgainSendsItsGroupThroughItsPassesAgain) {
  for (const bool upperFirst : {true, false}) {
    WebPanelPartRecord h = PlainHalf();
    h.PanelWidth = 6;
    h.WebThick = 0.010;
    SetPositions(h);
    DataSet ds = HandTable(h, 1, 0);
    WebPanelRecord& row = ds.WebPanels(0, 0);
    row.Upper.Tau = 25000;
    row.Upper.HRowsLower[0] = 2;
    row.Lower.Tau = 10000;
    row.Upper.Group = upperFirst ? 1 : 2;
    row.Lower.Group = upperFirst ? 2 : 1;
    ds.UpperAutoLevels = 1;
    ds.LowerAutoSequence = 0;
    ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
    // First check, check again, the group's two passes.
    EXPECT_EQ(Stiffeners(ds, 0), (std::vector<std::string>{"0H", "0H", "0H", "1H"})) << upperFirst;
    EXPECT_EQ(Stiffeners(ds, 1), (std::vector<std::string>{"0H0V", "0H0V"})) << upperFirst;
    const Long upperGroup = upperFirst ? 1 : 2;
    std::vector<const WebOrderRecord*> upper;
    for (const WebOrderRecord& e : ds.WebOrderLog) {
      if (e.Side == 0) upper.push_back(&e);
    }
    ASSERT_EQ(upper.size(), 4u);
    const Byte passes[] = {1, 0, 0, 1};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(upper[k]->GroupNo, upperGroup);
      EXPECT_EQ(upper[k]->SubOK[0], passes[k]) << upperFirst << " entry " << k;
    }
    EXPECT_NEAR(upper[1]->SubExisting[0], 1.05, 0.005);
    EXPECT_NEAR(upper[1]->SubRequired[0], 1.25, 1e-9);
    EXPECT_EQ(ds.WebOrderLog[1].Side, upperFirst ? 1 : 0);  // the lower half's group ran once
    EXPECT_EQ(ds.WebOrderLog.back().Side, 1) << upperFirst;
    const WebSumRecord& sum = ds.WebResultSum(1, 0, 0);
    EXPECT_EQ(sum.UpperStiffText, "H1");
    EXPECT_NEAR(sum.UpperNu[1], 1.59, 0.005);
    EXPECT_EQ(sum.UpperOK[1], 1);
    EXPECT_EQ(row.Upper.HRowsLower[1], 0);
    EXPECT_EQ(row.Lower.HRowsUpper[1], 1);
    // The lower side ends 400 mm below the top of the web.
    EXPECT_DOUBLE_EQ(ds.WebResultDetail(1, 0, 0).LowerSub[0].B, 1.6);
  }
}

// The side's results of a state: what a check of that side writes.
struct SideRecords {
  String StiffText, VertText;
  std::array<Byte, 5> Computed{}, OK{};
  std::array<Double, 5> Nu{}, NuReq{}, Ratio{};
  WebDetailRecord Detail;
  WebGuideRecord Guide;
  bool operator==(const SideRecords&) const = default;
};

SideRecords RecordsOf(const DataSet& ds, Byte web, Long row, Byte side) {
  const auto i = static_cast<std::size_t>(row);
  const WebSumRecord& s = ds.WebResultSum(1, web, i);
  SideRecords r;
  if (side == 0) {
    r = {s.UpperStiffText, "", s.UpperComputed, s.UpperOK, s.UpperNu, s.UpperNuReq, s.UpperRatio};
    r.Detail.UpperSub = ds.WebResultDetail(1, web, i).UpperSub;
  } else {
    r = {s.LowerStiffText, s.VertStiffText, s.LowerComputed, s.LowerOK,
         s.LowerNu,        s.LowerNuReq,    s.LowerRatio};
    r.Detail.LowerSub = ds.WebResultDetail(1, web, i).LowerSub;
    r.Guide = ds.WebResultGuide(1, web, i);
  }
  return r;
}

// A random table of one to five rows, on one web or two, with random loads,
// entered counts, lower method, upper levels and lower sequence. Each row's
// halves share a group of 1 to 3 or, unless every row is to share, half the
// time belong to groups of their own; `split` counts the rows that do.
struct RandomTable {
  DataSet ds;
  bool box = false;
  int split = 0;
};

RandomTable MakeRandomTable(std::mt19937& rng, bool everyRowShares) {
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const double thicknesses[] = {0.003, 0.006, 0.009, 0.012};
  const Long rows = 1 + pick(5);
  RandomTable t{HandTable(PlainHalf(), rows, static_cast<Byte>(pick(4)))};
  DataSet& ds = t.ds;
  ds.UpperAutoLevels = static_cast<Byte>(pick(3));
  ds.LowerAutoSequence = static_cast<Byte>(pick(8));
  t.box = pick(2) == 1;
  ds.BridgeType = t.box ? 2 : 1;
  ds.WebHeightMode = t.box ? 1 : 0;
  for (Long i = 0; i < rows; ++i) {
    for (std::size_t web = 0; web < 2; ++web) {
      WebPanelRecord& row = ds.WebPanels(web, static_cast<std::size_t>(i));
      const Long shared = 1 + pick(3);
      const bool apart = !everyRowShares && pick(2) == 1;
      t.split += apart ? 1 : 0;
      for (WebPanelPartRecord* h : {&row.Upper, &row.Lower}) {
        SetPositions(*h);
        h->WebThick = thicknesses[pick(4)];
        h->SigmaU = 1000.0 * (pick(601) - 300);
        h->SigmaL = 1000.0 * (pick(601) - 300);
        h->Tau = 1000.0 * pick(150);
        h->Reaction = pick(3) == 0 ? 0 : 10.0 * pick(300);
        h->HRowsUpper[0] = static_cast<Byte>(pick(3));
        h->HRowsLower[0] = static_cast<Byte>(pick(3));
        h->VStiffCount[0] = static_cast<Byte>(pick(5));
        h->Group = apart ? 1 + pick(3) : shared;
      }
    }
  }
  return t;
}

// On random tables whose rows' halves share a group or belong to different
// ones, on one or two webs: checking each half again with the counts it was
// left with gives exactly the results and the log text of its last check, a
// half of a row split between two groups is left with the row's counts, and
// no half is checked more often than its group can step.
TEST(CalcWebAutoReinforce, StoredCountsAreThoseOfTheLastCheck) {
  std::mt19937 rng(6502);
  int split = 0;
  for (int trial = 0; trial < 300; ++trial) {
    RandomTable table = MakeRandomTable(rng, false);
    DataSet& ds = table.ds;
    const bool box = table.box;
    const Long rows = ds.WebPanelCount;
    split += table.split;
    ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
    DataSet again = ds;
    for (Long i = 0; i < rows; ++i) {
      for (Byte web = 0; web < (box ? 2 : 1); ++web) {
        for (Byte side = 0; side < 2; ++side) {
          std::vector<const WebOrderRecord*> entries;
          for (const WebOrderRecord& e : ds.WebOrderLog)
            if (e.RowNo == i + 1 && e.Web == web && e.Side == side) entries.push_back(&e);
          ASSERT_FALSE(entries.empty()) << trial;
          // One pass to start, one for a start off the group's counts, two
          // upper steps and eight along any lower sequence.
          EXPECT_LE(entries.size(), 12u) << trial;
          const WebPanelRecord& row = ds.WebPanels(web, static_cast<std::size_t>(i));
          const WebPanelPartRecord& half = side == 0 ? row.Upper : row.Lower;
          const std::string stored = side == 0 ? std::to_string(half.HRowsUpper[1]) + "H"
                                               : std::to_string(half.HRowsLower[1]) + "H" +
                                                     std::to_string(half.VStiffCount[1]) + "V";
          EXPECT_EQ(entries.back()->Stiffener, stored)
              << trial << " row " << i << " side " << +side;
          // A half whose row's other half belongs to another group holds
          // that half's counts of the other side.
          if (row.Upper.Group != row.Lower.Group) {
            EXPECT_EQ(half.HRowsUpper[1], row.Upper.HRowsUpper[1]) << trial << " row " << i;
            EXPECT_EQ(half.HRowsLower[1], row.Lower.HRowsLower[1]) << trial << " row " << i;
            EXPECT_EQ(half.VStiffCount[1], row.Lower.VStiffCount[1]) << trial << " row " << i;
          }
          if (side == 0) {
            CalcWebUpper(again, 1, web, i);
          } else {
            CalcWebLower(again, 1, web, i);
          }
          EXPECT_TRUE(RecordsOf(again, web, i, side) == RecordsOf(ds, web, i, side))
              << trial << " row " << i << " web " << +web << " side " << +side;
        }
      }
    }
  }
  EXPECT_GT(split, 100);
}

// The counts of a row as its two halves' groups left them: the upper rows
// of its upper half, the lower rows and vertical stiffeners of its lower
// half.
StiffenerCounts RowCounts(const WebPanelRecord& row) {
  return {row.Upper.HRowsUpper[1], row.Lower.HRowsLower[1], row.Lower.VStiffCount[1]};
}

// Every half holds its row's final counts, its results are those of a check
// with them, and its last log entry is that check's.
void ExpectEveryHalfCheckedWithItsRowsCounts(const DataSet& ds, Byte webs,
                                             const std::string& what) {
  DataSet again = ds;
  for (Long i = 0; i < ds.WebPanelCount; ++i) {
    for (Byte web = 0; web < webs; ++web) {
      const auto r = static_cast<std::size_t>(i);
      const StiffenerCounts counts = RowCounts(ds.WebPanels(web, r));
      WebPanelRecord& checked = again.WebPanels(web, r);
      for (Byte side = 0; side < 2; ++side) {
        const std::string where = what + " row " + std::to_string(i) + " web " +
                                  std::to_string(web) + " side " + std::to_string(side);
        const WebPanelPartRecord& half =
            side == 0 ? ds.WebPanels(web, r).Upper : ds.WebPanels(web, r).Lower;
        EXPECT_EQ(half.HRowsUpper[1], counts.HUpper) << where;
        EXPECT_EQ(half.HRowsLower[1], counts.HLower) << where;
        EXPECT_EQ(half.VStiffCount[1], counts.V) << where;
        for (WebPanelPartRecord* h : {&checked.Upper, &checked.Lower}) {
          h->HRowsUpper[1] = counts.HUpper;
          h->HRowsLower[1] = counts.HLower;
          h->VStiffCount[1] = counts.V;
        }
        if (side == 0) {
          CalcWebUpper(again, 1, web, i);
        } else {
          CalcWebLower(again, 1, web, i);
        }
        EXPECT_TRUE(RecordsOf(again, web, i, side) == RecordsOf(ds, web, i, side)) << where;
        const WebOrderRecord* last = nullptr;
        for (const WebOrderRecord& e : ds.WebOrderLog)
          if (e.RowNo == i + 1 && e.Web == web && e.Side == side) last = &e;
        ASSERT_NE(last, nullptr) << where;
        EXPECT_TRUE(*last == WebOrderEntryOf(again, 1, web, side, i, half.Group)) << where;
      }
    }
  }
}

// Upper halves in one group and lower halves in another, in both orders of
// the group numbers, on one web and on two, along every lower sequence: the
// thin webs under heavy compression at the top need stiffeners on both
// sides, and the halves were entered with other counts of the other side.
TEST(CalcWebAutoReinforce, SplitGroupsEndWithEveryHalfCheckedWithItsRowsCounts) {
  const double thicknesses[] = {0.0072, 0.0054, 0.009, 0.0066};
  for (const bool upperFirst : {true, false}) {
    for (const Byte webs : {Byte{1}, Byte{2}}) {
      for (Byte sequence = 0; sequence < 8; ++sequence) {
        DataSet ds = HandTable(PlainHalf(), 4, 0);
        ds.BridgeType = webs == 2 ? 2 : 1;
        ds.WebHeightMode = webs == 2 ? 1 : 0;
        ds.UpperAutoLevels = 2;
        ds.LowerAutoSequence = sequence;
        for (std::size_t i = 0; i < 4; ++i) {
          for (std::size_t web = 0; web < 2; ++web) {
            WebPanelRecord& row = ds.WebPanels(web, i);
            for (WebPanelPartRecord* h : {&row.Upper, &row.Lower}) {
              SetPositions(*h);
              h->WebThick = thicknesses[(i + web) % 4];
              h->SigmaU = 4 * 40000.0 * (1 + static_cast<double>(i) / 4);
              h->SigmaL = -60000;
              h->Tau = 30000;
              h->Reaction = i % 2 == 0 ? 400 : 0;
            }
            row.Upper.Group = upperFirst ? 1 : 2;
            row.Lower.Group = upperFirst ? 2 : 1;
            row.Upper.HRowsLower[0] = static_cast<Byte>(i % 3);
            row.Upper.VStiffCount[0] = static_cast<Byte>(i);
            row.Lower.HRowsUpper[0] = static_cast<Byte>((i + 1) % 3);
          }
        }
        ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
        ExpectEveryHalfCheckedWithItsRowsCounts(ds, webs,
                                                "upper first " + std::to_string(upperFirst) +
                                                    " webs " + std::to_string(webs) + " sequence " +
                                                    std::to_string(sequence));
      }
    }
  }
}

// The sample as a user tried it: webs 0.6 times as thick and four times the
// upper stresses, so that both sides need stiffeners, the upper rows entered
// as 0, up to two upper levels and sequence [1] below, every upper half in
// one group and every lower half in the other.
TEST(CalcWebAutoReinforce, TheSampleWithItsHalvesInTwoGroups) {
  for (const bool upperFirst : {true, false}) {
    DataSet ds = testing::WebCheckedSample();
    ds.UpperAutoLevels = 2;
    ds.LowerAutoSequence = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(ds.WebPanelCount); ++i) {
      WebPanelRecord& row = ds.WebPanels(0, i);
      for (WebPanelPartRecord* h : {&row.Upper, &row.Lower}) {
        h->WebThick *= 0.6;
        h->SigmaU *= 4;
        h->HRowsUpper[0] = 0;
      }
      row.Upper.Group = upperFirst ? 1 : 2;
      row.Lower.Group = upperFirst ? 2 : 1;
    }
    ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
    ExpectEveryHalfCheckedWithItsRowsCounts(ds, 1, "upper first " + std::to_string(upperFirst));
  }
}

// The reinforcement of tables whose rows' halves share their group, written
// out plainly as the rule reads: every member starts from the entered counts
// of its group's first row (upper halves from its upper half, lower halves
// from its lower half); the groups run in ascending number, the members in
// row order, left web before right; a failing sub-panel steps from the
// member's own counts into the first row's upper half; after a pass with a
// step every member takes that half's counts.
DataSet PlainSharedReinforcement(DataSet ds) {
  struct Member {
    Byte web, side;
    Long row;
  };
  const Byte webs = ds.BridgeType == 2 && ds.WebHeightMode == 1 ? 2 : 1;
  std::map<Long, std::vector<Member>> groups;
  for (Long i = 0; i < ds.WebPanelCount; ++i) {
    for (Byte web = 0; web < webs; ++web) {
      const WebPanelRecord& row = ds.WebPanels(web, static_cast<std::size_t>(i));
      groups[row.Upper.Group].push_back({web, 0, i});
      groups[row.Lower.Group].push_back({web, 1, i});
    }
  }
  auto rowOf = [&ds](const Member& m) -> WebPanelRecord& {
    return ds.WebPanels(m.web, static_cast<std::size_t>(m.row));
  };
  auto halfOf = [&](const Member& m) -> WebPanelPartRecord& {
    return m.side == 0 ? rowOf(m).Upper : rowOf(m).Lower;
  };
  for (const auto& [group, members] : groups) {
    const WebPanelRecord& first = rowOf(members.front());
    for (const Member& m : members) {
      const WebPanelPartRecord& from = m.side == 0 ? first.Upper : first.Lower;
      WebPanelPartRecord& h = halfOf(m);
      h.HRowsUpper[1] = from.HRowsUpper[0];
      h.HRowsLower[1] = from.HRowsLower[0];
      h.VStiffCount[1] = from.VStiffCount[0];
    }
  }
  ResetWebResultsOfState(ds, 1);
  ds.WebOrderLog.clear();
  ds.WebOrderCount = 0;
  for (const auto& [group, members] : groups) {
    WebPanelPartRecord& reference = rowOf(members.front()).Upper;
    for (bool changed = true; changed;) {
      changed = false;
      for (const Member& m : members) {
        if (m.side == 0) {
          CalcWebUpper(ds, 1, m.web, m.row);
        } else {
          CalcWebLower(ds, 1, m.web, m.row);
        }
        const WebOrderRecord entry = WebOrderEntryOf(ds, 1, m.web, m.side, m.row, group);
        ds.WebOrderLog.push_back(entry);
        ++ds.WebOrderCount;
        for (std::size_t l = 0; l < 3; ++l) {
          if (entry.SubComputed[l] != 1 || entry.SubOK[l] != 0) continue;
          const WebPanelPartRecord& own = halfOf(m);
          const auto next =
              NextStiffenerStep(m.side, {own.HRowsUpper[1], own.HRowsLower[1], own.VStiffCount[1]},
                                ds.UpperAutoLevels, ds.LowerAutoSequence);
          if (!next) continue;
          if (m.side == 0) {
            reference.HRowsUpper[1] = next->HUpper;
          } else {
            reference.HRowsLower[1] = next->HLower;
            reference.VStiffCount[1] = next->V;
          }
          changed = true;
        }
      }
      if (!changed) break;
      for (const Member& m : members) {
        for (WebPanelPartRecord* h : {&rowOf(m).Upper, &rowOf(m).Lower}) {
          h->HRowsUpper[1] = reference.HRowsUpper[1];
          h->HRowsLower[1] = reference.HRowsLower[1];
          h->VStiffCount[1] = reference.VStiffCount[1];
        }
      }
    }
  }
  if (ds.WebOrderLog.empty()) ds.WebOrderLog.assign(1, WebOrderRecord{});
  return ds;
}

// Where every row's two halves share their group, as the table's generation
// makes them, the run is the plain rule's step for step: the same counts,
// results and log, and no half is checked again.
TEST(CalcWebAutoReinforce, SharedGroupsRunAsThePlainRule) {
  std::mt19937 rng(1984);
  for (int trial = 0; trial < 200; ++trial) {
    DataSet ds = MakeRandomTable(rng, true).ds;
    const DataSet plain = PlainSharedReinforcement(ds);
    ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
    EXPECT_TRUE(ds.WebPanels == plain.WebPanels) << trial;
    EXPECT_TRUE(ds.WebResultSum == plain.WebResultSum) << trial;
    EXPECT_TRUE(ds.WebResultDetail == plain.WebResultDetail) << trial;
    EXPECT_TRUE(ds.WebResultGuide == plain.WebResultGuide) << trial;
    EXPECT_EQ(ds.WebOrderCount, plain.WebOrderCount) << trial;
    EXPECT_TRUE(ds.WebOrderLog == plain.WebOrderLog) << trial;
  }
}

}  // namespace
}  // namespace girvane
