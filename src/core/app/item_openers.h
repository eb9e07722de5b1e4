#pragma once
// Opening an item's window from the Input and Results menus and from the
// navigation tree.
#include "app/shell_context.h"

namespace girvane {

// Opens the item's window when its status allows. An input window is shown
// (again); a result window that is open is brought to the front.
void OpenItem(ShellContext& ctx, ItemRef item);

// A click on a node of the navigation tree. Roots and groups open nothing;
// the print node runs Print while there is a project to print.
void TreeNodeClicked(ShellContext& ctx, int nodeIndex);

// Tells the user that a window is not part of this build yet.
void ReportWindowNotBuilt(Ui& ui, const WindowId& windowId);

}  // namespace girvane
