#pragma once
// The shell's commands on the real files: a new project, started as the
// program starts, with the working folder kept in no settings store.
#include <optional>
#include <string>
#include <string_view>

#include "app/disk_project_files.h"
#include "app/project_commands.h"
#include "app/shell_context.h"
#include "app/start_up.h"
#include "core/files/temp_folder.h"
#include "model/app_state.h"
#include "scripted_ui.h"

namespace girvane::testing {

struct NoSettings : SettingsStore {
  std::optional<std::string> value(std::string_view, std::string_view) override { return {}; }
  void setValue(std::string_view, std::string_view, std::string_view) override {}
};

struct DiskShell {
  DiskShell() {
    StartUp(ctx);
    ui.answers.push_back(Answer::Ok);
    started = FileNew(ctx);
  }

  NoSettings settings;
  TempFolder folder;
  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  // Sees every file-system call of a save, once a test sets it.
  FileCallGate gate;
  DiskProjectFiles files{settings, [this](FileCall call, const std::string& path) {
                           return gate ? gate(call, path) : 0;
                         }};
  ShellContext ctx{ds, app, shell, ui, host, files};
  bool started = false;
};

}  // namespace girvane::testing
