#pragma once
// The main window's Edit menu popped up over a grid, a drawing or a preview.
#include <QPoint>

class QAction;
class QWidget;

namespace girvane::gui {

// Which entries the pop-up shows; the separators follow them.
struct EditMenuEntries {
  bool cut = true;
  bool copy = true;
  bool paste = true;
  bool clear = true;
  bool stepAssist = false;  // "ステップ支援入力" with its separator
  // The separators around Paste keep the visibility the menu has.
  bool keepSeparators = false;
};

// Input grids: Cut, Copy, Paste, Clear.
inline constexpr EditMenuEntries GridEditEntries{};
// The manual step table's list columns: the grid's entries and the step assist.
inline constexpr EditMenuEntries StepGridEditEntries{true, true, true, true, true};
// Result tables, drawings and previews: Copy alone.
inline constexpr EditMenuEntries CopyOnlyEditEntries{false, true, false, false, false};
// The reaction figure: Copy, with the separators as the menu has them.
inline constexpr EditMenuEntries CopyKeepingSeparatorsEditEntries{false, true,  false,
                                                                  false, false, true};

// Pops the Edit menu of the main window that holds origin up at globalPos
// with only the given entries, and returns once the chosen command has run:
// the chosen entry, or null when none was chosen (or there is no main
// window). The menu bar's Edit menu shows all its usual entries again
// afterwards.
QAction* PopUpEditMenu(QWidget& origin, const QPoint& globalPos, const EditMenuEntries& entries);

}  // namespace girvane::gui
