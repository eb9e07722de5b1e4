#pragma once
// Arrows of the figures and of the printed sketches: a straight line with a
// head at either end. Head styles: 0 none, 1 open (two strokes), 2 filled
// triangle; any other code draws no head.
#include <cmath>
#include <numbers>
#include <string>

#include "draw/canvas.h"
#include "draw/point_list.h"
#include "model/maths.h"

namespace girvane {

inline constexpr int ArrowNone = 0;
inline constexpr int ArrowOpen = 1;
inline constexpr int ArrowFilled = 2;

// The line's angle from its start towards its end, counter-clockwise with y
// growing upwards: a vertical line gets pi/2 going up and 3pi/2 going down.
double ArrowAngle(double dx, double dy, double length);

// Arrows whose ends lie outside the drawing's coordinate range are left out.
bool ArrowEndsInRange(double x1, double y1, double x2, double y2);

// Half-opening of an open head is angleFactor x 30 degrees; a filled head
// always opens 30 degrees. Sets a solid pen of the thinnest width and a solid
// fill first, whether or not anything is drawn; colours stay as they were.
void DrawArrow(Canvas& draw, double x1, double y1, double x2, double y2, double headLength,
               double angleFactor, int startStyle, int endStyle);

// What PrtArrow needs of a print page: pen style and width, fill style, a
// line and a polygon given as a point-list text, in the page's coordinates.
template <typename Page>
concept ArrowPage = requires(Page& page, double v, int code, const std::string& list) {
  page.setPenStyle(code);
  page.setPenWidth(v);
  page.setFillStyle(code);
  page.drawLine(v, v, v, v);
  page.drawPolygon(list);
};

// The arrow on a print page: open heads always open 30 degrees, and arrows
// of length 1e-6 or less are left out.
template <ArrowPage Page>
void PrtArrow(Page& page, double x1, double y1, double x2, double y2, double headLength,
              int startStyle, int endStyle) {
  page.setPenStyle(0);
  page.setPenWidth(0.0);
  page.setFillStyle(0);
  double dx = x2 - x1;
  double dy = y2 - y1;
  if (!ArrowEndsInRange(x1, y1, x2, y2)) return;
  double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 1e-6)) return;
  double a = ArrowAngle(dx, dy, length);
  constexpr double sixth = std::numbers::pi / 6.0;
  auto head = [&](double x, double y, int style, double d1, double d2) {
    if (style == ArrowOpen) {
      page.drawLine(x, y, x + headLength * std::cos(d1), y + headLength * std::sin(d1));
      page.drawLine(x, y, x + headLength * std::cos(d2), y + headLength * std::sin(d2));
    } else if (style == ArrowFilled) {
      const CanvasPoint corners[] = {
          {x, y},
          {x + headLength * std::cos(d1), y + headLength * std::sin(d1)},
          {x + headLength * std::cos(d2), y + headLength * std::sin(d2)}};
      page.drawPolygon(FormatPointList(corners));
    }
  };
  page.drawLine(x1, y1, x2, y2);
  head(x1, y1, startStyle, a + sixth, a - sixth);
  head(x2, y2, endStyle, a + 5.0 * sixth, a - 5.0 * sixth);
}

}  // namespace girvane
