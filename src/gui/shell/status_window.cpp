/*
 * Builds a fixed-size top-level window in its constructor: five text labels, one per grid row,
 * with the captioned progress bar below them and a timer owned by the window. line() finds a label
 * by the object name given here, "Label1_" followed by the index. That name is the only link
 * between the two methods.
 */
#include "shell/status_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "platform/twips.h"

namespace girvane::gui {

namespace {

constexpr long kWidthTwips = 5610;
constexpr long kHeightTwips = 2190;
constexpr int kLineCount = 5;

}  // namespace

StatusWindow::StatusWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmStatus"));
  setWindowTitle(QStringLiteral("計算の状況"));
  setFixedSize(TwipsToPixelsX(kWidthTwips, this), TwipsToPixelsY(kHeightTwips, this));

  auto* layout = new QGridLayout(this);
  for (int i = 0; i < kLineCount; ++i) {
    auto* label = new QLabel(QStringLiteral("Label1"), this);
    // line() looks labels up by this name, so both must keep the same pattern.
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    // Each label spans both columns; the caption and the bar share the row below.
    layout->addWidget(label, i, 0, 1, 2);
  }
  auto* caption = new QLabel(QStringLiteral("進行状況："), this);
  caption->setObjectName(QStringLiteral("Label2"));
  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar"));
  progressBar_->setTextVisible(false);
  layout->addWidget(caption, kLineCount, 0);
  layout->addWidget(progressBar_, kLineCount, 1);
  // Only the bar's column stretches, so the bar takes the width left after the caption.
  layout->setColumnStretch(1, 1);

  // The window's timer has nothing to do: it is kept, never started.
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
}

QLabel* StatusWindow::line(int index) const {
  // Any index other than 0 to 4 matches no child and gives null.
  return findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index));
}

}  // namespace girvane::gui
