#pragma once
// The explanatory pictures of the members window, drawn by the program.
#include <QWidget>

namespace girvane::gui {

// Members numbered between the nodes, nodes numbered one more; distributed
// loads belong to the members, concentrated loads to the nodes.
class MemberNumberingPicture : public QWidget {
 public:
  explicit MemberNumberingPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {540, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Why the crossbeam column exists and how the unbraced length follows from
// the crossbeams marked in it.
class CrossbeamExplanationPicture : public QWidget {
 public:
  explicit CrossbeamExplanationPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {660, 330}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace girvane::gui
