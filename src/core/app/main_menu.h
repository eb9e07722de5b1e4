#pragma once
// The main window's menu bar and toolbar as the program defines them: names,
// captions, what is hidden or disabled when the window is created, and which
// items open a project item's window.
#include <optional>
#include <string_view>
#include <vector>

#include "app/item_windows.h"

namespace girvane {

struct MenuItemDef {
  const char* name;     // "mnuFileNew"; "" for an unnamed separator
  const char* caption;  // "" for a separator
  bool separator = false;
  bool visible = true;
  bool enabledAtStart = true;
  std::optional<ItemRef> opens;  // Input and Results items: the item whose window they open
};

struct MenuDef {
  const char* name;  // "mnuFile"
  const char* caption;
  bool visible = true;
  std::vector<MenuItemDef> items;
};

// The menus of the menu bar, left to right.
const std::vector<MenuDef>& MainMenus();
const MenuItemDef* FindMenuItem(std::string_view name);

struct ToolButtonDef {
  int number;           // position in the toolbar, from 1
  const char* key;      // "NEW"; "" for a separator
  const char* toolTip;  // "" for a separator
  bool shown = true;    // VIEW1 to VIEW4 carry no command and are not shown
};

inline constexpr int ToolButtonCount = 27;
const std::vector<ToolButtonDef>& ToolButtons();
// The number of the button with this key, or 0.
int ToolButtonNumber(std::string_view key);

}  // namespace girvane
