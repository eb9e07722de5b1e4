#include "app/project_commands.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/print_dialog.h"
#include "app/window_bookkeeping.h"
#include "files/file_failure.h"
#include "files/sub_file_name.h"
#include "model/init.h"
#include "ui/busy_pointer.h"

namespace girvane {

namespace {

// The error text, after what the command has to say of it first.
void ReportError(Ui& ui, const char* commandText, const FileError& error, const char* before = "") {
  ui.status(before + errorText(commandText, error));
}

void ReportCancelled(Ui& ui, const char* commandText) {
  ui.status(errorText(commandText, ErrorCode::DialogCancelled));
}

// The folder of a chosen file becomes the folder the next dialog starts in.
void FollowChosenFolder(AppState& app, const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) app.NowDir = folder;
}

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

void Associate(AppState& app, const std::string& dataPath, const std::string& resultPath) {
  app.DataFilePath = dataPath;
  app.DataFileNamed = 1;
  app.ResultFilePath = resultPath;
}

void Dissociate(AppState& app) {
  app.DataFilePath.clear();
  app.DataFileNamed = 0;
  app.ResultFilePath.clear();
}

// The project menus after New or Open: File commands, Edit, Input, Results,
// and the calculations by progress.
void ShowProjectMenus(ShellContext& ctx) {
  CommandStates& commands = ctx.shell.commands;
  SetMenuCalc(ctx.ds, commands);
  SetMenuOut(ctx.ds, commands);
  SetMenuFileOpen(commands);
  SetMenuFile(ctx.ds, commands);
}

// How far writing the project came.
struct Written {
  bool data = false;                                  // the new data file stands
  std::optional<FileError> resultError;               // ... without its results file
  const char* resultsNotSaved = ResultsNotSavedText;  // ... what the status says of that
  bool resultErrorTold = true;                        // ... followed by the error text
  // The new files stand but may not be on disk: the save failed, and the
  // status says so in place of its success text.
  std::optional<FileError> flushError;
  const char* notFlushed = "";
};

// Writes the data file and the results file beside it as a pair. A data file
// that could not be written is reported here; what else the save has to say
// is the caller's (SavedText).
Written WriteProject(ShellContext& ctx, const std::string& path, const char* commandText) {
  BusyPointer busy(ctx.ui);
  std::string resultPath = GetSubFileName(path);
  Written written;
  try {
    ctx.files.writeProjectFiles(path, resultPath, ctx.ds);
  } catch (const DataNotFlushedFailure& failure) {
    written.flushError = failure.error();
    written.notFlushed = DataNotFlushedText;
  } catch (const ResultLinkFolderMissingFailure& failure) {
    written.resultError = failure.error();
    written.resultsNotSaved = ResultsLinkFolderMissingText;
  } catch (const ResultLinkCycleFailure& failure) {
    // The system's error for such links names an invalid path; the text
    // says the reason.
    written.resultError = failure.error();
    written.resultsNotSaved = ResultsLinkCycleText;
    written.resultErrorTold = false;
  } catch (const ResultsAreDataFileFailure& failure) {
    written.resultError = failure.error();
    written.resultsNotSaved = ResultsAreDataFileText;
    written.resultErrorTold = false;
  } catch (const ResultFileFailure& failure) {
    written.resultError = failure.error();
  } catch (const PairNotFlushedFailure& failure) {
    written.flushError = failure.error();
    written.notFlushed = PairNotFlushedText;
  } catch (const ResultsNotMovedFailure& failure) {
    ReportError(ctx.ui, commandText, failure.error(), ResultsNotMovedText);
    return written;
  } catch (const ResultsNotPutBackFailure& failure) {
    ReportError(ctx.ui, commandText, failure.error(), ResultsNotPutBackText);
    return written;
  } catch (const DataLinkFolderMissingFailure& failure) {
    ReportError(ctx.ui, commandText, failure.error(), DataLinkFolderMissingText);
    return written;
  } catch (const DataLinkCycleFailure&) {
    ctx.ui.status(DataLinkCycleText);
    return written;
  } catch (const FileFailure& failure) {
    ReportError(ctx.ui, commandText, failure.error());
    return written;
  }
  written.data = true;
  ctx.app.ResultFilePath = resultPath;
  return written;
}

// Whether all of the project reached the files, and stays there.
bool SavedWhole(const Written& written) {
  return written.data && !written.resultError && !written.flushError;
}

// Whether the stiffener table holds anything a user typed: a project that
// never had stiffeners loses nothing when the file leaves the table out.
bool StiffenersEntered(const DataSet& ds) {
  for (const StiffPanelRecord& p : ds.StiffPanels) {
    if (p.PanelCount != 0) return true;
    for (Double w : p.Widths)
      if (w != 0) return true;
  }
  for (const HorizStiffRecord& h : ds.HorizStiffs.storage())
    if (h.UpperRows != 0 || h.LowerRows != 0) return true;
  return false;
}

// The status text of a save that put the data file in place: the command's
// success text, then what of the project the files do not hold. The file
// layout keeps stiffeners only once their input is confirmed. Files that may
// not be on disk are no success: only the failure is said.
std::string SavedText(const ShellContext& ctx, std::string successText, const char* commandText,
                      const Written& written) {
  if (written.flushError) return written.notFlushed + errorText(commandText, *written.flushError);
  std::string text = std::move(successText);
  if (ctx.ds.InputStatus[6] != 1 && StiffenersEntered(ctx.ds)) text += StiffenersNotSavedText;
  if (written.resultError) {
    text += written.resultsNotSaved;
    if (written.resultErrorTold)
      text +=
          errorText(commandText, written.resultError->number(), written.resultError->description());
  }
  return text;
}

// Save to the associated file; the status text says what was saved. True
// when all of it was.
bool Overwrite(ShellContext& ctx, std::string& shown) {
  const Written written = WriteProject(ctx, ctx.app.DataFilePath, SaveErrorText);
  if (!written.data) return false;
  shown = SavedText(ctx, ctx.app.DataFilePath + "は上書保存されました。", SaveErrorText, written);
  ctx.ui.status(shown);
  return SavedWhole(written);
}

// Save under a name the user chooses; the file is associated once the data
// file stands there.
bool SaveUnderNewName(ShellContext& ctx, const char* commandText) {
  std::optional<std::string> path =
      ctx.ui.saveFile(Filter::Project, ctx.app.NowDir, FileNameOf(ctx.app.DataFilePath));
  if (!path || path->empty()) {
    ReportCancelled(ctx.ui, commandText);
    return false;
  }
  FollowChosenFolder(ctx.app, *path);
  const Written written = WriteProject(ctx, *path, commandText);
  if (!written.data) return false;
  Associate(ctx.app, *path, ctx.app.ResultFilePath);
  ctx.ui.status(SavedText(ctx, *path + "に保存されました。", commandText, written));
  ctx.shell.caption = ProjectCaption(*path);
  ctx.host.refreshTreeAndMenus();
  return SavedWhole(written);
}

// What the views showed of the previous project (pages, states, the step
// table's assist) does not carry over into another one.
void ResetViewStates(AppState& app) {
  app.SectState = 0;
  app.SectViewState = 0;
  app.WebViewState = 0;
  app.StepFigPage = 0;
  app.StepFigFirst = 0;
  app.StepFigLast = 0;
  app.StepAssistKind = 0;
  app.StepAssistFlag = 0;
}

}  // namespace

