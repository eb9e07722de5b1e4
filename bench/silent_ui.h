#pragma once
// A Ui that shows nothing, for benchmarks of code that may talk to the user.
#include "ui/ui.h"

namespace girvane::bench {

struct SilentUi : Ui {
  void message(std::string_view, std::string_view, Icon) override {}
  Answer ask(std::string_view, std::string_view, Icon, Buttons, Answer a) override { return a; }
  std::optional<std::string> openFile(Filter, std::string_view) override { return {}; }
  std::optional<std::string> saveFile(Filter, std::string_view, std::string_view) override {
    return {};
  }
  void status(std::string_view) override {}
  void busy(bool) override {}
  void progress(std::string_view) override {}
};

}  // namespace girvane::bench
