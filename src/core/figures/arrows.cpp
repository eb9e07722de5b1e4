/*
 * Draws an arrow on a Canvas: the shaft, then at each end either two strokes or a filled triangle.
 * Each head point lies headLength from its tip, along the shaft's angle turned either way.
 */
#include "figures/arrows.h"

namespace girvane {

double ArrowAngle(double dx, double dy, double length) {
  double s = dy / length;
  return dx > 0 ? ArcSin(s) : std::numbers::pi - ArcSin(s);
}

bool ArrowEndsInRange(double x1, double y1, double x2, double y2) {
  auto inside = [](double v) { return v >= -32768.0 && v <= 32767.0; };
  return inside(x1) && inside(y1) && inside(x2) && inside(y2);
}

void DrawArrow(Canvas& draw, double x1, double y1, double x2, double y2, double headLength,
               double angleFactor, int startStyle, int endStyle) {
  draw.setPenStyle(PenSolid);
  draw.setPenWidth(0.0);
  draw.setFillStyle(FillSolid);
  // The pen and the fill are set before this check, so they change even when nothing is drawn.
  if (!ArrowEndsInRange(x1, y1, x2, y2)) return;
  double dx = x2 - x1;
  double dy = y2 - y1;
  double length = std::sqrt(dx * dx + dy * dy);
  // Written negated so that a NaN length also returns.
  if (!(length > 0)) return;
  double a = ArrowAngle(dx, dy, length);
  constexpr double pi = std::numbers::pi;
  constexpr double sixth = pi / 6.0;
  auto stroke = [&](double x, double y, double angle) {
    draw.drawLine(x, y, x + headLength * std::cos(angle), y + headLength * std::sin(angle));
  };
  auto triangle = [&](double x, double y, double d1, double d2) {
    const CanvasPoint corners[] = {{x, y},
                                   {x + headLength * std::cos(d1), y + headLength * std::sin(d1)},
                                   {x + headLength * std::cos(d2), y + headLength * std::sin(d2)}};
    draw.drawPolygon(FormatPointList(corners));
  };
  draw.drawLine(x1, y1, x2, y2);
  if (startStyle == ArrowOpen) {
    // At the start the strokes lean towards the end, at a ± angleFactor·30°.
    stroke(x1, y1, a + angleFactor * sixth);
    stroke(x1, y1, a - angleFactor * sixth);
  } else if (startStyle == ArrowFilled) {
    // Filled heads ignore angleFactor.
    triangle(x1, y1, a + sixth, a - sixth);
  }
  if (endStyle == ArrowOpen) {
    // back = π − angleFactor·π/6, so the strokes point back along the shaft. With angleFactor 1
    // this gives 5π/6, the same angle as the filled head's.
    double back = (1.0 - angleFactor / 6.0) * pi;
    stroke(x2, y2, a + back);
    stroke(x2, y2, a - back);
  } else if (endStyle == ArrowFilled) {
    triangle(x2, y2, a + 5.0 * sixth, a - 5.0 * sixth);
  }
}

}  // namespace girvane
