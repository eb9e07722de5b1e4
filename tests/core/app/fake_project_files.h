#pragma once
// Project files kept in memory, with failures a test can arm, and a record
// of every call.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/project_commands.h"
#include "app/shell_context.h"
#include "files/file_failure.h"

namespace girvane::testing {

class FakeProjectFiles : public ProjectFiles {
 public:
  std::map<std::string, DataSet> dataFiles;   // path -> the project stored there
  std::map<std::string, int> resultFiles;     // path -> how often it was written
  std::optional<FileError> dataWriteError;    // the next data-file writes fail
  std::optional<FileError> resultWriteError;  // the next results-file writes fail
  // The old results file cannot be moved out of the way: nothing is written.
  std::optional<FileError> resultsNotMovedError;
  // The data file fails, and the old results file cannot be put back.
  std::optional<FileError> resultsNotPutBackError;
  std::optional<FileError> resultReadError;  // reading a results file fails
  std::string storedNowDir;                  // what restoreNowDir finds
  int nowDirSaves = 0;
  std::vector<std::string> calls;  // "open:<path>", "writeData:<path>", ...

  bool openProjectFile(const std::string& path, DataSet& ds, Ui& ui) override {
    calls.push_back("open:" + path);
    auto it = dataFiles.find(path);
    if (it == dataFiles.end()) {
      ui.status(errorText(OpenErrorText, ErrorCode::FileNotFound));
      return false;
    }
    ds = it->second;
    return true;
  }
  bool readResultFile(const std::string& path, DataSet&) override {
    calls.push_back("readResults:" + path);
    if (resultReadError) throw FileFailure(*resultReadError);
    return true;
  }
  void writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                         const DataSet& ds) override {
    calls.push_back("writeData:" + dataPath);
    if (resultsNotMovedError) throw ResultsNotMovedFailure(*resultsNotMovedError);
    if (resultsNotPutBackError) throw ResultsNotPutBackFailure(*resultsNotPutBackError);
    if (dataWriteError) throw FileFailure(*dataWriteError);
    dataFiles[dataPath] = ds;
    // Like the real pair: without a results file name the data file stands alone.
    if (resultPath.empty()) throw ResultFileFailure(ErrorCode::CannotOpen);
    calls.push_back("writeResults:" + resultPath);
    if (resultWriteError) throw ResultFileFailure(*resultWriteError);
    ++resultFiles[resultPath];
  }
  void restoreNowDir(AppState& app, Ui&) override {
    calls.push_back("restoreNowDir");
    if (!storedNowDir.empty()) app.NowDir = storedNowDir;
  }
  void saveNowDir(const AppState& app) override {
    calls.push_back("saveNowDir:" + app.NowDir);
    ++nowDirSaves;
  }
};

}  // namespace girvane::testing
