#pragma once
// A Ui for benchmarks and checks that only look at the data set: answers every question with its default, shows
// nothing and keeps the last message for a failure.
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace girvane::testing {

struct QuietUi : Ui {
  std::string lastMessage;
  void message(std::string_view text, std::string_view, Icon) override { lastMessage = text; }
  Answer ask(std::string_view, std::string_view, Icon, Buttons, Answer d) override { return d; }
  std::optional<std::string> openFile(Filter, std::string_view) override { return {}; }
  std::optional<std::string> saveFile(Filter, std::string_view, std::string_view) override {
    return {};
  }
  void status(std::string_view) override {}
  void busy(bool) override {}
  void progress(std::string_view) override {}
};

}  // namespace girvane::testing
