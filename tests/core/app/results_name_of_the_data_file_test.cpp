// A results-file name that leads to the data file (by a symbolic link, a
// hard link, another spelling of its folder, or both names linked to one
// file), or a name whose links cannot be followed (at the head of a row of
// links longer than the system follows, or in a cycle), or that links into a
// folder that is not there: every command that saves the project saves the
// data file and no results over it, or nothing when the data name is such a
// link, says why in the status bar (an error number only where it is the
// reason), and leaves every link and every other file of the user's as it
// stood.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "app/project_commands.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/result_file_writer.h"
#include "files/sub_file_name.h"
#include "model/init.h"
#include "quiet_ui.h"
#include "sample_project.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;
using testing::readAll;
using testing::writeAll;

// What stands under a folder, every entry by its path from there: a link by
// its text, a file by its inode and bytes, a folder by nothing more.
struct Entry {
  std::string kind;  // "link", "file", "folder"
  std::string text;  // a link's text, a file's bytes
  ino_t inode = 0;   // a file's
  bool operator==(const Entry&) const = default;
};
using Listing = std::map<std::string, Entry>;

Listing ListUnder(const fs::path& root) {
  Listing listing;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).string();
    if (entry.is_symlink()) {
      listing[name] = {"link", fs::read_symlink(entry.path()).string(), 0};
    } else if (entry.is_directory()) {
      listing[name] = {"folder", "", 0};
    } else {
      struct stat info {};
      lstat(entry.path().c_str(), &info);
      listing[name] = {"file", readAll(entry.path().string()), info.st_ino};
    }
  }
  return listing;
}

// What a save of the layout comes to.
enum class Outcome {
  Whole,                 // data file and results file saved
  ResultsAreData,        // data file saved, the results name leads to it: no results
  ResultsCycle,          // data file saved, the results name's links cannot be followed
  DataCycle,             // nothing saved: the data name's links cannot be followed
  ResultsFolderMissing,  // data file saved, the results name links into no folder
  DataFolderMissing,     // nothing saved: the data name links into no folder
};

// The project folder 橋 with the data name 橋/a.gsv and the results name
// 橋/a.gso, and the folder リンク先 beside it.
struct Layout {
  testing::TempFolder root;
  const std::string project = root.file("橋");
  const std::string elsewhere = root.file("リンク先");
  const std::string data = project + "/a.gsv";
  const std::string results = project + "/a.gso";
  std::string earlierData, earlierResults;  // the bytes of the save before

  Layout() {
    fs::create_directory(project);
    fs::create_directory(elsewhere);
  }
  std::string in(const std::string& name) const { return root.file(name); }
  // A row of `links` links: `from`, then リンク先/<prefix>1 ... , the last
  // of them with the text `to` (from リンク先).
  void chain(const std::string& from, int links, const std::string& prefix,
             const std::string& to) const {
    fs::create_symlink("../リンク先/" + prefix + "1", from);
    for (int k = 1; k < links; ++k) {
      const std::string next = k + 1 < links ? prefix + std::to_string(k + 1) : to;
      fs::create_symlink(next, elsewhere + "/" + prefix + std::to_string(k));
    }
  }
};

struct LayoutCase {
  const char* name;
  std::function<void(Layout&)> make;
  Outcome outcome;
  const char* dataTarget;     // where the data file's bytes lie, from the root
  const char* resultsTarget;  // where the results go when saved whole
};

