#pragma once
// What the report preview tests run a preview window on: the data set, the
// shell around it with a scripted user, a printer and a folder for the PDF
// files they write.
#include <QPrinter>
#include <QTemporaryDir>

#include "app/shell_context.h"
#include "core/app/fake_project_files.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "scripted_ui.h"

namespace girvane::gui::testing {

struct PrintPreviewFixture {
  DataSet ds;
  AppState app;
  ShellState shell;
  girvane::testing::ScriptedUi ui;
  girvane::testing::ScriptedHost host;
  girvane::testing::FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  QPrinter printer;
  QTemporaryDir dir;
};

}  // namespace girvane::gui::testing
