#pragma once
// Saves a project's two files, the data file and the results file beside it,
// so that whenever the program is ended the pair on disk belongs together:
// the old data file with its old results, the new data file without results,
// or the new data file with its new results.
#include <optional>
#include <string>

#include "model/dataset.h"
#include "ui/error_table.h"

namespace girvane {

// Both files are written to temporary files first; then the old results file
// is removed, the data file renamed into place, and the results file after
// it. Temporary files an interrupted save of these two files left behind are
// removed first. When the data file cannot be written nothing on disk
// changes; when only the results cannot, the new data file stands without
// results. nullopt when both were written; an empty resultPath counts as a
// results file that cannot be written.
std::optional<FileError> WriteProjectFiles(const DataSet& ds, const std::string& dataPath,
                                           const std::string& resultPath);

}  // namespace girvane
