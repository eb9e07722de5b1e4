#pragma once
// Reads the results file saved beside a project data file (format versions
// 1 to 6) and restores the result statuses from what it held.
//
// The file holds no sizes; every array is sized from the counts of the data
// set, which must hold the data file saved with it. Each block is checked to
// fit the bytes that remain before anything is allocated for it. The file is
// taken only when it ends exactly where one of its blocks ends, as laid out
// for the data set's counts and the counts the file holds itself; a file
// that ends inside a block, goes on after its last block or holds what no
// file for these counts holds was written for other counts (a damaged file
// cannot be told from one), and none of its blocks is taken. Results not
// taken stay marked not available; the input is never touched.
#include <optional>
#include <string>
#include <string_view>

#include "model/dataset.h"
#include "ui/error_table.h"

namespace girvane {

// Marks every result not available and clears the finished stages, before
// anything is read.
void ResetResultStatus(DataSet& ds);

// What reading a results file came to.
struct ResultsRead {
  // Blocks taken over (0 to 4): those the project could save again as they
  // are; the statuses of the others stay "not available".
  int blocks = 0;
  // The file does not fit the data set's counts: none of it was taken. (No
  // file, an empty file and a file of an unknown version are no mismatch.)
  bool mismatched = false;
  // The file exists but could not be read.
  std::optional<FileError> error;
};

// Reads the content of a results file (version byte first) into ds.
ResultsRead ReadResults(DataSet& ds, std::string_view bytes);
// The same, giving the blocks taken.
int ReadResultBytes(DataSet& ds, std::string_view bytes);

// Resets the result statuses and reads the file at path when there is one.
// A missing file (or an empty path) means a project without results.
ResultsRead ReadResultFile(DataSet& ds, const std::string& path);

}  // namespace girvane
