/*
 * Widens controls so their texts show whole, and moves controls sideways so that widened ones do
 * not overlap. TextFitWidth gives the width a control's text needs, GrowToText only ever enlarges
 * a control to that width, and WidenToText keeps a line edit's width bounds following its text.
 * FitControls gathers a parent's labels, buttons and group boxes, fits each group box's contents
 * first, groups the controls into rows, and pushes each control right of the control before it by
 * at least the gap.
 */
#include "platform/text_fit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace girvane::gui {

int TextFitWidth(const QWidget& control) {
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    // A push button's own size hint asks for a wide minimum; its text only
    // needs the frame on either side.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // Ampersands are removed before measuring, so "&OK" is measured as "OK".
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    return button->fontMetrics().horizontalAdvance(text) + 2 * frame + 6;
  }
  return control.sizeHint().width();
}

void GrowToText(QWidget& control) {
  const int need = TextFitWidth(control);
  // A control already wider than its text keeps its width.
  if (control.width() < need) control.resize(need, control.height());
}

namespace {

// Width the box needs to show `text` whole. A box's own size hint is 17 "x"
// wide with its frame and margins around; one pixel more keeps the cursor
// after the last digit.
int LineEditFitWidth(const QLineEdit& box, const QString& text) {
  const QFontMetrics metrics = box.fontMetrics();
  // The frame is whatever the size hint holds beyond the seventeen "x" widths, so this works with
  // any style's frame and margins.
  const int frame = box.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  return metrics.horizontalAdvance(text) + frame + 1;
}

}  // namespace

void WidenToText(QLineEdit& box) {
  const int least = box.minimumWidth();
  const int most = box.maximumWidth();
  // Each new text sets both bounds to at least the width it needs, but never below the original
  // bounds. For example, with original bounds of 40 and 40, a text needing 60 fixes the box at 60,
  // and a later text needing 30 brings it back to 40.
  auto fit = [&box, least, most](const QString& text) {
    const int need = LineEditFitWidth(box, text);
    box.setMinimumWidth(std::max(least, need));
    box.setMaximumWidth(std::max(most, need));
  };
  fit(box.text());
  // The fit runs once for the current text and then again on every change of the text.
  QObject::connect(&box, &QLineEdit::textChanged, &box, fit);
}

namespace {

bool IsTextControl(const QWidget& w) {
  return qobject_cast<const QLabel*>(&w) != nullptr ||
         qobject_cast<const QAbstractButton*>(&w) != nullptr ||
         qobject_cast<const QGroupBox*>(&w) != nullptr;
}

template <typename Controls>
int FitControlsInRow(const Controls& controls, int gap) {
  int right = 0;
  bool first = true;
  for (QWidget* control : controls) {
    GrowToText(*control);
    // The first control in a row stays where it is. Each later control moves right only when it
    // starts less than gap pixels after the right edge of the control before it.
    if (!first && control->x() < right + gap) control->move(right + gap, control->y());
    right = control->x() + control->width();
    first = false;
  }
  return right;
}

}  // namespace

int FitRow(std::initializer_list<QWidget*> controls, int gap) {
  return FitControlsInRow(controls, gap);
}

void FitControls(QWidget& parent, int gap) {
  std::vector<QWidget*> controls;
  for (QObject* child : parent.children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow() || !IsTextControl(*w)) continue;
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      FitControls(*frame, gap);
      int right = 0;
      for (QObject* inner : frame->children())
        if (auto* c = qobject_cast<QWidget*>(inner); c != nullptr && !c->isWindow())
          right = std::max(right, c->x() + c->width());
      // The group box is widened to hold its widest child plus the gap, after that child has been
      // fitted.
      if (frame->width() < right + gap) frame->resize(right + gap, frame->height());
    }
    controls.push_back(w);
  }
  std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
    // Sorting by x and then by y makes each row hold its controls left to right.
    return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
  });
  // Rows: controls whose vertical extents overlap, each fitted left to right.
  std::vector<bool> placed(controls.size(), false);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (placed[i]) continue;
    std::vector<QWidget*> row;
    const int top = controls[i]->y();
    const int bottom = top + controls[i]->height();
    for (std::size_t j = i; j < controls.size(); ++j) {
      const int y = controls[j]->y();
      // A row gathers every unplaced control whose vertical extent overlaps that of the row's
      // first control, not the row's combined extent.
      if (!placed[j] && y < bottom && y + controls[j]->height() > top) {
        row.push_back(controls[j]);
        placed[j] = true;
      }
    }
    FitControlsInRow(row, gap);
  }
}

}  // namespace girvane::gui
