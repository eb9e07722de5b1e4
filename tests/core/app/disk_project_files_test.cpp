// Save and Save As on the real files: the order of a save's file-system
// calls, and what the status bar says when one of them fails.
#include "app/disk_project_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/project_commands.h"
#include "core/files/file_call_gates.h"
#include "core/files/linked_files.h"
#include "core/files/pair_standing.h"
#include "core/files/result_file_test_project.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;

constexpr testing::LinkedFiles kNoLink = {"no link", false, false};

// A project saved over the one saved before it, in a project folder whose
// files may be links into another one.
class DiskSave : public ::testing::Test {
 protected:
  // Saves the earlier project at files.data, then holds the new one.
  void SaveEarlier(const testing::LinkedFiles& linked) {
    disk.gate = {};
    recorder.fail = {};
    files = std::make_unique<testing::LinkedProject>(linked);
    recorder.root = files->root.path();
    DataSet earlier = testing::ProjectWithAllResults();
    earlier.ProjectTitle = "前の版";
    earlier.StepData[0].Feed += 1.0;
    earlier.InputStatus[6] = 1;
    disk.ds = earlier;
    disk.ui.files.push_back(files->data);
    ASSERT_TRUE(FileSaveAs(disk.ctx)) << disk.ui.lastStatus();
    before = {DataFileBytes(earlier), ResultFileBytes(earlier).bytes};

    disk.ds.ProjectTitle = "新しい版";
    disk.ds.StepData[0].Feed -= 1.0;
    after = {DataFileBytes(disk.ds), ResultFileBytes(disk.ds).bytes};
    ASSERT_NE(before.results, after.results);
    recorder.calls.clear();
    disk.gate = recorder.gate();
  }

  // A status text with "<P>" standing for the data file's path.
  std::string Named(std::string status) const {
    if (status.rfind("<P>", 0) == 0) status.replace(0, 3, files->data);
    return status;
  }

  std::string Standing() const {
    return testing::Standing(files->data, files->results, before, after);
  }

  testing::DiskShell disk;
  std::unique_ptr<testing::LinkedProject> files;
  testing::CallRecorder recorder;
  testing::PairBytes before, after;
};

// Each step of a save is durable before the next: the old results leave
// and their folder is flushed, the data file comes and its folder is
// flushed, and only then do the new results come.
TEST_F(DiskSave, EachStepIsFlushedBeforeTheNext) {
  // The calls of a save of data file d and results file r, in the folders
  // their names begin with.
  auto save = [](const std::string& d, const std::string& r) {
    const std::string dFolder = fs::path(d).parent_path().string();
    const std::string rFolder = fs::path(r).parent_path().string();
    return std::vector<std::string>{"create " + d + ".tmp",
                                    "write " + d + ".tmp",
                                    "flush " + d + ".tmp",
                                    "create " + r + ".tmp",
                                    "write " + r + ".tmp",
                                    "flush " + r + ".tmp",
                                    "rename " + r + ".tmp",
                                    "flush folder " + rFolder,
                                    "rename " + d,
                                    "flush folder " + dFolder,
                                    "rename " + r,
                                    "remove " + r + ".tmp",
                                    "flush folder " + rFolder};
  };
  struct Case {
    testing::LinkedFiles linked;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {kNoLink, save("橋/a.gsv", "橋/a.gso")},
      {testing::kEachLinkedLayout[0], save("リンク先/本体.gsv", "橋/a.gso")},
      {testing::kEachLinkedLayout[1], save("橋/a.gsv", "リンク先/本体.gso")},
      {testing::kEachLinkedLayout[2], save("リンク先/本体.gsv", "リンク先/本体.gso")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked.name);
    SaveEarlier(c.linked);
    EXPECT_TRUE(FileSave(disk.ctx)) << disk.ui.lastStatus();
    EXPECT_EQ(recorder.calls, c.calls);
    EXPECT_EQ(disk.ui.lastStatus(), files->data + "は上書保存されました。");
    EXPECT_EQ(Standing(), "new data, new results");
    EXPECT_TRUE(files->linksStand());
  }
}