// Chains are named by where they lead: "to the data file" ends on 橋/a.gsv.
const LayoutCase kLayouts[] = {
    {"results name linked to the data file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("a.gsv", l.results);
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"results name linked to the data file by ../橋",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("../橋/a.gsv", l.results);
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"results name linked to the data file through 下/..",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_directory(l.project + "/下");
       fs::create_symlink("下/../a.gsv", l.results);
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"results name linked to the data file by a full path with .. and .",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink(l.elsewhere + "/.././橋/a.gsv", l.results);
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"both names linked to one file",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.earlierData);
       fs::create_symlink("../リンク先/本体.gsv", l.data);
       fs::create_symlink("../リンク先/本体.gsv", l.results);
     },
     Outcome::ResultsAreData, "リンク先/本体.gsv", nullptr},
    {"data name linked to the results name",
     [](Layout& l) {
       writeAll(l.results, l.earlierData);
       fs::create_symlink("a.gso", l.data);
     },
     Outcome::ResultsAreData, "橋/a.gso", nullptr},
    {"results name a hard link of the data file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_hard_link(l.data, l.results);
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"both names linked to one file that is not there",
     [](Layout& l) {
       fs::create_symlink("../リンク先/無.gsv", l.data);
       fs::create_symlink("../リンク先/無.gsv", l.results);
     },
     Outcome::ResultsAreData, "リンク先/無.gsv", nullptr},
    {"results name a row of 40 links to the data file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       l.chain(l.results, 40, "鎖", "../橋/a.gsv");
     },
     Outcome::ResultsAreData, "橋/a.gsv", nullptr},
    {"results name a row of 41 links to the data file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       l.chain(l.results, 41, "鎖", "../橋/a.gsv");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"results name a row of 45 links to the data file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       l.chain(l.results, 45, "鎖", "../橋/a.gsv");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"results name a row of 40 links to a results file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       writeAll(l.elsewhere + "/本体.gso", l.earlierResults);
       l.chain(l.results, 40, "鎖", "本体.gso");
     },
     Outcome::Whole, "橋/a.gsv", "リンク先/本体.gso"},
    {"results name a row of 41 links to a results file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       writeAll(l.elsewhere + "/本体.gso", l.earlierResults);
       l.chain(l.results, 41, "鎖", "本体.gso");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"results name a row of 45 links to a results file",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       writeAll(l.elsewhere + "/本体.gso", l.earlierResults);
       l.chain(l.results, 45, "鎖", "本体.gso");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"data name a row of 40 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.earlierData);
       writeAll(l.results, l.earlierResults);
       l.chain(l.data, 40, "鎖", "本体.gsv");
     },
     Outcome::Whole, "リンク先/本体.gsv", "橋/a.gso"},
    {"data name a row of 41 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.earlierData);
       writeAll(l.results, l.earlierResults);
       l.chain(l.data, 41, "鎖", "本体.gsv");
     },
     Outcome::DataCycle, "リンク先/本体.gsv", nullptr},
    {"data name a row of 45 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.earlierData);
       writeAll(l.results, l.earlierResults);
       l.chain(l.data, 45, "鎖", "本体.gsv");
     },
     Outcome::DataCycle, "リンク先/本体.gsv", nullptr},
    {"both names rows of 41 links to one file",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.earlierData);
       l.chain(l.data, 41, "鎖", "本体.gsv");
       l.chain(l.results, 41, "環", "本体.gsv");
     },
     Outcome::DataCycle, "リンク先/本体.gsv", nullptr},
    {"results name linked to a file that is not there",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("../リンク先/無.gso", l.results);
     },
     Outcome::Whole, "橋/a.gsv", "リンク先/無.gso"},
    {"results name in a cycle of two links",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("../リンク先/a.gso", l.results);
       fs::create_symlink("../橋/a.gso", l.elsewhere + "/a.gso");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"results name in a cycle of three links",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("環.gso", l.results);
       fs::create_symlink("../リンク先/a.gso", l.project + "/環.gso");
       fs::create_symlink("../橋/a.gso", l.elsewhere + "/a.gso");
     },
     Outcome::ResultsCycle, "橋/a.gsv", nullptr},
    {"data name in a cycle of two links",
     [](Layout& l) {
       writeAll(l.results, l.earlierResults);
       fs::create_symlink("../リンク先/a.gsv", l.data);
       fs::create_symlink("../橋/a.gsv", l.elsewhere + "/a.gsv");
     },
     Outcome::DataCycle, "橋/a.gsv", nullptr},
    {"data name in a cycle of three links",
     [](Layout& l) {
       writeAll(l.results, l.earlierResults);
       fs::create_symlink("環.gsv", l.data);
       fs::create_symlink("../リンク先/a.gsv", l.project + "/環.gsv");
       fs::create_symlink("../橋/a.gsv", l.elsewhere + "/a.gsv");
     },
     Outcome::DataCycle, "橋/a.gsv", nullptr},
    {"results name linked into a folder that is not there",
     [](Layout& l) {
       writeAll(l.data, l.earlierData);
       fs::create_symlink("../無い/a.gso", l.results);
     },
     Outcome::ResultsFolderMissing, "橋/a.gsv", nullptr},
    {"data name linked into a folder that is not there",
     [](Layout& l) {
       writeAll(l.results, l.earlierResults);
       fs::create_symlink("../無い/a.gsv", l.data);
     },
     Outcome::DataFolderMissing, "橋/a.gsv", nullptr},
};

