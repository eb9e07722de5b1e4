#include "draw/thin_line_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace girvane {
namespace {

// The mask as rows of '#' (set) and '.'.
std::vector<std::string> Rows(const ThinLineMask& mask) {
  std::vector<std::string> rows;
  for (int y = 0; y < mask.height; ++y) {
    std::string row;
    for (int x = 0; x < mask.width; ++x)
      row += mask.pixels[static_cast<std::size_t>(y * mask.width + x)] != 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

struct StrokeCase {
  const char* name;
  std::vector<CanvasPoint> points;
  std::vector<std::string> rows;  // of a mask of 8 x 5 pixels at (0, 0)
};

// Worked by hand: along the longer axis, the pixel each row or column's middle
// falls in; for a line that passes no middle, the pixel it starts in.
TEST(StrokeThinPolyline, SetsThePixelsALineCrossesAtTheirMiddles) {
  const StrokeCase cases[] = {
      {"level",
       {{0.2, 2.5}, {5.7, 2.5}},
       {"........", "........", "######..", "........", "........"}},
      {"upright",
       {{3.5, 0.4}, {3.5, 4.6}},
       {"...#....", "...#....", "...#....", "...#....", "...#...."}},
      {"diagonal", {{0, 0}, {4, 4}}, {"#.......", ".#......", "..#.....", "...#....", "........"}},
      {"shallow",
       {{0.5, 0.5}, {7.5, 2.5}},
       {"##......", "..####..", "......#.", "........", "........"}},
      {"steep back up",
       {{6.2, 4.9}, {7.9, 0.1}},
       {".......#", ".......#", ".......#", "......#.", "......#."}},
      {"corner",
       {{1.5, 0.5}, {1.5, 3.5}, {6.5, 3.5}},
       {".#......", ".#......", ".#......", ".#####..", "........"}},
      {"steep past the edge",
       {{2.3, 1.5}, {2.6, 40}},
       {"........", "..#.....", "..#.....", "..#.....", "..#....."}},
      {"one point", {{2.7, 1.2}}, {"........", "..#.....", "........", "........", "........"}},
      {"shorter than a pixel",
       {{4.2, 3.1}, {4.4, 3.3}},
       {"........", "........", "........", "....#...", "........"}},
      {"partly outside",
       {{-20, -8}, {4.5, 2.5}, {40, 2.5}},
       {"#.......", ".##.....", "...#####", "........", "........"}},
      {"far away",
       {{-1e300, 1e300}, {1e300, 1e300}, {1e300, -1e300}},
       {"........", "........", "........", "........", "........"}},
      {"not a number",
       {{1.5, 1.5}, {NAN, 2}, {6.5, 1.5}},
       {"........", "........", "........", "........", "........"}},
  };
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ThinLineMask mask;
    ResetThinLineMask(mask, 0, 0, 8, 5);
    StrokeThinPolyline(c.points, mask);
    EXPECT_EQ(Rows(mask), c.rows);
  }
}

// A mask placed elsewhere on the device sets the same pixels, counted from
// its own corner; a reset clears it.
TEST(StrokeThinPolyline, CountsPixelsFromTheMasksCorner) {
  ThinLineMask mask;
  ResetThinLineMask(mask, 100, 50, 4, 3);
  StrokeThinPolyline(std::vector<CanvasPoint>{{99.5, 51.5}, {110, 51.5}}, mask);
  EXPECT_EQ(Rows(mask), (std::vector<std::string>{"....", "####", "...."}));
  ResetThinLineMask(mask, 100, 50, 4, 3);
  EXPECT_EQ(Rows(mask), (std::vector<std::string>{"....", "....", "...."}));
  ResetThinLineMask(mask, 0, 0, -3, 2);
  EXPECT_EQ(mask.width, 0);
  StrokeThinPolyline(std::vector<CanvasPoint>{{0, 0}, {1, 1}}, mask);
  EXPECT_TRUE(mask.pixels.empty());
}

}  // namespace
}  // namespace girvane
