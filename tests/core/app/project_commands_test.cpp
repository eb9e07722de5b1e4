/*
 * Tests the project file commands New, Open, Save, Save As, Close, Print, quit and exit against a
 * scripted user interface, a scripted host and fake project files. Each test checks captions,
 * message boxes, status-bar texts, the file and host calls recorded, and which menus, keys,
 * buttons and tree pictures the commands leave behind. The fixture starts the shell once per test
 * and then clears every record, so a test sees only its own calls. Answers to boxes and the files
 * a dialog returns are queued in ui before a command runs. Two tests at the end use DiskShell with
 * real files for a round trip and a partial save.
 */
#include "app/project_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/disk_project_files.h"
#include "app/navigation_tree.h"
#include "app/start_up.h"
#include "core/app/fake_project_files.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::UiEvent;
using Kind = UiEvent::Kind;

// Menus that need an open project: ExpectIdleMenus requires every one disabled and
// ExpectProjectMenus requires every one enabled.
const char* const kProjectMenus[] = {
    "mnuFileClose", "mnuFileSave", "mnuFileNewSave", "mnuFilePrint", "mnuFilePrintSet",
    "mnuEdit",      "mnuCalc",     "mnuIn",          "mnuOut",       "mnuWindow"};

// A project as a file might hold it: launching input confirmed, steps
// generated, section forces done, a plate girder.
DataSet StoredProject() {
  // Only the fields below differ from a new file; everything else keeps what InitNewFile sets.
  DataSet ds;
  InitNewFile(ds);
  // The status arrays are taken as given; the tests check the pictures and command states derived
  // from them, not the values themselves.
  ds.InputStatus = {1, 1, 1, 3, 1, 1, 1, 3, 4, 1, 0};
  ds.OutputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 0};
  ds.SectInputStatus = {5, 4, 1, 4, 4, 4, 4, 4, 0};
  ds.WebInputStatus = {5, 2, 0};
  ds.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  ds.TreeGroupFlag = {1, 1, 0, 0, 0, 0};
  ds.BridgeType = 1;
  ds.MemberCount = 3;
  // The steps and forces were made for these counts.
  ds.StepModelCounts.MemberCount = ds.ForceCounts.MemberCount = 3;
  return ds;
}

// The project with one stiffener panel typed in on its second member.
DataSet WithStiffeners(DataSet ds) {
  // The tables get MemberCount + 1 entries, four here, so index 1 exists for the panel typed
  // below.
  ds.StiffPanels.assign(static_cast<std::size_t>(ds.MemberCount) + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, static_cast<std::size_t>(ds.MemberCount) + 1);
  // A panel count with a width makes the table hold a typed panel, which decides whether a save
  // notes that stiffeners were left out.
  ds.StiffPanels[1].PanelCount = 1;
  ds.StiffPanels[1].Widths[0] = 2.5;
  return ds;
}

// Holds one shell's whole state; the fake files, scripted UI and host record every call for the
// tests to compare.
class ProjectCommands : public ::testing::Test {
 protected:
  // storedNowDir is set before StartUp because StartUp copies it into NowDir, as the first test
  // shows with its own folder.
  void SetUp() override {
    files.storedNowDir = "/projects";
    StartUp(ctx);
    // Clearing the records drops StartUp's refresh, so each test's expected call lists begin with
    // its own command.
    ui.events.clear();
    host.calls.clear();
    files.calls.clear();
  }

  // Opens a project stored at path and forgets the events so far.
  void OpenStored(const std::string& path, const DataSet& project) {
    // The fake files must hold the project under path and the dialog must return path, or FileOpen
    // fails; an ASSERT failing here ends only this helper, not the calling test.
    files.dataFiles[path] = project;
    ui.files.push_back(path);
    ASSERT_TRUE(FileOpen(ctx));
    // Clearing after the open lets callers compare boxes, statuses and calls made by the command
    // under test alone.
    ui.events.clear();
    host.calls.clear();
    files.calls.clear();
  }

  // Collects only status-bar events, so a test can check that a save reported once.
  std::vector<UiEvent> Statuses() const {
    std::vector<UiEvent> out;
    for (const auto& e : ui.events)
      if (e.kind == Kind::Status) out.push_back(e);
    return out;
  }

  void ExpectIdleMenus() const {
    for (const char* name : kProjectMenus) EXPECT_FALSE(shell.commands.menu(name)) << name;
    // These toolbar button numbers must all be disabled with no project; they are checked as
    // given.
    for (int number : {3, 5, 7, 8, 9, 12, 14, 16, 17, 19, 20})
      EXPECT_FALSE(shell.commands.button(number)) << number;
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuFileEnd", "mnuHelpVersion"})
      EXPECT_TRUE(shell.commands.menu(name)) << name;
    // New and Open stay available in the idle state, since they are the only ways to get a
    // project.
    EXPECT_TRUE(shell.commands.key("NEW"));
    EXPECT_TRUE(shell.commands.key("OPEN"));
  }

  // Calculation keys are left out here because they depend on which results the project holds.
  void ExpectProjectMenus() const {
    for (const char* name : kProjectMenus) EXPECT_TRUE(shell.commands.menu(name)) << name;
    for (const char* key : {"SAVE", "PRINT", "CUT", "COPY", "PASTE"})
      EXPECT_TRUE(shell.commands.key(key)) << key;
  }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  // ctx holds references to the members above, so it must stay declared after them to bind to
  // constructed objects.
  ShellContext ctx{ds, app, shell, ui, host, files};
};

