#pragma once
// The explanatory drawing beside the overturning table: a girder whose nose
// does not reach the tip support, and which support each variant of the
// check turns about.
#include <QWidget>

namespace girvane::gui {

class TurnSketch : public QWidget {
  Q_OBJECT
 public:
  explicit TurnSketch(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace girvane::gui
