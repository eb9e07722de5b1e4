#include "app/item_openers.h"

#include <string>

#include "app/navigation_tree.h"
#include "app/project_commands.h"
#include "app/window_bookkeeping.h"

namespace girvane {

void OpenItem(ShellContext& ctx, ItemRef item) {
  // Storing may change the status this item is opened by (the basic
  // conditions mark other items), so it comes first.
  if (!ctx.host.storeInputBefore(ItemWindowOf(item).windowId)) return;
  if (!CheckOutShow(ShownItemStatus(ctx.ds, item), ctx.ui)) return;
  // An open result window is only brought to the front; an input window is
  // shown again whatever its flag says.
  Byte& open = ItemOpenFlag(ctx.app, item);
  if (IsInputItem(item) || open == 0) open = 1;
  ctx.host.showWindow(ItemWindowOf(item).windowId);
}

void TreeNodeClicked(ShellContext& ctx, int nodeIndex) {
  const TreeNodeDef& node = TreeNode(nodeIndex);
  switch (node.kind) {
    case TreeNodeKind::Root:
    case TreeNodeKind::Group: return;
    case TreeNodeKind::Item: OpenItem(ctx, *node.item); return;
    case TreeNodeKind::Print:
      // Without a project there is nothing to print.
      if (!ctx.shell.commands.menu("mnuFilePrint")) {
        CheckOutShow(0, ctx.ui);
        return;
      }
      FilePrint(ctx);
      return;
  }
}

void ReportWindowNotBuilt(Ui& ui, const WindowId& windowId) {
  const ItemWindow* window = FindItemWindow(windowId);
  std::string name = window != nullptr ? window->title : windowId == "frmPrint" ? "印刷" : windowId;
  ui.message("「" + name + "」の画面は、このバージョンではまだ使用できません。", "メッセージ",
             Icon::Information);
}

}  // namespace girvane
