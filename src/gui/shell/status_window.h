#pragma once
// The calculation-status window of the developer test window: five text
// lines, a progress bar under "進行状況：" and a timer that does nothing.
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace girvane::gui {

class StatusWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StatusWindow(QWidget* parent = nullptr);

  QLabel* line(int index) const;  // Label1(0) to Label1(4)
  QProgressBar* progressBar() const { return progressBar_; }
  QTimer* timer() const { return timer_; }

 private:
  QProgressBar* progressBar_ = nullptr;
  QTimer* timer_ = nullptr;
};

}  // namespace girvane::gui
