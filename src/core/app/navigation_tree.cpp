/*
 * Builds the fixed 44-node navigation tree and works out each node's picture and expansion from
 * the status table. Roots 1 to 3 each own two groups, nodes 5 to 10 taken two per root in order,
 * and each group keeps its expanded state in one TreeGroupFlag slot. A root has no slot of its own
 * and counts as expanded when either of its groups is. TreePicture rebuilds the whole view from
 * the data set, while TreeNodeExpansionChanged records one change and returns that node's new
 * picture.
 */
#include "app/navigation_tree.h"

#include <stdexcept>

namespace girvane {

namespace {

using G = StatusGroup;
using K = TreeNodeKind;

// Group nodes form the contiguous range 5 to 10, so node g uses TreeGroupFlag[g - 5]: node 5 is
// slot 0 and node 10 is slot 5.
constexpr int FirstGroupNode = 5;
constexpr int LastGroupNode = 10;

// Only the first three roots have groups beneath them. Root 4 is itself an item node and the print
// node 44 has no children, so neither has an expansion picture.
bool IsRootWithGroups(int index) {
  return index >= 1 && index <= 3;
}
bool IsGroup(int index) {
  return index >= FirstGroupNode && index <= LastGroupNode;
}

}  // namespace

// Built once on the first call; entry i - 1 is node i, and every parent index names an earlier
// entry, so the nodes can be added in array order.
const std::array<TreeNodeDef, TreeNodeCount>& TreeNodes() {
  static const std::array<TreeNodeDef, TreeNodeCount> nodes = {{
      {1, "ID1", "断面力・反力", 0, K::Root, std::nullopt},
      {2, "ID2", "断面照査", 0, K::Root, std::nullopt},
      {3, "ID3", "腹板座屈照査", 0, K::Root, std::nullopt},
      {4, "ID4", "断面構成図", 0, K::Item, ItemRef{G::SectStruct, 0}},
      {5, "ID1-1", "入力", 1, K::Group, std::nullopt},
      {6, "ID1-2", "結果", 1, K::Group, std::nullopt},
      {7, "ID2-1", "入力", 2, K::Group, std::nullopt},
      {8, "ID2-2", "結果", 2, K::Group, std::nullopt},
      {9, "ID3-1", "入力", 3, K::Group, std::nullopt},
      {10, "ID3-2", "結果", 3, K::Group, std::nullopt},
      {11, "ID1-1-1", "基本条件", 5, K::Item, ItemRef{G::Input, 0}},
      {12, "ID1-1-2", "格点及び格点間", 5, K::Item, ItemRef{G::Input, 1}},
      {13, "ID1-1-3", "固定支点", 5, K::Item, ItemRef{G::Input, 2}},
      {14, "ID1-1-4", "ステージ", 5, K::Item, ItemRef{G::Input, 3}},
      {15, "ID1-1-5", "断面長", 5, K::Item, ItemRef{G::Input, 4}},
      {16, "ID1-1-6", "ﾌﾞﾛｯｸ(ｼﾞｮｲﾝﾄ間)", 5, K::Item, ItemRef{G::Input, 5}},
      {17, "ID1-1-7", "補剛材", 5, K::Item, ItemRef{G::Input, 6}},
      {18, "ID1-1-8", "移動支点", 5, K::Item, ItemRef{G::Input, 7}},
      {19, "ID1-1-9", "ｶｳﾝﾀｰｳｪｲﾄ", 5, K::Item, ItemRef{G::Input, 8}},
      {20, "ID1-1-10", "ステップ", 5, K::Item, ItemRef{G::Input, 9}},
      {21, "ID1-2-1", "モデル図", 6, K::Item, ItemRef{G::Output, 0}},
      {22, "ID1-2-2", "ステップ図", 6, K::Item, ItemRef{G::Output, 1}},
      {23, "ID1-2-3", "断面力図", 6, K::Item, ItemRef{G::Output, 2}},
      {24, "ID1-2-4", "反力推移図", 6, K::Item, ItemRef{G::Output, 3}},
      {25, "ID1-2-5", "先端高さ推移図", 6, K::Item, ItemRef{G::Output, 4}},
      {26, "ID1-2-6", "反力表", 6, K::Item, ItemRef{G::Output, 5}},
      {27, "ID1-2-7", "先端高さ表", 6, K::Item, ItemRef{G::Output, 6}},
      {28, "ID1-2-8", "最大・最小断面力表", 6, K::Item, ItemRef{G::Output, 7}},
      {29, "ID1-2-9", "転倒安定表", 6, K::Item, ItemRef{G::Output, 8}},
      {30, "ID2-1-1", "断面条件", 7, K::Item, ItemRef{G::SectInput, 0}},
      {31, "ID2-1-2", "汎用", 7, K::Item, ItemRef{G::SectInput, 1}},
      {32, "ID2-1-3", "鈑桁", 7, K::Item, ItemRef{G::SectInput, 2}},
      {33, "ID2-1-4", "箱桁", 7, K::Item, ItemRef{G::SectInput, 3}},
      {34, "ID2-1-5", "鋼床版鈑桁", 7, K::Item, ItemRef{G::SectInput, 4}},
      {35, "ID2-1-6", "鋼床版箱桁", 7, K::Item, ItemRef{G::SectInput, 5}},
      {36, "ID2-1-7", "開箱断面", 7, K::Item, ItemRef{G::SectInput, 6}},
      {37, "ID2-1-8", "簡易版", 7, K::Item, ItemRef{G::SectInput, 7}},
      {38, "ID2-2-1", "抵抗モーメント", 8, K::Item, ItemRef{G::SectOutput, 0}},
      {39, "ID2-2-2", "応力度", 8, K::Item, ItemRef{G::SectOutput, 1}},
      {40, "ID3-1-1", "腹板基本条件", 9, K::Item, ItemRef{G::WebInput, 0}},
      {41, "ID3-1-2", "腹板詳細設定", 9, K::Item, ItemRef{G::WebInput, 1}},
      {42, "ID3-2-1", "腹板座屈照査(一覧)", 10, K::Item, ItemRef{G::WebOutput, 0}},
      {43, "ID3-2-2", "腹板座屈照査(詳細)", 10, K::Item, ItemRef{G::WebOutput, 1}},
      {44, "ID5", "印刷", 0, K::Print, std::nullopt},
  }};
  return nodes;
}

const TreeNodeDef& TreeNode(int index) {
  // Indices are 1-based as in the table, so 0 and anything above 44 throw instead of reaching a
  // neighbouring entry.
  if (index < 1 || index > TreeNodeCount) throw std::out_of_range("no tree node");
  return TreeNodes()[static_cast<std::size_t>(index - 1)];
}

int ExpansionPicture(int nodeIndex, bool expanded) {
  // Each root has a closed and open pair of pictures, starting at 8: root 2 expanded gives 8 + 2 +
  // 1 = 11, and root 3 collapsed gives 8 + 4 = 12.
  if (IsRootWithGroups(nodeIndex))
    return PictureGreenBookClosed + 2 * (nodeIndex - 1) + (expanded ? 1 : 0);
  if (IsGroup(nodeIndex)) return expanded ? PictureFolderOpen : PictureFolderClosed;
  // Item nodes and the print node land here, so callers must pass a root with groups or a group.
  throw std::out_of_range("node has no expansion picture");
}

TreeView TreePicture(const DataSet& ds) {
  const StatusTable& status = ds;
  TreeView view{};
  for (int r = 0; r < 3; ++r) {
    // Root r + 1 owns flag slots 2r and 2r + 1; for root 2 (r = 1) these are slots 2 and 3, the
    // flags of groups 7 and 8.
    bool expanded = status.TreeGroupFlag[2 * r] == 1 || status.TreeGroupFlag[2 * r + 1] == 1;
    view[r + 1] = {ExpansionPicture(r + 1, expanded), expanded};
  }
  for (int g = FirstGroupNode; g <= LastGroupNode; ++g) {
    bool expanded = status.TreeGroupFlag[g - FirstGroupNode] == 1;
    view[g] = {ExpansionPicture(g, expanded), expanded};
  }
  // A code outside the table shows no picture rather than an unrelated one.
  for (const auto& node : TreeNodes()) {
    // Only nodes with an item (node 4 and nodes 11 to 43) take their picture from the item status;
    // roots and groups keep the expansion picture set above.
    if (!node.item) continue;
    int code = ShownItemStatus(ds, *node.item);
    view[node.index].picture = code <= 5 ? code : PictureNone;
  }
  // The print node shows the stored image number directly, and a number above the last picture,
  // 20, becomes 0, meaning no picture.
  view[PrintNode].picture = status.PrintNodeImage <= TreePictureCount ? status.PrintNodeImage : 0;
  return view;
}

int TreeNodeExpansionChanged(StatusTable& status, int nodeIndex, bool expanded) {
  // Only groups have a flag slot; a root's expansion is not stored and is worked out from its
  // groups by the next TreePicture. An item or print node still throws from ExpansionPicture,
  // after nothing has been written.
  if (IsGroup(nodeIndex)) status.TreeGroupFlag[nodeIndex - FirstGroupNode] = expanded ? 1 : 0;
  return ExpansionPicture(nodeIndex, expanded);
}

}  // namespace girvane
