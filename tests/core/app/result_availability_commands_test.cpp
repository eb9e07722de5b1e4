// What the tree and the menus offer after the user changes a count, and what
// the report prints after a calculation is run again with the print dialog
// open: the same results that the next save writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "app/disk_project_files.h"
#include "app/input/input_frame.h"
#include "app/input/node_loads_input.h"
#include "app/navigation_tree.h"
#include "app/print_dialog.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "draw/text_metrics.h"
#include "files/result_availability.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedHost;
using testing::ScriptedUi;

// The result nodes of the tree: launching results, section results, web results.
constexpr int kResultNodes[] = {22, 23, 24, 25, 26, 27, 28, 29, 38, 39, 42, 43};

std::vector<int> ResultPictures(const DataSet& ds) {
  const TreeView tree = TreePicture(ds);
  std::vector<int> pictures;
  for (int node : kResultNodes) pictures.push_back(tree[static_cast<std::size_t>(node)].picture);
  return pictures;
}

struct OnDisk : ::testing::Test, testing::DiskShell {
  OnDisk() {
    EXPECT_TRUE(started);
    ds = testing::MakeSampleProject();
  }
  // A calculation command as the menu runs it; the step command's question
  // whether to save first is answered No.
  void run(CalcCommand command) {
    if (command == CalcCommand::Step) ui.answers.push_back(Answer::No);
    RunCalcCommand(ctx, command);
  }
  void reopen(const std::string& path) {
    ui.answers.push_back(Answer::Ok);
    ASSERT_TRUE(FileClose(ctx));
    ui.files.push_back(path);
    ASSERT_TRUE(FileOpen(ctx)) << ui.lastStatus();
  }
};

// A carriage added after the calculations: the results no longer fit the
// project's counts. The tree and the Results menu say so as the carriage
// window stores, and Save As writes no results; reopened, the project shows
// exactly what it showed before the save.
TEST_F(OnDisk, SaveAsAfterAddingACarriage) {
  run(CalcCommand::Step);
  run(CalcCommand::Force);
  run(CalcCommand::SectCheck);
  ASSERT_EQ(ds.CalcDone[2], 1) << ui.lastStatus();
  const std::vector<int> calculated = ResultPictures(ds);
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(calculated[k], 1) << kResultNodes[k];

  SetMoveCount(ds, static_cast<int>(ds.CarriageCount) + 1);
  ConfirmInputWindow(ctx, *FindInputWindowDef("frmInMove"));
  const std::vector<int> shown = ResultPictures(ds);
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(shown[k], 5) << kResultNodes[k];
  for (const char* menu : {"mnuOutFigStep", "mnuOutFigSectForce", "mnuOutTabTurn",
                           "mnuOutTabResist", "mnuOutTabSectCheck"})
    EXPECT_FALSE(shell.commands.menu(menu)) << menu;

  const std::string path = folder.file("carriage.gsv");
  ui.files.push_back(path);
  ASSERT_TRUE(FileSaveAs(ctx)) << ui.lastStatus();
  reopen(path);
  EXPECT_EQ(ResultPictures(ds), shown);
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{0, 0, 0, 0, 0, 0, 0}));
}

// The count box: the tree and menus follow the count at once, before the
// window stores.
TEST_F(OnDisk, ACountTypedInItsBoxTakesTheResultsOutAtOnce) {
  run(CalcCommand::Step);
  ASSERT_EQ(ds.CalcDone[0], 1) << ui.lastStatus();
  EXPECT_TRUE(shell.commands.menu("mnuOutFigStep"));
  host.calls.clear();
  SetMoveCount(ds, static_cast<int>(ds.CarriageCount) + 1);
  CountChanged(ctx);
  EXPECT_EQ(host.calls, std::vector<std::string>{"refresh"});
  EXPECT_FALSE(shell.commands.menu("mnuOutFigStep"));
  EXPECT_EQ(TreePicture(ds)[22].picture, 5);
  // Back to the count the steps were made for: they are offered again.
  SetMoveCount(ds, static_cast<int>(ds.CarriageCount) - 1);
  CountChanged(ctx);
  EXPECT_TRUE(shell.commands.menu("mnuOutFigStep"));
  EXPECT_EQ(TreePicture(ds)[22].picture, 1);
}

