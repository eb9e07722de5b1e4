#pragma once
// The pictures of the stiffener explanation, drawn by the program.
#include <QWidget>

namespace girvane::gui {

// One member between its nodes, divided by vertical stiffeners into panels
// numbered from the start node, with their spacings.
class PanelWidthsPicture : public QWidget {
 public:
  explicit PanelWidthsPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {520, 170}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// One web panel with horizontal stiffener rows in its upper and lower part.
class HorizontalStiffenerPicture : public QWidget {
 public:
  explicit HorizontalStiffenerPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {520, 170}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace girvane::gui
