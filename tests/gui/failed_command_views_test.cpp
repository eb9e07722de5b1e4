// A calculation command that fails on the main window: the tree, the Results
// menu, the toolbar and the print dialog left open show at once that the
// results it took away are gone, and show them again when it succeeds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSize>
#include <string>

#include "app/input/node_loads_input.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/node_loads_window.h"
#include "platform/sheet_widget.h"
#include "print/print_menu_dialog.h"
#include "sample_project.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

// The tree's nodes of the launching results (ステップ図 to 転倒安定表), the
// section check's and the web check's.
constexpr int kLaunchResultNodes[] = {22, 23, 24, 25, 26, 27, 28, 29};
constexpr int kCheckResultNodes[] = {38, 39, 42, 43};
constexpr const char* kLaunchResultItems[] = {
    "mnuOutFigStep",  "mnuOutFigSectForce", "mnuOutFigReact",   "mnuOutFigTip",
    "mnuOutTabReact", "mnuOutTabTip",       "mnuOutTabMaxSect", "mnuOutTabTurn"};

class FailedCommandViews : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 800), true); }

  bool MenuEnabled(const char* name) const { return window->menuAction(name)->isEnabled(); }
  bool KeyEnabled(const char* key) const { return window->toolAction(key)->isEnabled(); }
  int Picture(int node) const { return window->tree()->pictureOf(node); }
  PrintMenuDialog* PrintDialog() const {
    return qobject_cast<PrintMenuDialog*>(window->ownWindow("frmPrint"));
  }

  // 移動支点: the node of carriage 1 typed over, and the window closed. The
  // user clicks into the main window, away from the print dialog.
  void TypeCarriageNode(const char* node) {
    window->menuAction("mnuInMove")->trigger();
    QApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    auto* w = qobject_cast<NodeLoadsWindow*>(window->childWindow("frmInMove")->widget());
    ASSERT_NE(w, nullptr);
    gui::testing::TypeIntoCell(w->grid(), NodeLoadColNode, 4, QString::fromUtf8(node));
    ASSERT_TRUE(window->childWindow("frmInMove")->close());
  }
};

TEST_F(FailedCommandViews, AFailedStepGenerationTakesItsResultsOutOfEveryView) {
  OpenProject(girvane::testing::MakeSampleProject());
  const Long node = ds->Carriages[0].NodeNo;
  ASSERT_GT(node, 0);
  // ステップ作成 (not saved first), 断面力算定 (yes).
  window->menuAction("mnuCalcStep")->trigger();
  window->menuAction("mnuCalcForce")->trigger();
  ASSERT_EQ(ds->CalcDone[1], 1) << ui.lastStatus();
  for (int n : kLaunchResultNodes) ASSERT_EQ(Picture(n), 1) << n;
  window->menuAction("mnuFilePrint")->trigger();
  PrintMenuDialog* dialog = PrintDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->command(2)->click();  // 全選択
  ASSERT_TRUE(dialog->box({2, 1})->isChecked());

  TypeCarriageNode("0");
  ASSERT_EQ(ds->Carriages[0].NodeNo, 0);
  ui.events.clear();
  window->menuAction("mnuCalcStep")->trigger();

  const auto boxes = ui.boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1].text, "移動支点の格点番号が間違っています！（支点No=1,格点No=0）");
  EXPECT_EQ(boxes[1].title, "計算エラー");
  EXPECT_EQ(boxes[3].text, "ステップの計算が失敗しました！");
  EXPECT_EQ(boxes[3].title, "ステップ計算エラー");
  EXPECT_EQ(ds->CalcDone, (std::array<Byte, 7>{}));
  for (int n : kLaunchResultNodes) EXPECT_EQ(Picture(n), 5) << n;
  for (int n : kCheckResultNodes) EXPECT_NE(Picture(n), 1) << n;
  for (const char* item : kLaunchResultItems) EXPECT_FALSE(MenuEnabled(item)) << item;
  for (const char* key : {"FORCE", "SECT0", "SECT1", "WEB0", "WEB1"})
    EXPECT_FALSE(KeyEnabled(key)) << key;
  EXPECT_FALSE(MenuEnabled("mnuCalcForce"));
  EXPECT_TRUE(KeyEnabled("STEP"));
  ASSERT_EQ(PrintDialog(), dialog);
  for (PrintBoxId id : {PrintBoxId{2, 1}, {2, 2}, {2, 5}, {2, 7}, {2, 8}, {2, 10}}) {
    EXPECT_FALSE(dialog->box(id)->isEnabled()) << id.frame << "," << id.index;
    EXPECT_FALSE(dialog->box(id)->isChecked()) << id.frame << "," << id.index;
  }
  // The user's other choices stand.
  EXPECT_TRUE(dialog->box({1, 0})->isChecked());
  EXPECT_TRUE(dialog->box({1, 1})->isChecked());

  // The carriage back on its node: the steps are offered again at once, the
  // print dialog's box among them, for the user to tick.
  TypeCarriageNode(std::to_string(node).c_str());
  ui.events.clear();
  window->menuAction("mnuCalcStep")->trigger();
  ASSERT_EQ(ds->CalcDone[0], 1) << ui.lastStatus();
  EXPECT_EQ(Picture(22), 1);
  EXPECT_EQ(Picture(23), 5);
  EXPECT_TRUE(MenuEnabled("mnuOutFigStep"));
  EXPECT_TRUE(KeyEnabled("FORCE"));
  EXPECT_TRUE(dialog->box({2, 1})->isEnabled());
  EXPECT_FALSE(dialog->box({2, 1})->isChecked());
  EXPECT_FALSE(dialog->box({2, 2})->isEnabled());
}

}  // namespace
}  // namespace girvane::gui
