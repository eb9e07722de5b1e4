/*
 * Tests the start-up path and the about box. ParseStartFileArg picks a start file from the
 * command-line arguments. StartUp followed by OpenStartFile opens that file through the fixture's
 * fake project files, updating the caption, the status line, the save menu and AppState. The
 * fixture shares one context across these calls.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "app/about_box.h"
#include "core/app/fake_project_files.h"
#include "core/files/temp_folder.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;
using testing::TempFolder;

// One command line and the start path it should yield, where an empty string means no file.
struct ArgCase {
  std::vector<std::string> args;
  std::string startFile;
};

class ParseStartFileArgTable : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ParseStartFileArgTable, TakesTheFirstArgumentAsGiven) {
  EXPECT_EQ(ParseStartFileArg(GetParam().args), GetParam().startFile);
}

// Only the first argument counts. Numeric-looking text gives no path, even padded or with an
// exponent, yet "0x1F" is kept. Quotes are removed only when they enclose the whole argument; a
// lone or one-sided quote stays.
INSTANTIATE_TEST_SUITE_P(CommandLines, ParseStartFileArgTable,
                         ::testing::Values(ArgCase{{}, ""}, ArgCase{{""}, ""}, ArgCase{{"12"}, ""},
                                           ArgCase{{" -3.5e2 "}, ""},
                                           ArgCase{{"/home/u/橋.gsv"}, "/home/u/橋.gsv"},
                                           ArgCase{{"\"/home/u/a b.gsv\""}, "/home/u/a b.gsv"},
                                           ArgCase{{"\"/home/u/a.gsv"}, "\"/home/u/a.gsv"},
                                           ArgCase{{"a.gsv\""}, "a.gsv\""}, ArgCase{{"\"\""}, ""},
                                           ArgCase{{"\""}, "\""}, ArgCase{{"0x1F"}, "0x1F"},
                                           ArgCase{{"/p/one.gsv", "/p/two.gsv"}, "/p/one.gsv"}));

class StartFile : public ::testing::Test {
 protected:
  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  // ctx holds the members declared above it. Members are built in declaration order, so it must
  // stay below them.
  ShellContext ctx{ds, app, shell, ui, host, files};
  TempFolder folder;
};

TEST_F(StartFile, AnExistingStartFileIsOpenedAsOpenDoes) {
  std::string path = folder.file("start.gsv");
  // The file must exist on disk, but its contents come from files.dataFiles keyed by the same
  // path.
  testing::writeAll(path, "15\n");
  DataSet stored;
  stored.InputStatus[0] = 1;
  files.dataFiles[path] = stored;
  app.StartFileArg = path;
  // StartUp has to run before OpenStartFile.
  StartUp(ctx);
  ASSERT_TRUE(OpenStartFile(ctx));
  EXPECT_EQ(shell.caption, "Girvane for Windows(" + path + ")");
  EXPECT_EQ(ui.lastStatus(), path + "のﾌｧｲﾙを開きました。");
  EXPECT_EQ(app.DataFileNamed, 1);
  EXPECT_TRUE(shell.commands.menu("mnuFileSave"));
  // Start-up has just closed nothing and reset the data set itself.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"refresh", "refresh"}));
}

TEST_F(StartFile, AMissingStartFileIsIgnoredSilently) {
  app.StartFileArg = folder.file("gone.gsv");
  StartUp(ctx);
  EXPECT_FALSE(OpenStartFile(ctx));
  EXPECT_TRUE(ui.events.empty());
  // restoreNowDir is the only call made, so a missing file never reaches the reader and no message
  // is shown.
  EXPECT_TRUE(files.calls == std::vector<std::string>{"restoreNowDir"});
  EXPECT_EQ(shell.caption, "Girvane");
}

TEST_F(StartFile, AStartFileThatCannotBeReadLeavesTheIdleState) {
  std::string path = folder.file("broken.gsv");
  testing::writeAll(path, "x");
  app.StartFileArg = path;  // exists on disk, but the reader refuses it
  StartUp(ctx);
  EXPECT_FALSE(OpenStartFile(ctx));
  // A file that exists but is refused reports an error in the status line. The caption, the
  // DataFileNamed flag and the save menu stay as they were at start-up.
  EXPECT_EQ(ui.lastStatus(), "開く：エラー番号53,ファイルが見つかりません。");
  EXPECT_EQ(shell.caption, "Girvane");
  EXPECT_EQ(app.DataFileNamed, 0);
  EXPECT_FALSE(shell.commands.menu("mnuFileSave"));
}

TEST(AboutBox, TextsAndTheSystemInformationButton) {
  EXPECT_EQ(AboutCaption(), "Girvaneのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(AboutVersionText("1.0", "2024-12-12"), "Girvane Ver1.0(2024-12-12)");
  ScriptedUi ui;
  // The system-information button only shows a message box with an OK button and no icon.
  StartSysInfo(ui);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
  EXPECT_EQ(ui.boxes()[0].title, "Girvane");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::None);
  EXPECT_EQ(ui.boxes()[0].buttons, Buttons::Ok);
}

}  // namespace
}  // namespace girvane
