/*
 * Keeps child-window bookkeeping over the status table, the open flags in AppState and the window
 * table from ItemWindows. UnloadOrder walks the groups in a fixed order and, within each group,
 * follows the table order. UnloadAllInForms has the host close the child windows first and clears
 * the flags only after that.
 */
#include "app/window_bookkeeping.h"

namespace girvane {

bool CheckOutShow(Byte status, Ui& ui) {
  if (status >= 1 && status <= 4) return true;
  ui.message("この項目を表示することは出来ません！", "メッセージ", Icon::Error);
  return false;
}

void ResetOutStatus(StatusTable& status) {
  // Code 5 becomes 2 in the section entry and in both web entries; every other code stays as it
  // is.
  for (Byte* code :
       {&status.SectInputStatus[0], &status.WebInputStatus[0], &status.WebInputStatus[1]})
    if (*code == 5) *code = 2;
}

std::vector<ItemRef> UnloadOrder(const AppState& app) {
  using G = StatusGroup;
  static constexpr G groups[] = {G::Input,      G::Output,   G::SectInput,
                                 G::SectOutput, G::WebInput, G::WebOutput};
  std::vector<ItemRef> order;
  for (G group : groups)
    for (const ItemWindow& window : ItemWindows())
      if (window.item.group == group && ItemOpenFlag(app, window.item) == 1)
        order.push_back(window.item);
  return order;
}

bool UnloadAllInForms(AppState& app, WindowHost& host) {
  if (!host.closeChildWindows()) return false;
  // Flags are cleared only once the host has closed every window, so a refusal leaves all of them
  // set.
  for (ItemRef item : UnloadOrder(app)) ItemOpenFlag(app, item) = 0;
  return true;
}

TwipsRect ChildFormRect(const ShellGeometry& shell, const AppState& app) {
  TwipsRect rect;
  rect.left = shell.treeLeft + shell.treeWidth;
  rect.top = 0;
  rect.height = shell.mainHeight - shell.toolbarHeight - app.MdiHeightMargin - 100;
  // With a main width of 15000, the tree at 3100 and a margin of 200, the width is 11700 twips.
  rect.width = shell.mainWidth - shell.treeWidth - app.MdiWidthMargin;
  return rect;
}

}  // namespace girvane
