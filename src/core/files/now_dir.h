#pragma once
// The working folder of the file dialogs, kept across runs in the per-user
// settings.
#include "ui/ui.h"
#include "files/settings_store.h"
#include "model/app_state.h"

namespace girvane {

inline constexpr std::string_view NowDirGroup = "Directory";
inline constexpr std::string_view NowDirKey = "NowDir";

// Makes the stored folder the working folder when it still exists. A stored
// folder that no longer exists changes nothing and shows nothing; one that
// cannot be used (it names a file, or the store or the file system fails)
// is told in the status bar and the working folder stays as it was.
void RestoreNowDir(AppState& app, SettingsStore& settings, Ui& ui);

// Stores the working folder, replacing the earlier value.
void SaveNowDir(const AppState& app, SettingsStore& settings);

}  // namespace girvane