// A command that saves the project, as the user gives it.
struct SavingCommand {
  const char* name;
  const char* errorText;                          // what its status puts before an error number
  std::string (*saved)(const std::string& path);  // its success text
  const char* afterWhole;  // what the status adds once the project was saved whole
  std::function<bool(testing::DiskShell&, const std::string& path)> run;  // true: saved whole
};

const SavingCommand kCommands[] = {
    {"上書き保存", "上書き保存：",
     [](const std::string& p) { return p + "は上書保存されました。"; }, "",
     [](testing::DiskShell& disk, const std::string&) { return FileSave(disk.ctx); }},
    {"上書き保存 of a project no file holds yet", "上書き保存：",
     [](const std::string& p) { return p + "に保存されました。"; }, "",
     [](testing::DiskShell& disk, const std::string& path) {
       disk.app.DataFilePath.clear();
       disk.app.DataFileNamed = 0;
       disk.ui.files.push_back(path);
       return FileSave(disk.ctx);
     }},
    {"名前を付けて保存", "名前を付けて保存：",
     [](const std::string& p) { return p + "に保存されました。"; }, "",
     [](testing::DiskShell& disk, const std::string& path) {
       disk.ui.files.push_back(path);
       return FileSaveAs(disk.ctx);
     }},
    {"新規作成, saving first", "上書き保存：",
     [](const std::string& p) { return p + "は上書保存されました。"; }, "新規作成しました。",
     [](testing::DiskShell& disk, const std::string&) {
       disk.ui.answers = {Answer::Ok, Answer::Ok};
       return FileNew(disk.ctx);
     }},
    {"ステップ作成, saving first", "上書き保存：",
     [](const std::string& p) { return p + "は上書保存されました。"; }, nullptr,
     [](testing::DiskShell& disk, const std::string&) {
       disk.ui.answers = {Answer::Yes};
       CalcStepCommand(disk.ctx);
       return true;
     }},
};

constexpr const char* kResultsAreData =
    "計算結果ﾌｧｲﾙがデータﾌｧｲﾙと同じファイルのため、計算結果ﾌｧｲﾙは保存されませんでした。";
constexpr const char* kResultsCycle =
    "計算結果ﾌｧｲﾙのリンクが循環しているため、計算結果ﾌｧｲﾙは保存されませんでした。";
constexpr const char* kDataCycle = "データﾌｧｲﾙのリンクが循環しているため、保存しませんでした。";
constexpr const char* kResultsFolderMissing =
    "計算結果ﾌｧｲﾙのリンク先のフォルダがないため、計算結果ﾌｧｲﾙは保存されませんでした。";
constexpr const char* kDataFolderMissing =
    "データﾌｧｲﾙのリンク先のフォルダがないため、保存しませんでした。";
// The one error number here that is the reason: the folder is not found.
constexpr const char* kPathNotFound = "エラー番号76,パスが見つかりません。";

std::string ExpectedStatus(const SavingCommand& command, Outcome outcome, const std::string& path) {
  switch (outcome) {
    case Outcome::Whole: return command.saved(path);
    case Outcome::ResultsAreData: return command.saved(path) + kResultsAreData;
    case Outcome::ResultsCycle: return command.saved(path) + kResultsCycle;
    case Outcome::DataCycle: return kDataCycle;
    case Outcome::ResultsFolderMissing:
      return command.saved(path) + kResultsFolderMissing + command.errorText + kPathNotFound;
    case Outcome::DataFolderMissing:
      return std::string(kDataFolderMissing) + command.errorText + kPathNotFound;
  }
  return "";
}

