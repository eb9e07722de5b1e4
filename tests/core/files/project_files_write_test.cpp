// Saving the data file and the results file as a pair: after a save, or a
// failed one, the two files on disk always belong together.
#include "files/project_files_write.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/result_file_test_project.h"
#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;
using testing::readAll;
using testing::TempFolder;
using testing::writeAll;

class ProjectFilesWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    project = testing::ProjectWithAllResults();
    writeAll(data, "old data");
    writeAll(results, "old results");
  }

  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
  }

  TempFolder folder;
  std::string data = folder.file("橋.gsv");
  std::string results = folder.file("橋.gso");
  DataSet project;
};

TEST_F(ProjectFilesWrite, BothFilesAreReplaced) {
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results);
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
  // Nothing of the save is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(ProjectFilesWrite, ADataFileThatCannotBeWrittenChangesNothing) {
  project.ProjectTitle = "引用符\"の題名";  // a data file cannot hold it
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results);
  ASSERT_TRUE(written.dataError.has_value());
  EXPECT_EQ(written.dataError->number(), 5);
  EXPECT_EQ(readAll(data), "old data");
  EXPECT_EQ(readAll(results), "old results");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(ProjectFilesWrite, ResultsThatCannotBeWrittenLeaveTheNewDataFileAlone) {
  project.StepData[0].Name = "\u2603";  // no code page 932 form
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results);
  EXPECT_EQ(written.dataError, std::nullopt);
  ASSERT_TRUE(written.resultError.has_value());
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_FALSE(fs::exists(results));  // the old results belong to the old data file
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(ProjectFilesWrite, NoResultsFileNameSavesTheDataFileAndReportsIt) {
  const ProjectFilesWritten written = WriteProjectFiles(project, data, "");
  EXPECT_EQ(written.dataError, std::nullopt);
  ASSERT_TRUE(written.resultError.has_value());
  EXPECT_EQ(written.resultError->code, ErrorCode::CannotOpen);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
}

// A save that was killed leaves its temporary files; the next save of the
// same files removes them, and this process's own leftovers, but not those
// of a save still running nor files that are not ours.
TEST_F(ProjectFilesWrite, TemporariesOfAnEndedSaveAreRemoved) {
  const std::string ended = data + ".tmp999999999-3";  // no such process
  const std::string endedResults = results + ".tmp999999999-4";
  const std::string ours = results + ".tmp" + std::to_string(getpid()) + "-999999";
  const std::string running = results + ".tmp" + std::to_string(getppid()) + "-1";
  const std::string notOurs = data + ".tmp-notes";
  const std::string otherFile = folder.file("別.gsv.tmp999999999-1");
  for (const std::string& path : {ended, endedResults, ours, running, notOurs, otherFile})
    writeAll(path, "x");
  EXPECT_EQ(WriteProjectFiles(project, data, results).dataError, std::nullopt);
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_FALSE(fs::exists(endedResults));
  EXPECT_FALSE(fs::exists(ours));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(notOurs));
  EXPECT_TRUE(fs::exists(otherFile));
}

// A gate that records every file-system call of a save and fails the calls
// fail picks with the errno it returns.
struct Gate {
  std::vector<std::string> calls;  // "rename 橋.gso.tmp…", "remove …", …
  std::function<int(FileCall, const std::string& name)> fail;
  FileCallGate gate() {
    return [this](FileCall call, const std::string& path) {
      const std::string name = fs::path(path).filename().string();
      calls.push_back(Word(call) + " " + name);
      return fail ? fail(call, name) : 0;
    };
  }
  static std::string Word(FileCall call) {
    switch (call) {
      case FileCall::CreateTemporary: return "create";
      case FileCall::WriteTemporary: return "write";
      case FileCall::FlushTemporary: return "flush";
      case FileCall::Rename: return "rename";
      case FileCall::Remove: return "remove";
      case FileCall::FlushFolder: return "flush folder";
    }
    return "";
  }
  // The renames, with the temporary names of the old results as "parked".
  std::vector<std::string> renames() const {
    std::vector<std::string> out;
    for (const std::string& call : calls)
      if (call.rfind("rename ", 0) == 0)
        out.push_back(call.find(".gso.tmp") != std::string::npos ? "parked" : call.substr(7));
    return out;
  }
};

bool Parked(const std::string& name) {
  return name.find(".gso.tmp") != std::string::npos;
}

// The old pair is a real earlier save, so "as it was" means byte for byte.
class ProjectFilesReplace : public ProjectFilesWrite {
 protected:
  void SetUp() override {
    ProjectFilesWrite::SetUp();
    DataSet earlier = testing::ProjectWithAllResults();
    earlier.ProjectTitle = "前の版";
    ASSERT_EQ(WriteProjectFiles(earlier, data, results).dataError, std::nullopt);
    oldData = readAll(data);
    oldResults = readAll(results);
    ASSERT_FALSE(oldResults.empty());
    project.ProjectTitle = "新しい版";
  }

  std::string oldData, oldResults;
  Gate gate;
};

