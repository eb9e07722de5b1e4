/*
 * Maps toolbar keys to menu item names by a linear search of a fixed table of pairs. A key not in
 * the table gives an empty view.
 */
#include "app/toolbar_keys.h"

#include <array>
#include <utility>

namespace girvane {

std::string_view ToolbarMenuItem(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> items = {{
      {"NEW", "mnuFileNew"},
      {"OPEN", "mnuFileOpen"},
      {"SAVE", "mnuFileSave"},
      {"PRINT", "mnuFilePrint"},
      {"CUT", "mnuEditCut"},
      {"COPY", "mnuEditCopy"},
      {"PASTE", "mnuEditPaste"},
      {"STEP", "mnuCalcStep"},
      {"FORCE", "mnuCalcForce"},
      {"SECT0", "mnuCalcSectCheck"},
      {"SECT1", "mnuCalcSectReinForce"},
      {"WEB0", "mnuCalcWebCheck"},
      {"WEB1", "mnuCalcWebReinForce"},
      {"HELP", "mnuHelpHelp"},
  }};
  // Keys compare exactly, case included. The returned views point at string literals, so they stay
  // valid for the whole program.
  for (const auto& [k, item] : items)
    if (k == key) return item;
  return {};
}

}  // namespace girvane
