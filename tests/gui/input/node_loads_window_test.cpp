// The moving-supports and counterweights windows on the main window: typed
// and pasted entries, the hidden reference kept until the count changes, and
// the sample project through an unchanged open and close.
#include "input/node_loads_window.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/input/node_loads_input.h"
#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Navigation tree nodes of the moving-supports and counterweights items, read back through
// pictureOf after a close that passes.
constexpr int kMoveNode = 18;
constexpr int kWeightNode = 19;

// A new file's data set with only ConsiderHeight changed; 1 shows the carriage height column, 0
// hides it (see HeightsOffClearsEveryHeight).
DataSet NewProject(Byte heights) {
  DataSet ds;
  InitNewFile(ds);
  ds.ConsiderHeight = heights;
  return ds;
}

class NodeLoadsWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1100, 760), true); }

  // Opens through the menu action, as a user would; nullptr when no child with that id appeared,
  // and events are processed only once the child exists.
  NodeLoadsWindow* Open(bool carriages) {
    window->menuAction(carriages ? "mnuInMove" : "mnuInWeight")->trigger();
    QMdiSubWindow* child = window->childWindow(carriages ? "frmInMove" : "frmInWeight");
    if (child == nullptr) return nullptr;
    QApplication::processEvents();
    return qobject_cast<NodeLoadsWindow*>(child->widget());
  }
  // False when the window refuses its close; the window must be open, since the child is used
  // without a check.
  bool Close(bool carriages) {
    return window->childWindow(carriages ? "frmInMove" : "frmInWeight")->close();
  }

  static void TypeCount(NodeLoadsWindow& w, const char* count) {
    MainWindowTest::TypeCount(w.countBox(), count);
  }
  static void Type(NodeLoadsWindow& w, int col, int row, const QString& text) {
    gui::testing::TypeIntoCell(w.grid(), col, row, text);
  }
  void Paste(NodeLoadsWindow& w, int col, int row, const QString& text) {
    gui::testing::PasteAtCell(*window, w.grid(), col, row, text);
  }
};

TEST_F(NodeLoadsWindowTest, CarriageHeightsTypedAndPasted) {
  // Each pass opens a new project, so the pasted pass does not start from what the typed pass
  // stored.
  for (bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    OpenProject(NewProject(1));
    NodeLoadsWindow* w = Open(true);
    ASSERT_NE(w, nullptr);
    TypeCount(*w, "2");
    EXPECT_EQ(ds->CarriageCount, 2);
    if (paste) {
      // Row 4 is the first record and row 5 the second: the paste fills A, 350 and 7 on row 4 and
      // leaves B's height and node blank on row 5, the same cells the typed branch leaves
      // untouched.
      Paste(*w, NodeLoadColName, 4, "A\t350\t7\nB\t\t\n");  // hidden columns take no field
    } else {
      Type(*w, NodeLoadColName, 4, "A");
      Type(*w, NodeLoadColValue, 4, "350");
      Type(*w, NodeLoadColNode, 4, "7");
    }
    // The new carriage B's height and node left blank: refused, named, and
    // nothing stored; no 0 the grid did not show.
    EXPECT_FALSE(Close(true));
    // Exactly one message box: only the first blank cell is named, with the carriage number at the
    // front.
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(ui.boxes()[0].text.starts_with("No=2の「")) << ui.boxes()[0].text;
    EXPECT_TRUE(ui.boxes()[0].text.ends_with("に数値が入力されていません。数値を入力して下さい。"));
    // Still one record, so the refused close added nothing for B.
    EXPECT_EQ(ds->Carriages.size(), 1u);
    // An explicit 0 in both blank cells is what lets the close pass.
    Type(*w, NodeLoadColValue, 5, "0");
    Type(*w, NodeLoadColNode, 5, "0");
    ASSERT_TRUE(Close(true));
    // Cleared so the check after the reopen sees only boxes raised by that reopen and close.
    ui.events.clear();
    EXPECT_EQ(ds->Carriages[0].Name, "A");
    // The 350 typed is stored as 0.35 and shown again as 350.0, a thousandth of the entry.
    EXPECT_EQ(ds->Carriages[0].Height, 0.35);
    EXPECT_EQ(ds->Carriages[0].NodeNo, 7);
    EXPECT_EQ(ds->Carriages[1].NodeNo, 0);  // typed 0
    // A close that passes sets the item's status to 3, and the tree node's picture follows it.
    EXPECT_EQ(ds->InputStatus[7], 3);
    EXPECT_EQ(window->tree()->pictureOf(kMoveNode), 3);
    w = Open(true);
    EXPECT_EQ(w->grid()->sheet().text(NodeLoadColValue, 4), "350.0");
    ASSERT_TRUE(Close(true));
    EXPECT_TRUE(ui.boxes().empty());
  }
}

