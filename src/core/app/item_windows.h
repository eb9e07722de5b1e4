#pragma once
// The project items that have a window of their own: where each item's status
// and open flag live, and the name of its window.
#include <optional>
#include <string_view>
#include <vector>

#include "model/app_state.h"
#include "model/dataset.h"
#include "model/status_table.h"
#include "ui/ui.h"

namespace girvane {

// The status array an item belongs to. SectStruct is the single status of the
// web stiffener layout figure (index 0).
enum class StatusGroup { Input, Output, SectInput, SectOutput, WebInput, WebOutput, SectStruct };

struct ItemRef {
  StatusGroup group;
  int index = 0;
  bool operator==(const ItemRef&) const = default;
};

// Input items store their values when their window closes; the others show results.
bool IsInputItem(ItemRef item);

// The status as stored.
Byte ItemStatus(const StatusTable& status, ItemRef item);
// The status as the tree, the menus and the window openers show it: a result
// whose results are not available (they would not be saved) shows as 5.
Byte ShownItemStatus(const DataSet& ds, ItemRef item);
Byte& ItemOpenFlag(AppState& app, ItemRef item);
Byte ItemOpenFlag(const AppState& app, ItemRef item);

struct ItemWindow {
  const char* windowId;  // "frmInCond", ...
  ItemRef item;
  const char* title;  // the item as the user knows it, for messages
};

// Every window of the table, input items first.
const std::vector<ItemWindow>& ItemWindows();
const ItemWindow* FindItemWindow(std::string_view windowId);
const ItemWindow& ItemWindowOf(ItemRef item);

}  // namespace girvane
