#include "files/project_files_write.h"

#include <unistd.h>

#include <cerrno>

#include "files/atomic_write.h"
#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/result_file_writer.h"

namespace girvane {

std::optional<FileError> WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                           const std::string& resultPath) {
  removeStaleTemporaries(dataPath);
  removeStaleTemporaries(resultPath);

  StagedFile data;
  try {
    if (auto error = stageFile(dataPath, DataFileBytes(ds), data)) return error;
  } catch (const FileFailure& failure) {
    return failure.error();
  }

  StagedFile results;
  std::optional<FileError> resultError;
  if (resultPath.empty()) {
    resultError = FileError{ErrorCode::CannotOpen, {}};
  } else {
    resultError = StageResultFile(ds, resultPath, results);
  }

  // From here the old pair goes: first its results, so that the old data
  // file never stands beside new results nor the new one beside old results.
  // (A results file reached through a symbolic link is replaced where it
  // lies, and the link stays.)
  const std::string oldResults = results.temporary.empty() ? resultPath : results.target;
  if (!oldResults.empty() && ::unlink(oldResults.c_str()) != 0 && errno != ENOENT) {
    const FileError error{errno == EIO ? ErrorCode::DeviceIo : ErrorCode::PermissionDenied, {}};
    discardStagedFile(data);
    discardStagedFile(results);
    return error;
  }
  if (auto error = commitStagedFile(data)) {
    discardStagedFile(results);
    return error;
  }
  if (resultError) return resultError;
  return commitStagedFile(results);
}

}  // namespace girvane
