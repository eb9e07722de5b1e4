#pragma once
// The two explanation pictures beside the web-check list: the upper web part
// under the top flange with its sub-panels numbered from the flange down, and
// the lower web part above the bottom flange and the launching roller with
// its sub-panels numbered from the flange up.
#include <QWidget>

namespace girvane::gui {

class WebUpperPartPicture : public QWidget {
 public:
  explicit WebUpperPartPicture(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class WebLowerPartPicture : public QWidget {
 public:
  explicit WebLowerPartPicture(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace girvane::gui
