#pragma once
// The pictures of the plate-girder section window, drawn by the program: the
// cross-section with the grid's column names, and the help picture of how the
// fixed distance follows from the crossbeams.
#include <QWidget>

class QDialog;

namespace girvane::gui {

class PlateGirderSectionSketch : public QWidget {
 public:
  explicit PlateGirderSectionSketch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {300, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class FixedDistancePicture : public QWidget {
 public:
  explicit FixedDistancePicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {640, 360}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// "鈑桁断面－固定間距離の補足説明": the fixed dialog with the picture.
QDialog* MakeFixedDistanceExplanation(QWidget* parent);

}  // namespace girvane::gui
