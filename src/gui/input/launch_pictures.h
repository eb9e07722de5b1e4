#pragma once
// The explanatory pictures of the basic-conditions, fixed-supports and
// stage windows, drawn by the program.
#include <QWidget>

namespace girvane::gui {

// The launching nose and the connection structure raised from a starting
// node, with the height and the gradient that give the nose's elevation.
class NoseElevationPicture : public QWidget {
 public:
  explicit NoseElevationPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {360, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The fixed supports: the datum X = 0, the first support's position from
// it, the spans L1 … Ln and the side of negative positions; with heights
// also H1 … from Z = 0, positive upwards. The datum stands at the left when
// launching from left to right, at the right otherwise.
class SupportSketch : public QWidget {
 public:
  SupportSketch(bool rightToLeft, bool heights, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {560, heights_ ? 170 : 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool rightToLeft_;
  bool heights_;
};

// The stage behind the starting point "起点X=0" with "Z=0": the segments
// L1 … Ln with their gradients S1 … Sn, and the sign rule of the gradient.
class StageSketch : public QWidget {
 public:
  explicit StageSketch(bool rightToLeft, QWidget* parent = nullptr);
  // 5490 × 2040 twips.
  QSize sizeHint() const override { return {366, 136}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool rightToLeft_;
};

}  // namespace girvane::gui
