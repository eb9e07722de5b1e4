#include "files/project_files_write.h"

#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/result_file_writer.h"

namespace girvane {

ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath, const FileCallGate& gate) {
  removeStaleTemporaries(dataPath, gate);
  removeStaleTemporaries(resultPath, gate);

  StagedFile data;
  try {
    if (auto error = stageFile(dataPath, DataFileBytes(ds), data, gate)) return {error};
  } catch (const FileFailure& failure) {
    return {failure.error()};
  }
  StagedFile results;
  std::optional<FileError> resultError;
  if (resultPath.empty()) {
    resultError = FileError{ErrorCode::CannotOpen, {}};
  } else {
    resultError = StageResultFile(ds, resultPath, results, gate);
  }

  // The old results leave before the new data file comes: from then on the
  // old data file stands without results until the new pair does.
  ParkedFile oldResults;
  if (!resultPath.empty()) {
    if (auto error = parkFile(resultPath, oldResults, gate)) {
      discardStagedFile(data);
      discardStagedFile(results);
      return {error, OldResults::NotMoved};
    }
    if (!oldResults.parked.empty()) syncFolderOf(oldResults.target, gate);
  }

  if (auto error = putStagedFile(data, gate)) {
    discardStagedFile(results);
    const bool putBack = !unparkFile(oldResults, gate).has_value();
    syncFolderOf(oldResults.target, gate);
    return {error, putBack ? OldResults::Kept : OldResults::NotPutBack};
  }
  // The new data file is durable before any results take their place beside it.
  syncFolderOf(data.target, gate);

  if (!resultError) resultError = putStagedFile(results, gate);
  // Should the old results refuse to go, they stay under their temporary
  // name, which no reader takes, and the next save removes them.
  (void)removeParkedFile(oldResults, gate);
  syncFolderOf(oldResults.target, gate);
  return {{}, OldResults::Kept, resultError};
}

}  // namespace girvane