// One call of a save fails (and, where named, the putting back of the old
// results too): the status bar says what became of the files, with the
// call's error, and the command reports failure. A folder flush that the
// file system does not support fails nothing.
TEST_F(DiskSave, AFailedCallSaysWhatBecameOfTheFiles) {
  struct Failing {
    std::string call;  // as the recorder shows it
    int nth;           // the n-th such call, from 0
    int error;
  };
  struct Case {
    const char* name;
    std::vector<Failing> failing;
    bool saveAs;
    bool saved;          // what the command answers
    std::string status;  // "<P>" standing for the data file's path
    const char* standing;
  };
  const std::string io = "エラー番号57,デバイス I/O エラーです。";
  const Case cases[] = {
      {"moving the old results aside",
       {{"rename 橋/a.gso.tmp", 0, EACCES}},
       false,
       false,
       "計算結果ﾌｧｲﾙを移動できなかったため、保存しませんでした。"
       "上書き保存：エラー番号70,書き込みできません。",
       "old data, old results"},
      {"flushing the folder the old results left",
       {{"flush folder 橋", 0, EIO}},
       false,
       false,
       "上書き保存：" + io,
       "old data, old results"},
      {"that flush, and the old results not put back",
       {{"flush folder 橋", 0, EIO}, {"rename 橋/a.gso", 0, EIO}},
       false,
       false,
       "計算結果ﾌｧｲﾙを元に戻せなかったため、前のデータﾌｧｲﾙは計算結果なしで残っています。"
       "上書き保存：" +
           io,
       "old data, no results"},
      {"putting the data file in place",
       {{"rename 橋/a.gsv", 0, ENOSPC}},
       false,
       false,
       "上書き保存：エラー番号61,ディスクの空き容量が不足しています。",
       "old data, old results"},
      {"flushing the data file's folder",
       {{"flush folder 橋", 1, EIO}},
       false,
       false,
       "データﾌｧｲﾙがディスクに書き込まれていないおそれがあるため、計算結果ﾌｧｲﾙは保存しませんでした"
       "。"
       "上書き保存：" +
           io,
       "new data, no results"},
      {"putting the results file in place",
       {{"rename 橋/a.gso", 0, EIO}},
       false,
       false,
       "<P>は上書保存されました。計算結果ﾌｧｲﾙは保存されませんでした。上書き保存：" + io,
       "new data, no results"},
      {"flushing the results file's folder",
       {{"flush folder 橋", 2, EIO}},
       false,
       false,
       "データﾌｧｲﾙと計算結果ﾌｧｲﾙがディスクに書き込まれていないおそれがあります。上書き保存：" + io,
       "new data, new results"},
      {"flushing the data file's folder, save as",
       {{"flush folder 橋", 1, EIO}},
       true,
       false,
       "データﾌｧｲﾙがディスクに書き込まれていないおそれがあるため、計算結果ﾌｧｲﾙは保存しませんでした"
       "。"
       "名前を付けて保存：" +
           io,
       "new data, no results"},
      {"flushing the results file's folder, save as",
       {{"flush folder 橋", 2, EIO}},
       true,
       false,
       "データﾌｧｲﾙと計算結果ﾌｧｲﾙがディスクに書き込まれていないおそれがあります。"
       "名前を付けて保存：" +
           io,
       "new data, new results"},
      {"no folder can be flushed",
       {{"flush folder 橋", 0, EINVAL},
        {"flush folder 橋", 1, EINVAL},
        {"flush folder 橋", 2, EINVAL}},
       false,
       true,
       "<P>は上書保存されました。",
       "new data, new results"},
      {"no folder can be flushed, save as",
       {{"flush folder 橋", 0, EINVAL},
        {"flush folder 橋", 1, EINVAL},
        {"flush folder 橋", 2, EINVAL}},
       true,
       true,
       "<P>に保存されました。",
       "new data, new results"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveEarlier(kNoLink);
    std::map<std::string, int> seen;
    recorder.fail = [&](FileCall kind, const std::string& path) {
      const std::string call = testing::CallRecorder::Word(kind) + " " + path;
      const int nth = seen[call]++;
      for (const Failing& f : c.failing)
        if (f.call == call && f.nth == nth) return f.error;
      return 0;
    };
    disk.ui.files.push_back(files->data);
    EXPECT_EQ(c.saveAs ? FileSaveAs(disk.ctx) : FileSave(disk.ctx), c.saved);
    EXPECT_EQ(disk.ui.lastStatus(), Named(c.status));
    EXPECT_EQ(Standing(), c.standing);
    EXPECT_EQ(disk.app.DataFilePath, files->data);
    EXPECT_FALSE(disk.ui.busyNow());
    disk.ui.files.clear();
  }
}

// A file linked into a folder that is not there is not saved; the status
// bar says so, and the link stays. A project folder that is gone says only
// that the path is not found.
TEST_F(DiskSave, ALinkIntoAMissingFolderSaysSo) {
  struct Case {
    testing::LinkedFiles linked;
    const char* gone;    // the folder removed: "リンク先" or "橋"
    std::string status;  // "<P>" standing for the data file's path
  };
  const std::string notFound = "上書き保存：エラー番号76,パスが見つかりません。";
  const Case cases[] = {
      {testing::kEachLinkedLayout[1], "リンク先",
       "<P>は上書保存されました。"
       "計算結果ﾌｧｲﾙのリンク先のフォルダがないため、計算結果ﾌｧｲﾙは保存されませんでした。" +
           notFound},
      {testing::kEachLinkedLayout[0], "リンク先",
       "データﾌｧｲﾙのリンク先のフォルダがないため、保存しませんでした。" + notFound},
      {testing::kEachLinkedLayout[2], "リンク先",
       "データﾌｧｲﾙのリンク先のフォルダがないため、保存しませんでした。" + notFound},
      {kNoLink, "橋", notFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linked.name) + ", " + c.gone + " gone");
    SaveEarlier(c.linked);
    fs::remove_all(files->root.file(c.gone));
    EXPECT_FALSE(FileSave(disk.ctx));
    EXPECT_EQ(disk.ui.lastStatus(), Named(c.status));
    EXPECT_TRUE(files->linksStand());
  }
}

