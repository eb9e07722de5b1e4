/*
 * Tests the longitudinal-rib run check and its derivation. Each run is entered as an end node and
 * panel. The check fills in each run's start from the previous run's end and its length along the
 * main girder, or shows one error through the scripted UI and can report which run end failed. An
 * end lies at its node's girder position plus the first panel widths of the member beginning at
 * that node; panel 0 is the node itself.
 */
#include "section/lrib_runs.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Main girder on members 2 to 5 (nodes 3 to 7), 10, 12, 12 and 10 m; member 3
// with panels of 3, 4 and 5 m, member 5 with two panels, members 2 and 4
// without panels entered.
DataSet Girder() {
  DataSet ds;
  InitNewFile(ds);
  ds.MemberCount = 6;
  ds.Members.assign(7, MemberRecord{});
  const double lengths[] = {5, 5, 10, 12, 12, 10};
  for (std::size_t i = 0; i < 6; ++i) ds.Members[i].Length = lengths[i];
  ds.MainGirderFirst = 2;
  ds.MainGirderLast = 5;
  ds.StiffPanels.assign(7, StiffPanelRecord{});
  // Panel records count from the first main-girder member, so record 1 belongs to the member
  // starting at node 4 and record 3 to the one starting at node 6.
  ds.StiffPanels[1].PanelCount = 3;
  ds.StiffPanels[1].Widths = {3, 4, 5};
  ds.StiffPanels[3].PanelCount = 2;
  ds.StiffPanels[3].Widths = {5, 5};
  return ds;
}

struct End {
  Long node, panel;
};

// Writes the ends of one state's runs on one flange, growing the run table and the flange's
// maximum run count as needed. Each length is set to -99 so a test can see whether the code under
// test wrote it.
void SetRuns(DataSet& ds, bool upper, int state, std::vector<End> ends) {
  Array2<LRibRecord>& runs = upper ? ds.LRibsUpper : ds.LRibsLower;
  Long& bound = upper ? ds.LRibMaxUpper : ds.LRibMaxLower;
  auto& counts = upper ? ds.LRibCountUpper : ds.LRibCountLower;
  const auto n = static_cast<Long>(ends.size());
  bound = std::max(bound, n);
  if (runs.cols() < static_cast<std::size_t>(bound) + 1)
    runs.resizeKeep(static_cast<std::size_t>(bound) + 1);
  counts[static_cast<std::size_t>(state)] = n;
  for (std::size_t k = 0; k < ends.size(); ++k) {
    runs(static_cast<std::size_t>(state), k).EndNode = ends[k].node;
    runs(static_cast<std::size_t>(state), k).EndPanel = ends[k].panel;
    runs(static_cast<std::size_t>(state), k).RunLength = -99;
  }
}

TEST(LRibRuns, StartsAndLengthsOfTheExample) {
  DataSet ds = Girder();
  // Node 3 starts the girder at 0, so {4,2} lies at 10+3+4=17, node 5 at 22 and node 7 at 44,
  // giving lengths 17, 5 and 22.
  SetRuns(ds, true, 0, {{4, 2}, {5, 0}, {7, 0}});
  ScriptedUi ui;
  ASSERT_TRUE(CheckLRibInput(ds, ui));
  EXPECT_TRUE(ui.events.empty());
  const double lengths[] = {17, 5, 22};
  const End starts[] = {{2, 1}, {4, 2}, {5, 0}};
  for (std::size_t k = 0; k < 3; ++k) {
    const LRibRecord& run = ds.LRibsUpper(0, k);
    EXPECT_EQ(run.RunLength, lengths[k]) << k;
    EXPECT_EQ(run.StartNode, starts[k].node) << k;
    EXPECT_EQ(run.StartPanel, starts[k].panel) << k;
  }
}

TEST(LRibRuns, RunEndsOffTheGirderOrBeyondThePanelsFail) {
  const std::string node = "入力している格点番号は主桁ではありません。";
  const std::string panel = "入力しているパネル番号は補剛材で設定されいるより大きいです。\r\n";
  struct Case {
    End end;
    std::string message;  // empty: passes
  };
  // These fail on the node: node 3 (the girder's start), node 7 with a panel (no member starts
  // there), and nodes 2 and 8 (off the girder). A panel number beyond the member's panels fails on
  // the panel, and so does one beyond its widths even where the count allows it.
  const Case cases[] = {
      {{3, 0}, node + "No=2,格点番号=3"},
      {{8, 0}, node + "No=2,格点番号=8"},
      {{7, 1}, node + "No=2,格点番号=7"},
      {{2, 1}, node + "No=2,格点番号=2"},
      {{4, 4}, panel + "No=2,格点番号=4,パネル番号=4"},
      {{3, 1}, panel + "No=2,格点番号=3,パネル番号=1"},  // panels never entered
      {{5, 11}, panel + "No=2,格点番号=5,パネル番号=11"},
      {{6, 1}, ""},
      {{6, 2}, ""},
      {{4, 0}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.end.node) + "," + std::to_string(k.end.panel));
    DataSet ds = Girder();
    if (k.end.node == 5 && k.end.panel == 11) {  // more panels than the widths hold
      ds.StiffPanels[2].PanelCount = 12;
    }
    SetRuns(ds, true, 1, {{4, 1}, k.end});
    ScriptedUi ui;
    EXPECT_EQ(CheckLRibInput(ds, ui), k.message.empty());
    if (k.message.empty()) {
      EXPECT_TRUE(ui.events.empty());
      EXPECT_NE(ds.LRibsUpper(1, 1).RunLength, -99);
      continue;
    }
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].text, k.message);
    EXPECT_EQ(ui.events[0].title, "縦リブ配置入力エラー");
    EXPECT_EQ(ui.events[0].icon, Icon::Error);
    // Starts are set, lengths kept.
    EXPECT_EQ(ds.LRibsUpper(1, 1).StartNode, 4);
    EXPECT_EQ(ds.LRibsUpper(1, 1).RunLength, -99);
  }
}

