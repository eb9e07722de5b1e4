#pragma once
// Opening a project data file of any format version.
#include <string>
#include <string_view>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// What Open says in place of an error text when the data file is a symbolic
// link whose links cannot be followed to a file.
inline constexpr const char* DataLinkCycleOpenText =
    "データﾌｧｲﾙのリンクが循環しているため、開きませんでした。";

// Reads the project data file at path into ds. The file is read into a fresh
// data set, which replaces ds only when the whole file was read: on any
// failure ds stays exactly as it was. Every failure is told to the user
// through ui: a refused format version by a message box, a file that cannot
// be opened or read by the status text "開く：エラー番号" with the number and
// description of the error, or, when the path's links run in a cycle (or in a
// longer row than followed), by DataLinkCycleOpenText in its place: no error
// number says that reason. True when ds now holds the file's project.
bool OpenProjectFile(DataSet& ds, const std::string& path, Ui& ui);

// The same for the content of a file already read.
bool OpenProjectBytes(DataSet& ds, std::string_view content, Ui& ui);

}  // namespace girvane
