// A results file holds no model counts: it is read only beside the data file
// it was written with. Open takes it only when it fits the counts of the data
// file beside it, and tells the user when it does not.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/input/fixed_supports_input.h"
#include "app/input/sections_input.h"
#include "app/project_commands.h"
#include "core/files/file_call_gates.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/project_files_write.h"
#include "files/result_availability.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/derive_girder.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::EndingAt;
using testing::FailingAt;

const char* const kOpened = "のﾌｧｲﾙを開きました。";
const char* const kMismatch =
    "計算結果ﾌｧｲﾙがデータﾌｧｲﾙと合わないため、計算結果は読み込みませんでした。";

struct Pairing {
  const char* name;
  std::function<void(DataSet&)> edit;  // of the data file beside the results
  bool taken;                          // every block of the results file taken
};

// The sample's results beside its data file saved after an edit of a count
// (or of the main-girder run) that shapes them.
TEST(ResultsBesideData, OpenTakesOnlyAResultsFileThatFitsItsDataFile) {
  const DataSet& calculated = testing::SixCommandsSample();
  const std::string results = ResultFileBytes(calculated).bytes;
  const std::vector<Pairing> pairings = {
      {"its own data file", [](DataSet&) {}, true},
      {"one section more", [](DataSet& ds) { SetSectCount(ds, ds.SectionCount + 1); }, false},
      {"one section fewer", [](DataSet& ds) { SetSectCount(ds, ds.SectionCount - 1); }, false},
      {"one fixed support fewer", [](DataSet& ds) { SetFixCount(ds, ds.SupportCount - 1); }, false},
      {"a main-girder run one member longer",
       [](DataSet& ds) {
         // The connection structure behind the main girder given its kind.
         ds.Members[static_cast<std::size_t>(ds.MainGirderLast + 1)].Kind = 2;
         SetMainGirderRange(ds);
       },
       false},
  };
  for (const Pairing& pairing : pairings) {
    SCOPED_TRACE(pairing.name);
    testing::DiskShell disk;
    ASSERT_TRUE(disk.started);
    DataSet edited = calculated;
    pairing.edit(edited);
    const std::string path = disk.folder.file("sample.gsv");
    ASSERT_EQ(WriteDataFile(edited, path), std::nullopt);
    testing::writeAll(disk.folder.file("sample.gso"), results);

    disk.ui.files.push_back(path);
    ASSERT_TRUE(FileOpen(disk.ctx));
    if (pairing.taken) {
      EXPECT_EQ(disk.ds.CalcDone, calculated.CalcDone);
      EXPECT_EQ(ResultsAvailable(disk.ds).blocks, 4);
      EXPECT_EQ(disk.ui.lastStatus(), path + kOpened);
    } else {
      EXPECT_EQ(disk.ds.CalcDone, (std::array<Byte, 7>{}));
      EXPECT_EQ(ResultsAvailable(disk.ds).blocks, 0);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(ShownOutputStatus(disk.ds, k), 5) << k;
      EXPECT_EQ(disk.ui.lastStatus(), path + kOpened + kMismatch);
    }
  }
}

// A project without results: no file, an empty file, a file that ends right
// after its step count. None of them is a mismatch.
TEST(ResultsBesideData, NoResultsIsNoMismatch) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no results file
    std::size_t size;
  };
  const Case cases[] = {
      {"no results file", nullptr, 0},
      {"0 bytes", "", 0},
      {"version and step count", "\x06\x00\x00\x00\x00", 5},
      {"a step count with nothing behind it", "\x06\x07\x00\x00\x00", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::DiskShell disk;
    ASSERT_TRUE(disk.started);
    const std::string path = disk.folder.file("sample.gsv");
    ASSERT_EQ(WriteDataFile(testing::MakeSampleProject(), path), std::nullopt);
    if (c.bytes != nullptr) testing::writeAll(disk.folder.file("sample.gso"), {c.bytes, c.size});
    disk.ui.files.push_back(path);
    ASSERT_TRUE(FileOpen(disk.ctx));
    EXPECT_EQ(disk.ds.CalcDone, (std::array<Byte, 7>{}));
    EXPECT_EQ(disk.ui.lastStatus(), path + kOpened);
  }
}

// ---- A save ended at any of its file-system calls ---------------------------

