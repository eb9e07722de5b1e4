#pragma once
// The project's life cycle: New, Open, Save, Save As, Close, Print and the
// end of the program. Each command keeps the caption, the status bar, the
// tree and the menus in step with the project it leaves behind.
#include <string>

#include "app/shell_context.h"
#include "ui/error_table.h"

namespace girvane {

// Texts the commands put before an error number in the status bar.
inline constexpr const char* SaveErrorText = "上書き保存：エラー番号";

// What a save's status text adds after its success text when part of the
// project did not reach the files.
inline constexpr const char* StiffenersNotSavedText =
    "補剛材の入力は未確認のため保存されませんでした。";
inline constexpr const char* ResultsNotSavedText = "計算結果ﾌｧｲﾙは保存されませんでした。";
// What a failed save puts before its error text when the old results file
// could not be moved out of the new data file's way (nothing was saved), or
// could not be put back after the data file failed.
inline constexpr const char* ResultsNotMovedText =
    "計算結果ﾌｧｲﾙを移動できなかったため、保存しませんでした。";
inline constexpr const char* ResultsNotPutBackText =
    "計算結果ﾌｧｲﾙを元に戻せなかったため、前のデータﾌｧｲﾙは計算結果なしで残っています。";
// What a save's status text says in place of ResultsNotSavedText when the
// results file is a symbolic link into a folder that is not there, and what
// a failed save puts before its error text when the data file is.
inline constexpr const char* ResultsLinkFolderMissingText =
    "計算結果ﾌｧｲﾙのリンク先のフォルダがないため、計算結果ﾌｧｲﾙは保存されませんでした。";
inline constexpr const char* DataLinkFolderMissingText =
    "データﾌｧｲﾙのリンク先のフォルダがないため、保存しませんでした。";
// The same when the file is a symbolic link whose links run in a cycle, or
// in a longer row than followed; no error text follows them, since the
// system's error for such links names an invalid path.
inline constexpr const char* ResultsLinkCycleText =
    "計算結果ﾌｧｲﾙのリンクが循環しているため、計算結果ﾌｧｲﾙは保存されませんでした。";
inline constexpr const char* DataLinkCycleText =
    "データﾌｧｲﾙのリンクが循環しているため、保存しませんでした。";
// What a save's status text says in place of ResultsNotSavedText when the
// results file's name leads to the data file itself. No call failed, so no
// error text follows it.
inline constexpr const char* ResultsAreDataFileText =
    "計算結果ﾌｧｲﾙがデータﾌｧｲﾙと同じファイルのため、計算結果ﾌｧｲﾙは保存されませんでした。";
// What a failed save puts before its error text, in place of its success
// text, when the new files stand but their folder could not be flushed: the
// data file alone (its results were not put beside it), or the pair.
inline constexpr const char* DataNotFlushedText =
    "データﾌｧｲﾙがディスクに書き込まれていないおそれがあるため、計算結果ﾌｧｲﾙは保存しませんでした。";
inline constexpr const char* PairNotFlushedText =
    "データﾌｧｲﾙと計算結果ﾌｧｲﾙがディスクに書き込まれていないおそれがあります。";
// What Open adds after its success text when the results file beside the
// data file was written for another state of the project.
inline constexpr const char* ResultsMismatchText =
    "計算結果ﾌｧｲﾙがデータﾌｧｲﾙと合わないため、計算結果は読み込みませんでした。";
// What Open adds after its success text when the results file's links
// cannot be followed to a file.
inline constexpr const char* ResultsLinkCycleOpenText =
    "計算結果ﾌｧｲﾙのリンクが循環しているため、計算結果は読み込みませんでした。";
// The status text after New.
inline constexpr const char* NewDoneText = "新規作成しました。";

// "Girvane for Windows", with the project file in brackets when there is one.
std::string ProjectCaption(const std::string& dataFilePath);

// Each returns true when it did what it was asked; false when the user
// cancelled, an input window refused to store its values, or a file failed
// (the user has been told). A save that wrote the data file but not its
// results file counts as failed.
bool FileNew(ShellContext& ctx);
bool FileOpen(ShellContext& ctx);
bool FileClose(ShellContext& ctx);
bool FileSave(ShellContext& ctx);
bool FileSaveAs(ShellContext& ctx);
// Shows the print dialog.
void FilePrint(ShellContext& ctx);

// Reads the project at path as Open does after its dialog. The project held
// before stays as it was when the file cannot be read whole.
bool LoadProject(ShellContext& ctx, const std::string& path);

// Closing the main window: asks, and stores the working folder on Yes.
bool ConfirmQuit(ShellContext& ctx);
// File > Exit: stores the working folder; the program then ends at once.
void FileExit(ShellContext& ctx);

}  // namespace girvane
