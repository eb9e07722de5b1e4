/*
 * Tests how the remembered working folder is restored from, and saved to, a settings store held in
 * a map. RestoreNowDir reads the key "Directory/NowDir" and adopts the value only when it names an
 * existing folder. A value that is missing, empty or names a vanished path leaves NowDir unchanged
 * and posts no message. A plain file, or a store that throws, also leaves NowDir unchanged but
 * reports in the status bar, and SaveNowDir overwrites the stored value.
 */
#include "files/now_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/files/temp_folder.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;
using testing::TempFolder;

// An in-memory SettingsStore that joins group and key with "/", so "Directory" and "NowDir" are
// stored as "Directory/NowDir".
class MapSettings : public SettingsStore {
 public:
  std::map<std::string, std::string> values;  // "group/key" -> value
  bool failing = false;

  std::optional<std::string> value(std::string_view group, std::string_view key) override {
    // Setting failing makes every read throw; the test below passes only if RestoreNowDir catches
    // this and reports it rather than letting it escape.
    if (failing) throw std::runtime_error("settings cannot be read");
    auto found = values.find(std::string(group) + "/" + std::string(key));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void setValue(std::string_view group, std::string_view key, std::string_view value) override {
    values[std::string(group) + "/" + std::string(key)] = value;
  }
};

TEST(RestoreNowDir, AnExistingFolderBecomesTheWorkingFolder) {
  TempFolder folder;
  MapSettings settings;
  settings.values["Directory/NowDir"] = folder.path().string();
  AppState app;
  app.NowDir = "/";
  ScriptedUi ui;
  RestoreNowDir(app, settings, ui);
  EXPECT_EQ(app.NowDir, folder.path().string());
  EXPECT_TRUE(ui.events.empty());
}

TEST(RestoreNowDir, NothingStoredOrAGoneFolderChangesNothingSilently) {
  TempFolder folder;
  // Three cases: nothing stored, an empty string, and a path inside the temp folder that was never
  // created.
  for (std::optional<std::string> stored :
       {std::optional<std::string>{}, std::optional<std::string>{""},
        std::optional<std::string>{folder.file("gone")}}) {
    MapSettings settings;
    if (stored) settings.values["Directory/NowDir"] = *stored;
    AppState app;
    app.NowDir = "/start";
    ScriptedUi ui;
    RestoreNowDir(app, settings, ui);
    EXPECT_EQ(app.NowDir, "/start");
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST(RestoreNowDir, AFileOrAFailingStoreIsToldInTheStatusBar) {
  TempFolder folder;
  const std::string file = folder.file("a.gsv");
  testing::writeAll(file, "x");
  MapSettings settings;
  settings.values["Directory/NowDir"] = file;
  AppState app;
  app.NowDir = "/start";
  ScriptedUi ui;
  RestoreNowDir(app, settings, ui);
  EXPECT_EQ(app.NowDir, "/start");
  EXPECT_EQ(ui.lastStatus(), "前回終了フォルダ(" + file + ")にアクセスできませんでした！");

  // The same AppState is reused with NowDir still "/start". The message shows empty parentheses
  // because no path could be read.
  settings.failing = true;
  ScriptedUi ui2;
  RestoreNowDir(app, settings, ui2);
  EXPECT_EQ(app.NowDir, "/start");
  EXPECT_EQ(ui2.lastStatus(), "前回終了フォルダ()にアクセスできませんでした！");
}

TEST(SaveNowDir, StoresTheWorkingFolderUnderDirectoryNowDir) {
  MapSettings settings;
  settings.values["Directory/NowDir"] = "/old";
  AppState app;
  app.NowDir = "/home/u/橋梁";
  SaveNowDir(app, settings);
  EXPECT_EQ(settings.values["Directory/NowDir"], "/home/u/橋梁");
}

}  // namespace
}  // namespace girvane
