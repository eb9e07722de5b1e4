#pragma once
// What every input window of the girder and launching set-up shares: the
// table of the twelve windows (caption, status item, what a successful close
// confirms and refreshes, how the window is laid out) and the confirmation
// that a successful store ends with. The windows themselves only read, lay
// out and store; the frame in gui/input runs these rules.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A cell a store would read other than it shows: a paste put a text there
// that the store cannot read as a number (Sheet::holdsUnreadPaste), in a
// shown row and column, in a cell the user can retype.
struct UnreadPaste {
  std::size_t sheet = 0;  // index among the sheets searched
  CellPos cell;
};

// The first such cell, sheet by sheet, row by row, left to right; nullopt
// when every grid shows what its store takes.
std::optional<UnreadPaste> FindUnreadPaste(std::span<const Sheet* const> sheets);

// "No=1の「ウェイト重量W[kN]」に数値として読めない値（1,234.5）が貼り付けられています。…"
std::string UnreadPasteMessage(const Sheet& sheet, CellPos cell);

// Before anything stores a window: the first such cell is told (title
// "入力エラー", error icon) and returned, and the store is to be refused,
// so that nothing is kept other than what the cells show; nullopt when the
// window may store.
std::optional<UnreadPaste> RefuseUnreadPaste(std::span<const Sheet* const> sheets, Ui& ui);

// A count box changed a count of the project: results made for the old
// count can no longer be saved, and the tree and the Results menu show them
// as not available at once.
void CountChanged(ShellContext& ctx);

}  // namespace girvane
