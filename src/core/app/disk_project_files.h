#pragma once
// The project's files on disk, as the shell's commands use them.
#include <utility>

#include "app/shell_context.h"
#include "files/atomic_write.h"
#include "files/settings_store.h"

namespace girvane {

class DiskProjectFiles : public ProjectFiles {
 public:
  // The gate sees every file-system call of a save (tests fail or record
  // them there); the program hands none.
  explicit DiskProjectFiles(SettingsStore& settings, FileCallGate gate = {})
      : settings_(settings), gate_(std::move(gate)) {}

  bool openProjectFile(const std::string& path, DataSet& ds, Ui& ui) override;
  bool readResultFile(const std::string& path, DataSet& ds) override;
  void writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                         const DataSet& ds) override;
  void restoreNowDir(AppState& app, Ui& ui) override;
  void saveNowDir(const AppState& app) override;

 private:
  SettingsStore& settings_;
  FileCallGate gate_;
};

}  // namespace girvane
