#pragma once
// Writes the results file (format version 6) beside the project data file.
//
// The file holds no sizes: a reader sizes every array from the counts of the
// data file saved with it. So a block is written only while the arrays of
// its calculation still fit the project's counts: a block whose calculation
// is not done, whose recorded counts differ from the current ones, or whose
// arrays have other sizes than the counts give, ends the file before it.
#include <optional>
#include <string>

#include "files/atomic_write.h"
#include "files/result_file_codec.h"
#include "model/dataset.h"
#include "ui/error_table.h"

namespace girvane {

// How many of the four blocks (step model, section forces, section check,
// web check) the file of ds holds: 0 to 4.
int WritableResultBlocks(const DataSet& ds);

// The whole file: the version byte, StepCount and the blocks that fit.
// Fails when a text cannot be written in code page 932 or is too long for
// its 16-bit count.
struct ResultFileContent {
  std::string bytes;
  std::optional<FileError> error;
};
ResultFileContent ResultFileBytes(const DataSet& ds);

// The same file handed to put in pieces of about a megabyte (arrays kept in
// memory as the file lays them out go over whole), so that it is never held
// whole in memory. Returns the error that refused a value, or nullopt; when
// put returns false the writing stops there and nullopt is returned.
std::optional<FileError> WriteResultBytes(const DataSet& ds, const ResultByteWriter::Sink& put);

// The file written through WriteResultBytes into a temporary file beside
// path, to be put in place with commitStagedFile.
std::optional<FileError> StageResultFile(const DataSet& ds, const std::string& path,
                                         StagedFile& staged, const FileCallGate& gate = {});

// Writes the file atomically. On failure the file that stood at path is
// removed, so no results of another state of the project stay beside the
// data file just saved. nullopt on success.
std::optional<FileError> WriteResultFile(const DataSet& ds, const std::string& path);

}  // namespace girvane
