/*
 * Cuts lines in device units down for output in four separate steps. LineChain joins segments that
 * meet end to end into one point list. ReduceToPixelColumns keeps at most four points for each run
 * inside a pixel column. SimplifyWithin drops points that lie within a tolerance of the line kept,
 * and RoundToPixels snaps points to the pixel grid and drops repeats. The functions fill or edit a
 * vector the caller owns and keep nothing between calls, while a LineChain keeps its points until
 * clear().
 */
#include "draw/device_polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace girvane {

bool LineChain::near(CanvasPoint p, CanvasPoint q) const {
  // Each axis is checked on its own, so the tolerance is a square around q, not a circle.
  return std::abs(p.x - q.x) <= tolerance_ && std::abs(p.y - q.y) <= tolerance_;
}

void LineChain::append(CanvasPoint p) {
  // Called only on a non-empty chain; a point within tolerance of the end adds nothing, so a
  // zero-length line leaves the chain as it was.
  if (!near(p, points_.back())) points_.push_back(p);
}

bool LineChain::add(CanvasPoint a, CanvasPoint b) {
  if (points_.empty()) {
    points_ = {a, b};
    // joint_ records where the line just taken starts, so that a later line lying wholly on that
    // point can be taken without a point.
    joint_ = a;
    return true;
  }
  const CanvasPoint last = points_.back();
  if (near(a, last)) {
    append(b);
    joint_ = last;
    return true;
  }
  if (near(b, last)) {
    append(a);
    joint_ = last;
    return true;
  }
  // A line that meets neither end but lies wholly on joint_, the start of the last line taken, is
  // accepted and adds nothing.
  if (near(a, joint_) && near(b, joint_)) return true;
  // Only a lone line can be extended at its front, and joint_ keeps its value when that happens.
  if (points_.size() == 2) {
    const CanvasPoint first = points_.front();
    if (near(a, first)) {
      points_.insert(points_.begin(), b);
      return true;
    }
    if (near(b, first)) {
      points_.insert(points_.begin(), a);
      return true;
    }
  }
  return false;
}

void ReduceToPixelColumns(std::span<const CanvasPoint> points, double pixel,
                          std::vector<CanvasPoint>& out) {
  out.clear();
  const std::size_t n = points.size();
  auto emit = [&](CanvasPoint p) {
    if (out.empty() || !(out.back() == p)) out.push_back(p);
  };
  std::size_t i = 0;
  while (i < n) {
    const CanvasPoint first = points[i];
    // The column is counted from the run's first point; with pixel 1, x = 0.2 gives column 0.
    const double column = std::floor(first.x / pixel);
    // Well inside the column no division is needed to tell a point is in it.
    const double margin = 1e-9 * (std::abs(column) + 1) * pixel;
    const double inside = column * pixel + margin, beyond = (column + 1) * pixel - margin;
    CanvasPoint low = first, high = first, last = first;
    std::size_t lowAt = i, highAt = i;
    std::size_t j = i + 1;
    for (; j < n; ++j) {
      const CanvasPoint p = points[j];
      // Points clearly inside the column skip the division; near an edge, the same floor test that
      // chose the column decides.
      const bool within = (p.x > inside && p.x < beyond) || std::floor(p.x / pixel) == column;
      if (!within) break;
      if (p.y < low.y) low = p, lowAt = j;
      if (p.y > high.y) high = p, highAt = j;
      last = p;
    }
    // Example, pixel 1: (0.2,5),(0.5,1),(0.7,9),(0.9,4) is one run, and low comes before high, so
    // all four are emitted in that order. A run of one point emits the same point four times, and
    // emit's check against the last point output keeps one copy.
    emit(first);
    if (lowAt < highAt) {
      emit(low);
      emit(high);
    } else {
      emit(high);
      emit(low);
    }
    emit(last);
    i = j;
  }
}

namespace {

// Squared distance of p from the line a-b.
double SquaredDistance(CanvasPoint p, CanvasPoint a, CanvasPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  // A zero-length segment gives t = 0, so the result is the distance to a; clamping t makes it the
  // distance to the segment rather than to the endless line.
  double t = length > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

}  // namespace

void SimplifyWithin(std::span<const CanvasPoint> points, double tolerance,
                    std::vector<CanvasPoint>& out) {
  out.clear();
  const std::size_t n = points.size();
  if (n <= 2) {
    out.assign(points.begin(), points.end());
    return;
  }
  const double limit = tolerance * tolerance;
  std::vector<bool> kept(n, false);
  kept[0] = kept[n - 1] = true;
  // Spans wait on a stack instead of in recursion, so a long polyline cannot run the call stack
  // out; both ends of each span are points already kept.
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    double farthest = -1;
    std::size_t at = from;
    for (std::size_t i = from + 1; i < to; ++i) {
      double d = SquaredDistance(points[i], points[from], points[to]);
      if (std::isnan(d)) d = INFINITY;  // a point that is not a number stays
      if (d > farthest) farthest = d, at = i;
    }
    // A span with no point between its ends leaves at == from and is finished; otherwise its
    // farthest point splits it when that point's squared distance exceeds the squared tolerance.
    if (at != from && farthest > limit) {
      kept[at] = true;
      spans.push_back({at, to});
      spans.push_back({from, at});
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    if (kept[i]) out.push_back(points[i]);
}

void RoundToPixels(std::vector<CanvasPoint>& points, double pixel) {
  // Compacts in place: kept counts the points written, and each rounded point is compared with the
  // last one written. Example, pixel 2: (2.9,1.2) becomes (2,2).
  std::size_t kept = 0;
  for (const CanvasPoint& p : points) {
    const CanvasPoint whole{std::round(p.x / pixel) * pixel, std::round(p.y / pixel) * pixel};
    if (kept > 0 && points[kept - 1] == whole) continue;
    points[kept++] = whole;
  }
  points.resize(kept);
}

}  // namespace girvane
