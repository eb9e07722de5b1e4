/*
 * A frameless, always-on-top start window that paints its own picture (a sky gradient, a girder on
 * two piers with its nose, the title and the version line), so it needs no image. start() centres
 * it on the primary screen, shows it and starts a single-shot timer. Both the timeout and a mouse
 * click lead to finish(), and the done_ flag lets only the first of them through. So the finished
 * callback runs once even when a click and the timeout both happen.
 */
#include "shell/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "app/about_box.h"
#include "platform/twips.h"
#include "shell/build_info.h"

namespace girvane::gui {

namespace {
constexpr long SplashWidthTwips = 7455;
constexpr long SplashHeightTwips = 3945;
constexpr int SplashMilliseconds = 2000;
}  // namespace

SplashWindow::SplashWindow(std::function<void()> finished, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      finished_(std::move(finished)) {
  setObjectName("frmSplash");
  setFixedSize(TwipsToPixelsX(SplashWidthTwips), TwipsToPixelsY(SplashHeightTwips));
  timer_.setSingleShot(true);
  timer_.setInterval(SplashMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::start() {
  // With no primary screen the window is shown where it stands. rect() starts at the origin, so
  // subtracting its centre puts the window's middle on the screen's middle.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  show();
  timer_.start();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(40, 80, 150));
  sky.setColorAt(1, QColor(170, 200, 235));
  p.fillRect(rect(), sky);

  // A girder on two piers, led by its launching nose.
  const double w = width();
  const double h = height();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 95));
  // Each pier is 5% of the width wide, at 18% and 62% across. Each runs from 68% of the height
  // down to the bottom edge (0.68 + 0.32 = 1.0).
  for (double x : {0.18, 0.62}) p.drawRect(QRectF(w * x, h * 0.68, w * 0.05, h * 0.32));
  p.setBrush(QColor(200, 70, 40));
  // The girder spans 5% to 67% of the width and ends at 68% of the height, so it rests on top of
  // the piers.
  p.drawRect(QRectF(w * 0.05, h * 0.6, w * 0.62, h * 0.08));
  p.setBrush(QColor(230, 160, 40));
  // The nose starts at the girder's end with its full 8% depth and narrows to 2% at 88% of the
  // width.
  p.drawPolygon(QPolygonF({QPointF(w * 0.67, h * 0.6), QPointF(w * 0.88, h * 0.63),
                           QPointF(w * 0.88, h * 0.65), QPointF(w * 0.67, h * 0.68)}));

  QFont title = font();
  // Text sizes follow the window height: a 263-pixel-high window gives a 52-pixel title, since the
  // cast truncates 52.6.
  title.setPixelSize(static_cast<int>(h * 0.2));
  title.setBold(true);
  title.setItalic(true);
  p.setFont(title);
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRectF(0, h * 0.08, w, h * 0.25), Qt::AlignCenter, QStringLiteral("Girvane"));
  QFont sub = font();
  sub.setPixelSize(static_cast<int>(h * 0.07));
  p.setFont(sub);
  p.drawText(QRectF(0, h * 0.34, w, h * 0.1), Qt::AlignCenter,
             QStringLiteral("送出し架設 鈑桁・箱桁照査  Ver") + QString::fromUtf8(BuildVersion));
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
  finish();
}

// A key does not end the start picture.
void SplashWindow::keyPressEvent(QKeyEvent* event) {
  // Accepting the key keeps it from reaching the parent.
  event->accept();
}

void SplashWindow::finish() {
  // A second timeout or click after the first one does nothing.
  if (done_) return;
  done_ = true;
  timer_.stop();
  // An empty callback is skipped, but the window still counts as finished.
  if (finished_) finished_();
}

}  // namespace girvane::gui
