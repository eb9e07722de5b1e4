#pragma once
// The start picture, shown while the program starts; it ends after two
// seconds or at a click on it.
#include <QTimer>
#include <QWidget>
#include <functional>

namespace girvane::gui {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  // finished runs once, when the timer fires or the picture is clicked.
  explicit SplashWindow(std::function<void()> finished, QWidget* parent = nullptr);

  // Shows the window and starts its 2000 ms timer.
  void start();
  bool timerRunning() const { return timer_.isActive(); }
  int timerInterval() const { return timer_.interval(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void finish();

  std::function<void()> finished_;
  QTimer timer_;
  bool done_ = false;
};

}  // namespace girvane::gui
