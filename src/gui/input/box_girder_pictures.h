#pragma once
// The sketches of the box-girder section window, drawn by the program: the
// cross-section with the grid's column names (one for webs of equal height,
// one for webs of different heights), the example of longitudinal-rib runs
// and the example of transverse-rib registrations.
#include <QWidget>

namespace girvane::gui {

class BoxSectionSketch : public QWidget {
 public:
  BoxSectionSketch(bool equalWebs, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {420, 190}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool equalWebs_;
};

class RibRunExampleSketch : public QWidget {
 public:
  explicit RibRunExampleSketch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {560, 230}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TransverseRibSketch : public QWidget {
 public:
  explicit TransverseRibSketch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {640, 170}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace girvane::gui
