// Saving the data file and the results file as a pair: after a save, or a
// failed one, the two files on disk always belong together.
#include "files/project_files_write.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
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
// same files removes them, but not those of a save still running nor files
// that are not ours.
TEST_F(ProjectFilesWrite, TemporariesOfAnEndedSaveAreRemoved) {
  const std::string ended = data + ".tmp999999999-3";  // no such process
  const std::string endedResults = results + ".tmp999999999-4";
  const std::string running = results + ".tmp" + std::to_string(getppid()) + "-1";
  const std::string notOurs = data + ".tmp-notes";
  const std::string otherFile = folder.file("別.gsv.tmp999999999-1");
  for (const std::string& path : {ended, endedResults, running, notOurs, otherFile})
    writeAll(path, "x");
  EXPECT_EQ(WriteProjectFiles(project, data, results).dataError, std::nullopt);
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_FALSE(fs::exists(endedResults));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(notOurs));
  EXPECT_TRUE(fs::exists(otherFile));
}

// A rename that fails for one target with the given error and otherwise
// renames; it records the targets in the order they were put in place.
struct FailingRename {
  std::string failFor;
  int error = EIO;
  std::vector<std::string>* targets;
  int operator()(const char* from, const char* to) const {
    targets->push_back(fs::path(to).filename().string());
    if (to == failFor) {
      errno = error;
      return -1;
    }
    return std::rename(from, to);
  }
};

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
  std::vector<std::string> renamed;
};

TEST_F(ProjectFilesReplace, ADataFileThatCannotBePutInPlaceLeavesTheOldPair) {
  struct Case {
    int error;
    ErrorCode code;
  };
  for (const Case& c : {Case{EIO, ErrorCode::DeviceIo}, Case{ENOSPC, ErrorCode::DiskFull},
                        Case{EXDEV, ErrorCode::CannotOpen}}) {
    SCOPED_TRACE(c.error);
    renamed.clear();
    const ProjectFilesWritten written =
        WriteProjectFiles(project, data, results, FailingRename{data, c.error, &renamed});
    ASSERT_TRUE(written.dataError.has_value());
    EXPECT_EQ(written.dataError->code, c.code);
    EXPECT_EQ(written.resultError, std::nullopt);
    EXPECT_EQ(renamed, std::vector<std::string>{"橋.gsv"});  // the results were not touched
    EXPECT_EQ(readAll(data), oldData);
    EXPECT_EQ(readAll(results), oldResults);
    EXPECT_EQ(FilesInFolder(), 2u);  // no temporary file stays
  }
}

// While the data file is being put in place, the old results still stand:
// a save ended there leaves the old pair whole.
TEST_F(ProjectFilesReplace, TheOldResultsStandUntilTheNewDataFileDoes) {
  std::string resultsAtDataRename;
  const RenameFile watch = [&](const char* from, const char* to) {
    renamed.push_back(fs::path(to).filename().string());
    if (to == data) resultsAtDataRename = readAll(results);
    return std::rename(from, to);
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, watch);
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(renamed, (std::vector<std::string>{"橋.gsv", "橋.gso"}));
  EXPECT_EQ(resultsAtDataRename, oldResults);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
}

// The new data file stands; results that could not follow it leave no old
// results beside it.
TEST_F(ProjectFilesReplace, AResultsFileThatCannotBePutInPlaceTakesTheOldOneAway) {
  const ProjectFilesWritten written =
      WriteProjectFiles(project, data, results, FailingRename{results, EIO, &renamed});
  EXPECT_EQ(written.dataError, std::nullopt);
  ASSERT_TRUE(written.resultError.has_value());
  EXPECT_EQ(written.resultError->code, ErrorCode::DeviceIo);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_FALSE(fs::exists(results));
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
}  // namespace girvane
