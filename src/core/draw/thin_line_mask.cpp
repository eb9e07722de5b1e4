#include "draw/thin_line_mask.h"

#include <algorithm>
#include <cmath>

namespace girvane {

void ResetThinLineMask(ThinLineMask& mask, int left, int top, int width, int height) {
  mask.left = left;
  mask.top = top;
  mask.width = std::max(width, 0);
  mask.height = std::max(height, 0);
  mask.pixels.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                     0);
}

namespace {

// One axis of the mask.
struct Axis {
  double first, last;  // the range of pixels along the axis, [first, last)
  std::ptrdiff_t stride;
};

// Sets the pixels of one line, stepping along the axis `along` and crossing
// the other: the mask is addressed through the strides so one loop serves
// both axes. The along range is clipped to the mask before any pixel is
// counted, so a line far outside costs nothing. False when the line passes
// no middle of a pixel along the axis, in the mask or out of it.
bool StepAlong(ThinLineMask& mask, double a, double b, double aCross, double bCross,
               const Axis& along, const Axis& cross) {
  const double from = std::max(std::ceil(std::min(a, b) - 0.5), along.first);
  const double to = std::min(std::ceil(std::max(a, b) - 0.5), along.last);
  if (!(from < to)) return std::ceil(std::min(a, b) - 0.5) < std::ceil(std::max(a, b) - 0.5);
  const double slope = (bCross - aCross) / (b - a);
  // The crossing measured from the mask's edge, so that a crossing inside
  // the mask is never negative and its whole part is its pixel.
  const double start = aCross - cross.first + (from + 0.5 - a) * slope;
  const double span = cross.last - cross.first;
  const int count = static_cast<int>(to - from);
  unsigned char* row =
      mask.pixels.data() + static_cast<std::ptrdiff_t>(from - along.first) * along.stride;
  // A line that stays in one row or column of pixels across (most lines
  // of a curve cut down to pixel columns run up and down inside one) sets
  // the same crossing pixel all along.
  const double end = start + (count - 1) * slope;
  if (start >= 0 && start < span && end >= 0 && end < span &&
      static_cast<std::ptrdiff_t>(start) == static_cast<std::ptrdiff_t>(end)) {
    row += static_cast<std::ptrdiff_t>(start) * cross.stride;
    for (int k = 0; k < count; ++k, row += along.stride) *row = 1;
    return true;
  }
  for (int k = 0; k < count; ++k, row += along.stride) {
    const double c = start + k * slope;
    if (c >= 0 && c < span) row[static_cast<std::ptrdiff_t>(c) * cross.stride] = 1;
  }
  return true;
}

}  // namespace

void StrokeThinPolyline(std::span<const CanvasPoint> points, ThinLineMask& mask) {
  if (mask.width == 0 || mask.height == 0) return;
  const Axis xs{static_cast<double>(mask.left), static_cast<double>(mask.left) + mask.width, 1};
  const Axis ys{static_cast<double>(mask.top), static_cast<double>(mask.top) + mask.height,
                mask.width};
  const auto start = [&](CanvasPoint p) {
    const double x = std::floor(p.x), y = std::floor(p.y);
    if (x >= xs.first && x < xs.last && y >= ys.first && y < ys.last)
      mask.pixels[static_cast<std::size_t>(y - ys.first) * static_cast<std::size_t>(mask.width) +
                  static_cast<std::size_t>(x - xs.first)] = 1;
  };
  if (points.size() == 1 && std::isfinite(points[0].x) && std::isfinite(points[0].y))
    start(points[0]);
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const CanvasPoint a = points[k], b = points[k + 1];
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y)))
      continue;
    const bool crosses = std::abs(b.x - a.x) >= std::abs(b.y - a.y)
                             ? b.x != a.x && StepAlong(mask, a.x, b.x, a.y, b.y, xs, ys)
                             : StepAlong(mask, a.y, b.y, a.x, b.x, ys, xs);
    if (!crosses) start(a);
  }
}

}  // namespace girvane
