#pragma once
// Reads the results file saved beside a project data file (format versions
// 1 to 6) and restores the result statuses from what it held.
//
// The file holds no sizes; every array is sized from the counts of the data
// set, which must hold the data file saved with it. Each block is checked to
// fit the bytes that remain before anything is allocated for it. A block the
// file ends inside is dropped with every later one; a file with bytes left
// over after its last block was written for other counts, and none of its
// blocks is taken. Dropped results stay marked not available; the input is
// never touched.
#include <optional>
#include <string>
#include <string_view>

#include "ui/error_table.h"
#include "model/dataset.h"

namespace girvane {

// Marks every result not available and clears the finished stages, before
// anything is read.
void ResetResultStatus(DataSet& ds);

// Reads the content of a results file (version byte first) into ds.
// Returns the number of blocks taken over (0 to 4): those the project could
// save again as they are; the statuses of the others stay "not available".
int ReadResultBytes(DataSet& ds, std::string_view bytes);

// Resets the result statuses and reads the file at path when there is one.
// A missing file (or an empty path) means a project without results.
// nullopt on success; the failure when the file exists but cannot be read.
std::optional<FileError> ReadResultFile(DataSet& ds, const std::string& path);

}  // namespace girvane