// Uses its own objects so StartUp runs on state SetUp never touched, including a different stored
// folder.
TEST_F(ProjectCommands, StartUpLeavesTheIdleState) {
  DataSet fresh;
  AppState freshApp;
  ShellState freshShell;
  ScriptedUi freshUi;
  ScriptedHost freshHost;
  FakeProjectFiles freshFiles;
  freshFiles.storedNowDir = "/work/last";
  ShellContext start{fresh, freshApp, freshShell, freshUi, freshHost, freshFiles};
  StartUp(start);
  EXPECT_EQ(freshShell.caption, "Girvane");
  EXPECT_EQ(freshApp.NowDir, "/work/last");
  EXPECT_EQ(freshHost.calls, std::vector<std::string>{"refresh"});
  EXPECT_TRUE(freshUi.boxes().empty());
  // ExpectIdleMenus reads the fixture's shell, so the fresh shell is copied into it first.
  shell = freshShell;
  ExpectIdleMenus();
  // Every item node of the tree shows picture 0 while no project is loaded.
  for (const auto& node : TreeNodes())
    if (node.kind == TreeNodeKind::Item) {
      EXPECT_EQ(TreePicture(fresh)[node.index].picture, 0);
    }
}

TEST_F(ProjectCommands, NewFromTheIdleStateAsksOnceAndMakesAnUnnamedProject) {
  // No answer is queued, yet FileNew succeeds after its one box; the tests rely on the scripted UI
  // treating a missing answer as Ok.
  ASSERT_TRUE(FileNew(ctx));
  ASSERT_EQ(ui.boxes().size(), 1u);
  const UiEvent box = ui.boxes()[0];
  EXPECT_EQ(box.text, "現在の設定を閉じて，新規作成を行いますか！");
  EXPECT_EQ(box.title, "Girvane");
  EXPECT_EQ(box.icon, Icon::None);
  EXPECT_EQ(box.buttons, Buttons::OkCancel);

  EXPECT_EQ(shell.caption, "Girvane for Windows");
  EXPECT_EQ(app.DataFileNamed, 0);
  EXPECT_EQ(app.DataFilePath, "");
  // The input windows are closed, then the print window, then the view refreshed; no save question
  // appears because there is no file.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "closeWindow:frmPrint", "refresh"}));
  ExpectProjectMenus();
  // Nothing is calculated, so no calculation can run yet.
  for (const char* key : {"STEP", "FORCE", "SECT0", "SECT1", "WEB0", "WEB1"})
    EXPECT_FALSE(shell.commands.key(key)) << key;
  EXPECT_FALSE(shell.commands.menu("mnuOutFigModel"));
  TreeView tree = TreePicture(ds);
  EXPECT_EQ(tree[11].picture, 2);
  EXPECT_EQ(tree[14].picture, 5);
  EXPECT_EQ(tree[PrintNode].picture, PicturePrinter);
  EXPECT_TRUE(tree[5].expanded);
  // New reads and writes no file at all.
  EXPECT_TRUE(files.calls.empty());
}

TEST_F(ProjectCommands, NewCancelledChangesNothing) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // Cancel to the first box stops New before anything is closed: host.calls stays empty.
  ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(FileNew(ctx));
  EXPECT_EQ(ds, before);
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProjectCommands, NewWithAFileOffersToSaveItFirst) {
  OpenStored("/p/a.gsv", StoredProject());
  // The first Ok confirms New, the second accepts the save question asked because a file is open.
  ui.answers = {Answer::Ok, Answer::Ok};
  ASSERT_TRUE(FileNew(ctx));
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].text, "ﾌｧｲﾙを保存しますか？");
  EXPECT_EQ(ui.boxes()[1].title, "Girvane");
  EXPECT_EQ(ui.boxes()[1].icon, Icon::Question);
  EXPECT_EQ(ui.boxes()[1].buttons, Buttons::OkCancel);
  // The results path comes from the data path: /p/a.gsv gives /p/a.gso.
  EXPECT_EQ(files.calls, (std::vector<std::string>{"writeData:/p/a.gsv", "writeResults:/p/a.gso"}));
  EXPECT_EQ(Statuses().at(0).text, "/p/a.gsvは上書保存されました。");
  EXPECT_EQ(shell.caption, "Girvane for Windows");
  EXPECT_EQ(app.DataFileNamed, 0);

  // The new project has no file: Save asks for a name.
  EXPECT_FALSE(FileSave(ctx));
  // With no file queued the save dialog is cancelled, and a status line follows the dialog event.
  EXPECT_EQ(ui.events.back().kind, Kind::Status);
  EXPECT_EQ(ui.events[ui.events.size() - 2].kind, Kind::SaveFile);
}

