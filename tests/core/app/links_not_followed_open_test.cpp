// Opening a project whose data file or results file is a symbolic link the
// program cannot follow to a file (links in a cycle, or a row longer than
// the system follows) or that links into a folder that is not there: every
// command that opens a project says the real reason in the status bar, never
// an error number that names another one. A data file that cannot be read
// leaves the project held before as it was; a results file that cannot be
// read leaves the project opened without results.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/project_commands.h"
#include "app/start_up.h"
#include "core/files/result_file_test_project.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;
using testing::writeAll;

// The project folder 橋 with the data name 橋/a.gsv and the results name
// 橋/a.gso, and the folder リンク先 beside it.
struct Layout {
  testing::TempFolder root;
  const std::string project = root.file("橋");
  const std::string elsewhere = root.file("リンク先");
  const std::string data = project + "/a.gsv";
  const std::string results = project + "/a.gso";
  std::string dataBytes, resultBytes;  // the project saved there

  Layout() {
    fs::create_directory(project);
    fs::create_directory(elsewhere);
  }
  // A row of `links` links: `from`, then リンク先/<prefix>1 ..., the last of
  // them naming `to` (from リンク先).
  void chain(const std::string& from, int links, const std::string& prefix,
             const std::string& to) const {
    fs::create_symlink("../リンク先/" + prefix + "1", from);
    for (int k = 1; k < links; ++k) {
      const std::string next = k + 1 < links ? prefix + std::to_string(k + 1) : to;
      fs::create_symlink(next, elsewhere + "/" + prefix + std::to_string(k));
    }
  }
  // `from` in a cycle of two links (through its namesake in リンク先) or
  // three (first through 環<name> beside it).
  void cycle(const std::string& from, int links) const {
    const std::string name = fs::path(from).filename().string();
    if (links == 3) {
      fs::create_symlink("環" + name, from);
      fs::create_symlink("../リンク先/" + name, project + "/環" + name);
    } else {
      fs::create_symlink("../リンク先/" + name, from);
    }
    fs::create_symlink("../橋/" + name, elsewhere + "/" + name);
  }
};

// What an Open of the layout comes to.
enum class Outcome {
  Whole,           // data and results read
  NoResultsFile,   // data read; no results file there: a project without results
  ResultsNotRead,  // data read; the results name's links cannot be followed
  DataNotRead,     // the data name's links cannot be followed: nothing read
  DataNotFound,    // the data name links into a folder that is not there
};

struct LayoutCase {
  const char* name;
  std::function<void(Layout&)> make;
  Outcome outcome;
};

const LayoutCase kLayouts[] = {
    {"plain files",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       writeAll(l.results, l.resultBytes);
     },
     Outcome::Whole},
    {"results name a row of 40 links",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       writeAll(l.elsewhere + "/本体.gso", l.resultBytes);
       l.chain(l.results, 40, "鎖", "本体.gso");
     },
     Outcome::Whole},
    {"results name a row of 41 links",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       writeAll(l.elsewhere + "/本体.gso", l.resultBytes);
       l.chain(l.results, 41, "鎖", "本体.gso");
     },
     Outcome::ResultsNotRead},
    {"results name a row of 45 links",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       writeAll(l.elsewhere + "/本体.gso", l.resultBytes);
       l.chain(l.results, 45, "鎖", "本体.gso");
     },
     Outcome::ResultsNotRead},
    {"results name in a cycle of two links",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       l.cycle(l.results, 2);
     },
     Outcome::ResultsNotRead},
    {"results name in a cycle of three links",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       l.cycle(l.results, 3);
     },
     Outcome::ResultsNotRead},
    {"results name linked into a folder that is not there",
     [](Layout& l) {
       writeAll(l.data, l.dataBytes);
       fs::create_symlink("../無い/a.gso", l.results);
     },
     Outcome::NoResultsFile},
    {"data name a row of 40 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.dataBytes);
       writeAll(l.results, l.resultBytes);
       l.chain(l.data, 40, "鎖", "本体.gsv");
     },
     Outcome::Whole},
    {"data name a row of 41 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.dataBytes);
       writeAll(l.results, l.resultBytes);
       l.chain(l.data, 41, "鎖", "本体.gsv");
     },
     Outcome::DataNotRead},
    {"data name a row of 45 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.dataBytes);
       writeAll(l.results, l.resultBytes);
       l.chain(l.data, 45, "鎖", "本体.gsv");
     },
     Outcome::DataNotRead},
    {"data name in a cycle of two links",
     [](Layout& l) {
       writeAll(l.results, l.resultBytes);
       l.cycle(l.data, 2);
     },
     Outcome::DataNotRead},
    {"data name in a cycle of three links",
     [](Layout& l) {
       writeAll(l.results, l.resultBytes);
       l.cycle(l.data, 3);
     },
     Outcome::DataNotRead},
    {"both names rows of 41 links",
     [](Layout& l) {
       writeAll(l.elsewhere + "/本体.gsv", l.dataBytes);
       writeAll(l.elsewhere + "/本体.gso", l.resultBytes);
       l.chain(l.data, 41, "鎖", "本体.gsv");
       l.chain(l.results, 41, "環", "本体.gso");
     },
     Outcome::DataNotRead},
    {"data name linked into a folder that is not there",
     [](Layout& l) {
       writeAll(l.results, l.resultBytes);
       fs::create_symlink("../無い/a.gsv", l.data);
     },
     Outcome::DataNotFound},
};