std::string ProjectCaption(const std::string& dataFilePath) {
  std::string caption = "Girvane for Windows";
  if (!dataFilePath.empty()) caption += "(" + dataFilePath + ")";
  return caption;
}

bool FileNew(ShellContext& ctx) {
  if (ctx.ui.ask("現在の設定を閉じて，新規作成を行いますか！", AppTitle, Icon::None,
                 Buttons::OkCancel, Answer::Ok) != Answer::Ok)
    return false;
  std::string doneText = NewDoneText;
  if (ctx.app.DataFileNamed == 1) {
    if (ctx.ui.ask("ﾌｧｲﾙを保存しますか？", AppTitle, Icon::Question, Buttons::OkCancel,
                   Answer::Ok) == Answer::Ok) {
      // A project that could not be saved whole is not thrown away.
      std::string saved;
      if (!UnloadAllInForms(ctx.app, ctx.host) || !Overwrite(ctx, saved)) return false;
      doneText = saved + NewDoneText;
    } else {
      doneText = ctx.app.DataFilePath + "を保存せずに" + NewDoneText;
    }
  }
  if (!UnloadAllInForms(ctx.app, ctx.host)) return false;
  // The print dialog's boxes belong to the project they were read from.
  ctx.host.closeWindow(PrintDialogWindowId);

  InitNewFile(ctx.ds);
  ResetViewStates(ctx.app);
  ResetOutStatus(ctx.ds);
  SetMenuCalc(ctx.ds, ctx.shell.commands);
  SetMenuOut(ctx.ds, ctx.shell.commands);
  SetMenuFileClose(ctx.shell.commands);
  SetMenuFileOpen(ctx.shell.commands);
  SetMenuFile(ctx.ds, ctx.shell.commands);
  Dissociate(ctx.app);
  ctx.shell.caption = ProjectCaption("");
  ctx.ui.status(doneText);
  ctx.host.refreshTreeAndMenus();
  return true;
}