TEST_F(NodeLoadsWindowTest, HeightsOffClearsEveryHeight) {
  DataSet project = NewProject(0);
  project.CarriageCount = 2;
  project.Carriages.resize(3);
  project.Carriages[0].Height = 0.4;
  project.Carriages[1].Height = 0.2;
  OpenProject(project);
  NodeLoadsWindow* w = Open(true);
  EXPECT_TRUE(w->grid()->sheet().columnHidden(NodeLoadColValue));
  ASSERT_TRUE(Close(true));
  EXPECT_EQ(ds->Carriages[0].Height, 0.0);
  EXPECT_EQ(ds->Carriages[1].Height, 0.0);
}

// RefKind 1 survives an open and close with no edits; once the count changes and the close passes,
// it drops to 0 while Position stays 1.5.
TEST_F(NodeLoadsWindowTest, BlockReferenceKeptUntilTheCountChanges) {
  DataSet project = NewProject(0);
  project.CarriageCount = 1;
  project.Carriages.resize(2);
  project.Carriages[0] = {.Name = "A", .RefKind = 1, .NodeNo = 3, .Position = 1.5};
  OpenProject(project);
  Open(true);
  ASSERT_TRUE(Close(true));
  EXPECT_EQ(ds->Carriages[0].RefKind, 1);
  NodeLoadsWindow* w = Open(true);
  TypeCount(*w, "2");
  Type(*w, NodeLoadColNode, 5, "4");  // the new carriage's node
  ASSERT_TRUE(Close(true));
  EXPECT_EQ(ds->Carriages[0].RefKind, 0);
  EXPECT_EQ(ds->Carriages[0].Position, 1.5);
}

// Closing both windows untouched with a count of zero still confirms both items, setting each
// status to 3.
TEST_F(NodeLoadsWindowTest, CountZeroConfirmsBothItems) {
  OpenProject(NewProject(0));
  for (bool carriages : {true, false}) {
    ASSERT_NE(Open(carriages), nullptr);
    ASSERT_TRUE(Close(carriages));
  }
  EXPECT_EQ(ds->InputStatus[7], 3);
  EXPECT_EQ(ds->InputStatus[8], 3);
  EXPECT_EQ(window->tree()->pictureOf(kWeightNode), 3);
}

TEST_F(NodeLoadsWindowTest, WeightsTypedAndPasted) {
  for (bool paste : {false, true}) {
    SCOPED_TRACE(paste ? "pasted" : "typed");
    OpenProject(NewProject(0));
    NodeLoadsWindow* w = Open(false);
    ASSERT_NE(w, nullptr);
    TypeCount(*w, "2");
    if (paste) {
      // The paste starts at the value column, so each tab moves to the node column; CRLF line ends
      // are read as row breaks.
      Paste(*w, NodeLoadColValue, 4, "250\t12\r\n\t13\r\n");
    } else {
      Type(*w, NodeLoadColValue, 4, "250");
      Type(*w, NodeLoadColNode, 4, "12");
      Type(*w, NodeLoadColNode, 5, "13");
    }
    // The second weight left blank: refused, named, nothing stored.
    EXPECT_FALSE(Close(false));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              "No=2の「ウェイト重量W[kN]」に数値が入力されていません。数値を入力して下さい。");
    EXPECT_EQ(ds->WeightCount, 2);
    EXPECT_EQ(ds->CounterWeights.size(), 1u);
    Type(*w, NodeLoadColValue, 5, "0");
    ASSERT_TRUE(Close(false));
    ui.events.clear();
    EXPECT_EQ(ds->CounterWeights[0].Weight, 250.0);
    EXPECT_EQ(ds->CounterWeights[0].NodeNo, 12);
    EXPECT_EQ(ds->CounterWeights[1].Weight, 0.0);  // typed 0
    EXPECT_EQ(ds->CounterWeights[1].NodeNo, 13);
    w = Open(false);
    // Weights are shown with four decimals, whereas heights were shown with one.
    EXPECT_EQ(w->grid()->sheet().text(NodeLoadColValue, 4), "250.0000");
    ASSERT_TRUE(Close(false));
  }
}

// Both windows are opened, pictured and closed with no edits, and the data set must then compare
// equal to the sample as loaded.
TEST_F(NodeLoadsWindowTest, SampleProjectSurvivesUnchangedWindows) {
  const DataSet sample = girvane::testing::MakeSampleProject();
  OpenProject(sample);
  for (bool carriages : {true, false}) {
    NodeLoadsWindow* w = Open(carriages);
    ASSERT_NE(w, nullptr);
    girvane::gui::testing::SavePicture(*w, carriages ? "frmInMove" : "frmInWeight");
    ASSERT_TRUE(Close(carriages));
  }
  EXPECT_TRUE(*ds == sample);
}

}  // namespace
}  // namespace girvane::gui
