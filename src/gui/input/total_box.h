#pragma once
// The read-only total boxes of the member, section and block windows: the
// button-face colour, right-aligned text, written by the window only.
#include "draw/rgb.h"

class QLineEdit;
class QWidget;

namespace girvane::gui {

// A total box named "Text2_<index>".
QLineEdit* MakeTotalBox(QWidget* parent, int index);
// The colour of the box's text (the running totals turn it red).
void SetTotalColour(QLineEdit& box, Rgb colour);
Rgb TotalColour(const QLineEdit& box);

}  // namespace girvane::gui
