/*
 * Maps each project item (a status group and an index) to where its status and open flag are
 * stored, and to its window's id and title. ItemStatus and ItemOpenFlag pick an array by group and
 * index into it with bounds checking. ShownItemStatus sends the three result groups through their
 * availability checks. The window table is searched linearly, by item or by window id.
 */
#include "app/item_windows.h"

#include <stdexcept>

#include "files/result_availability.h"

namespace girvane {

namespace {

// The index goes through at(), so a bad index throws std::out_of_range instead of reading outside
// the array. For example, -1 converts to the largest size_t and is refused.
template <typename Array>
auto& At(Array& array, int index) {
  return array.at(static_cast<std::size_t>(index));
}

}  // namespace

bool IsInputItem(ItemRef item) {
  return item.group == StatusGroup::Input || item.group == StatusGroup::SectInput ||
         item.group == StatusGroup::WebInput;
}

// SectStruct has a single status, so its index is ignored.
Byte ItemStatus(const StatusTable& status, ItemRef item) {
  switch (item.group) {
    case StatusGroup::Input: return At(status.InputStatus, item.index);
    case StatusGroup::Output: return At(status.OutputStatus, item.index);
    case StatusGroup::SectInput: return At(status.SectInputStatus, item.index);
    case StatusGroup::SectOutput: return At(status.SectOutputStatus, item.index);
    case StatusGroup::WebInput: return At(status.WebInputStatus, item.index);
    case StatusGroup::WebOutput: return At(status.WebOutputStatus, item.index);
    case StatusGroup::SectStruct: return status.SectStructStatus;
  }
  // Every named group returns inside the switch, so only a value outside the enum's list, such as
  // a cast integer, reaches this throw.
  throw std::logic_error("unknown status group");
}

// Only Output, SectOutput and WebOutput differ from the stored status. Every other group,
// SectStruct included, gives the data set's stored value.
Byte ShownItemStatus(const DataSet& ds, ItemRef item) {
  switch (item.group) {
    case StatusGroup::Output: return ShownOutputStatus(ds, item.index);
    case StatusGroup::SectOutput: return ShownSectOutputStatus(ds, item.index);
    case StatusGroup::WebOutput: return ShownWebOutputStatus(ds, item.index);
    default: return ItemStatus(ds, item);
  }
}

// Returns a reference so that a caller can set the flag in place.
Byte& ItemOpenFlag(AppState& app, ItemRef item) {
  switch (item.group) {
    case StatusGroup::Input: return At(app.InputFormOpen, item.index);
    case StatusGroup::Output: return At(app.OutputFormOpen, item.index);
    case StatusGroup::SectInput: return At(app.SectInputFormOpen, item.index);
    case StatusGroup::SectOutput: return At(app.SectOutputFormOpen, item.index);
    case StatusGroup::WebInput: return At(app.WebInputFormOpen, item.index);
    case StatusGroup::WebOutput: return At(app.WebOutputFormOpen, item.index);
    case StatusGroup::SectStruct: return app.SectStructFormOpen;
  }
  throw std::logic_error("unknown status group");
}

// Reuses the non-const lookup but returns the flag by value, so nothing is written through the
// cast.
Byte ItemOpenFlag(const AppState& app, ItemRef item) {
  return ItemOpenFlag(const_cast<AppState&>(app), item);
}

const std::vector<ItemWindow>& ItemWindows() {
  using G = StatusGroup;
  // Built once, on the first call. ItemWindowOf returns the first entry whose item matches, and
  // FindItemWindow returns the first entry whose id matches.
  static const std::vector<ItemWindow> windows = {
      {"frmInCond", {G::Input, 0}, "基本条件"},
      {"frmInFrame", {G::Input, 1}, "格点及び格点間"},
      {"frmInFix", {G::Input, 2}, "固定支点"},
      {"frmInStage", {G::Input, 3}, "ステージ"},
      {"frmInSect", {G::Input, 4}, "断面長"},
      {"frmInBlock", {G::Input, 5}, "ﾌﾞﾛｯｸ(ｼﾞｮｲﾝﾄ間)"},
      {"frmInStiff", {G::Input, 6}, "補剛材"},
      {"frmInMove", {G::Input, 7}, "移動支点"},
      {"frmInWeight", {G::Input, 8}, "ｶｳﾝﾀｰｳｪｲﾄ"},
      {"frmInStep", {G::Input, 9}, "ステップ"},
      {"frmInSectCond", {G::SectInput, 0}, "断面条件"},
      {"frmInSectOG", {G::SectInput, 1}, "断面寸法(汎用)"},
      {"frmInSectIG", {G::SectInput, 2}, "断面寸法(鈑桁)"},
      {"frmInSectBG", {G::SectInput, 3}, "断面寸法(箱桁)"},
      {"frmInSectDIG", {G::SectInput, 4}, "断面寸法(鋼床版鈑桁)"},
      {"frmInSectDBG", {G::SectInput, 5}, "断面寸法(鋼床版箱桁)"},
      {"frmInSectOBG", {G::SectInput, 6}, "断面寸法(開箱断面)"},
      {"frmInSectALLG", {G::SectInput, 7}, "断面寸法(簡易版)"},
      {"frmInWebCond", {G::WebInput, 0}, "腹板基本条件"},
      {"frmInWebCond2", {G::WebInput, 1}, "腹板詳細設定"},
      {"frmOutFigModel", {G::Output, 0}, "モデル図"},
      {"frmOutFigStep", {G::Output, 1}, "ステップ図"},
      {"frmOutFigForce", {G::Output, 2}, "断面力図"},
      {"frmOutFigReact", {G::Output, 3}, "反力推移図"},
      {"frmOutFigDisp", {G::Output, 4}, "先端高さ推移図"},
      {"frmOutTabReact", {G::Output, 5}, "反力表"},
      {"frmOutTabDisp", {G::Output, 6}, "先端高さ表"},
      {"frmOutTabMaxForce", {G::Output, 7}, "最大・最小断面力表"},
      {"frmOutTabTurn", {G::Output, 8}, "転倒安定表"},
      {"frmOutTabSectResist", {G::SectOutput, 0}, "抵抗モーメント表"},
      {"frmOutTabSectStress", {G::SectOutput, 1}, "応力度"},
      {"frmOutTabWebLook", {G::WebOutput, 0}, "腹板座屈照査(一覧)"},
      {"frmOutTabWebDetail", {G::WebOutput, 1}, "腹板座屈照査(詳細)"},
      {"frmOutFigSectStruct", {G::SectStruct, 0}, "断面構成図"},
  };
  return windows;
}

// Compares contents, not pointers. The returned pointer points into the static table and stays
// valid for the rest of the run.
const ItemWindow* FindItemWindow(std::string_view windowId) {
  for (const auto& w : ItemWindows())
    if (windowId == w.windowId) return &w;
  return nullptr;
}

// An item with no row here, such as {Input, 10}, throws instead of returning a default window.
const ItemWindow& ItemWindowOf(ItemRef item) {
  for (const auto& w : ItemWindows())
    if (w.item == item) return w;
  throw std::out_of_range("no window for this item");
}

}  // namespace girvane
