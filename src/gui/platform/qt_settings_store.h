#pragma once
// Per-user settings on Qt's settings service, under the organisation and
// application "Girvane": group "Directory", key "NowDir" holds the working
// folder of the file dialogs.
#include "files/settings_store.h"

namespace girvane::gui {

class QtSettingsStore : public SettingsStore {
 public:
  // Both throw std::runtime_error when the settings cannot be read or stored.
  std::optional<std::string> value(std::string_view group, std::string_view key) override;
  void setValue(std::string_view group, std::string_view key, std::string_view value) override;
};

}  // namespace girvane::gui
