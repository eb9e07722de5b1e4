/*
 * Keeps the dialogs' working folder in the settings store under one group and key. A restored
 * folder is taken only when the file system reports it as a directory.
 */
#include "files/now_dir.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace girvane {

void RestoreNowDir(AppState& app, SettingsStore& settings, Ui& ui) {
  std::string folder;
  try {
    folder = settings.value(NowDirGroup, NowDirKey).value_or("");
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(folder, error);
    // A missing folder returns silently. A status error, a non-folder or an exception from the
    // store falls through to the message below.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (!error && std::filesystem::is_directory(status)) {
      app.NowDir = folder;
      return;
    }
  } catch (const std::exception&) {
  }
  ui.status("前回終了フォルダ(" + folder + ")にアクセスできませんでした！");
}

void SaveNowDir(const AppState& app, SettingsStore& settings) {
  settings.setValue(NowDirGroup, NowDirKey, app.NowDir);
}

}  // namespace girvane