TEST_F(ProjectCommands, NewWithoutSavingWhenTheSaveQuestionIsCancelled) {
  OpenStored("/p/a.gsv", StoredProject());
  // Saving first puts a status line up, so the later status check proves New replaced it.
  ASSERT_TRUE(FileSave(ctx));  // the status bar says it was saved
  files.calls.clear();
  ui.answers = {Answer::Ok, Answer::Cancel};
  ASSERT_TRUE(FileNew(ctx));
  EXPECT_TRUE(files.calls.empty());
  // The first input status is a new project's value, not the 1 StoredProject set, so New did go
  // ahead.
  EXPECT_EQ(ds.InputStatus[0], 2);
  EXPECT_EQ(ui.lastStatus(), "/p/a.gsvを保存せずに新規作成しました。");
}

// New says what it did, and claims no save that did not happen.
TEST_F(ProjectCommands, TheStatusBarAfterNewSaysWhatHappened) {
  struct Case {
    const char* name;
    bool withFile;
    Answer save;  // to "ﾌｧｲﾙを保存しますか？"
    const char* status;
  };
  const Case cases[] = {
      {"no file", false, Answer::Ok, "新規作成しました。"},
      {"not saved", true, Answer::Cancel, "/p/a.gsvを保存せずに新規作成しました。"},
      {"saved", true, Answer::Ok, "/p/a.gsvは上書保存されました。新規作成しました。"},
  };
  // The cases share one fixture, so each builds its own start: an open stored project, or a closed
  // one with no file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withFile) {
      OpenStored("/p/a.gsv", StoredProject());
    } else {
      ui.answers = {Answer::Ok};
      ASSERT_TRUE(FileClose(ctx));
      // Clearing after Close makes boxes() count only the boxes New shows.
      ui.events.clear();
    }
    // With no file the second answer is never asked for; assigning the queue each case drops any
    // leftover.
    ui.answers = {Answer::Ok, c.save};
    ASSERT_TRUE(FileNew(ctx));
    EXPECT_EQ(ui.lastStatus(), c.status);
    // One box without a file, two with one: the save question appears only for a named project.
    EXPECT_EQ(ui.boxes().size(), c.withFile ? 2u : 1u);
  }
}

// A save that left the results behind keeps the project: they are not
// thrown away with it.
TEST_F(ProjectCommands, NewStopsWhenOnlyTheDataFileWasSaved) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // The data file writes but the results do not; New returns false and keeps the project rather
  // than lose those results.
  files.resultWriteError = FileError{ErrorCode::DeviceIo, ""};
  ui.answers = {Answer::Ok, Answer::Ok};
  EXPECT_FALSE(FileNew(ctx));
  EXPECT_EQ(ui.lastStatus(),
            "/p/a.gsvは上書保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
            "上書き保存：エラー番号57,デバイス I/O エラーです。");
  EXPECT_EQ(ds, before);
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
}

TEST_F(ProjectCommands, NewStopsWhenTheSaveFails) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // A data write failure also stops New: project, path and caption stay.
  files.dataWriteError = FileError{ErrorCode::DiskFull, ""};
  ui.answers = {Answer::Ok, Answer::Ok};
  EXPECT_FALSE(FileNew(ctx));
  EXPECT_EQ(ui.lastStatus(), "上書き保存：エラー番号61,ディスクの空き容量が不足しています。");
  EXPECT_EQ(ds, before);
  EXPECT_EQ(app.DataFilePath, "/p/a.gsv");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
}

TEST_F(ProjectCommands, NewStopsWhenAnInputWindowRefusesToStore) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // The input window refuses to close, so New stops before the project is replaced.
  host.refuseClose = true;
  ui.answers = {Answer::Ok, Answer::Cancel};
  EXPECT_FALSE(FileNew(ctx));
  EXPECT_EQ(ds, before);
  EXPECT_EQ(app.DataFileNamed, 1);
}

TEST_F(ProjectCommands, OpenReadsTheFileAndShowsItsState) {
  files.dataFiles["/p/bridge.gsv"] = StoredProject();
  // NowDir is where the open dialog starts, reported as the event's title.
  app.NowDir = "/projects";
  ui.files.push_back("/p/bridge.gsv");
  ASSERT_TRUE(FileOpen(ctx));

  ASSERT_EQ(ui.events.front().kind, Kind::OpenFile);
  EXPECT_EQ(ui.events.front().title, "/projects");  // the folder the dialog starts in
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ui.lastStatus(), "/p/bridge.gsvのﾌｧｲﾙを開きました。");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/bridge.gsv)");
  EXPECT_EQ(app.DataFilePath, "/p/bridge.gsv");
  EXPECT_EQ(app.DataFileNamed, 1);
  // ResultFilePath swaps the extension, and NowDir becomes the opened file's folder.
  EXPECT_EQ(app.ResultFilePath, "/p/bridge.gso");
  EXPECT_EQ(app.NowDir, "/p");
  // The data file is opened before its results are read; both paths share the stem.
  EXPECT_EQ(files.calls,
            (std::vector<std::string>{"open:/p/bridge.gsv", "readResults:/p/bridge.gso"}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "closeWindow:frmPrint", "refresh"}));
  // The busy state set while reading is cleared again on success.
  EXPECT_FALSE(ui.busyNow());

  // Not available inputs of a new or opened project become required.
  EXPECT_EQ(ds.SectInputStatus[0], 2);
  EXPECT_EQ(ds.WebInputStatus[0], 2);
  ExpectProjectMenus();
  // The enabled calculation keys and result menus follow the stored statuses and CalcDone; they
  // are checked as given.
  EXPECT_TRUE(shell.commands.key("STEP"));
  EXPECT_TRUE(shell.commands.key("FORCE"));
  EXPECT_TRUE(shell.commands.key("SECT0"));
  EXPECT_FALSE(shell.commands.key("SECT1"));
  EXPECT_FALSE(shell.commands.key("WEB0"));
  EXPECT_TRUE(shell.commands.menu("mnuOutTabTurn"));
  EXPECT_FALSE(shell.commands.menu("mnuOutTabResist"));
  // Tree pictures derived from the stored statuses, checked node by node as given.
  TreeView tree = TreePicture(ds);
  EXPECT_EQ(tree[11].picture, 1);
  EXPECT_EQ(tree[14].picture, 3);
  EXPECT_EQ(tree[19].picture, 4);
  EXPECT_EQ(tree[29].picture, 1);
  EXPECT_EQ(tree[30].picture, 2);
  EXPECT_EQ(tree[38].picture, 5);
  EXPECT_EQ(tree[6], (TreeNodeState{PictureFolderOpen, true}));
}

