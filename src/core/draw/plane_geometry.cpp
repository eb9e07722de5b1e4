/*
 * Measures how much of a segment lies inside a box by clipping its parameter range, and tests
 * whether a point lies in a polygon by counting edge crossings.
 */
#include "draw/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace girvane {

double SegmentLengthInBox(double x1, double y1, double x2, double y2, double left, double low,
                          double right, double high) {
  // The segment's stretch from t0 to t1 between the four sides.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  // Each side bounds t by d·t <= room: a negative d raises t0 and a positive d lowers t1. For
  // example, (0,0)-(10,0) in the box 2..6 gives t from 0.2 to 0.6, a length of 4.
  const double sides[4][2] = {{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - low}, {dy, high - y1}};
  for (const auto& [d, room] : sides) {
    if (d == 0) {
      if (room < 0) return 0.0;
      continue;
    }
    const double t = room / d;
    if (d < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t1 > t0 ? (t1 - t0) * std::hypot(dx, dy) : 0.0;
}

bool PointInPolygon(std::span<const CanvasPoint> corners, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const CanvasPoint& a = corners[i];
    const CanvasPoint& b = corners[j];
    // An edge counts when it straddles y and its crossing lies right of x; an odd count means
    // inside.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace girvane
