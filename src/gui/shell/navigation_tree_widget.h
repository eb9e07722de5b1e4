#pragma once
// The navigation tree's control: the 44 nodes with their status pictures.
#include <QTreeWidget>
#include <array>
#include <functional>

#include "app/navigation_tree.h"

namespace girvane::gui {

class NavigationTreeWidget : public QTreeWidget {
  Q_OBJECT
 public:
  explicit NavigationTreeWidget(QWidget* parent = nullptr);

  // Shows the pictures and expansions of a refresh.
  void apply(const TreeView& view);

  QTreeWidgetItem* node(int index) const { return nodes_.at(static_cast<std::size_t>(index)); }
  // The picture number a node shows now.
  int pictureOf(int index) const;

  // A node was expanded or collapsed (by the user or by apply); returns the
  // node's picture.
  std::function<int(int index, bool expanded)> onExpansionChanged;
  std::function<void(int index)> onNodeClicked;

 private:
  void setPicture(int index, int picture);
  int indexOf(const QTreeWidgetItem* item) const;
  void expansionChanged(QTreeWidgetItem* item, bool expanded);

  std::array<QTreeWidgetItem*, TreeNodeCount + 1> nodes_{};
};

}  // namespace girvane::gui
