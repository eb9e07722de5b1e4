// Saving the data file and the results file as a pair: after a save, or a
// failed one, the two files on disk always belong together.
#include "files/project_files_write.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

  TempFolder folder;
  std::string data = folder.file("橋.gsv");
  std::string results = folder.file("橋.gso");
  DataSet project;
};

TEST_F(ProjectFilesWrite, BothFilesAreReplaced) {
  EXPECT_EQ(WriteProjectFiles(project, data, results), std::nullopt);
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_EQ(readAll(results), ResultFileBytes(project).bytes);
  // Nothing of the save is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(ProjectFilesWrite, ADataFileThatCannotBeWrittenChangesNothing) {
  project.ProjectTitle = "引用符\"の題名";  // a data file cannot hold it
  const auto error = WriteProjectFiles(project, data, results);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), 5);
  EXPECT_EQ(readAll(data), "old data");
  EXPECT_EQ(readAll(results), "old results");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST_F(ProjectFilesWrite, ResultsThatCannotBeWrittenLeaveTheNewDataFileAlone) {
  project.StepData[0].Name = "\u2603";  // no code page 932 form
  const auto error = WriteProjectFiles(project, data, results);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(readAll(data), DataFileBytes(project));
  EXPECT_FALSE(fs::exists(results));  // the old results belong to the old data file
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(ProjectFilesWrite, NoResultsFileNameSavesTheDataFileAndReportsIt) {
  const auto error = WriteProjectFiles(project, data, "");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, ErrorCode::CannotOpen);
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
  EXPECT_EQ(WriteProjectFiles(project, data, results), std::nullopt);
  EXPECT_FALSE(fs::exists(ended));
  EXPECT_FALSE(fs::exists(endedResults));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(notOurs));
  EXPECT_TRUE(fs::exists(otherFile));
}

}  // namespace
}  // namespace girvane
