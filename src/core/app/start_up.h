#pragma once
// Starting the program: the start file from the command line, the idle
// state without a project, and the start file opened as Open does.
#include <string>
#include <vector>

#include "app/shell_context.h"

namespace girvane {

// The start file: the first argument as given; an argument that arrives in
// double quotes loses them. An empty or numeric argument is ignored ("").
std::string ParseStartFileArg(const std::vector<std::string>& args);

// The main window's start: no project, the working folder of the last run,
// only New, Open, Exit, Help and About enabled.
void StartUp(ShellContext& ctx);

// Opens app.StartFileArg when such a file exists (a symbolic link whose links
// cannot be followed counts: Open tells why it is not read); a missing one is
// ignored without a message. Returns whether a project was opened.
bool OpenStartFile(ShellContext& ctx);

}  // namespace girvane