// A file whose links run in a cycle is not saved; the status bar says so,
// with no error number (the system's names an invalid path), and every link
// of the cycle stays.
TEST_F(DiskSave, ALinkCycleSaysSo) {
  struct Case {
    bool data;  // the data file runs in the cycle, else the results file
    int links;
    std::string status;  // "<P>" standing for the data file's path
  };
  const std::string resultsNotSaved =
      "<P>は上書保存されました。"
      "計算結果ﾌｧｲﾙのリンクが循環しているため、計算結果ﾌｧｲﾙは保存されませんでした。";
  const std::string dataNotSaved = "データﾌｧｲﾙのリンクが循環しているため、保存しませんでした。";
  const Case cases[] = {
      {false, 2, resultsNotSaved},
      {false, 3, resultsNotSaved},
      {true, 2, dataNotSaved},
      {true, 3, dataNotSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.data ? "data" : "results") + " file, links " +
                 std::to_string(c.links));
    SaveEarlier(kNoLink);
    const testing::LinkCycle cycle(files->project, files->elsewhere,
                                   c.data ? files->data : files->results, c.links);
    EXPECT_FALSE(FileSave(disk.ctx));
    EXPECT_EQ(disk.ui.lastStatus(), Named(c.status));
    EXPECT_TRUE(cycle.linksStand());
  }
}

}  // namespace
}  // namespace girvane
