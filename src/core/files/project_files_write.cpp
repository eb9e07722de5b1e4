#include "files/project_files_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/result_file_writer.h"

namespace girvane {
namespace {

// Results that do not belong to the data file beside them go. Should the
// file refuse to go, it is emptied instead: an empty results file holds no
// results.
void RemoveOldResults(const std::string& path) {
  if (path.empty()) return;
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
}

}  // namespace

ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath) {
  return WriteProjectFiles(ds, dataPath, resultPath,
                           [](const char* from, const char* to) { return std::rename(from, to); });
}

ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath, const RenameFile& rename) {
  removeStaleTemporaries(dataPath);
  removeStaleTemporaries(resultPath);

  StagedFile data;
  try {
    if (auto error = stageFile(dataPath, DataFileBytes(ds), data)) return {error, {}};
  } catch (const FileFailure& failure) {
    return {failure.error(), {}};
  }

  StagedFile results;
  std::optional<FileError> resultError;
  if (resultPath.empty()) {
    resultError = FileError{ErrorCode::CannotOpen, {}};
  } else {
    resultError = StageResultFile(ds, resultPath, results);
  }
  // (A results file reached through a symbolic link is replaced where it
  // lies, and the link stays.)
  const std::string oldResults = results.temporary.empty() ? resultPath : results.target;

  // Nothing old is touched before the new data file stands.
  if (auto error = putStagedFile(data, rename)) {
    discardStagedFile(results);
    return {error, {}};
  }
  if (!resultError) resultError = putStagedFile(results, rename);
  if (resultError) RemoveOldResults(oldResults);
  // Make the renames durable (the folders are mostly one and the same).
  syncStagedFolder(data);
  syncStagedFolder(results);
  return {{}, resultError};
}

}  // namespace girvane