// A step generation that fails after the forces were calculated: the tree
// and the menus show at once that no result is left, and the project saved
// then and opened again shows exactly that.
TEST_F(OnDisk, AFailedStepGenerationShowsWhatASaveKeeps) {
  run(CalcCommand::Step);
  run(CalcCommand::Force);
  ASSERT_EQ(ds.CalcDone[1], 1) << ui.lastStatus();
  std::vector<int> shown;
  CommandStates shownCommands;
  host.onRefresh = [&] {
    shown = ResultPictures(ds);
    shownCommands = shell.commands;
  };
  ds.Carriages[0].NodeNo = 0;
  run(CalcCommand::Step);
  ASSERT_EQ(ui.boxes().back().text, "ステップの計算が失敗しました！");
  EXPECT_EQ(shown, std::vector<int>(std::size(kResultNodes), 5));
  for (const char* menu : {"mnuOutFigStep", "mnuOutFigSectForce", "mnuOutTabTurn"})
    EXPECT_FALSE(shownCommands.menu(menu)) << menu;

  host.onRefresh = nullptr;
  const std::string path = folder.file("failed.gsv");
  ui.files.push_back(path);
  ASSERT_TRUE(FileSaveAs(ctx)) << ui.lastStatus();
  reopen(path);
  EXPECT_EQ(ResultPictures(ds), shown);
  EXPECT_EQ(ds.CalcDone, (std::array<Byte, 7>{0, 0, 0, 0, 0, 0, 0}));
  for (const auto& [name, enabled] : shownCommands.menus)
    if (name.rfind("mnuOut", 0) == 0) {
      EXPECT_EQ(shell.commands.menu(name), enabled) << name;
    }
}

// The chapter entries of the report as the preview builds it.
std::vector<std::string> Entries(DataSet& ds) {
  AppState app;
  FixedTextMetrics metrics(1.0);
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  std::vector<std::string> entries;
  for (const auto& entry : doc.chapterEntries()) entries.push_back(entry.text);
  return entries;
}

bool AnyAfter(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries)
    if (entry.find("補強後") != std::string::npos) return true;
  return false;
}

// The print dialog stays open while the section check is run again: its
// boxes of the states after reinforcement are still ticked when the preview
// is asked for, but the report prints no state that is no longer done.
TEST_F(OnDisk, SectionCheckRunAgainWithThePrintDialogOpen) {
  run(CalcCommand::Step);
  run(CalcCommand::Force);
  run(CalcCommand::SectCheck);
  run(CalcCommand::SectReinforce);
  run(CalcCommand::WebCheck);
  ASSERT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 1, 1, 0, 0})) << ui.lastStatus();

  PrintDialogModel dialog(ds);
  dialog.load();
  for (const PrintBoxId id : {PrintBoxId{3, 1},
                              {3, 11},
                              {3, 12},
                              {3, 101},
                              {3, 2},
                              {3, 21},
                              {3, 22},
                              {3, 201},
                              {4, 1},
                              {4, 11},
                              {4, 2},
                              {4, 21}})
    dialog.setChecked(id, true);
  dialog.writePrint();
  ASSERT_TRUE(AnyAfter(Entries(ds)));

  run(CalcCommand::SectCheck);
  ASSERT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 0, 0, 0, 0}));
  dialog.writePrint();  // "印　　刷　プレビュー" with the boxes as they stand
  const std::vector<std::string> entries = Entries(ds);
  EXPECT_FALSE(AnyAfter(entries));
  // The states before reinforcement print; the web check is not done any more.
  bool resist = false, web = false;
  for (const std::string& entry : entries) {
    if (entry.find("抵抗モーメント") != std::string::npos) resist = true;
    if (entry.find("腹板座屈照査") != std::string::npos) web = true;
  }
  EXPECT_TRUE(resist);
  EXPECT_FALSE(web);
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// Steps run again for the same counts leave the earlier forces behind: they
// are not shown until the force command has run on the new steps.
TEST_F(OnDisk, StepsRunAgainTakeTheForcesOut) {
  run(CalcCommand::Step);
  run(CalcCommand::Force);
  ASSERT_TRUE(RunAvailable(ds, ResultRun::Forces));
  run(CalcCommand::Step);
  ASSERT_EQ(ds.CalcDone[0], 1);
  EXPECT_FALSE(RunAvailable(ds, ResultRun::Forces));
  EXPECT_EQ(ShownOutputStatus(ds, 9), 5);
  run(CalcCommand::Force);
  EXPECT_TRUE(RunAvailable(ds, ResultRun::Forces));
}

}  // namespace
}  // namespace girvane
