/*
 * Draws an outlined support triangle with its apex at the given point and its base below it,
 * setting the canvas's pen and fill on each call before passing the three corners as one point
 * list.
 */
#include "figures/step_triangle.h"

#include <array>

#include "draw/point_list.h"

namespace girvane {

void DrawTriangle(Canvas& draw, double x, double y, double height, double baseWidth, Byte filled,
                  Rgb fillColor) {
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  if (filled != 0) {
    draw.setFillColor(fillColor);
    draw.setFillStyle(FillSolid);
  } else {
    draw.setFillStyle(FillNone);
  }
  const std::array<CanvasPoint, 3> corners{CanvasPoint{x, y},
                                           CanvasPoint{x - baseWidth / 2, y - height},
                                           CanvasPoint{x + baseWidth / 2, y - height}};
  draw.drawPolygon(FormatPointList(corners));
}

}  // namespace girvane