TEST_F(ProjectCommands, OpenCancelledKeepsTheOpenProject) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // No file is queued, so the dialog is cancelled: no file or host call is made.
  EXPECT_FALSE(FileOpen(ctx));
  EXPECT_EQ(ui.lastStatus(), "開く：エラー番号32755,キャンセルが選択されました。");
  EXPECT_EQ(ds, before);
  EXPECT_EQ(app.DataFilePath, "/p/a.gsv");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
  EXPECT_TRUE(files.calls.empty());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProjectCommands, AFailedOpenLeavesThePreviousProjectUntouched) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  CommandStates menusBefore = shell.commands;
  // The fake holds no data for this path, so the open fails.
  ui.files.push_back("/p/missing.gsv");
  EXPECT_FALSE(FileOpen(ctx));
  EXPECT_EQ(ui.lastStatus(), "開く：エラー番号53,ファイルが見つかりません。");
  EXPECT_EQ(ds, before);
  EXPECT_EQ(app.DataFilePath, "/p/a.gsv");
  EXPECT_EQ(app.DataFileNamed, 1);
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
  // Menus and commands are compared whole, so a failed open changes no command state.
  EXPECT_EQ(shell.commands, menusBefore);
  EXPECT_FALSE(ui.busyNow());
  // A later Save still writes the project that was open.
  ASSERT_TRUE(FileSave(ctx));
  EXPECT_EQ(files.calls.back(), "writeResults:/p/a.gso");
}

// A failed open with nothing open keeps the startup caption and idle menus.
TEST_F(ProjectCommands, AFailedOpenFromTheIdleStateStaysIdle) {
  ui.files.push_back("/p/missing.gsv");
  EXPECT_FALSE(FileOpen(ctx));
  EXPECT_EQ(shell.caption, "Girvane");
  EXPECT_EQ(app.DataFileNamed, 0);
  ExpectIdleMenus();
}

TEST_F(ProjectCommands, OpenWithAnUnreadableResultsFileKeepsTheInputAndSaysSo) {
  files.dataFiles["/p/b.gsv"] = StoredProject();
  // Unreadable results still give a successful open: the input is kept and the status shows the
  // results error instead of the opened message.
  files.resultReadError = FileError{ErrorCode::CannotOpen, ""};
  ui.files.push_back("/p/b.gsv");
  ASSERT_TRUE(FileOpen(ctx));
  EXPECT_EQ(ui.lastStatus(), "開く：エラー番号75,パス名が無効です。");
  EXPECT_EQ(app.DataFilePath, "/p/b.gsv");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/b.gsv)");
  EXPECT_EQ(ds.MemberCount, 3);
}

TEST_F(ProjectCommands, OpenStopsBeforeReadingWhenAnInputWindowRefuses) {
  OpenStored("/p/a.gsv", StoredProject());
  files.dataFiles["/p/b.gsv"] = DataSet{};
  // A refusing input window stops Open before the file is touched: files.calls stays empty.
  host.refuseClose = true;
  ui.files.push_back("/p/b.gsv");
  EXPECT_FALSE(FileOpen(ctx));
  EXPECT_TRUE(files.calls.empty());
  EXPECT_EQ(app.DataFilePath, "/p/a.gsv");
}

TEST_F(ProjectCommands, SaveOverwritesTheAssociatedFileWithoutADialog) {
  OpenStored("/p/a.gsv", StoredProject());
  // Changing the data after opening shows that Save writes the current data, not what was read.
  ds.MemberCount = 7;
  ASSERT_TRUE(FileSave(ctx));
  EXPECT_EQ(files.calls, (std::vector<std::string>{"writeData:/p/a.gsv", "writeResults:/p/a.gso"}));
  EXPECT_EQ(files.dataFiles["/p/a.gsv"].MemberCount, 7);
  EXPECT_EQ(ui.lastStatus(), "/p/a.gsvは上書保存されました。");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
  // Save closes the input windows to take their values but does not refresh the tree or menus.
  EXPECT_EQ(host.calls, std::vector<std::string>{"close"});
  for (const auto& e : ui.events) EXPECT_NE(e.kind, Kind::SaveFile);
}

