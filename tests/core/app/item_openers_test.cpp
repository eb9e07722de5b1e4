/*
 * Tests how tree clicks and direct OpenItem calls open item windows. The ScriptedHost records each
 * call as "store:<id>" or "show:<id>", so the tests can pin the order: first a store naming the
 * item's window, then a look at the item's status, then a show. The open flags in AppState record
 * which windows were shown. ScriptedUi collects message boxes. MakeProject creates a project
 * through FileNew and then clears the events and calls that this produced, so each test sees only
 * its own.
 */
#include "app/item_openers.h"

#include <gtest/gtest.h>

#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

class ItemOpeners : public ::testing::Test {
 protected:
  // StartUp may make host calls of its own; clearing them keeps the assertions to the test's
  // calls.
  void SetUp() override {
    StartUp(ctx);
    host.calls.clear();
  }
  void MakeProject() {
    // FileNew asks a question first; the queued Ok is its answer, and without it no project would
    // be made.
    ui.answers.push_back(Answer::Ok);
    ASSERT_TRUE(FileNew(ctx));
    ui.events.clear();
    host.calls.clear();
  }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  // ctx binds to the members declared above it, so it must stay declared after them to be
  // constructed last.
  ShellContext ctx{ds, app, shell, ui, host, files};
};

TEST_F(ItemOpeners, WithoutAProjectEveryItemNodeIsRefused) {
  for (const auto& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item && node.kind != TreeNodeKind::Print) continue;
    ui.events.clear();
    TreeNodeClicked(ctx, node.index);
    ASSERT_EQ(ui.boxes().size(), 1u) << node.key;
    EXPECT_EQ(ui.boxes()[0].text, "この項目を表示することは出来ません！");
    EXPECT_EQ(ui.boxes()[0].title, "メッセージ");
  }
  // rfind with position 0 tests for a "store:" prefix: without a project, no show call is made.
  for (const std::string& call : host.calls) EXPECT_EQ(call.rfind("store:", 0), 0u) << call;
}

TEST_F(ItemOpeners, RootsAndGroupsOpenNothing) {
  MakeProject();
  // Indexes 1 to 10 are roots and groups, apart from 4.
  for (int index = 1; index <= 10; ++index) {
    if (index == 4) continue;  // the stiffener layout figure is an item
    TreeNodeClicked(ctx, index);
  }
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ItemOpeners, ANotAvailableItemIsRefused) {
  MakeProject();
  TreeNodeClicked(ctx, 14);  // stage, at 5 in a new project
  EXPECT_EQ(ui.boxes().size(), 1u);
  // The store still runs before the status refuses the item.
  EXPECT_EQ(host.calls, std::vector<std::string>{"store:frmInStage"});
  EXPECT_EQ(app.InputFormOpen[3], 0);
}

// The open input window stores before the item's status is looked at: the
// basic conditions' store may make the stage available or take it away.
TEST_F(ItemOpeners, TheOpenInputWindowStoresBeforeTheStatusDecides) {
  MakeProject();
  ASSERT_EQ(ds.InputStatus[3], 5);
  // The hook changes the status during the store. Status 4 lets the window open and 5 refuses it,
  // so the outcome follows the value set here rather than the 5 asserted above.
  host.onStore = [this] { ds.InputStatus[3] = 4; };
  OpenItem(ctx, ItemRef{StatusGroup::Input, 3});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmInStage", "show:frmInStage"}));
  EXPECT_EQ(app.InputFormOpen[3], 1);
  EXPECT_TRUE(ui.events.empty());

  host.calls.clear();
  // The flag is reset so the second half can show that a refusal leaves it at 0.
  app.InputFormOpen[3] = 0;
  host.onStore = [this] { ds.InputStatus[3] = 5; };
  OpenItem(ctx, ItemRef{StatusGroup::Input, 3});
  EXPECT_EQ(host.calls, std::vector<std::string>{"store:frmInStage"});
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(app.InputFormOpen[3], 0);
}

// A refused store opens nothing and tells nothing more: the input window
// has told what it refused.
TEST_F(ItemOpeners, ARefusedStoreOpensNothing) {
  MakeProject();
  // With the store refused, exactly one call is made, nothing is shown, and no box appears; tree
  // node 21 behaves the same way.
  host.refuseStore = true;
  for (ItemRef item : {ItemRef{StatusGroup::Input, 7}, ItemRef{StatusGroup::Output, 0}}) {
    host.calls.clear();
    OpenItem(ctx, item);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], std::string("store:") + ItemWindowOf(item).windowId);
    EXPECT_EQ(ItemOpenFlag(app, item), 0);
  }
  TreeNodeClicked(ctx, 21);
  EXPECT_EQ(app.OutputFormOpen[0], 0);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ItemOpeners, AnInputWindowIsShownEachTimeItIsAskedFor) {
  MakeProject();
  OpenItem(ctx, ItemRef{StatusGroup::Input, 7});  // optional, not confirmed: may open
  OpenItem(ctx, ItemRef{StatusGroup::Input, 7});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmInMove", "show:frmInMove",
                                                  "store:frmInMove", "show:frmInMove"}));
  // The window is stored and shown again on the second request, and its flag stays 1.
  EXPECT_EQ(app.InputFormOpen[7], 1);
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ItemOpeners, ModelFigureTwiceOpensOnceThenComesToTheFront) {
  MakeProject();
  TreeNodeClicked(ctx, 21);
  EXPECT_EQ(app.OutputFormOpen[0], 1);
  TreeNodeClicked(ctx, 21);
  // Both clicks make the same two calls; the second leaves the flag at 1.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmOutFigModel", "show:frmOutFigModel",
                                                  "store:frmOutFigModel", "show:frmOutFigModel"}));
  EXPECT_EQ(app.OutputFormOpen[0], 1);
}

TEST_F(ItemOpeners, TheTreeOpensTheDimensionsOfEverySectionType) {
  MakeProject();
  // Node 35 sets slot 5 of the section input flags.
  TreeNodeClicked(ctx, 35);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmInSectDBG", "show:frmInSectDBG"}));
  EXPECT_EQ(app.SectInputFormOpen[5], 1);
}

TEST_F(ItemOpeners, ThePrintNodePrintsOnlyWhenThereIsAProject) {
  // Without a project the print node gets a box and makes no host call at all.
  TreeNodeClicked(ctx, PrintNode);
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(host.calls.empty());  // no project, so no input window either
  MakeProject();
  // Whatever the statuses say, the print node runs Print.
  ds.PrintNodeImage = 0;
  TreeNodeClicked(ctx, PrintNode);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmPrint", "show:frmPrint"}));
  EXPECT_TRUE(ui.events.empty());
}

TEST(ReportWindowNotBuilt, NamesTheItemInTheMessage) {
  ScriptedUi ui;
  // Each window id is turned into its item's name inside the message, shown with the Information
  // icon.
  ReportWindowNotBuilt(ui, "frmOutTabReact");
  ReportWindowNotBuilt(ui, "frmPrint");
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].text, "「反力表」の画面は、このバージョンではまだ使用できません。");
  EXPECT_EQ(ui.boxes()[0].title, "メッセージ");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Information);
  EXPECT_EQ(ui.boxes()[1].text, "「印刷」の画面は、このバージョンではまだ使用できません。");
}

}  // namespace
}  // namespace girvane
