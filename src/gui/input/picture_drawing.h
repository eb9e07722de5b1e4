#pragma once
// What the explanatory pictures of the input windows draw alike: their font
// and the filled head of an arrow.
#include <QFont>
#include <QPointF>

class QPainter;

namespace girvane::gui {

// The pictures' Gothic font at `points`.
QFont PictureFont(double points);

// A head at `tip` pointing away from `from`, `size` long and `size` × 2 ×
// `spread` wide, filled in the pen's colour. Nothing where the two coincide.
void FilledArrowhead(QPainter& p, QPointF tip, QPointF from, double size = 5, double spread = 0.5);

}  // namespace girvane::gui
