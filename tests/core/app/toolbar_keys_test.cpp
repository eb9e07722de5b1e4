#include "app/toolbar_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "app/main_menu.h"
#include "core/app/fake_project_files.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

class ToolbarKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    window.edit = [this](EditAction action) {
      windowCalls.push_back("edit:" + std::to_string(static_cast<int>(action)));
    };
    window.help = [this] { windowCalls.push_back("help"); };
  }

  std::string FirstBoxText() const {
    const auto boxes = ui.boxes();
    return boxes.empty() ? "" : boxes[0].text;
  }

  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  ToolbarWindowCommands window;
  std::vector<std::string> windowCalls;
};

TEST_F(ToolbarKeys, ProjectKeysRunTheFileCommands) {
  ToolbarButtonClick(ctx, "NEW", window);
  EXPECT_EQ(FirstBoxText(), "現在の設定を閉じて，新規作成を行いますか！");
  ui.events.clear();
  ToolbarButtonClick(ctx, "OPEN", window);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events[0].kind, testing::UiEvent::Kind::OpenFile);
  ui.events.clear();
  ToolbarButtonClick(ctx, "SAVE", window);
  ASSERT_FALSE(ui.events.empty());
  EXPECT_EQ(ui.events[0].kind, testing::UiEvent::Kind::SaveFile);  // the project has no name yet
  host.calls.clear();
  ToolbarButtonClick(ctx, "PRINT", window);
  EXPECT_EQ(host.calls, std::vector<std::string>{"show:frmPrint"});
  EXPECT_TRUE(windowCalls.empty());
}

TEST_F(ToolbarKeys, CalculationKeysRunTheirCommands) {
  ds.InputStatus[0] = 2;
  ToolbarButtonClick(ctx, "STEP", window);
  EXPECT_EQ(FirstBoxText(), "○基本条件の入力は必須です。確認お願いします！");
  const std::pair<const char*, const char*> prerequisites[] = {
      {"FORCE", "ステップの計算が終了していません！"},
      {"SECT0", "断面力の計算が終了していません！"},
      {"SECT1", "補強前の計算が終了していません！"}};
  for (const auto& [key, text] : prerequisites) {
    ui.events.clear();
    ToolbarButtonClick(ctx, key, window);
    EXPECT_EQ(FirstBoxText(), text) << key;
  }
}

TEST_F(ToolbarKeys, EditAndHelpKeysGoToTheWindow) {
  for (const char* key : {"CUT", "COPY", "PASTE", "HELP"}) ToolbarButtonClick(ctx, key, window);
  EXPECT_EQ(windowCalls, (std::vector<std::string>{"edit:0", "edit:1", "edit:2", "help"}));
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(ToolbarKeys, KeysWithoutACommandDoNothing) {
  for (const char* key : {"VIEW1", "VIEW2", "VIEW3", "VIEW4", "", "OTHER"})
    ToolbarButtonClick(ctx, key, window);
  if (!CalcCommandBuilt(CalcCommand::WebReinforce)) ToolbarButtonClick(ctx, "WEB1", window);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(windowCalls.empty());
}

TEST_F(ToolbarKeys, EveryCommandKeyOfTheToolbarIsHandled) {
  // Each key but the four view keys leaves a trace of its command.
  for (const ToolButtonDef& def : ToolButtons()) {
    const std::string key = def.key;
    if (key.empty() || key.rfind("VIEW", 0) == 0) continue;
    if (key == "WEB1" && !CalcCommandBuilt(CalcCommand::WebReinforce)) continue;
    ui.events.clear();
    host.calls.clear();
    windowCalls.clear();
    ToolbarButtonClick(ctx, key, window);
    EXPECT_FALSE(ui.events.empty() && host.calls.empty() && windowCalls.empty()) << key;
  }
}

}  // namespace
}  // namespace girvane
