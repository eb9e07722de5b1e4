#pragma once
// Per-user settings kept between runs, by group and key. The application
// backs it with the platform's settings service; tests use a map.
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

struct SettingsStore {
  virtual ~SettingsStore() = default;
  // nullopt when nothing is stored under the key. May throw when the store
  // cannot be read.
  virtual std::optional<std::string> value(std::string_view group, std::string_view key) = 0;
  virtual void setValue(std::string_view group, std::string_view key, std::string_view value) = 0;
};

}  // namespace girvane
