/*
 * Tests the window bookkeeping helpers against scripted UI and host doubles. CheckOutShow accepts
 * codes 1 to 4 and shows one error box for any other code. ResetOutStatus rewrites status codes.
 * UnloadOrder lists the flagged windows to close, and UnloadAllInForms closes them through the
 * host, clearing flags unless a close is refused. ChildFormRect places the child area beside the
 * tree, inside the margins.
 */
#include "app/window_bookkeeping.h"

#include <gtest/gtest.h>

#include "app/input/input_frame.h"

#include "scripted_ui.h"

using namespace girvane;
using girvane::testing::ScriptedHost;
using girvane::testing::ScriptedUi;
using girvane::testing::UiEvent;

TEST(CheckOutShow, AllowsOneToFourSilently) {
  for (Byte code : {Byte{1}, Byte{2}, Byte{3}, Byte{4}}) {
    ScriptedUi ui;
    EXPECT_TRUE(CheckOutShow(code, ui)) << int(code);
    // An accepted code must produce no UI event at all, not even an informational box.
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST(CheckOutShow, RefusesEverythingElseWithOneMessage) {
  for (Byte code : {Byte{0}, Byte{5}, Byte{6}, Byte{255}}) {
    ScriptedUi ui;
    EXPECT_FALSE(CheckOutShow(code, ui)) << int(code);
    ASSERT_EQ(ui.boxes().size(), 1u);
    const UiEvent box = ui.boxes()[0];
    EXPECT_EQ(box.kind, UiEvent::Kind::Message);
    EXPECT_EQ(box.text, "この項目を表示することは出来ません！");
    EXPECT_EQ(box.title, "メッセージ");
    EXPECT_EQ(box.icon, Icon::Error);
  }
}

TEST(ResetOutStatus, TurnsOnlyNotAvailableIntoRequired) {
  for (Byte code : {Byte{0}, Byte{1}, Byte{2}, Byte{3}, Byte{4}, Byte{5}}) {
    StatusTable status;
    status.SectInputStatus.fill(code);
    status.WebInputStatus.fill(code);
    status.InputStatus.fill(code);
    ResetOutStatus(status);
    // Only code 5 changes, to 2; codes 0 to 4 come back as they went in.
    Byte expected = code == 5 ? 2 : code;
    EXPECT_EQ(status.SectInputStatus[0], expected);
    EXPECT_EQ(status.WebInputStatus[0], expected);
    EXPECT_EQ(status.WebInputStatus[1], expected);
    // Nothing else is touched.
    EXPECT_EQ(status.SectInputStatus[1], code);
    EXPECT_EQ(status.InputStatus[3], code);
  }
}

TEST(UnloadOrder, ListsOpenWindowsInClosingOrderAndSkipsTheOthers) {
  AppState app;
  app.WebOutputFormOpen[1] = 1;
  app.InputFormOpen[9] = 1;
  app.SectInputFormOpen[3] = 1;
  app.SectInputFormOpen[4] = 1;
  app.SectStructFormOpen = 1;  // the stiffener layout figure stays open
  app.OutputFormOpen[0] = 1;
  app.OutputFormOpen[9] = 1;  // no window
  std::vector<ItemRef> order = UnloadOrder(app);
  std::vector<std::string> ids;
  // Seven flags are set but only five ids are expected, so the stiffener layout figure and
  // OutputFormOpen[9] are not part of the order; the expected list also fixes the closing
  // sequence.
  for (ItemRef item : order) ids.push_back(ItemWindowOf(item).windowId);
  EXPECT_EQ(ids, (std::vector<std::string>{"frmInStep", "frmOutFigModel", "frmInSectBG",
                                           "frmInSectDIG", "frmOutTabWebDetail"}));
}

// A command that opens another project, makes a new one or calculates closes
// every input window first, so that none shows entries it has not stored:
// every window of both input tables, the section types' dimensions included.
TEST(UnloadOrder, HoldsEveryOpenInputWindow) {
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table) {
      // Modal definitions are skipped; every other window, when it is the only one open, must make
      // up the whole of UnloadOrder.
      if (def.modal) continue;
      SCOPED_TRACE(def.windowId);
      AppState app;
      const ItemRef item{def.statusGroup, def.statusItem};
      ItemOpenFlag(app, item) = 1;
      EXPECT_EQ(UnloadOrder(app), std::vector<ItemRef>{item});
    }
}

TEST(UnloadAllInForms, ClearsTheFlagsOfTheWindowsItClosed) {
  AppState app;
  app.InputFormOpen[2] = 1;
  app.SectOutputFormOpen[0] = 1;
  app.SectInputFormOpen[5] = 1;
  ScriptedHost host;
  EXPECT_TRUE(UnloadAllInForms(app, host));
  // Three open windows yield a single host close call, after which all three flags read zero.
  EXPECT_EQ(host.calls, std::vector<std::string>{"close"});
  EXPECT_EQ(app.InputFormOpen[2], 0);
  EXPECT_EQ(app.SectOutputFormOpen[0], 0);
  EXPECT_EQ(app.SectInputFormOpen[5], 0);
}

TEST(UnloadAllInForms, ARefusingInputWindowKeepsItsFlagAndStopsTheCommand) {
  AppState app;
  app.InputFormOpen[1] = 1;
  ScriptedHost host;
  host.refuseClose = true;
  // A refused close returns false and leaves that window's flag at 1.
  EXPECT_FALSE(UnloadAllInForms(app, host));
  EXPECT_EQ(app.InputFormOpen[1], 1);
}

TEST(ChildFormRect, SitsRightOfTheTreeWithTheMargins) {
  AppState app;  // margins of the newest system: 380 and 1220 twips
  ShellGeometry shell{20000, 12000, 500, 0, 3100};
  EXPECT_EQ(ChildFormRect(shell, app),
            (TwipsRect{3100, 0, 20000 - 3100 - 380, 12000 - 500 - 1220 - 100}));
  app.MdiWidthMargin = 250;
  app.MdiHeightMargin = 1100;
  // With margins 250 and 1100: width 20000 - 3100 - 250 = 16650, height 12000 - 500 - 1100 - 100 =
  // 10300.
  EXPECT_EQ(ChildFormRect(shell, app), (TwipsRect{3100, 0, 16650, 10300}));
}
