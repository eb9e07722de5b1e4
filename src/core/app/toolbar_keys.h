#pragma once
// What each key of the main window's toolbar runs: the same commands as the
// File, Edit, Calculation and Help menus, with the same messages.
#include <functional>
#include <string_view>

#include "app/edit_commands.h"
#include "app/shell_context.h"

namespace girvane {

// The commands only the main window can carry out: the Edit commands on the
// focused control, and opening the manual.
struct ToolbarWindowCommands {
  std::function<void(EditAction)> edit;
  std::function<void()> help;
};

// Runs the command of the key; VIEW1 to VIEW4 and unknown keys do nothing.
void ToolbarButtonClick(ShellContext& ctx, std::string_view key,
                        const ToolbarWindowCommands& window);

}  // namespace girvane
