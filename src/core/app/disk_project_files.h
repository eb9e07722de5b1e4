#pragma once
// The project's files on disk, as the shell's commands use them.
#include "app/shell_context.h"
#include "files/settings_store.h"

namespace girvane {

class DiskProjectFiles : public ProjectFiles {
 public:
  explicit DiskProjectFiles(SettingsStore& settings) : settings_(settings) {}

  bool openProjectFile(const std::string& path, DataSet& ds, Ui& ui) override;
  bool readResultFile(const std::string& path, DataSet& ds) override;
  void writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                         const DataSet& ds) override;
  void restoreNowDir(AppState& app, Ui& ui) override;
  void saveNowDir(const AppState& app) override;

 private:
  SettingsStore& settings_;
};

}  // namespace girvane
