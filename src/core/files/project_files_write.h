#pragma once
// Saves a project's two files, the data file and the results file beside it,
// so that a failed save loses nothing of the pair on disk, and a data file
// never stands beside results of another state of the project.
#include <optional>
#include <string>

#include "files/atomic_write.h"
#include "model/dataset.h"
#include "ui/error_table.h"

namespace girvane {

// How far a save came.
struct ProjectFilesWritten {
  // The data file could not be written or put in place: both old files are
  // on disk as they were.
  std::optional<FileError> dataError;
  // The new data file stands, but its results file could not be written or
  // put in place; the old results file has been removed.
  std::optional<FileError> resultError;
};

// Both files are written to temporary files first; then the data file is
// renamed into place, and only once it stands is the results file renamed
// over the old one (right after it, so that a program ended between the two
// has the shortest time to do so). Temporary files an interrupted save of
// these two files left behind are removed first. An empty resultPath counts
// as a results file that cannot be written.
ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath);
// The same with the renames done by rename.
ProjectFilesWritten WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                      const std::string& resultPath, const RenameFile& rename);

}  // namespace girvane