// A project made by New has no path, so Save asks for a name.
TEST_F(ProjectCommands, SaveOfANewProjectAsksForAName) {
  ASSERT_TRUE(FileNew(ctx));
  app.NowDir = "/projects";
  ui.events.clear();
  ui.files.push_back("/q/new.gsv");
  ASSERT_TRUE(FileSave(ctx));
  ASSERT_EQ(ui.events.front().kind, Kind::SaveFile);
  // The save dialog also starts in NowDir.
  EXPECT_EQ(ui.events.front().title, "/projects");
  // A new project's stiffeners are not confirmed yet, but none were entered.
  EXPECT_EQ(ui.lastStatus(), "/q/new.gsvに保存されました。");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/q/new.gsv)");
  EXPECT_EQ(app.DataFileNamed, 1);
  EXPECT_EQ(app.ResultFilePath, "/q/new.gso");
  EXPECT_EQ(app.NowDir, "/q");
  // After the first save the project is named, with results path and folder taken from the chosen
  // file.
  EXPECT_EQ(files.dataFiles.count("/q/new.gsv"), 1u);
}

TEST_F(ProjectCommands, CancelledSaveDialogsWriteNothing) {
  ASSERT_TRUE(FileNew(ctx));
  EXPECT_FALSE(FileSave(ctx));
  // Both commands cancel with no file queued; the status prefix names which command it was.
  EXPECT_EQ(ui.lastStatus(), "上書き保存：エラー番号32755,キャンセルが選択されました。");
  EXPECT_FALSE(FileSaveAs(ctx));
  EXPECT_EQ(ui.lastStatus(), "名前を付けて保存：エラー番号32755,キャンセルが選択されました。");
  EXPECT_TRUE(files.calls.empty());
  EXPECT_EQ(app.DataFileNamed, 0);
  EXPECT_EQ(shell.caption, "Girvane for Windows");
}

TEST_F(ProjectCommands, SaveAsMovesTheProjectToTheChosenFile) {
  OpenStored("/p/a.gsv", StoredProject());
  ui.files.push_back("/r/copy.gsv");
  ASSERT_TRUE(FileSaveAs(ctx));
  EXPECT_EQ(ui.events.front().kind, Kind::SaveFile);
  // The dialog is offered the current file name without its folder.
  EXPECT_EQ(ui.events.front().text, "a.gsv");  // the dialog offers the current name
  EXPECT_EQ(files.calls,
            (std::vector<std::string>{"writeData:/r/copy.gsv", "writeResults:/r/copy.gso"}));
  EXPECT_EQ(ui.lastStatus(), "/r/copy.gsvに保存されました。");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/r/copy.gsv)");
  EXPECT_EQ(app.DataFilePath, "/r/copy.gsv");
  // Save As leaves the tree and the menus as they were.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close", "refresh"}));
}

// The data file was saved, so the project now belongs to it; the status bar
// says that the results were not saved.
TEST_F(ProjectCommands, SaveAsToANameWithoutTheProjectExtensionHasNoResultsFile) {
  OpenStored("/p/a.gsv", StoredProject());
  // A name without the project extension gives no results path, so only the data file is written.
  ui.files.push_back("/r/plain.txt");
  EXPECT_FALSE(FileSaveAs(ctx));
  EXPECT_EQ(files.calls, std::vector<std::string>{"writeData:/r/plain.txt"});
  EXPECT_EQ(ui.lastStatus(),
            "/r/plain.txtに保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
            "名前を付けて保存：エラー番号75,パス名が無効です。");
  // FileSaveAs returns false, yet the project now belongs to the written data file.
  EXPECT_EQ(app.DataFilePath, "/r/plain.txt");
  EXPECT_EQ(app.DataFileNamed, 1);
  EXPECT_EQ(shell.caption, "Girvane for Windows(/r/plain.txt)");
}

