#include "files/project_files_write.h"

#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

// The old results back in their place, once the new data file cannot come.
OldResults PutBack(ParkedFile& oldResults, const FileCallGate& gate) {
  if (unparkFile(oldResults, gate)) return OldResults::NotPutBack;
  // The save has failed already, whatever this flush says.
  (void)syncFolderOf(oldResults.target, gate);
  return OldResults::Kept;
}

// The old results gone for good, once the new data file stands. Should they
// refuse to go, they stay under their temporary name, which no reader takes,
// and the next save removes them. Gives what the flush of their folder says.
std::optional<FileError> RemoveOldResults(ParkedFile& oldResults, const FileCallGate& gate) {
  (void)removeParkedFile(oldResults, gate);
  return syncFolderOf(oldResults.target, gate);
}

// Whether a file failed because it links into a folder that is not there.
bool LinkFolderMissing(const std::optional<FileError>& error, const std::string& path) {
  return error && error->code == ErrorCode::PathNotFound && linksIntoMissingFolder(path);
}

}  // namespace

ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath, const FileCallGate& gate) {
  // Asked before anything moves: once the new data file stands, a hard link
  // of the old one no longer names it. Results written there would land on
  // the project itself, and moving the "old results" aside would move the
  // data file.
  const bool resultsAreDataFile =
      !resultPath.empty() && !linksInACycle(resultPath) && leadToOneFile(dataPath, resultPath);

  removeStaleTemporaries(dataPath, gate);
  removeStaleTemporaries(resultPath, gate);

  ProjectFilesWritten written;
  StagedFile data;
  try {
    written.dataError = stageFile(dataPath, DataFileBytes(ds), data, gate);
  } catch (const FileFailure& failure) {
    written.dataError = failure.error();
  }
  if (written.dataError) {
    written.linkFolderMissing = LinkFolderMissing(written.dataError, dataPath);
    written.linkCycle = linksInACycle(dataPath);
    return written;
  }
  StagedFile results;
  if (resultPath.empty()) {
    written.resultError = FileError{ErrorCode::CannotOpen, {}};
  } else if (resultsAreDataFile) {
    written.resultError = FileError{ErrorCode::CannotOpen, {}};
    written.resultsAreDataFile = true;
  } else {
    written.resultError = StageResultFile(ds, resultPath, results, gate);
    written.linkFolderMissing = LinkFolderMissing(written.resultError, resultPath);
    written.linkCycle = written.resultError && linksInACycle(resultPath);
  }

  // The old results leave before the new data file comes: from then on the
  // old data file stands without results until the new pair does. Their
  // leaving is durable before the data file is replaced. A results path
  // whose links run in a cycle holds no results: its links stay where they
  // are; nor does one that leads to the data file.
  ParkedFile oldResults;
  if (!resultPath.empty() && !written.linkCycle && !written.resultsAreDataFile) {
    OldResults left = OldResults::NotMoved;
    std::optional<FileError> error = parkFile(resultPath, oldResults, gate);
    if (!error && !oldResults.parked.empty()) {
      error = syncFolderOf(oldResults.target, gate);
      if (error) left = PutBack(oldResults, gate);
    }
    if (error) {
      discardStagedFile(data);
      discardStagedFile(results);
      return {error, left};
    }
  }

  if (auto error = putStagedFile(data, gate)) {
    discardStagedFile(results);
    return {error, PutBack(oldResults, gate)};
  }
  // The new data file is durable before any results take their place beside
  // it; while it may not be, none do.
  if (auto error = syncFolderOf(data.target, gate)) {
    discardStagedFile(results);
    (void)RemoveOldResults(oldResults, gate);
    ProjectFilesWritten unflushed;
    unflushed.dataFlushError = error;
    return unflushed;
  }

  if (!written.resultError) written.resultError = putStagedFile(results, gate);
  std::optional<FileError> flushed = RemoveOldResults(oldResults, gate);
  // Without new results the flush only makes the old ones' going durable;
  // should that be lost, they stand under a name no reader takes.
  if (!written.resultError) written.pairFlushError = flushed;
  return written;
}

}  // namespace girvane
