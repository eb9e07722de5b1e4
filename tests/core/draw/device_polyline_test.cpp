#include "draw/device_polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace girvane {
namespace {

struct Extremes {
  double low = INFINITY, high = -INFINITY;
};

// The lowest and highest y of the points in each pixel column.
std::map<double, Extremes> ColumnExtremes(const std::vector<CanvasPoint>& points, double pixel) {
  std::map<double, Extremes> columns;
  for (const CanvasPoint& p : points) {
    Extremes& e = columns[std::floor(p.x / pixel)];
    e.low = std::min(e.low, p.y);
    e.high = std::max(e.high, p.y);
  }
  return columns;
}

bool IsSubsequence(const std::vector<CanvasPoint>& part, const std::vector<CanvasPoint>& whole) {
  std::size_t at = 0;
  for (const CanvasPoint& p : part) {
    while (at < whole.size() && !(whole[at] == p)) ++at;
    if (at == whole.size()) return false;
    ++at;
  }
  return true;
}

// Polylines of the kinds a chart draws, in device pixels.
std::vector<std::pair<std::string, std::vector<CanvasPoint>>> Polylines() {
  std::vector<std::pair<std::string, std::vector<CanvasPoint>>> cases;
  std::vector<CanvasPoint> wave;  // 40 points a pixel, a sharp peak in one
  for (int i = 0; i <= 4000; ++i) {
    const double x = i / 40.0;
    wave.push_back({x, 50 * std::sin(x / 7) + (i == 2013 ? 80 : 0)});
  }
  cases.emplace_back("dense wave", wave);
  std::vector<CanvasPoint> jumps;  // a shear line: steps and jumps
  for (int e = 0; e < 300; ++e) {
    const double x = e * 0.3;
    const double v = (e % 50 == 0 ? 40.0 : 0.0) - e * 0.1;
    jumps.push_back({x, v});
    jumps.push_back({x + 0.3, v - 0.1});
  }
  cases.emplace_back("steps and jumps", jumps);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> step(-0.6, 1.0), height(-30, 30);
  std::vector<CanvasPoint> walk{{0, 0}};  // back and forth over the columns
  for (int i = 0; i < 2000; ++i) walk.push_back({walk.back().x + step(random), height(random)});
  cases.emplace_back("random walk", walk);
  cases.emplace_back("zigzag in one column",
                     std::vector<CanvasPoint>{{3.1, 0}, {3.9, 10}, {3.2, -5}, {3.5, 7}, {3.4, 2}});
  cases.emplace_back("one line", std::vector<CanvasPoint>{{0.2, 0.2}, {0.4, 0.9}});
  cases.emplace_back("one point", std::vector<CanvasPoint>{{5, 5}});
  return cases;
}

TEST(ReduceToPixelColumns, KeepsEachColumnsExtremesAndTheEnds) {
  for (double pixel : {1.0, 0.5, 3.7}) {
    for (const auto& [name, points] : Polylines()) {
      SCOPED_TRACE(name + " at " + std::to_string(pixel));
      std::vector<CanvasPoint> reduced;
      ReduceToPixelColumns(points, pixel, reduced);
      ASSERT_FALSE(reduced.empty());
      EXPECT_EQ(reduced.front(), points.front());
      EXPECT_EQ(reduced.back(), points.back());
      EXPECT_TRUE(IsSubsequence(reduced, points));
      std::map<double, Extremes> before = ColumnExtremes(points, pixel);
      std::map<double, Extremes> after = ColumnExtremes(reduced, pixel);
      ASSERT_EQ(after.size(), before.size());
      for (const auto& [column, e] : before) {
        EXPECT_EQ(after[column].low, e.low) << column;
        EXPECT_EQ(after[column].high, e.high) << column;
      }
      // At most four points each time the line passes through a column.
      std::size_t run = 0;
      for (std::size_t i = 0; i < reduced.size(); ++i) {
        run = i > 0 && std::floor(reduced[i].x / pixel) == std::floor(reduced[i - 1].x / pixel)
                  ? run + 1
                  : 1;
        EXPECT_LE(run, 4u);
      }
    }
  }
  // The dense wave: 4001 points over 101 columns.
  std::vector<CanvasPoint> reduced;
  ReduceToPixelColumns(Polylines()[0].second, 1.0, reduced);
  EXPECT_LE(reduced.size(), 4u * 101u);
  EXPECT_GE(reduced.size(), 2u * 100u);
}

// Distance of p from the polyline.
double DistanceFrom(CanvasPoint p, const std::vector<CanvasPoint>& line) {
  double best = INFINITY;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const CanvasPoint a = line[i], b = line[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double t =
        length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
  }
  return line.size() == 1 ? std::hypot(line[0].x - p.x, line[0].y - p.y) : best;
}

TEST(SimplifyWithin, EveryPointDroppedStaysWithinTheTolerance) {
  for (double tolerance : {0.5, 2.0}) {
    for (const auto& [name, points] : Polylines()) {
      SCOPED_TRACE(name + " within " + std::to_string(tolerance));
      std::vector<CanvasPoint> simple;
      SimplifyWithin(points, tolerance, simple);
      EXPECT_EQ(simple.front(), points.front());
      EXPECT_EQ(simple.back(), points.back());
      EXPECT_TRUE(IsSubsequence(simple, points));
      for (const CanvasPoint& p : points) EXPECT_LE(DistanceFrom(p, simple), tolerance + 1e-12);
    }
  }
  // A straight run of many short lines is one line; a peak of the wave
  // higher than the tolerance stays.
  std::vector<CanvasPoint> straight, simple;
  for (int i = 0; i <= 1000; ++i) straight.push_back({i * 0.7, 3 + i * 0.2});
  SimplifyWithin(straight, 0.5, simple);
  EXPECT_EQ(simple, (std::vector<CanvasPoint>{straight.front(), straight.back()}));
  SimplifyWithin(Polylines()[0].second, 0.5, simple);
  EXPECT_LT(simple.size(), 200u);
  EXPECT_TRUE(std::ranges::any_of(simple, [](CanvasPoint p) { return p.y > 70; }));
  // A line that turns back on itself keeps its far end.
  const std::vector<CanvasPoint> back = {{0, 0}, {10, 0}, {3, 0}};
  SimplifyWithin(back, 0.5, simple);
  EXPECT_EQ(simple, back);
}

TEST(RoundToPixels, PutsPointsOnWholePixelsWithoutRepeats) {
  std::vector<CanvasPoint> points = {{0.2, 0.4}, {0.4, -0.3}, {1.6, 2.5}, {2.4, 2.6}, {7.2, -7.7}};
  RoundToPixels(points, 1.0);
  EXPECT_EQ(points, (std::vector<CanvasPoint>{{0, 0}, {2, 3}, {7, -8}}));
  std::vector<CanvasPoint> coarse = {{1.2, 3.9}, {4.9, 5.1}};
  RoundToPixels(coarse, 2.5);
  EXPECT_EQ(coarse, (std::vector<CanvasPoint>{{0, 5}, {5, 5}}));
}

TEST(LineChain, JoinsLinesThatFollowOneAnother) {
  constexpr double Tolerance = 1.0 / 64;
  // A moment line: each element starts where the previous one ended, but
  // for the last digits; one element drawn backwards.
  LineChain moment(Tolerance);
  EXPECT_TRUE(moment.add({0, 0}, {1, 5}));
  EXPECT_TRUE(moment.add({1, 5 + 1e-12}, {2, 7}));
  EXPECT_TRUE(moment.add({3, 6}, {2 - 1e-12, 7}));
  EXPECT_EQ(moment.points(), (std::vector<CanvasPoint>{{0, 0}, {1, 5}, {2, 7}, {3, 6}}));

  // A shear line: each element, then the line from its start back to the
  // previous end, zero long where the shear does not jump.
  LineChain shear(Tolerance);
  EXPECT_TRUE(shear.add({0, 10}, {1, 11}));
  EXPECT_TRUE(shear.add({1, 11}, {2, 12}));
  EXPECT_TRUE(shear.add({1, 11}, {1, 11}));
  EXPECT_TRUE(shear.add({2, 12 + 1e-9}, {3, 13}));
  EXPECT_TRUE(shear.add({2, 12 + 1e-9}, {2, 12}));
  EXPECT_EQ(shear.points(), (std::vector<CanvasPoint>{{0, 10}, {1, 11}, {2, 12}, {3, 13}}));

  // Where it jumps, the next element begins a new polyline, and the jump
  // back to the previous end goes before it.
  EXPECT_FALSE(shear.add({3, 40}, {4, 41}));
  EXPECT_EQ(shear.points().size(), 4u);
  shear.clear();
  EXPECT_TRUE(shear.add({3, 40}, {4, 41}));
  EXPECT_TRUE(shear.add({3, 40}, {3, 13}));
  EXPECT_TRUE(shear.add({4, 41}, {5, 42}));
  EXPECT_EQ(shear.points(), (std::vector<CanvasPoint>{{3, 13}, {3, 40}, {4, 41}, {5, 42}}));

  // Lines that meet nowhere, or only a point inside, are refused.
  LineChain rules(Tolerance);
  EXPECT_TRUE(rules.add({0, 0}, {10, 0}));
  EXPECT_FALSE(rules.add({0, 1}, {10, 1}));
  EXPECT_FALSE(rules.add({10.1, 0}, {20, 0}));
  EXPECT_TRUE(rules.add({10, 0}, {10, 5}));
  EXPECT_FALSE(rules.add({0, 0}, {0, 5}));  // the first point, once no longer the only line
  EXPECT_EQ(rules.points(), (std::vector<CanvasPoint>{{0, 0}, {10, 0}, {10, 5}}));
}

}  // namespace
}  // namespace girvane
