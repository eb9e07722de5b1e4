/*
 * Builds the tree control from the node definitions that TreeNodes() gives and keeps each item in
 * nodes_ under its node index, so that node, pictureOf and apply reach an item directly.
 * Expansions, collapses and clicks are turned back into node indices and passed to the callbacks
 * the owner sets. Each item keeps its picture number in its data beside its icon, so pictureOf
 * reads back the picture that was last set.
 */
#include "shell/navigation_tree_widget.h"

#include <QHeaderView>

#include "shell/shell_pictures.h"

namespace girvane::gui {

namespace {
// Each item carries its node index and picture number under these roles, so a clicked or expanded
// item can be mapped back to its index.
constexpr int IndexRole = Qt::UserRole;
constexpr int PictureRole = Qt::UserRole + 1;
}  // namespace

NavigationTreeWidget::NavigationTreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("TreeView");
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setIconSize(QSize(16, 16));
  setUniformRowHeights(true);
  // A child's parent must come earlier in TreeNodes(), because nodes_.at(parent) must already hold
  // the parent's item; at() throws for an index outside 0..TreeNodeCount.
  for (const auto& def : TreeNodes()) {
    auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(def.text)));
    item->setData(0, IndexRole, def.index);
    // Every node starts at picture 0 with no icon, until the first apply or expansion sets one.
    item->setData(0, PictureRole, 0);
    item->setToolTip(0, QString());
    if (def.parent == 0)
      addTopLevelItem(item);
    else
      nodes_.at(static_cast<std::size_t>(def.parent))->addChild(item);
    nodes_.at(static_cast<std::size_t>(def.index)) = item;
  }
  connect(this, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { expansionChanged(item, true); });
  connect(this, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { expansionChanged(item, false); });
  // Clicks are ignored while onNodeClicked is unset.
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    if (onNodeClicked) onNodeClicked(indexOf(item));
  });
}

// Slot 0 of nodes_ is never filled, so indices run 1..TreeNodeCount. setExpanded can fire
// itemExpanded or itemCollapsed and so run expansionChanged, but the setPicture call after it
// overrides that with the view's picture. Nodes without children are not expanded.
void NavigationTreeWidget::apply(const TreeView& view) {
  for (int i = 1; i <= TreeNodeCount; ++i) {
    const TreeNodeKind kind = TreeNode(i).kind;
    if (kind == TreeNodeKind::Root || kind == TreeNodeKind::Group) {
      if (node(i)->childCount() > 0) node(i)->setExpanded(view[i].expanded);
    }
    setPicture(i, view[i].picture);
  }
}

int NavigationTreeWidget::pictureOf(int index) const {
  return node(index)->data(0, PictureRole).toInt();
}

void NavigationTreeWidget::setPicture(int index, int picture) {
  node(index)->setData(0, PictureRole, picture);
  node(index)->setIcon(0, TreePictureIcon(picture));
}

int NavigationTreeWidget::indexOf(const QTreeWidgetItem* item) const {
  return item->data(0, IndexRole).toInt();
}

// Only Root and Group nodes change picture on expansion. The owner's callback decides the picture,
// and ExpansionPicture is used when no callback is set.
void NavigationTreeWidget::expansionChanged(QTreeWidgetItem* item, bool expanded) {
  int index = indexOf(item);
  const TreeNodeKind kind = TreeNode(index).kind;
  if (kind != TreeNodeKind::Root && kind != TreeNodeKind::Group) return;
  int picture =
      onExpansionChanged ? onExpansionChanged(index, expanded) : ExpansionPicture(index, expanded);
  setPicture(index, picture);
}

}  // namespace girvane::gui