// (That the old results file is then gone is the pair writer's to keep:
// see ProjectFilesWrite.)
TEST_F(ProjectCommands, AResultsFileThatCannotBeWrittenIsReportedWithTheSavedDataFile) {
  struct Case {
    const char* name;
    bool named;      // the project has a file: Save overwrites it
    bool saveAs;     // else Save or Save As asks for a name
    Byte stiffened;  // InputStatus(6)
    const char* status;
  };
  // Each status is built in order: the saved note, the stiffener note when it applies, the results
  // note, then the error with the command's prefix.
  const Case cases[] = {
      {"overwrite", true, false, 1,
       "/p/x.gsvは上書保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
       "上書き保存：エラー番号61,ディスクの空き容量が不足しています。"},
      {"first save", false, false, 1,
       "/q/y.gsvに保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
       "上書き保存：エラー番号61,ディスクの空き容量が不足しています。"},
      {"save as", true, true, 1,
       "/q/y.gsvに保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
       "名前を付けて保存：エラー番号61,ディスクの空き容量が不足しています。"},
      {"unconfirmed stiffeners", true, false, 2,
       "/p/x.gsvは上書保存されました。補剛材の入力は未確認のため保存されませんでした。"
       "計算結果ﾌｧｲﾙは保存されませんでした。"
       "上書き保存：エラー番号61,ディスクの空き容量が不足しています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stiffeners are typed in each case, so only the stiffened value decides the stiffener note.
    DataSet project = WithStiffeners(StoredProject());
    project.InputStatus[6] = c.stiffened;
    OpenStored("/p/x.gsv", project);
    // Clearing path and flag makes Save behave as for a new project: it asks for a name and gets
    // /q/y.gsv.
    if (!c.named) {
      app.DataFilePath.clear();
      app.DataFileNamed = 0;
    }
    files.resultWriteError = FileError{ErrorCode::DiskFull, ""};
    ui.files.push_back("/q/y.gsv");
    EXPECT_FALSE(c.saveAs ? FileSaveAs(ctx) : FileSave(ctx));
    EXPECT_EQ(ui.lastStatus(), c.status);
    // Exactly one status line, so the notes are joined rather than posted one by one.
    EXPECT_EQ(Statuses().size(), 1u);
    EXPECT_FALSE(ui.busyNow());
    // Traced: overwrite keeps /p/x.gsv; first save and save as both move to /q/y.gsv.
    const std::string path = c.named && !c.saveAs ? "/p/x.gsv" : "/q/y.gsv";
    EXPECT_EQ(app.DataFilePath, path);
    EXPECT_EQ(shell.caption, "Girvane for Windows(" + path + ")");
    EXPECT_EQ(files.dataFiles.count(path), 1u);
    // The error and unused file are reset so the next case's save starts clean.
    files.resultWriteError.reset();
    ui.files.clear();
  }
}

// The file layout keeps stiffeners only once their input is confirmed; a
// save says when they were left out, and only then.
TEST_F(ProjectCommands, ASaveSaysWhenTheStiffenersAreLeftOut) {
  struct Case {
    Byte stiffened;
    bool saveAs;
    const char* status;
    bool entered = true;  // the table holds a typed panel
  };
  // Stiffened 1 gives no note; 2 and 0 give it when a panel was typed; 2 with nothing typed gives
  // none.
  for (const Case& c : {
           Case{1, false, "/p/a.gsvは上書保存されました。"},
           Case{2, false,
                "/p/a.gsvは上書保存されました。補剛材の入力は未確認のため保存されませんでした。"},
           Case{2, true,
                "/r/b.gsvに保存されました。補剛材の入力は未確認のため保存されませんでした。"},
           Case{0, false,
                "/p/a.gsvは上書保存されました。補剛材の入力は未確認のため保存されませんでした。"},
           // Nothing typed, nothing lost: no note.
           Case{2, false, "/p/a.gsvは上書保存されました。", false},
       }) {
    // Marks the case by its three values, since the cases have no names.
    SCOPED_TRACE(::testing::Message() << int{c.stiffened} << c.saveAs << c.entered);
    DataSet project = c.entered ? WithStiffeners(StoredProject()) : StoredProject();
    project.InputStatus[6] = c.stiffened;
    OpenStored("/p/a.gsv", project);
    ui.files.push_back("/r/b.gsv");
    // The missing stiffeners do not fail the save: both commands return true.
    EXPECT_TRUE(c.saveAs ? FileSaveAs(ctx) : FileSave(ctx));
    EXPECT_EQ(ui.lastStatus(), c.status);
    // The input stays as it was entered: only the file leaves it out.
    EXPECT_EQ(ds.InputStatus[6], c.stiffened);
    // Save without a dialog leaves the queued file unused, so it is removed here.
    ui.files.clear();
  }
}

// A save that stopped before its data file: the status says what became of
// the results file beside the old data file; nothing of the project changes.
TEST_F(ProjectCommands, ASaveStoppedForTheOldResultsSaysWhatBecameOfThem) {
  struct Case {
    const char* name;
    // Points to which FakeProjectFiles error to set, so one loop covers both ways the old results
    // can fail.
    std::optional<FileError> FakeProjectFiles::*knob;
    bool saveAs;
    const char* status;
  };
  const Case cases[] = {
      {"not moved", &FakeProjectFiles::resultsNotMovedError, false,
       "計算結果ﾌｧｲﾙを移動できなかったため、保存しませんでした。"
       "上書き保存：エラー番号70,書き込みできません。"},
      {"not moved, save as", &FakeProjectFiles::resultsNotMovedError, true,
       "計算結果ﾌｧｲﾙを移動できなかったため、保存しませんでした。"
       "名前を付けて保存：エラー番号70,書き込みできません。"},
      {"not put back", &FakeProjectFiles::resultsNotPutBackError, false,
       "計算結果ﾌｧｲﾙを元に戻せなかったため、前のデータﾌｧｲﾙは計算結果なしで残っています。"
       "上書き保存：エラー番号70,書き込みできません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenStored("/p/x.gsv", StoredProject());
    // Set through the member pointer; reset at the end of each case so the next starts without it.
    files.*c.knob = FileError{ErrorCode::PermissionDenied, ""};
    ui.files.push_back("/q/y.gsv");
    EXPECT_FALSE(c.saveAs ? FileSaveAs(ctx) : FileSave(ctx));
    EXPECT_EQ(ui.lastStatus(), c.status);
    // The save stopped before the data file, so the project keeps its old path and caption.
    EXPECT_EQ(app.DataFilePath, "/p/x.gsv");
    EXPECT_EQ(shell.caption, "Girvane for Windows(/p/x.gsv)");
    EXPECT_FALSE(ui.busyNow());
    files.*c.knob = std::nullopt;
    ui.files.clear();
  }
}

TEST_F(ProjectCommands, AnIoErrorOfTheDiskIsReportedAsSuch) {
  OpenStored("/p/x.gsv", StoredProject());
  files.dataWriteError = FileError{ErrorCode::DeviceIo, ""};
  EXPECT_FALSE(FileSave(ctx));
  EXPECT_EQ(ui.lastStatus(), "上書き保存：エラー番号57,デバイス I/O エラーです。");
}

// What the views showed of one project does not carry over into the next;
// steps read from its results file are shown from their first page.
TEST_F(ProjectCommands, NewAndOpenStartTheViewsAfresh) {
  // Puts view state of an earlier project into app so the opens and New below must reset it.
  auto dirty = [this] {
    app.SectState = app.SectViewState = app.WebViewState = 1;
    app.StepFigPage = 7;
    app.StepFigFirst = 61;
    app.StepFigLast = 70;
    app.StepAssistKind = 3;
    app.StepAssistFlag = 1;
  };
  // page is the step-figure page expected after the command: 1 when the results hold steps, 0
  // otherwise.
  auto expectFresh = [this](Long page) {
    EXPECT_EQ(app.SectState, 0);
    EXPECT_EQ(app.SectViewState, 0);
    EXPECT_EQ(app.WebViewState, 0);
    EXPECT_EQ(app.StepFigPage, page);
    EXPECT_EQ(app.StepFigFirst, 0);
    EXPECT_EQ(app.StepFigLast, 0);
    EXPECT_EQ(app.StepAssistKind, 0);
    EXPECT_EQ(app.StepAssistFlag, 0);
  };
  dirty();
  OpenStored("/p/with-steps.gsv", StoredProject());  // its results hold the steps
  expectFresh(1);

  DataSet withoutSteps = StoredProject();
  // Clearing CalcDone makes a project with no steps, which leaves the step page at 0.
  withoutSteps.CalcDone = {};
  dirty();
  OpenStored("/p/without-steps.gsv", withoutSteps);
  expectFresh(0);

  dirty();
  ASSERT_TRUE(FileNew(ctx));
  expectFresh(0);
}

TEST_F(ProjectCommands, AFailedSaveAsKeepsTheOldAssociation) {
  OpenStored("/p/a.gsv", StoredProject());
  // The write to the new name fails, so the project stays with its old file.
  files.dataWriteError = FileError{ErrorCode::PermissionDenied, ""};
  ui.files.push_back("/r/locked.gsv");
  EXPECT_FALSE(FileSaveAs(ctx));
  EXPECT_EQ(ui.lastStatus(), "名前を付けて保存：エラー番号70,書き込みできません。");
  EXPECT_EQ(app.DataFilePath, "/p/a.gsv");
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
}

TEST_F(ProjectCommands, SaveStopsWhenAnInputWindowRefuses) {
  OpenStored("/p/a.gsv", StoredProject());
  host.refuseClose = true;
  // Both save commands stop before any dialog, status or file call.
  EXPECT_FALSE(FileSave(ctx));
  EXPECT_FALSE(FileSaveAs(ctx));
  EXPECT_TRUE(files.calls.empty());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ProjectCommands, CloseReturnsToTheIdleMenus) {
  OpenStored("/p/a.gsv", StoredProject());
  // No answer queued; the single box is answered as Ok, per the scripted UI.
  ASSERT_TRUE(FileClose(ctx));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "ﾌｧｲﾙを閉じますか？");
  EXPECT_EQ(ui.boxes()[0].title, "Girvane");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::None);
  EXPECT_EQ(ui.boxes()[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(shell.caption, "Girvane for Windows");
  EXPECT_EQ(app.DataFileNamed, 0);
  EXPECT_EQ(app.DataFilePath, "");
  // Close empties the data to a default DataSet, and every tree item returns to picture 0.
  EXPECT_EQ(ds, DataSet{});
  EXPECT_TRUE(files.calls.empty());
  ExpectIdleMenus();
  EXPECT_FALSE(shell.commands.menu("mnuOutFigModel"));
  for (const auto& node : TreeNodes())
    if (node.kind == TreeNodeKind::Item) {
      EXPECT_EQ(TreePicture(ds)[node.index].picture, 0);
    }

  // With no file any more, New does not offer to save.
  ui.events.clear();
  ASSERT_TRUE(FileNew(ctx));
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(ProjectCommands, CloseCancelledOrRefusedKeepsTheProject) {
  OpenStored("/p/a.gsv", StoredProject());
  DataSet before = ds;
  // The first Close is cancelled at its box; the second is stopped by the refusing host; neither
  // changes the project.
  ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(FileClose(ctx));
  host.refuseClose = true;
  EXPECT_FALSE(FileClose(ctx));
  EXPECT_EQ(ds, before);
  EXPECT_EQ(shell.caption, "Girvane for Windows(/p/a.gsv)");
}

TEST_F(ProjectCommands, PrintStoresTheInputWindowThenShowsThePrintDialog) {
  // Print works without an open project; it stores the input window before showing the print
  // dialog.
  FilePrint(ctx);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"store:frmPrint", "show:frmPrint"}));
  // An input window that refuses its values keeps the dialog closed.
  host.calls.clear();
  host.refuseStore = true;
  FilePrint(ctx);
  EXPECT_EQ(host.calls, std::vector<std::string>{"store:frmPrint"});
}