bool NothingSaved(Outcome outcome) {
  return outcome == Outcome::DataCycle || outcome == Outcome::DataFolderMissing;
}

std::vector<std::string> Statuses(const testing::ScriptedUi& ui) {
  std::vector<std::string> texts;
  for (const testing::UiEvent& event : ui.events)
    if (event.kind == testing::UiEvent::Kind::Status) texts.push_back(event.text);
  return texts;
}

TEST(ResultsNameOfTheDataFile, EverySaveKeepsTheDataFileAndEveryLink) {
  const DataSet sample = testing::MakeSampleProject();
  DataSet earlier = sample;
  earlier.ProjectTitle = "前の版";
  for (const LayoutCase& layoutCase : kLayouts) {
    for (const SavingCommand& command : kCommands) {
      SCOPED_TRACE(std::string(layoutCase.name) + ", " + command.name);
      Layout layout;
      layout.earlierData = DataFileBytes(earlier);
      layout.earlierResults = ResultFileBytes(earlier).bytes;
      layoutCase.make(layout);
      const Listing before = ListUnder(layout.root.path());

      testing::DiskShell disk;
      ASSERT_TRUE(disk.started);
      disk.ds = sample;
      disk.ds.ProjectTitle = "新しい版";
      disk.app.DataFilePath = layout.data;
      disk.app.DataFileNamed = 1;
      disk.app.ResultFilePath = GetSubFileName(layout.data);
      disk.ui.events.clear();
      const std::string newData = DataFileBytes(disk.ds);
      const std::string newResults = ResultFileBytes(disk.ds).bytes;
      ASSERT_NE(newData, layout.earlierData);

      const bool whole = command.run(disk, layout.data);
      const std::string status = ExpectedStatus(command, layoutCase.outcome, layout.data);
      if (command.afterWhole == nullptr) {  // the command goes on after the save
        const std::vector<std::string> statuses = Statuses(disk.ui);
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), status), statuses.end())
            << "wanted: " << status << "\nlast: " << disk.ui.lastStatus();
      } else {
        EXPECT_EQ(whole, layoutCase.outcome == Outcome::Whole);
        EXPECT_EQ(disk.ui.lastStatus(), status + (whole ? command.afterWhole : ""));
      }

      // Every link and every file stands as it stood, but for the data file
      // and the results file where a save put them.
      Listing expected = before;
      if (!NothingSaved(layoutCase.outcome)) {
        Entry& entry = expected[layoutCase.dataTarget];
        entry = {"file", newData, 0};
      }
      if (layoutCase.resultsTarget != nullptr)
        expected[layoutCase.resultsTarget] = {"file", newResults, 0};
      Listing after = ListUnder(layout.root.path());
      for (const char* replaced : {layoutCase.dataTarget, layoutCase.resultsTarget})
        if (replaced != nullptr && expected[replaced].inode == 0) after[replaced].inode = 0;
      EXPECT_EQ(after.size(), expected.size());
      for (const auto& [name, entry] : expected) {
        SCOPED_TRACE(name);
        if (after.count(name) == 0) {
          ADD_FAILURE() << "gone";
          continue;
        }
        EXPECT_EQ(after[name].kind, entry.kind);
        EXPECT_TRUE(after[name].text == entry.text);  // not printed: a whole data file
        EXPECT_EQ(after[name].inode, entry.inode);
      }

      // The data file reopens as the project that was saved.
      if (!NothingSaved(layoutCase.outcome)) {
        DataSet reopened;
        InitGlobal(reopened);
        testing::QuietUi quiet;
        EXPECT_TRUE(OpenProjectFile(reopened, layout.data, quiet) &&
                    DataFileBytes(reopened) == newData)
            << "the data file does not reopen as saved " << quiet.lastMessage;
      }
    }
  }
}

}  // namespace
}  // namespace girvane
