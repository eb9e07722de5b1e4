// File > Open of project files written by older program versions.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "app/disk_project_files.h"
#include "core/files/temp_folder.h"
#include "legacy_project_file.h"
#include "model/init.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using testing::ScriptedUi;
using testing::WriteLegacyFile;

// Both legacy tests compare the box text with this string whole, so any change in its wording, or
// in the CRLF between its two sentences, fails them both.
const char* const kNotice =
    "旧バージョンのデータ形式です。。新しいデータ形式に変換して読み込みました。\r\n"
    "また入力は全て未確認状態なる場合があります。一度確認状態にしてから再計算して下さい。";

// A settings store that holds nothing: every lookup gives an empty optional and every write is
// dropped, so the disk-backed project files start from no remembered values.
struct NoSettings : SettingsStore {
  std::optional<std::string> value(std::string_view, std::string_view) override { return {}; }
  void setValue(std::string_view, std::string_view, std::string_view) override {}
};

// A plate girder with its launching input confirmed (stiffeners too), the
// stage not used, moving supports open and counterweights entered.
DataSet ConfirmedProject() {
  DataSet ds;
  InitNewFile(ds);
  ds.ProjectTitle = "旧形式の橋";
  ds.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  ds.OutputStatus = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0};
  ds.SectInputStatus = {1, 4, 1, 4, 4, 4, 4, 0, 0};
  ds.WebInputStatus = {1, 3, 0};
  ds.TreeGroupFlag = {1, 0, 1, 0, 0, 0};
  ds.SectStructStatus = 0;  // the older versions wrote 0 or nothing
  ds.PrintNodeImage = 0;
  return ds;
}

// Unlike the shared main-window fixture, this one opens real files on disk through
// DiskProjectFiles. Member order matters: `settings` is declared before `files`, which is built
// from a reference to it, and `window` comes last, so it is destroyed before the data set, state,
// files and scripted user it was given.
class LegacyOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
  }

  // Each call writes the same path in the temporary folder, so a second call overwrites the first
  // file; the file is written without a sentinel.
  std::string WriteOldFile(int version) {
    DataSet project = ConfirmedProject();
    const std::string path = QDir(folder.path()).filePath("旧形式.gsv").toStdString();
    testing::writeAll(path,
                      WriteLegacyFile(project, {.version = version, .sentinel = false}).bytes);
    return path;
  }

  // An ASSERT failing inside this void helper returns only from the helper, so the calling test
  // goes on past a missing or disabled action.
  void Trigger(const char* name) {
    QAction* action = window->menuAction(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }
  int Picture(int node) const { return window->tree()->pictureOf(node); }

  QTemporaryDir programFolder;
  QTemporaryDir folder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  ScriptedUi ui;
  NoSettings settings;
  DiskProjectFiles files{settings};
  std::unique_ptr<MainWindow> window;
};

TEST_F(LegacyOpenTest, AVersionThreeFileOpensWithTheNoticeAndItsStatuses) {
  // The returned path is queued as the scripted user's answer to the Open dialog.
  const std::string path = WriteOldFile(3);
  ui.files.push_back(path);
  Trigger("mnuFileOpen");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, kNotice);
  EXPECT_EQ(ui.boxes()[0].title, "設定ファイル形式の確認");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::None);
  // The status panel names the full path that was opened.
  EXPECT_EQ(window->statusPanel(2)->text().toStdString(), path + "のﾌｧｲﾙを開きました。");
  EXPECT_EQ(ds->ProjectTitle, "旧形式の橋");
  // The statuses as the file holds them, in the tree.
  EXPECT_EQ(Picture(11), 1);
  EXPECT_EQ(Picture(14), 5);
  EXPECT_EQ(Picture(17), 1);
  EXPECT_EQ(Picture(18), 3);
  EXPECT_EQ(Picture(30), 1);
  EXPECT_EQ(Picture(32), 1);
  EXPECT_EQ(Picture(4), 5);  // the stiffener layout figure, which version 3 lacks
  EXPECT_EQ(Picture(PrintNode), PicturePrinter);
}

TEST_F(LegacyOpenTest, AVersionElevenFileOpensUnconfirmedAndSavesInTheCurrentFormat) {
  // Version 11 gets the same notice as version 3, but the statuses it stored are not taken over as
  // they stand.
  const std::string path = WriteOldFile(11);
  ui.files.push_back(path);
  Trigger("mnuFileOpen");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, kNotice);
  // Confirmed inputs become unconfirmed; the stiffeners stay confirmed.
  EXPECT_EQ(Picture(11), 2);
  EXPECT_EQ(Picture(12), 2);
  EXPECT_EQ(Picture(17), 1);
  EXPECT_EQ(Picture(18), 4);
  EXPECT_EQ(Picture(20), 2);
  EXPECT_EQ(Picture(30), 2);
  EXPECT_EQ(Picture(32), 2);
  EXPECT_EQ(ds->WebInputStatus[1], 2);

  window->resize(1000, 700);
  window->show();
  QCoreApplication::processEvents();
  // The result of the save is checked, so a place that cannot be written fails the test.
  EXPECT_TRUE(window->grab().save("/tmp/girvane_legacy_open.png"));

  // Save writes back to the path that was opened.
  Trigger("mnuFileSave");
  const std::string saved = testing::readAll(path);
  // The first line is compared with its CRLF; the second is compared only up to its CR.
  EXPECT_EQ(saved.substr(0, 4), "15\r\n");
  EXPECT_EQ(saved.substr(4, 17), "1,0,1,0,0,0,5,20\r");
}

}  // namespace
}  // namespace girvane::gui