TEST_F(ProjectCommands, QuittingAsksWithTheCaptionAndStoresTheFolderOnYes) {
  OpenStored("/p/a.gsv", StoredProject());
  // No means stay: the folder is not saved.
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(ConfirmQuit(ctx));
  EXPECT_EQ(files.nowDirSaves, 0);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "アプリケーションを終了しますか ?");
  // The box title is the current caption, including the open file's path.
  EXPECT_EQ(ui.boxes()[0].title, "Girvane for Windows(/p/a.gsv)");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Question);
  EXPECT_EQ(ui.boxes()[0].buttons, Buttons::YesNo);
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(ConfirmQuit(ctx));
  // Yes saves NowDir, which opening /p/a.gsv set to /p.
  EXPECT_EQ(files.calls, std::vector<std::string>{"saveNowDir:/p"});
}

TEST_F(ProjectCommands, ExitStoresTheFolderWithoutAsking) {
  // Exit saves the folder once and shows nothing.
  FileExit(ctx);
  EXPECT_EQ(files.nowDirSaves, 1);
  EXPECT_TRUE(ui.events.empty());
}

// The real files: a project saved and opened again comes back as it was.
TEST(ProjectCommandsOnDisk, SaveAsThenOpenGivesTheSameProject) {
  testing::DiskShell disk;
  // DiskShell must have started on its temporary folder before its members are used.
  ASSERT_TRUE(disk.started);
  // The bindings follow DiskShell's member order; reordering those members would rebind these
  // names.
  auto& [settings, folder, ds, app, shell, ui, host, gate, files, ctx, started] = disk;
  // Values distinct from a new file's, so a round trip that dropped them would show.
  ds.InputStatus[0] = 1;
  ds.BridgeType = 2;
  ds.TreeGroupFlag = {0, 1, 1, 0, 0, 1};
  DataSet saved = ds;

  // A non-ASCII name checks that the path survives saving and opening.
  std::string path = folder.file("橋梁.gsv");
  ui.files.push_back(path);
  ASSERT_TRUE(FileSaveAs(ctx)) << ui.lastStatus();
  EXPECT_TRUE(std::filesystem::exists(path));
  ASSERT_TRUE(FileClose(ctx));
  ui.files.push_back(path);
  ASSERT_TRUE(FileOpen(ctx)) << ui.lastStatus();
  EXPECT_EQ(ui.lastStatus(), path + "のﾌｧｲﾙを開きました。");
  // Only the girder and check inputs, input statuses and tree flags are compared, not the whole
  // DataSet.
  EXPECT_EQ(static_cast<const GirderInput&>(ds), static_cast<const GirderInput&>(saved));
  EXPECT_EQ(static_cast<const CheckInput&>(ds), static_cast<const CheckInput&>(saved));
  EXPECT_EQ(ds.InputStatus, saved.InputStatus);
  EXPECT_EQ(ds.TreeGroupFlag, saved.TreeGroupFlag);
  EXPECT_EQ(shell.caption, "Girvane for Windows(" + path + ")");
}

