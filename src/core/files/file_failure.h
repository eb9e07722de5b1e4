#pragma once
// How the project-file reader and writer stop at the first fault: the fault
// travels as an exception to the one place that reports it.
#include <exception>
#include <utility>

#include "ui/error_table.h"

namespace girvane {

class FileFailure : public std::exception {
 public:
  explicit FileFailure(FileError error) : error_(std::move(error)) {}
  explicit FileFailure(ErrorCode code) : error_{code, {}} {}
  const FileError& error() const { return error_; }
  const char* what() const noexcept override { return "project file failure"; }

 private:
  FileError error_;
};

// A save that put the new project data file in place but could not write
// the results file beside it.
class ResultFileFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "results file not saved"; }
};

// A save that put the new data file in place, whose results file is a
// symbolic link into a folder that is not there: the link stays, and the
// data file stands without results.
class ResultLinkFolderMissingFailure : public ResultFileFailure {
 public:
  using ResultFileFailure::ResultFileFailure;
  const char* what() const noexcept override { return "results file links into a missing folder"; }
};

// The same when the results file is a symbolic link whose links run in a
// cycle, or in a longer row than followed: every link stays. Reading such a
// results file fails the same way: none of it is read.
class ResultLinkCycleFailure : public ResultFileFailure {
 public:
  using ResultFileFailure::ResultFileFailure;
  const char* what() const noexcept override { return "results file links in a cycle"; }
};

// The same when the results file's name leads to the data file itself: the
// results were not written over it, and that name stays as it was.
class ResultsAreDataFileFailure : public ResultFileFailure {
 public:
  using ResultFileFailure::ResultFileFailure;
  const char* what() const noexcept override { return "results file is the data file"; }
};

// A save that put the new data file in place but could not flush its
// folder: the data file may not be on disk, and no results stand beside it.
class DataNotFlushedFailure : public ResultFileFailure {
 public:
  using ResultFileFailure::ResultFileFailure;
  const char* what() const noexcept override { return "data file not flushed"; }
};

// A save that put the new pair in place but could not flush the results
// file's folder: the pair may not be on disk.
class PairNotFlushedFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "project files not flushed"; }
};

// A save whose data file is a symbolic link into a folder that is not there:
// nothing was saved, and the link stays.
class DataLinkFolderMissingFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "data file links into a missing folder"; }
};

// A save whose data file is a symbolic link whose links run in a cycle:
// nothing was saved, and every link stays.
class DataLinkCycleFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "data file links in a cycle"; }
};

// A save that stopped before the data file because the old results file
// could not be moved out of its way: nothing was saved.
class ResultsNotMovedFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "old results file not moved"; }
};

// A save whose data file could not be put in place, and whose old results
// file could not be put back: the old data file stands without results.
class ResultsNotPutBackFailure : public FileFailure {
 public:
  using FileFailure::FileFailure;
  const char* what() const noexcept override { return "old results file not put back"; }
};

}  // namespace girvane
