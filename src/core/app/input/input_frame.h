#pragma once
// What every input window of the girder and launching set-up shares: the
// table of the twelve windows (caption, status item, what a successful close
// confirms and refreshes, how the window is laid out) and the confirmation
// that a successful store ends with. The windows themselves only read, lay
// out and store; the frame in gui/input runs these rules.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/own_meanings.h"
#include "app/item_windows.h"
#include "app/shell_context.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct InputWindowDef {
  const char* windowId;  // "frmInFrame"
  const char* caption;   // "入力－２）格点および格点間"
  int statusItem = -1;   // index in the status group; -1: a modal dialog without status
  Byte confirmed = 1;    // the status a successful close sets (1, or 3 for optional items)
  // The count the window edits; when given, the item is confirmed only while
  // it is greater than 0 (members, sections, blocks).
  Long DataSet::*confirmCount = nullptr;
  bool setMenuCalc = false;  // after the tree pictures
  bool modal = false;        // a dialog: not placed, never closed by focus loss
  double resizeMargins = 0;  // k: margins below the grid, in FormFrameMargin; 0: no resize rule
  const char* countCaption = nullptr;            // "格点間数："; null: no count box
  StatusGroup statusGroup = StatusGroup::Input;  // where statusItem and the open flag live
};

// The twelve windows, in the order of the Input menu, the two modal dialogs
// last; then the web-check input windows.
const std::vector<InputWindowDef>& InputWindowDefs();
// The eight windows of the section-check input, in the order of their items.
const std::vector<InputWindowDef>& SectInputWindowDefs();
// The row of a window (either table); null for a window that is not an input
// window.
const InputWindowDef* FindInputWindowDef(std::string_view windowId);

// A successful close: the window's status item becomes its confirmed code
// (unless the item is absent, 0, or the window's count is 0 where that
// matters), its open flag is cleared, the Calculation commands are enabled
// where the table says so and the Results commands and the tree pictures
// follow what is available.
void ConfirmInputWindow(ShellContext& ctx, const InputWindowDef& def);

// The first cell of a grid, row by row, whose number its store could not
// carry: the stored value (after the grid's unit) or a total written with the
// project and derived from the cells (positions, weights) would be no finite
// number, and every later Save would fail. nullopt when every number fits.
using OverflowCheck = std::function<std::optional<CellPos>(const Sheet&)>;

// A grid as a close checks it: its sheet, the meanings its store gives,
// where its numbers could overflow what is stored (none: nothing derived),
// and whether a blank number cell is refused.
struct CheckedGrid {
  const Sheet* sheet = nullptr;
  OwnMeanings meanings;
  OverflowCheck overflow;
  BlankNumbers blanks;
};

// Why a cell holds no number its store can take.
enum class UnreadWhy {
  Pasted,    // a pasted text that is no number (holdsUnreadPaste)
  Typed,     // a typed text that is no number (Sheet::holdsUnreadTyping, or a
             // plain cell read as a number)
  Emptied,   // emptied by the user (Sheet::emptiedByEntry), or blank in a
             // grid that refuses blank numbers (BlankNumbers)
  TooLarge,  // a number the store cannot carry (CheckedGrid::overflow)
  Unchosen,  // a list cell emptied by the user (Sheet::emptiedByEntry): its
             // store would take the list's default, which it never showed
};
struct UnreadCell {
  std::size_t sheet = 0;  // index among the grids searched
  CellPos cell;
  UnreadWhy why = UnreadWhy::Pasted;
};

// The first cell, grid by grid, row by row, left to right, in a shown row and
// column the user can retype, whose store would keep something other than it
// shows: a pasted text that is no number anywhere, and so a typed one in a
// number cell; a typed text that is no number in a plain cell, or an emptied
// number or list cell, unless its grid gives that entry a meaning of its
// own; then, grid by grid, the cell its overflow check names. nullopt when
// every grid shows what its store takes.
std::optional<UnreadCell> FindUnreadCell(std::span<const CheckedGrid> grids);

// The cell named with its text as it stands, in the wording of why.
std::string UnreadCellMessage(const Sheet& sheet, const UnreadCell& at);

// Before anything stores a window: the first such cell is told (title
// "入力エラー", error icon) and returned, and the store is to be refused;
// nullopt when the window may store.
std::optional<UnreadCell> RefuseUnreadCell(std::span<const CheckedGrid> grids, Ui& ui);

// A count box changed a count of the project: results made for the old
// count can no longer be saved, and the tree and the Results menu show them
// as not available at once.
void CountChanged(ShellContext& ctx);

}  // namespace girvane