// The real pair writer: a Save As to a name without the project extension
// writes the data file, removes nothing else, and says so.
TEST(ProjectCommandsOnDisk, APartialSaveNamesTheSavedDataFile) {
  testing::DiskShell disk;
  ASSERT_TRUE(disk.started);
  auto& [settings, folder, ds, app, shell, ui, host, gate, files, ctx, started] = disk;
  // A confirmed stiffener status keeps the stiffener note out of the expected status.
  ds.InputStatus[6] = 1;

  const std::string path = folder.file("橋梁.txt");
  ui.files.push_back(path);
  EXPECT_FALSE(FileSaveAs(ctx));
  EXPECT_EQ(ui.lastStatus(), path +
                                 "に保存されました。計算結果ﾌｧｲﾙは保存されませんでした。"
                                 "名前を付けて保存：エラー番号75,パス名が無効です。");
  EXPECT_TRUE(std::filesystem::exists(path));
  // The folder holds exactly one entry, the data file: the partial save created and removed
  // nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(shell.caption, "Girvane for Windows(" + path + ")");
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

// Two-row node labels are a preference of the running program: no project
// file sets them, and neither New, Open nor Close resets them.
TEST_F(ProjectCommands, TwoRowNodeLabelsSurviveNewOpenAndClose) {
  // The preference is set before any command, then checked after each of New, Open and Close.
  app.FigModelNodeTwoRows = 1;
  ui.answers.push_back(Answer::Ok);
  ASSERT_TRUE(FileNew(ctx));
  EXPECT_EQ(app.FigModelNodeTwoRows, 1);
  OpenStored("/p/a.gsv", StoredProject());
  EXPECT_EQ(app.FigModelNodeTwoRows, 1);
  ui.answers.push_back(Answer::Ok);
  ASSERT_TRUE(FileClose(ctx));
  EXPECT_EQ(app.FigModelNodeTwoRows, 1);
}

}  // namespace
}  // namespace girvane
