#pragma once
// Controls placed at fixed places keep their places and sizes where their
// texts fit; where a text in our fonts is wider than the place it was given,
// the control grows to it and the controls after it in its row move aside.
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace girvane::gui {

// Width the control's text needs: a label's or option's size hint, a push
// button's text with its frame.
int TextFitWidth(const QWidget& control);

// The control at least as wide as its text needs.
void GrowToText(QWidget& control);

// A box in a layout is never narrower than its whole text: it widens
// whenever the text needs more than the width it was given (a number shown
// to its 15 digits in a box laid out for its format's few), and takes that
// width again once the text fits it. Call once the box has its width.
void WidenToText(QLineEdit& box);

// Each control grown to its text, and moved right where it would reach into
// the one before it (keeping at least gap pixels between them). Returns the
// right edge of the last control.
int FitRow(std::initializer_list<QWidget*> controls, int gap = 4);

// The labels, buttons and frames placed directly on parent, row by row (a
// row: controls whose heights overlap), fitted as FitRow does; a frame's own
// controls first, and the frame then wide enough for them.
void FitControls(QWidget& parent, int gap = 4);

}  // namespace girvane::gui