bool FileOpen(ShellContext& ctx) {
  std::optional<std::string> path = ctx.ui.openFile(Filter::Project, ctx.app.NowDir);
  if (!path || path->empty()) {
    ReportCancelled(ctx.ui, OpenErrorText);
    return false;
  }
  FollowChosenFolder(ctx.app, *path);
  if (!UnloadAllInForms(ctx.app, ctx.host)) return false;
  ctx.host.closeWindow(PrintDialogWindowId);
  return LoadProject(ctx, *path);
}

bool LoadProject(ShellContext& ctx, const std::string& path) {
  // The file is read into a data set of its own and replaces the project only
  // once it was read whole.
  auto loaded = std::make_unique<DataSet>();
  std::string resultPath = GetSubFileName(path);
  std::optional<FileError> resultError;
  const char* resultsNotRead = "";
  bool resultsFit = true;
  {
    BusyPointer busy(ctx.ui);
    InitGlobal(*loaded);
    if (!ctx.files.openProjectFile(path, *loaded, ctx.ui)) return false;
    try {
      resultsFit = ctx.files.readResultFile(resultPath, *loaded);
    } catch (const ResultLinkCycleFailure&) {
      // Told in words: the system's error would name an invalid path.
      resultsNotRead = ResultsLinkCycleOpenText;
    } catch (const FileFailure& failure) {
      // The input was read whole; the results that could not be read are
      // marked not available by the reader, and the user is told.
      resultError = failure.error();
    }
  }
  ctx.ds = std::move(*loaded);
  Associate(ctx.app, path, resultPath);
  ResetViewStates(ctx.app);
  // Steps read from the results file are shown from their first page.
  if (ctx.ds.CalcDone[0] == 1) ctx.app.StepFigPage = 1;

  if (resultError)
    ReportError(ctx.ui, OpenErrorText, *resultError);
  else
    ctx.ui.status(path + "のﾌｧｲﾙを開きました。" + (resultsFit ? "" : ResultsMismatchText) +
                  resultsNotRead);
  ResetOutStatus(ctx.ds);
  ShowProjectMenus(ctx);
  ctx.shell.caption = ProjectCaption(path);
  ctx.host.refreshTreeAndMenus();
  return true;
}

bool FileClose(ShellContext& ctx) {
  if (ctx.ui.ask("ﾌｧｲﾙを閉じますか？", AppTitle, Icon::None, Buttons::OkCancel, Answer::Ok) !=
      Answer::Ok)
    return false;
  if (!UnloadAllInForms(ctx.app, ctx.host)) return false;
  ctx.host.closeWindow(PrintDialogWindowId);
  InitGlobal(ctx.ds);
  ResetViewStates(ctx.app);
  SetMenuCalc(ctx.ds, ctx.shell.commands);
  SetMenuOut(ctx.ds, ctx.shell.commands);
  SetMenuFileClose(ctx.shell.commands);
  Dissociate(ctx.app);
  ctx.shell.caption = ProjectCaption("");
  ctx.host.refreshTreeAndMenus();
  return true;
}

bool FileSave(ShellContext& ctx) {
  if (!UnloadAllInForms(ctx.app, ctx.host)) return false;
  if (ctx.app.DataFileNamed != 1) return SaveUnderNewName(ctx, SaveErrorText);
  std::string shown;
  return Overwrite(ctx, shown);
}

bool FileSaveAs(ShellContext& ctx) {
  if (!UnloadAllInForms(ctx.app, ctx.host)) return false;
  return SaveUnderNewName(ctx, SaveAsErrorText);
}

void FilePrint(ShellContext& ctx) {
  // The print dialog offers, and the report prints, what the data set holds.
  if (!ctx.host.storeInputBefore(PrintDialogWindowId)) return;
  ctx.host.showWindow(PrintDialogWindowId);
}

bool ConfirmQuit(ShellContext& ctx) {
  if (ctx.ui.ask("アプリケーションを終了しますか ?", ctx.shell.caption, Icon::Question,
                 Buttons::YesNo, Answer::Yes) != Answer::Yes)
    return false;
  ctx.files.saveNowDir(ctx.app);
  return true;
}

void FileExit(ShellContext& ctx) {
  ctx.files.saveNowDir(ctx.app);
}

}  // namespace girvane
