#pragma once
// Child-window bookkeeping: which windows a command closes first, where a
// child window goes, and the gate that refuses items that cannot be opened.
#include <vector>

#include "app/item_windows.h"
#include "model/app_state.h"
#include "model/status_table.h"
#include "ui/ui.h"

namespace girvane {

// True when an item of this status may be opened (1 to 4); otherwise tells
// the user so and returns false.
bool CheckOutShow(Byte status, Ui& ui);

// A new or opened project: section conditions, web basic conditions and the
// web panel table that are not available (5) become required (2).
void ResetOutStatus(StatusTable& status);

// The open windows a command closes before it runs, in the order they close:
// launching input, launching results, section conditions and every section
// type's dimensions, section results, web input, web results; each group in
// the order of the window table. Every input window is among them, so that
// no command runs or opens another project while an input window shows
// entries it has not stored. The stiffener layout figure stays open.
std::vector<ItemRef> UnloadOrder(const AppState& app);

// Closes the windows of UnloadOrder through the host. False when an input
// window refused to store its values: that window stays open with its flag
// set, and the calling command must stop.
bool UnloadAllInForms(AppState& app, WindowHost& host);

// Geometry of a child window, in twips, right of the navigation tree.
struct TwipsRect {
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;
  bool operator==(const TwipsRect&) const = default;
};

struct ShellGeometry {
  long mainWidth = 0;
  long mainHeight = 0;
  long toolbarHeight = 0;
  long treeLeft = 0;
  long treeWidth = 0;
};

inline constexpr long TreeWindowWidthTwips = 3100;

// Where SetChildFormPos puts a child window in its normal state.
TwipsRect ChildFormRect(const ShellGeometry& shell, const AppState& app);

}  // namespace girvane