// The old results leave before the new data file comes, and the new results
// follow it: at no moment does the new data file stand beside the old
// results, nor the old data file beside the new ones.
TEST_F(ProjectFilesReplace, TheOldResultsLeaveBeforeTheNewDataFileComes) {
  std::vector<std::string> standing;  // what stands at each rename
  gate.fail = [&](FileCall call, const std::string&) {
    if (call == FileCall::Rename)
      standing.push_back((readAll(data) == oldData ? "old data, " : "new data, ") +
                         std::string(!fs::exists(results)             ? "no results"
                                     : readAll(results) == oldResults ? "old results"
                                                                      : "new results"));
    return 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(gate.renames(), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
  EXPECT_EQ(standing, (std::vector<std::string>{"old data, old results", "old data, no results",
                                                "new data, no results"}));
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
  EXPECT_EQ(FilesInFolder(), 2u);
}

// A data file that cannot be put in place: the old results go back, and the
// old pair stands byte for byte.
TEST_F(ProjectFilesReplace, ADataFileThatCannotBePutInPlaceLeavesTheOldPair) {
  struct Case {
    int error;
    ErrorCode code;
  };
  for (const Case& c : {Case{EIO, ErrorCode::DeviceIo}, Case{ENOSPC, ErrorCode::DiskFull},
                        Case{EXDEV, ErrorCode::CannotOpen}}) {
    SCOPED_TRACE(c.error);
    gate.calls.clear();
    gate.fail = [&](FileCall call, const std::string& name) {
      return call == FileCall::Rename && name == "橋.gsv" ? c.error : 0;
    };
    const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
    ASSERT_TRUE(written.dataError.has_value());
    EXPECT_EQ(written.dataError->code, c.code);
    EXPECT_EQ(written.oldResults, OldResults::Kept);
    EXPECT_EQ(written.resultError, std::nullopt);
    EXPECT_EQ(gate.renames(), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
    EXPECT_EQ(readAll(data), oldData);
    EXPECT_EQ(readAll(results), oldResults);
    EXPECT_EQ(FilesInFolder(), 2u);  // no temporary file stays
  }
}

// Old results that cannot be moved out of the way stop the save before the
// data file: nothing changes.
TEST_F(ProjectFilesReplace, OldResultsThatCannotBeMovedStopTheSave) {
  gate.fail = [](FileCall call, const std::string& name) {
    return call == FileCall::Rename && Parked(name) ? EACCES : 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  ASSERT_TRUE(written.dataError.has_value());
  EXPECT_EQ(written.dataError->code, ErrorCode::PermissionDenied);
  EXPECT_EQ(written.oldResults, OldResults::NotMoved);
  EXPECT_EQ(gate.renames(), std::vector<std::string>{"parked"});
  EXPECT_EQ(readAll(data), oldData);
  EXPECT_EQ(readAll(results), oldResults);
  EXPECT_EQ(FilesInFolder(), 2u);
}

// The data file fails, and the old results cannot be put back: the old data
// file stands without results, and their temporary file, which no reader
// takes, goes with the next save.
TEST_F(ProjectFilesReplace, OldResultsThatCannotBePutBackLeaveTheOldDataFileAlone) {
  gate.fail = [](FileCall call, const std::string& name) {
    return call == FileCall::Rename && !Parked(name) ? EIO : 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  ASSERT_TRUE(written.dataError.has_value());
  EXPECT_EQ(written.oldResults, OldResults::NotPutBack);
  EXPECT_EQ(gate.renames(), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
  EXPECT_EQ(readAll(data), oldData);
  EXPECT_FALSE(fs::exists(results));
  EXPECT_EQ(FilesInFolder(), 2u);  // the old data file and the parked results

  EXPECT_EQ(WriteProjectFiles(project, data, results).dataError, std::nullopt);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
  EXPECT_EQ(FilesInFolder(), 2u);
}

// The new data file stands; results that could not follow it leave no old
// results beside it.
TEST_F(ProjectFilesReplace, AResultsFileThatCannotBePutInPlaceTakesTheOldOneAway) {
  gate.fail = [](FileCall call, const std::string& name) {
    return call == FileCall::Rename && name == "橋.gso" ? EIO : 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  EXPECT_EQ(written.dataError, std::nullopt);
  ASSERT_TRUE(written.resultError.has_value());
  EXPECT_EQ(written.resultError->code, ErrorCode::DeviceIo);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_FALSE(fs::exists(results));
  EXPECT_EQ(FilesInFolder(), 1u);
}

// Old results that refuse to go once the new pair stands stay under their
// temporary name, which no reader takes; the next save removes them.
TEST_F(ProjectFilesReplace, OldResultsThatRefuseToGoAreRemovedByTheNextSave) {
  gate.fail = [](FileCall call, const std::string& name) {
    return call == FileCall::Remove && Parked(name) ? EBUSY : 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
  EXPECT_EQ(FilesInFolder(), 3u);
  EXPECT_EQ(WriteProjectFiles(project, data, results).dataError, std::nullopt);
  EXPECT_EQ(FilesInFolder(), 2u);
}

// A results file reached through a symbolic link: the file it names is
// moved aside and replaced, and the link stays.
TEST_F(ProjectFilesReplace, AResultsFileReachedThroughALinkKeepsItsLink) {
  const std::string real = folder.file("本体.gso");
  fs::rename(results, real);
  fs::create_symlink(real, results);
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(gate.renames(), (std::vector<std::string>{"parked", "橋.gsv", "本体.gso"}));
  EXPECT_TRUE(fs::is_symlink(results));
  EXPECT_EQ(readAll(real), ResultFileBytes(project).bytes);
  EXPECT_EQ(FilesInFolder(), 3u);
}

}  // namespace
}  // namespace girvane