// A command that opens a project, as the user gives it.
struct OpeningCommand {
  const char* name;
  std::function<bool(testing::DiskShell&, const std::string& path)> run;
  bool toldWhenNotFound;  // a start file that is not there is passed over in silence
};

const OpeningCommand kCommands[] = {
    {"開く",
     [](testing::DiskShell& disk, const std::string& path) {
       disk.ui.files.push_back(path);
       return FileOpen(disk.ctx);
     },
     true},
    {"the start file",
     [](testing::DiskShell& disk, const std::string& path) {
       disk.app.StartFileArg = path;
       return OpenStartFile(disk.ctx);
     },
     false},
};

constexpr const char* kOpened = "のﾌｧｲﾙを開きました。";
constexpr const char* kResultsCycle =
    "計算結果ﾌｧｲﾙのリンクが循環しているため、計算結果は読み込みませんでした。";
constexpr const char* kDataCycle = "データﾌｧｲﾙのリンクが循環しているため、開きませんでした。";
constexpr const char* kNotFound = "開く：エラー番号53,ファイルが見つかりません。";

TEST(LinksNotFollowedOnOpen, EveryOpenSaysTheRealReason) {
  DataSet saved = testing::ProjectWithAllResults();
  saved.ProjectTitle = "開く版";
  ASSERT_EQ(saved.CalcDone[0], 1);
  const std::string dataBytes = DataFileBytes(saved);
  const std::string resultBytes = ResultFileBytes(saved).bytes;
  for (const LayoutCase& layoutCase : kLayouts) {
    for (const OpeningCommand& command : kCommands) {
      SCOPED_TRACE(std::string(layoutCase.name) + ", " + command.name);
      Layout layout;
      layout.dataBytes = dataBytes;
      layout.resultBytes = resultBytes;
      layoutCase.make(layout);

      testing::DiskShell disk;
      ASSERT_TRUE(disk.started);
      disk.ds.ProjectTitle = "前の版";
      disk.ui.events.clear();
      const bool opened = command.run(disk, layout.data);

      const Outcome outcome = layoutCase.outcome;
      const bool dataRead = outcome != Outcome::DataNotRead && outcome != Outcome::DataNotFound;
      EXPECT_EQ(opened, dataRead);
      std::string status;
      switch (outcome) {
        case Outcome::Whole:
        case Outcome::NoResultsFile: status = layout.data + kOpened; break;
        case Outcome::ResultsNotRead: status = layout.data + kOpened + kResultsCycle; break;
        case Outcome::DataNotRead: status = kDataCycle; break;
        case Outcome::DataNotFound: status = command.toldWhenNotFound ? kNotFound : ""; break;
      }
      EXPECT_EQ(disk.ui.lastStatus(), status);
      EXPECT_FALSE(disk.ui.busyNow());

      if (!dataRead) {
        // The project held before stays, and with it its association.
        EXPECT_EQ(disk.ds.ProjectTitle, "前の版");
        EXPECT_EQ(disk.app.DataFileNamed, 0);
        continue;
      }
      EXPECT_EQ(disk.ds.ProjectTitle, "開く版");
      EXPECT_EQ(disk.app.DataFilePath, layout.data);
      EXPECT_EQ(disk.app.DataFileNamed, 1);
      EXPECT_EQ(disk.shell.caption, "Girvane for Windows(" + layout.data + ")");
      if (outcome == Outcome::Whole) {
        EXPECT_TRUE(disk.ds.CalcDone == saved.CalcDone);
      } else {
        EXPECT_TRUE(std::all_of(disk.ds.CalcDone.begin(), disk.ds.CalcDone.end(), [](Byte done) {
          return done == 0;
        })) << "results offered that were not read";
      }
    }
  }
}

}  // namespace
}  // namespace girvane
