// The row index of a name's places finds, for another text's lines, the
// places lying on it: those with a line in one of its rows nearer than the
// gap along x, whose boxes meet. Its buckets of lines of like width and
// the up-and-down check it makes once a row must find exactly the places
// a look at every line of every place finds, each once, however the lines'
// widths are spread and wherever they touch at the gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "figures/row_lines.h"

namespace girvane {
namespace {

constexpr double Step = 4;  // between rows
constexpr double Height = 3;

// A text's lines as generated: its first row, its lines' spans and the box
// around them, each line Height high in its row.
struct Text {
  int row = 0;
  std::vector<LineSpan> lines;
  PageBox around;
};

PageBox AroundOf(int row, const std::vector<LineSpan>& lines) {
  PageBox box{lines.front().left, -(row + static_cast<double>(lines.size()) - 1) * Step - Height,
              lines.front().right, -row * Step};
  for (const LineSpan& line : lines) {
    box.left = std::min(box.left, line.left);
    box.right = std::max(box.right, line.right);
  }
  return box;
}

// Texts of 1 to mostLines lines from row 0 to rows, centred along 0 to
// 400 or begun anywhere, of widths from a tenth of a unit to a hundred and
// more: on a grid of quarter units, so that lines often touch exactly at
// the gap.
Text MakeText(std::mt19937& random, int rows, int mostLines) {
  Text text;
  text.row = std::uniform_int_distribution<int>(0, rows)(random);
  const int lines = std::uniform_int_distribution<int>(1, mostLines)(random);
  const double scale = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 8 : 400;
  const double centre = std::uniform_int_distribution<int>(0, 1600)(random) / 4.0;
  const bool centred = std::uniform_int_distribution<int>(0, 3)(random) != 0;
  for (int i = 0; i < lines; ++i) {
    const double width =
        std::uniform_int_distribution<int>(1, static_cast<int>(scale))(random) / 4.0;
    const double left = centred ? centre - std::floor(width * 2) / 4.0
                                : std::uniform_int_distribution<int>(-100, 1700)(random) / 4.0;
    text.lines.push_back({left, left + width});
  }
  text.around = AroundOf(text.row, text.lines);
  return text;
}

// Every place lying on text, by looking at every line of every place.
std::vector<std::uint32_t> Plainly(const std::vector<Text>& places, const Text& text, double gap) {
  std::vector<std::uint32_t> found;
  for (std::size_t p = 0; p < places.size(); ++p) {
    const Text& place = places[p];
    if (!BoxesMeet(place.around, text.around, gap)) continue;
    bool meets = false;
    for (std::size_t i = 0; i < place.lines.size() && !meets; ++i)
      for (std::size_t j = 0; j < text.lines.size() && !meets; ++j)
        meets = place.row + static_cast<int>(i) == text.row + static_cast<int>(j) &&
                LinesMeet(place.lines[i], text.lines[j], gap);
    if (meets) found.push_back(static_cast<std::uint32_t>(p));
  }
  return found;
}

struct Case {
  unsigned seed;
  int places, rows, mostLines;
  double gap;
};

class RowLinesSeeds : public ::testing::TestWithParam<Case> {};

TEST_P(RowLinesSeeds, FindEveryPlaceLyingOnTheTextOnce) {
  const Case c = GetParam();
  std::mt19937 random(c.seed);
  std::vector<Text> places;
  for (int p = 0; p < c.places; ++p) places.push_back(MakeText(random, c.rows, c.mostLines));
  std::vector<PlaceLines> lines;
  for (const Text& place : places) lines.push_back({place.row, place.lines, place.around});
  const RowLines index(lines);
  std::vector<unsigned> seen(places.size());
  unsigned stamp = 0;
  std::size_t met = 0;
  for (int q = 0; q < 400; ++q) {
    Text text = MakeText(random, c.rows + 2, c.mostLines);
    text.row -= 1;  // rows above and below the places' too
    text.around = AroundOf(text.row, text.lines);
    // Now and then a box around reaching less far up or down than its
    // lines: the places of a row need not all meet it up and down.
    if (q % 5 == 0) text.around.top -= Step * std::uniform_int_distribution<int>(1, 3)(random);
    if (q % 7 == 0) text.around.bottom += Step * std::uniform_int_distribution<int>(1, 3)(random);
    std::vector<std::uint32_t> found;
    index.meeting(
        text.row, text.lines, text.around, c.gap,
        [&](std::uint32_t place) -> const PageBox& { return places[place].around; }, seen, ++stamp,
        found);
    std::vector<std::uint32_t> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
        << "seed " << c.seed << ", text " << q << ": a place found twice";
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_EQ(sorted, Plainly(places, text, c.gap)) << "seed " << c.seed << ", text " << q;
    met += found.size();
  }
  EXPECT_GT(met, 0u) << "the texts met no place: the case tests nothing";
}

INSTANTIATE_TEST_SUITE_P(Spreads, RowLinesSeeds,
                         ::testing::Values(Case{1, 300, 4, 3, 0.5}, Case{2, 2000, 8, 6, 0.5},
                                           Case{3, 1200, 2, 1, 0.25}, Case{4, 800, 10, 8, 0},
                                           Case{5, 3000, 6, 4, 1.75}));

TEST(RowLines, AnIndexOfNoPlacesFindsNone) {
  const RowLines index(std::span<const PlaceLines>{});
  std::vector<unsigned> seen;
  std::vector<std::uint32_t> found;
  const std::vector<LineSpan> lines{{0, 10}};
  index.meeting(
      0, lines, {0, -Height, 10, 0}, 0.5,
      [](std::uint32_t) -> const PageBox& {
        static const PageBox none;
        return none;
      },
      seen, 1, found);
  EXPECT_TRUE(found.empty());
}

TEST(RowLines, LinesTouchingAtTheGapDoNotMeetAndAHairNearerDo) {
  // Lines a gap apart stand side by side as texts do; nearer, they meet.
  const std::vector<LineSpan> wide{{0, 100}};
  const std::vector<LineSpan> narrow{{0, 1}};
  const std::vector<PlaceLines> lines{{0, wide, {0, -Height, 100, 0}},
                                      {0, narrow, {0, -Height, 1, 0}}};
  const RowLines index(lines);
  std::vector<unsigned> seen(2);
  const std::vector<PageBox> arounds{lines[0].around, lines[1].around};
  auto aroundOf = [&](std::uint32_t place) -> const PageBox& { return arounds[place]; };
  std::vector<std::uint32_t> found;
  const std::vector<LineSpan> apart{{100.5, 110}};
  index.meeting(0, apart, {100.5, -Height, 110, 0}, 0.5, aroundOf, seen, 1, found);
  EXPECT_TRUE(found.empty());
  const std::vector<LineSpan> nearer{{100.25, 110}};
  index.meeting(0, nearer, {100.25, -Height, 110, 0}, 0.5, aroundOf, seen, 2, found);
  EXPECT_EQ(found, std::vector<std::uint32_t>{0});
  // Beyond the wide line's start by less than the gap: the narrow one
  // in a bucket of its own is found from where it begins.
  found.clear();
  const std::vector<LineSpan> before{{-10, -0.25}};
  index.meeting(0, before, {-10, -Height, -0.25, 0}, 0.5, aroundOf, seen, 3, found);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::uint32_t>{0, 1}));
}

}  // namespace
}  // namespace girvane
