/*
 * Keeps the enabled state of every named menu item and toolbar button, and updates it from project
 * progress. InitialCommandStates builds the menu map once from MainMenus. After that, the lookups
 * throw instead of adding entries, so later rules can only change names that already exist. The
 * file open, close and init rules switch whole groups on or off. SetMenuFile turns everything on
 * and then lets SetMenuCalc narrow the calculation commands by the CalcDone slots.
 */
#include "app/command_states.h"

#include <stdexcept>

#include "app/calc_routines.h"

namespace girvane {

namespace {

// These numbers are indices into CommandStates::buttons.
constexpr int ButtonSave = 3;
constexpr int ButtonPrint = 5;
constexpr int ButtonCut = 7;
constexpr int ButtonCopy = 8;
constexpr int ButtonPaste = 9;
constexpr int ButtonStep = 12;
constexpr int ButtonForce = 14;
constexpr int ButtonSect0 = 16;
constexpr int ButtonSect1 = 17;
constexpr int ButtonWeb0 = 19;
constexpr int ButtonWeb1 = 20;

// Keeps a calculation's menu item and its toolbar button in the same state.
void SetCalc(CommandStates& states, const char* menu, int button, bool enabled) {
  states.setMenu(menu, enabled);
  states.setButton(button, enabled);
}

void SetProjectCommands(CommandStates& states, bool enabled) {
  for (const char* name : {"mnuFileClose", "mnuFileSave", "mnuFileNewSave", "mnuFilePrint",
                           "mnuFilePrintSet", "mnuEdit", "mnuIn", "mnuOut", "mnuWindow"})
    states.setMenu(name, enabled);
  // Of the calculation buttons, only Step is here. The others follow calculation progress through
  // SetMenuCalc.
  for (int button : {ButtonSave, ButtonPrint, ButtonCut, ButtonCopy, ButtonPaste, ButtonStep})
    states.setButton(button, enabled);
}

}  // namespace

bool CommandStates::menu(std::string_view name) const {
  // Looking up with find instead of operator[] means a misspelled name throws rather than quietly
  // creating an entry.
  auto it = menus.find(name);
  if (it == menus.end()) throw std::out_of_range("no menu item " + std::string(name));
  return it->second;
}

void CommandStates::setMenu(std::string_view name, bool enabled) {
  auto it = menus.find(name);
  if (it == menus.end()) throw std::out_of_range("no menu item " + std::string(name));
  it->second = enabled;
}

bool CommandStates::key(std::string_view toolKey) const {
  int number = ToolButtonNumber(toolKey);
  // ToolButtonNumber gives 0 for an unknown key, and slot 0 is the unused one.
  if (number == 0) throw std::out_of_range("no toolbar key " + std::string(toolKey));
  return button(number);
}

CommandStates InitialCommandStates() {
  CommandStates states;
  for (const auto& menu : MainMenus()) {
    states.menus[menu.name] = true;
    for (const auto& item : menu.items)
      if (*item.name != '\0') states.menus[item.name] = item.enabledAtStart;
  }
  states.buttons.fill(true);
  // Slot 0 matches no button, so it stays off.
  states.buttons[0] = false;
  return states;
}

void SetMenuCalc(const DataSet& ds, CommandStates& states) {
  // The chain runs from inputs to steps, forces, section checks and the web checks. For example,
  // with only CalcDone[0] set, Step (given InputStatus[9]) and Force are on, and the section and
  // web commands are off.
  SetCalc(states, "mnuCalcStep", ButtonStep, ds.InputStatus[9] == 1);
  SetCalc(states, "mnuCalcForce", ButtonForce, ds.CalcDone[0] == 1);
  SetCalc(states, "mnuCalcSectCheck", ButtonSect0, ds.CalcDone[1] == 1);
  // The after-reinforcement section check also needs a BridgeType other than 0.
  SetCalc(states, "mnuCalcSectReinForce", ButtonSect1, ds.CalcDone[2] == 1 && ds.BridgeType != 0);
  // A calculation that is not part of the program keeps its command off.
  SetCalc(states, "mnuCalcWebCheck", ButtonWeb0,
          ds.CalcDone[2] == 1 && CalcCommandBuilt(CalcCommand::WebCheck));
  SetCalc(states, "mnuCalcWebReinForce", ButtonWeb1,
          ds.CalcDone[4] == 1 && CalcCommandBuilt(CalcCommand::WebReinforce));
}

void SetMenuFile(const DataSet& ds, CommandStates& states) {
  // Everything is switched on first so that SetMenuCalc, which runs last, decides the calculation
  // commands.
  for (const char* name : {"mnuFileSave", "mnuFileNewSave", "mnuCalc"}) states.setMenu(name, true);
  for (int button : {ButtonStep, ButtonForce, ButtonSect0, ButtonSect1, ButtonWeb0, ButtonWeb1})
    states.setButton(button, true);
  SetMenuCalc(ds, states);
}

void SetMenuFileOpen(CommandStates& states) {
  SetProjectCommands(states, true);
}

void SetMenuFileClose(CommandStates& states) {
  SetProjectCommands(states, false);
  // The Calculation menu is turned off as a whole; its items keep their own states.
  states.setMenu("mnuCalc", false);
  for (int button : {ButtonForce, ButtonSect0, ButtonSect1, ButtonWeb0, ButtonWeb1})
    states.setButton(button, false);
}

void SetMenuFileInit(CommandStates& states) {
  SetMenuFileClose(states);
}

void SetMenuOut(const DataSet& ds, CommandStates& states) {
  for (const auto& menu : MainMenus()) {
    // Only the Results menu is scanned, and only its items that open a window are changed.
    if (std::string_view(menu.name) != "mnuOut") continue;
    for (const auto& item : menu.items)
      if (item.opens) states.setMenu(item.name, ShownItemStatus(ds, *item.opens) == 1);
  }
}

}  // namespace girvane
