// Saving the data file and the results file as a pair: after a save, or a
// failed one, the two files on disk always belong together.
#include "files/project_files_write.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/file_call_gates.h"
#include "core/files/linked_files.h"
#include "core/files/pair_standing.h"
#include "core/files/result_file_test_project.h"
#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/result_file_writer.h"
#include "model/init.h"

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

// The renames of a save, with the temporary names of the old results as
// "parked".
std::vector<std::string> Renames(const testing::CallRecorder& recorder) {
  std::vector<std::string> out;
  for (const std::string& call : recorder.calls)
    if (call.rfind("rename ", 0) == 0)
      out.push_back(call.find(".gso.tmp") != std::string::npos ? "parked" : call.substr(7));
  return out;
}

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
    earlier.StepData[0].Feed += 1.0;  // results of its own
    ASSERT_EQ(WriteProjectFiles(earlier, data, results).dataError, std::nullopt);
    oldData = readAll(data);
    oldResults = readAll(results);
    ASSERT_FALSE(oldResults.empty());
    project.ProjectTitle = "新しい版";
    newData = DataFileBytes(project);
    newResults = ResultFileBytes(project).bytes;
    ASSERT_NE(oldResults, newResults);
  }

  // What stands now: "old data, no results", "new data, new results", ...
  std::string Standing() const {
    return testing::Standing(data, results, {oldData, oldResults}, {newData, newResults});
  }

  std::string oldData, oldResults, newData, newResults;
  testing::CallRecorder gate{folder.path()};
};

