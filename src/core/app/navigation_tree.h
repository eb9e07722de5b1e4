#pragma once
// The navigation tree: its nodes, the status picture of every node, which
// groups are expanded, and what a click on a node does.
#include <array>
#include <optional>

#include "app/item_windows.h"
#include "model/dataset.h"

namespace girvane {

enum class TreeNodeKind { Root, Group, Item, Print };

struct TreeNodeDef {
  int index;         // 1 to 44, in the order the nodes are added
  const char* key;   // "ID1-1-3"
  const char* text;  // "固定支点"
  int parent;        // index of the parent node; 0 for a root node
  TreeNodeKind kind;
  std::optional<ItemRef> item;  // Item nodes: the item whose status and window they show
};

inline constexpr int TreeNodeCount = 44;
inline constexpr int PrintNode = 44;

// Pictures of the tree's picture list; a picture number 0 means none.
// Status codes 1 to 5 are pictures 1 to 5.
enum TreePictureNo : int {
  PictureNone = 0,
  PictureFolderClosed = 6,
  PictureFolderOpen = 7,
  PictureGreenBookClosed = 8,
  PictureGreenBookOpen = 9,
  PictureBlueBookClosed = 10,
  PictureBlueBookOpen = 11,
  PicturePinkBookClosed = 12,
  PicturePinkBookOpen = 13,
  PicturePrinter = 20,
};
inline constexpr int TreePictureCount = 20;

const std::array<TreeNodeDef, TreeNodeCount>& TreeNodes();
const TreeNodeDef& TreeNode(int index);  // throws for an index outside 1 to 44

struct TreeNodeState {
  int picture = PictureNone;
  bool expanded = false;  // roots and groups only
  bool operator==(const TreeNodeState&) const = default;
};

// Element i is node i; element 0 is unused.
using TreeView = std::array<TreeNodeState, TreeNodeCount + 1>;

// Every picture and expansion from the status table; a result that is not
// available shows the picture of "not available".
TreeView TreePicture(const DataSet& ds);

// The picture a root or group node shows when collapsed or expanded.
int ExpansionPicture(int nodeIndex, bool expanded);

// The user (or a refresh) expanded or collapsed a node: a group node keeps
// its state in TreeGroupFlag. Returns the node's new picture.
int TreeNodeExpansionChanged(StatusTable& status, int nodeIndex, bool expanded);

}  // namespace girvane
