#include "app/window_bookkeeping.h"

namespace girvane {

bool CheckOutShow(Byte status, Ui& ui) {
  if (status >= 1 && status <= 4) return true;
  ui.message("この項目を表示することは出来ません！", "メッセージ", Icon::Error);
  return false;
}

void ResetOutStatus(StatusTable& status) {
  for (Byte* code :
       {&status.SectInputStatus[0], &status.WebInputStatus[0], &status.WebInputStatus[1]})
    if (*code == 5) *code = 2;
}

std::vector<ItemRef> UnloadOrder(const AppState& app) {
  using G = StatusGroup;
  struct Range {
    G group;
    int count;
  };
  static constexpr Range ranges[] = {{G::Input, 10},     {G::Output, 9},   {G::SectInput, 4},
                                     {G::SectOutput, 2}, {G::WebInput, 2}, {G::WebOutput, 2}};
  std::vector<ItemRef> order;
  for (const auto& range : ranges)
    for (int i = 0; i < range.count; ++i) {
      ItemRef item{range.group, i};
      if (ItemOpenFlag(app, item) == 1) order.push_back(item);
    }
  return order;
}

bool UnloadAllInForms(AppState& app, WindowHost& host) {
  if (!host.closeChildWindows()) return false;
  for (ItemRef item : UnloadOrder(app)) ItemOpenFlag(app, item) = 0;
  return true;
}

TwipsRect ChildFormRect(const ShellGeometry& shell, const AppState& app) {
  TwipsRect rect;
  rect.left = shell.treeLeft + shell.treeWidth;
  rect.top = 0;
  rect.height = shell.mainHeight - shell.toolbarHeight - app.MdiHeightMargin - 100;
  rect.width = shell.mainWidth - shell.treeWidth - app.MdiWidthMargin;
  return rect;
}

}  // namespace girvane