// The old results leave before the new data file comes, and the new results
// follow it: at no moment does the new data file stand beside the old
// results, nor the old data file beside the new ones.
TEST_F(ProjectFilesReplace, TheOldResultsLeaveBeforeTheNewDataFileComes) {
  std::vector<std::string> standing;  // what stands at each rename
  gate.fail = [&](FileCall call, const std::string&) {
    if (call == FileCall::Rename) standing.push_back(Standing());
    return 0;
  };
  const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
  EXPECT_EQ(written.dataError, std::nullopt);
  EXPECT_EQ(written.resultError, std::nullopt);
  EXPECT_EQ(Renames(gate), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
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
    EXPECT_EQ(Renames(gate), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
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
  EXPECT_EQ(Renames(gate), std::vector<std::string>{"parked"});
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
  EXPECT_EQ(Renames(gate), (std::vector<std::string>{"parked", "橋.gsv", "橋.gso"}));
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
  EXPECT_EQ(Renames(gate), (std::vector<std::string>{"parked", "橋.gsv", "本体.gso"}));
  EXPECT_TRUE(fs::is_symlink(results));
  EXPECT_EQ(readAll(real), ResultFileBytes(project).bytes);
  EXPECT_EQ(FilesInFolder(), 3u);
}

// What a save reports, every part of it.
std::string Outcome(const ProjectFilesWritten& written) {
  std::string outcome;
  auto add = [&outcome](const std::string& part, const std::optional<FileError>& error) {
    if (!error) return;
    outcome += (outcome.empty() ? "" : "; ") + part + " " + std::to_string(error->number());
  };
  add("data file", written.dataError);
  if (written.dataError && written.oldResults != OldResults::Kept)
    outcome += written.oldResults == OldResults::NotMoved ? ", old results not moved"
                                                          : ", old results not put back";
  add("results file", written.resultError);
  if (written.linkFolderMissing) outcome += ", link into a missing folder";
  if (written.linkCycle) outcome += ", links in a cycle";
  if (written.resultsAreDataFile) outcome += ", results name leads to the data file";
  add("data file not flushed", written.dataFlushError);
  add("pair not flushed", written.pairFlushError);
  return outcome.empty() ? "saved" : outcome;
}

// A folder flush that fails at each of the three points of a save fails the
// save with its error, and leaves what stood there: after the old results
// moved aside they go back (the old pair); after the data file they go for
// good and the new results do not come (the new data file alone); after the
// results file the pair stands, and may not be on disk. A file system that
// cannot flush a folder at all (EINVAL) fails nothing.
TEST_F(ProjectFilesReplace, AFailedFolderFlushFailsTheSaveAndLeavesItsOutcome) {
  struct Case {
    const char* name;
    int flush;          // the folder flush that fails, counted from 0
    int error;          // ... with this errno
    bool putBackFails;  // and the old results cannot go back
    const char* outcome;
    const char* standing;
    std::size_t files;  // in the folder, a temporary included
  };
  const Case cases[] = {
      {"after the move-aside", 0, EIO, false, "data file 57", "old data, old results", 2},
      {"after the move-aside, not put back", 0, EIO, true, "data file 57, old results not put back",
       "old data, no results", 2},
      {"after the data file", 1, EIO, false, "data file not flushed 57", "new data, no results", 1},
      {"after the results file", 2, ENOSPC, false, "pair not flushed 61", "new data, new results",
       2},
      {"after the move-aside, cannot flush", 0, EINVAL, false, "saved", "new data, new results", 2},
      {"after the data file, cannot flush", 1, EINVAL, false, "saved", "new data, new results", 2},
      {"after the results file, cannot flush", 2, EINVAL, false, "saved", "new data, new results",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeAll(data, oldData);
    writeAll(results, oldResults);
    gate.calls.clear();
    int flushes = 0;
    gate.fail = [&](FileCall call, const std::string& name) {
      if (call == FileCall::FlushFolder) return flushes++ == c.flush ? c.error : 0;
      return call == FileCall::Rename && name == "橋.gso" && c.putBackFails ? EIO : 0;
    };
    const ProjectFilesWritten written = WriteProjectFiles(project, data, results, gate.gate());
    EXPECT_EQ(Outcome(written), c.outcome);
    EXPECT_EQ(Standing(), c.standing);
    EXPECT_EQ(FilesInFolder(), c.files);
  }
}

// A project whose two files are small and tell its versions apart: the
// order of a save does not depend on what its files hold.
DataSet SmallProject(const char* title, Long steps) {
  DataSet ds;
  InitNewFile(ds);
  ds.ProjectTitle = title;
  ds.StepCount = steps;  // the results file's header
  return ds;
}

// A data file, a results file or both reached through links into another
// folder; a save of them stopped before, or failed at, each of its
// file-system calls; then one more save. The links stay links throughout,
// the last save puts the new files where they point, and no temporary stays
// in either folder.
TEST(ProjectFilesLinked, ASaveStoppedOrFailedAtAnyCallThenOneMoreKeepsTheLinks) {
  const DataSet earlier = SmallProject("前の版", 1);
  const DataSet project = SmallProject("新しい版", 2);
  const std::string newData = DataFileBytes(project);
  const std::string newResults = ResultFileBytes(project).bytes;
  ASSERT_NE(DataFileBytes(earlier), newData);
  ASSERT_NE(ResultFileBytes(earlier).bytes, newResults);

  for (const testing::LinkedFiles& linked : testing::kEachLinkedLayout) {
    SCOPED_TRACE(linked.name);
    testing::CallCounter counter;
    {
      testing::LinkedProject files(linked);
      ASSERT_EQ(WriteProjectFiles(earlier, files.data, files.results).dataError, std::nullopt);
      const ProjectFilesWritten written =
          WriteProjectFiles(project, files.data, files.results, counter.gate());
      ASSERT_EQ(Outcome(written), "saved");
      ASSERT_TRUE(files.linksStand());
    }
    ASSERT_GE(counter.calls, 9);

    for (const bool ended : {true, false}) {
      for (int at = 0; at <= counter.calls; ++at) {
        SCOPED_TRACE((ended ? "ended before call " : "failed call ") + std::to_string(at));
        testing::LinkedProject files(linked);
        ASSERT_EQ(WriteProjectFiles(earlier, files.data, files.results).dataError, std::nullopt);
        if (ended) {
          const pid_t child = fork();
          ASSERT_GE(child, 0);
          if (child == 0) {
            WriteProjectFiles(project, files.data, files.results, testing::EndingAt(at));
            _exit(at == counter.calls ? 0 : 1);
          }
          int status = 0;
          ASSERT_EQ(waitpid(child, &status, 0), child);
          ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
          WriteProjectFiles(project, files.data, files.results, testing::FailingAt(at));
        }
        EXPECT_TRUE(files.linksStand()) << "after the save that stopped";

        EXPECT_EQ(Outcome(WriteProjectFiles(project, files.data, files.results)), "saved");
        EXPECT_TRUE(files.linksStand()) << "after one more save";
        EXPECT_TRUE(readAll(files.dataTarget()) == newData);
        EXPECT_TRUE(readAll(files.resultsTarget()) == newResults);
        EXPECT_EQ(files.listing(), files.filesOnly());
      }
    }
  }
}

// A link whose target's folder is gone (a drive not mounted, a folder
// renamed): its file is not saved, the save says why, the link stays, and
// once the folder is back the next save puts the file there.
TEST(ProjectFilesLinked, ALinkIntoAMissingFolderIsNotSavedAndStays) {
  struct Case {
    testing::LinkedFiles linked;
    const char* outcome;
  };
  const Case cases[] = {
      {testing::kEachLinkedLayout[0], "data file 76, link into a missing folder"},
      {testing::kEachLinkedLayout[1], "results file 76, link into a missing folder"},
  };
  const DataSet earlier = SmallProject("前の版", 1);
  const DataSet project = SmallProject("新しい版", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked.name);
    testing::LinkedProject files(c.linked);
    ASSERT_EQ(WriteProjectFiles(earlier, files.data, files.results).dataError, std::nullopt);
    const std::string oldResults = readAll(files.resultsTarget());
    fs::remove_all(files.elsewhere);
    const std::vector<std::string> before = files.listing();

    const ProjectFilesWritten written = WriteProjectFiles(project, files.data, files.results);
    EXPECT_EQ(Outcome(written), c.outcome);
    EXPECT_TRUE(files.linksStand());
    EXPECT_EQ(files.listing(), before);
    if (c.linked.data) {
      EXPECT_EQ(readAll(files.resultsTarget()), oldResults);  // nothing was saved
    } else {
      EXPECT_TRUE(readAll(files.data) == DataFileBytes(project));
    }

    fs::create_directory(files.elsewhere);
    EXPECT_EQ(Outcome(WriteProjectFiles(project, files.data, files.results)), "saved");
    EXPECT_TRUE(files.linksStand());
    EXPECT_TRUE(readAll(files.dataTarget()) == DataFileBytes(project));
    EXPECT_TRUE(readAll(files.resultsTarget()) == ResultFileBytes(project).bytes);
    EXPECT_EQ(files.listing(), files.filesOnly());
  }
}

// A file whose links run in a cycle (one of them in another folder) is not
// saved and says why; every link of the cycle stays, nothing is moved
// aside, and the other file of the pair is saved as it would be alone.
TEST(ProjectFilesLinked, ALinkCycleIsNotSavedAndEveryLinkStays) {
  struct Case {
    const char* name;
    bool data;  // the data file runs in the cycle, else the results file
    int links;
    const char* outcome;
  };
  const Case cases[] = {
      {"results file, two links", false, 2, "results file 75, links in a cycle"},
      {"results file, three links", false, 3, "results file 75, links in a cycle"},
      {"data file, two links", true, 2, "data file 75, links in a cycle"},
      {"data file, three links", true, 3, "data file 75, links in a cycle"},
  };
  const DataSet earlier = SmallProject("前の版", 1);
  const DataSet project = SmallProject("新しい版", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::LinkedProject files({"no link", false, false});
    ASSERT_EQ(WriteProjectFiles(earlier, files.data, files.results).dataError, std::nullopt);
    writeAll(files.elsewhere + "/他の橋.gsv", "another project");
    const testing::LinkCycle cycle(files.project, files.elsewhere,
                                   c.data ? files.data : files.results, c.links);
    const std::vector<std::string> before = files.listing();

    const ProjectFilesWritten written = WriteProjectFiles(project, files.data, files.results);
    EXPECT_EQ(Outcome(written), c.outcome);
    EXPECT_TRUE(cycle.linksStand());
    EXPECT_EQ(files.listing(), before);
    EXPECT_EQ(readAll(files.elsewhere + "/他の橋.gsv"), "another project");
    if (c.data) {
      EXPECT_TRUE(readAll(files.results) == ResultFileBytes(earlier).bytes);  // nothing saved
    } else {
      EXPECT_TRUE(readAll(files.data) == DataFileBytes(project));
    }
    // And again: a save that found the cycle left nothing for the next one.
    EXPECT_EQ(Outcome(WriteProjectFiles(project, files.data, files.results)), c.outcome);
    EXPECT_TRUE(cycle.linksStand());
    EXPECT_EQ(files.listing(), before);
  }
}

// Temporaries an ended save left beside a link's file, and beside the link
// itself (from when it was a plain file), go with the next save.
TEST(ProjectFilesLinked, TemporariesBesideTheLinkAndItsFileGoWithTheNextSave) {
  for (const testing::LinkedFiles& linked : testing::kEachLinkedLayout) {
    SCOPED_TRACE(linked.name);
    testing::LinkedProject files(linked);
    for (const std::string& path :
         {files.data, files.results, files.dataTarget(), files.resultsTarget()})
      writeAll(path + ".tmp999999999-1", "x");  // no such process
    EXPECT_EQ(Outcome(WriteProjectFiles(SmallProject("版", 1), files.data, files.results)),
              "saved");
    EXPECT_TRUE(files.linksStand());
    EXPECT_EQ(files.listing(), files.filesOnly());
  }
}

// A results name that leads to the data file itself, in each way it can: a
// save saves the data file there and no results over it, moves nothing of
// the results name aside and removes nothing. Stopped before, or failed at,
// any of its calls, it leaves the data file (old or new) under its name and
// every link and the results name as they were; one more save then leaves
// nothing behind.
TEST(ProjectFilesResultsNameOfTheData, NoCallMovesOrRemovesTheDataFile) {
  struct Case {
    const char* name;
    std::function<void(const TempFolder&, const std::string& earlier)> make;
    const char* dataTarget;  // where the data file's bytes lie
  };
  const Case cases[] = {
      {"results name linked to the data file",
       [](const TempFolder& f, const std::string& earlier) {
         writeAll(f.file("a.gsv"), earlier);
         fs::create_symlink("a.gsv", f.file("a.gso"));
       },
       "a.gsv"},
      {"results name a hard link of the data file",
       [](const TempFolder& f, const std::string& earlier) {
         writeAll(f.file("a.gsv"), earlier);
         fs::create_hard_link(f.file("a.gsv"), f.file("a.gso"));
       },
       "a.gsv"},
      {"both names linked to one file",
       [](const TempFolder& f, const std::string& earlier) {
         fs::create_directory(f.file("別"));
         writeAll(f.file("別/本体.gsv"), earlier);
         fs::create_symlink("別/本体.gsv", f.file("a.gsv"));
         fs::create_symlink("別/../別/本体.gsv", f.file("a.gso"));
       },
       "別/本体.gsv"},
  };
  const DataSet earlier = SmallProject("前の版", 1);
  const DataSet project = SmallProject("新しい版", 2);
  const std::string oldData = DataFileBytes(earlier);
  const std::string newData = DataFileBytes(project);

  // The links and the files that are not the data file, by name.
  auto others = [](const TempFolder& f, const std::string& dataTarget) {
    std::vector<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(f.path())) {
      const std::string name = entry.path().lexically_relative(f.path()).string();
      if (name == dataTarget || entry.is_directory()) continue;
      seen.push_back(name + (entry.is_symlink() ? " -> " + fs::read_symlink(entry.path()).string()
                                                : " = " + readAll(entry.path().string())));
    }
    std::sort(seen.begin(), seen.end());
    return seen;
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;  // that a whole save makes
    {
      TempFolder f;
      c.make(f, oldData);
      const std::vector<std::string> before = others(f, c.dataTarget);
      testing::CallRecorder recorder{f.path()};
      const ProjectFilesWritten written =
          WriteProjectFiles(project, f.file("a.gsv"), f.file("a.gso"), recorder.gate());
      EXPECT_EQ(Outcome(written), "results file 75, results name leads to the data file");
      EXPECT_TRUE(readAll(f.file(c.dataTarget)) == newData);
      EXPECT_EQ(others(f, c.dataTarget), before);
      for (const std::string& call : recorder.calls)
        EXPECT_TRUE(
            call.rfind("remove ", 0) != 0 &&
            (call.rfind("rename ", 0) != 0 || call == std::string("rename ") + c.dataTarget))
            << call;
      calls = static_cast<int>(recorder.calls.size());
    }
    ASSERT_GE(calls, 5);

    for (const bool ended : {true, false}) {
      for (int at = 0; at <= calls; ++at) {
        SCOPED_TRACE((ended ? "ended before call " : "failed call ") + std::to_string(at));
        TempFolder f;
        c.make(f, oldData);
        const std::vector<std::string> before = others(f, c.dataTarget);
        if (ended) {
          const pid_t child = fork();
          ASSERT_GE(child, 0);
          if (child == 0) {
            WriteProjectFiles(project, f.file("a.gsv"), f.file("a.gso"), testing::EndingAt(at));
            _exit(at == calls ? 0 : 1);
          }
          int status = 0;
          ASSERT_EQ(waitpid(child, &status, 0), child);
          ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
          WriteProjectFiles(project, f.file("a.gsv"), f.file("a.gso"), testing::FailingAt(at));
        }
        const std::string standing = readAll(f.file("a.gsv"));
        EXPECT_TRUE(standing == oldData || standing == newData) << "the data file is gone";
        std::vector<std::string> left = others(f, c.dataTarget);
        // An ended save may leave its temporary file, which the next one removes.
        std::erase_if(
            left, [](const std::string& name) { return name.find(".tmp") != std::string::npos; });
        EXPECT_EQ(left, before);

        // A hard link names the data file only until a new data file is put
        // in its place; from then on the results name is a file of its own,
        // and the next save writes the results there as it would anywhere.
        const bool oneFile = fs::equivalent(f.file("a.gsv"), f.file("a.gso"));
        EXPECT_EQ(Outcome(WriteProjectFiles(project, f.file("a.gsv"), f.file("a.gso"))),
                  oneFile ? "results file 75, results name leads to the data file" : "saved");
        EXPECT_TRUE(readAll(f.file(c.dataTarget)) == newData);
        if (oneFile)
          EXPECT_EQ(others(f, c.dataTarget), before);
        else
          EXPECT_TRUE(readAll(f.file("a.gso")) == ResultFileBytes(project).bytes);
      }
    }
  }
}

}  // namespace
}  // namespace girvane
