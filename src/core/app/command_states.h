#pragma once
// Which menus, menu items and toolbar buttons are enabled. The rules below
// change these states from the project's status table and progress; the main
// window shows whatever the last rule left.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/main_menu.h"
#include "model/dataset.h"

namespace girvane {

struct CommandStates {
  std::map<std::string, bool, std::less<>> menus;   // every named menu and item
  std::array<bool, ToolButtonCount + 1> buttons{};  // by button number; 0 unused

  // Both throw std::out_of_range for a name the menu bar does not have.
  bool menu(std::string_view name) const;
  void setMenu(std::string_view name, bool enabled);
  bool button(int number) const { return buttons.at(static_cast<std::size_t>(number)); }
  void setButton(int number, bool enabled) {
    buttons.at(static_cast<std::size_t>(number)) = enabled;
  }
  bool key(std::string_view toolKey) const;  // the button with this key

  bool operator==(const CommandStates&) const = default;
};

// The states as the main window creates its menus and toolbar.
CommandStates InitialCommandStates();

// Each calculation command, menu item and toolbar button alike, by the
// progress of the calculations.
void SetMenuCalc(const DataSet& ds, CommandStates& states);
// Saving and the Calculation menu, then SetMenuCalc.
void SetMenuFile(const DataSet& ds, CommandStates& states);
// The commands that need a project.
void SetMenuFileOpen(CommandStates& states);
// Disables the commands that need a project (Close and New).
void SetMenuFileClose(CommandStates& states);
// The same as SetMenuFileClose, at start-up.
void SetMenuFileInit(CommandStates& states);
// Each Results item enabled exactly when its result is available.
void SetMenuOut(const DataSet& ds, CommandStates& states);

}  // namespace girvane