TEST(LRibRuns, OnlyTheFirstErrorUpperFlangeAndStateZeroFirst) {
  DataSet ds = Girder();
  SetRuns(ds, true, 1, {{9, 0}});
  SetRuns(ds, true, 0, {{4, 0}, {8, 0}});
  SetRuns(ds, false, 0, {{1, 0}});
  ScriptedUi ui;
  // Upper state 0 is checked before state 1 and before the lower flange, so only its second run's
  // node 8 is reported, though other ends are wrong too.
  EXPECT_FALSE(CheckLRibInput(ds, ui));
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].text, "入力している格点番号は主桁ではありません。No=2,格点番号=8");
  // The lower flange got its start all the same.
  EXPECT_EQ(ds.LRibsLower(0, 0).StartNode, 2);
}

// The failure names the run end to retype: its flange, state, run and
// whether its node or its panel does not fit; the state a window shows is
// checked first.
TEST(LRibRuns, TheFailureNamesItsRunEndTheStateShownFirst) {
  struct Case {
    const char* what;
    int firstState;
    LRibFault fault;
  };
  const Case cases[] = {
      {"state 0 first", 0, {0, 0, 1, false}},
      {"state 1 first", 1, {0, 1, 0, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = Girder();
    SetRuns(ds, true, 1, {{9, 0}});
    SetRuns(ds, true, 0, {{4, 0}, {8, 0}});
    ScriptedUi ui;
    // Every field starts at 9 so the test sees each one overwritten: flange (0 upper, 1 lower),
    // state, run index, and whether the panel rather than the node is at fault.
    LRibFault fault{9, 9, 9, true};
    EXPECT_FALSE(CheckLRibInput(ds, ui, k.firstState, &fault));
    EXPECT_EQ(fault, k.fault);
  }
  const struct {
    End end;
    LRibFault fault;
  } ends[] = {
      {{7, 1}, {1, 1, 1, false}},  // a panel given, the node off the girder
      {{4, 4}, {1, 1, 1, true}},
  };
  for (const auto& e : ends) {
    DataSet ds = Girder();
    SetRuns(ds, false, 1, {{4, 1}, e.end});
    ScriptedUi ui;
    LRibFault fault;
    EXPECT_FALSE(CheckLRibInput(ds, ui, 0, &fault));
    EXPECT_EQ(fault, e.fault);
  }
}

TEST(LRibRuns, FlangesWithoutRunsAreNeitherCheckedNorChanged) {
  DataSet ds = Girder();
  SetRuns(ds, true, 0, {{9, 9}});
  ds.LRibCountUpper = {0, 0, 0};
  const DataSet before = ds;
  ScriptedUi ui;
  // With no runs counted, or a maximum of 0, the flange is skipped, so the bad end {9,9} passes
  // and nothing changes.
  EXPECT_TRUE(CheckLRibInput(ds, ui));
  ds.LRibCountUpper = {1, 0, 0};
  ds.LRibMaxUpper = 0;
  EXPECT_TRUE(CheckLRibInput(ds, ui));
  ds.LRibMaxUpper = before.LRibMaxUpper;
  ds.LRibCountUpper = before.LRibCountUpper;
  EXPECT_TRUE(ds == before);
}

TEST(LRibRuns, OneStateCheckedFollowsEditedPanels) {
  DataSet ds = Girder();
  SetRuns(ds, false, 1, {{4, 2}, {7, 0}});
  SetRuns(ds, false, 0, {{9, 0}});  // state 0 is not looked at
  const int state1[] = {1};
  ScriptedUi ui;
  // Only the listed state 1 is derived; state 0's bad end is never checked, and its length stays
  // -99.
  ASSERT_TRUE(DeriveLRibRuns(ds, ui, state1));
  EXPECT_EQ(ds.LRibsLower(1, 0).RunLength, 17);
  ds.StiffPanels[1].Widths = {2, 6, 4};
  ASSERT_TRUE(DeriveLRibRuns(ds, ui, state1));
  // The new widths move {4,2} to 10+2+6=18, so the next run, to node 7 at 44, is 26.
  EXPECT_EQ(ds.LRibsLower(1, 0).RunLength, 18);
  EXPECT_EQ(ds.LRibsLower(1, 1).RunLength, 26);
  EXPECT_EQ(ds.LRibsLower(0, 0).RunLength, -99);
}

}  // namespace
}  // namespace girvane
