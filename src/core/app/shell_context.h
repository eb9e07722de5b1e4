#pragma once
// What the shell's commands work on: the project, the program's state, the
// main window's caption and command states, the user, the windows and the
// files.
#include <string>

#include "app/command_states.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

inline constexpr const char* AppTitle = "Girvane";

// The main window as the commands leave it; the window shows it on refresh.
struct ShellState {
  std::string caption = AppTitle;
  CommandStates commands = InitialCommandStates();
};

// The project's files as the commands use them. The application reads and
// writes the real files; tests may stand in for them.
struct ProjectFiles {
  virtual ~ProjectFiles() = default;
  // Reads the project data file at path into ds, which InitGlobal has just
  // reset. False when the file was refused or could not be read whole; the
  // user has then been told why (message box or status text).
  virtual bool openProjectFile(const std::string& path, DataSet& ds, Ui& ui) = 0;
  // The results file beside it; a missing file means a project without
  // results. False when the file does not fit the data file: none of it was
  // taken. These two throw FileFailure for what the command reports
  // (ResultLinkCycleFailure when the results file's links cannot be
  // followed to a file).
  virtual bool readResultFile(const std::string& path, DataSet& ds) = 0;
  // Writes the data file and the results file as a pair. A failure of the
  // data file changes nothing and throws FileFailure (ResultsNotMovedFailure
  // when the old results could not be moved out of its way;
  // ResultsNotPutBackFailure, after which the old data file stands without
  // results, when they could not be put back; DataLinkFolderMissingFailure
  // when the data file links into a folder that is not there,
  // DataLinkCycleFailure when its links run in a cycle); a failure of the
  // results file leaves the new data file without results and throws
  // ResultFileFailure (ResultLinkFolderMissingFailure for a link into a
  // folder that is not there; ResultLinkCycleFailure for links in a cycle;
  // ResultsAreDataFileFailure when the results name leads to the data file;
  // DataNotFlushedFailure when the data file's
  // folder could not be flushed, so that it may not be on disk either). A
  // pair put in place whose flush failed throws PairNotFlushedFailure.
  virtual void writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                                 const DataSet& ds) = 0;
  // The working folder of the file dialogs, kept between runs.
  virtual void restoreNowDir(AppState& app, Ui& ui) = 0;
  virtual void saveNowDir(const AppState& app) = 0;
};

struct ShellContext {
  DataSet& ds;
  AppState& app;
  ShellState& shell;
  Ui& ui;
  WindowHost& host;
  ProjectFiles& files;
};

}  // namespace girvane