// (The section check would make every file some twenty times larger; the
// order of a save does not depend on what its files hold.)
constexpr std::initializer_list<CalcCommand> kRecalculate = {CalcCommand::Step, CalcCommand::Force};

// The sample calculated, then every main-girder member's weight x1.5 and
// the project calculated again: the two states of a project whose results
// differ while every count stays.
struct TwoStates {
  DataSet before, after;
};

const TwoStates& SampleBeforeAndAfterAnEdit() {
  static const TwoStates states = [] {
    testing::QuietUi ui;
    TwoStates s{testing::MakeSampleProject(), {}};
    testing::RunSampleCommands(s.before, ui, kRecalculate);
    EXPECT_EQ(s.before.CalcDone[1], 1);
    s.after = s.before;
    for (MemberRecord& m : s.after.Members)
      if (m.Kind == 2) m.Weight *= 1.5;
    SetMemberPositions(s.after);
    testing::RunSampleCommands(s.after, ui, kRecalculate);
    EXPECT_EQ(s.after.CalcDone[1], 1);
    return s;
  }();
  return states;
}

// The results a fresh calculation gives the project of a data file, as its
// results file would hold them.
std::string FreshResults(const std::string& dataBytes) {
  static std::map<std::string, std::string> made;
  auto found = made.find(dataBytes);
  if (found != made.end()) return found->second;
  testing::QuietUi ui;
  DataSet ds;
  EXPECT_TRUE(OpenProjectBytes(ds, dataBytes, ui));
  testing::RunSampleCommands(ds, ui, kRecalculate);
  return made[dataBytes] = ResultFileBytes(ds).bytes;
}

// A save of the edited project over the pair of the project before it, ended
// or failed before each of its file-system calls in turn: whatever stands
// then, reopened, shows either no results or the results a fresh
// calculation of the data file beside them gives.
TEST(ResultsBesideData, ASaveEndedAtAnyCallLeavesNoResultsOfAnotherState) {
  const TwoStates& states = SampleBeforeAndAfterAnEdit();
  const std::string oldData = DataFileBytes(states.before);
  const std::string oldResults = ResultFileBytes(states.before).bytes;
  const std::string newData = DataFileBytes(states.after);
  ASSERT_NE(FreshResults(oldData), FreshResults(newData));
  ASSERT_EQ(FreshResults(oldData), oldResults);

  int calls = 0;
  {
    testing::TempFolder folder;
    const FileCallGate counting = [&calls](FileCall, const std::string&) { return ++calls, 0; };
    testing::writeAll(folder.file("a.gsv"), oldData);
    testing::writeAll(folder.file("a.gso"), oldResults);
    ASSERT_EQ(WriteProjectFiles(states.after, folder.file("a.gsv"), folder.file("a.gso"), counting)
                  .dataError,
              std::nullopt);
  }
  ASSERT_GE(calls, 9);  // the two files staged, three renames, a removal

  for (const bool ended : {true, false}) {
    for (int at = 0; at <= calls; ++at) {
      SCOPED_TRACE((ended ? "ended before call " : "failed call ") + std::to_string(at));
      testing::TempFolder folder;
      const std::string data = folder.file("a.gsv"), results = folder.file("a.gso");
      testing::writeAll(data, oldData);
      testing::writeAll(results, oldResults);
      if (ended) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          WriteProjectFiles(states.after, data, results, EndingAt(at));
          _exit(at == calls ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      } else {
        WriteProjectFiles(states.after, data, results, FailingAt(at));
      }

      const std::string dataNow = testing::readAll(data);
      ASSERT_TRUE(dataNow == oldData || dataNow == newData);
      testing::QuietUi ui;
      DataSet reopened;
      ASSERT_TRUE(OpenProjectFile(reopened, data, ui));
      const ResultsRead read = ReadResultFile(reopened, results);
      EXPECT_FALSE(read.error);
      if (at == calls) {  // the save ran to its end: the new pair stands
        EXPECT_TRUE(dataNow == newData);
        EXPECT_EQ(read.blocks, 2);
      }
      if (read.blocks == 0) continue;
      EXPECT_EQ(read.blocks, 2);
      EXPECT_TRUE(ResultFileBytes(reopened).bytes == FreshResults(dataNow))
          << (dataNow == oldData ? "old" : "new") << " data file beside other results";
    }
  }
}

}  // namespace
}  // namespace girvane
