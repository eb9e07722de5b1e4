#pragma once
// What each key of the main window's toolbar runs: the command of a menu
// item, with the same messages. The window runs that item's command, so a key
// and its menu item cannot drift apart.
#include <string_view>

namespace girvane {

// The name of the menu item whose command the key runs ("mnuFileNew" for
// "NEW"); "" for VIEW1 to VIEW4, which run nothing, and for unknown keys.
std::string_view ToolbarMenuItem(std::string_view key);

}  // namespace girvane
