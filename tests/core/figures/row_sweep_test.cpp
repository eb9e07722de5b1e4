// The pass along the rows packs names in their order, each at a place
// clear of those taken before it or left out: the packing it returns never
// has two lines of one row nearer than the gap, says truly what it leaves
// out, carries enough packings along to keep the one a later name needs,
// gives up the names the lighter first, and stops at the first name it
// cannot place when asked to leave none out. Carrying every packing along,
// it finds the packing that leaves the least out, as a look at every
// choice does, which holds the lines it lets go for names far along to
// those no later name can meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "figures/row_sweep.h"

namespace girvane {
namespace {

constexpr double Gap = 1;

// A name's places as given: each a first row and its lines' spans.
struct Place {
  int row = 0;
  std::vector<LineSpan> lines;
};
struct Name {
  std::size_t weight = 1;
  std::vector<Place> places;
};

double LeftOf(const Name& name) {
  double left = HUGE_VAL;
  for (const Place& place : name.places)
    for (const LineSpan& line : place.lines) left = std::min(left, line.left);
  return left;
}

// Sweeps names with the least left of each as its bound; asked counts how
// many names the pass asked for.
RowSweep Sweep(const std::vector<Name>& names, std::size_t width, std::size_t mostLeftOut,
               std::size_t* asked = nullptr) {
  std::vector<double> leftOf;
  for (const Name& name : names) leftOf.push_back(LeftOf(name));
  return SweepAlongRows(
      names.size(), leftOf,
      [&](std::size_t n, NameToSweep& swept) {
        if (asked != nullptr) ++*asked;
        swept.weight = names[n].weight;
        for (const Place& place : names[n].places)
          swept.places.push_back(
              {place.lines.data(), static_cast<std::uint32_t>(place.lines.size()), place.row});
      },
      Gap, width, mostLeftOut);
}

bool PlacesMeet(const Place& a, const Place& b) {
  for (std::size_t i = 0; i < a.lines.size(); ++i)
    for (std::size_t j = 0; j < b.lines.size(); ++j)
      if (a.row + static_cast<int>(i) == b.row + static_cast<int>(j) &&
          LinesMeet(a.lines[i], b.lines[j], Gap))
        return true;
  return false;
}

// Whether the packing is sound: no two places taken meet, and the weight
// said left out is that of the names left out.
void ExpectSound(const std::vector<Name>& names, const RowSweep& sweep) {
  ASSERT_EQ(sweep.taken.size(), names.size());
  std::size_t leftOut = 0;
  for (std::size_t a = 0; a < names.size(); ++a) {
    if (sweep.taken[a] == RowSweep::Left) {
      leftOut += names[a].weight;
      continue;
    }
    ASSERT_LT(sweep.taken[a], names[a].places.size());
    for (std::size_t b = a + 1; b < names.size(); ++b)
      if (sweep.taken[b] != RowSweep::Left) {
        EXPECT_FALSE(PlacesMeet(names[a].places[sweep.taken[a]], names[b].places[sweep.taken[b]]))
            << "names " << a << " and " << b;
      }
  }
  EXPECT_EQ(sweep.leftOut, leftOut);
}

struct Case {
  const char* shows;
  std::vector<Name> names;
  std::size_t width;
  std::vector<std::size_t> taken;
};

TEST(SweepAlongRows, PacksHandMadeRowsAsTheirRoomAllows) {
  const std::size_t L = RowSweep::Left;
  const std::vector<Case> cases = {
      {"a name whose first place the one before took takes its next",
       {{1, {{0, {{0, 10}}}}}, {1, {{0, {{5, 15}}}, {1, {{5, 15}}}}}},
       1,
       {0, 1}},
      {"lines exactly the gap apart stand side by side",
       {{1, {{0, {{0, 10}}}}}, {1, {{0, {{11, 20}}}}}},
       1,
       {0, 0}},
      {"lines nearer than the gap do not",
       {{1, {{0, {{0, 10}}}}}, {1, {{0, {{10.5, 20}}}}}},
       1,
       {0, L}},
      {"a name of two lines meets a name in its second row only there",
       {{1, {{0, {{0, 4}, {0, 10}}}}}, {1, {{1, {{8, 12}}}, {0, {{8, 12}}}}}},
       1,
       {0, 1}},
      {"one packing carried keeps the place that reaches least far, and the name after it "
       "finds no room",
       {{1, {{0, {{0, 10}}}, {1, {{0, 12}}}}}, {1, {{0, {{5, 15}}}}}},
       1,
       {0, L}},
      {"two carried keep the other place too, and the name after it stands",
       {{1, {{0, {{0, 10}}}, {1, {{0, 12}}}}}, {1, {{0, {{5, 15}}}}}},
       2,
       {1, 0}},
      {"of two names with room for one, the lighter is left out",
       {{1, {{0, {{0, 10}}}}}, {5, {{0, {{5, 15}}}}}},
       2,
       {L, 0}},
      {"places in rows above the first name's grow the rows",
       {{1, {{2, {{0, 10}}}}},
        {1, {{-3, {{0, 10}, {0, 10}}}}},
        {1, {{-2, {{2, 4}}}, {5, {{2, 4}}}}}},
       1,
       {0, 0, 1}},
      {"a name with no places is left out",
       {{1, {{0, {{0, 10}}}}}, {1, {}}, {1, {{0, {{20, 30}}}}}},
       1,
       {0, L, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const RowSweep sweep = Sweep(c.names, c.width, SIZE_MAX);
    ExpectSound(c.names, sweep);
    EXPECT_EQ(sweep.taken, c.taken);
  }
}

TEST(SweepAlongRows, StopsAtTheFirstNameItCannotPlaceWhenToLeaveNoneOut) {
  const std::vector<Name> names = {
      {1, {{0, {{0, 10}}}}}, {1, {{0, {{5, 15}}}}}, {1, {{0, {{30, 40}}}}}, {1, {{0, {{50, 60}}}}}};
  std::size_t asked = 0;
  const RowSweep stopped = Sweep(names, 4, 0, &asked);
  EXPECT_GT(stopped.leftOut, 0u);
  EXPECT_EQ(asked, 2u);
  asked = 0;
  const RowSweep whole = Sweep(names, 4, SIZE_MAX, &asked);
  EXPECT_EQ(asked, 4u);
  ExpectSound(names, whole);
  EXPECT_EQ(whole.leftOut, 1u);
}

// Names along a row of rows, x rising with their number: 1 to 4 places
// each, of 1 to 3 lines, in rows 0 to 3, of widths from a unit to 30,
// begun up to 20 units either side of the name's x, on a grid of half
// units so that lines often touch at exactly the gap; weights 1 or 9.
std::vector<Name> MakeNames(std::mt19937& random, std::size_t count) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<Name> names(count);
  for (std::size_t n = 0; n < count; ++n) {
    names[n].weight = pick(0, 2) == 0 ? 9 : 1;
    const double x = 8.0 * static_cast<double>(n);
    const int places = pick(1, 4);
    for (int p = 0; p < places; ++p) {
      Place place{pick(0, 3), {}};
      const int lines = pick(1, 3);
      for (int i = 0; i < lines; ++i) {
        const double left = x + pick(-40, 40) / 2.0;
        place.lines.push_back({left, left + pick(2, 60) / 2.0});
      }
      names[n].places.push_back(place);
    }
  }
  return names;
}

// The least weight any packing of the names leaves out, every choice
// looked at.
std::size_t LeastLeftOut(const std::vector<Name>& names, std::size_t n,
                         std::vector<const Place*>& taken) {
  if (n == names.size()) return 0;
  taken.push_back(nullptr);
  std::size_t least = names[n].weight + LeastLeftOut(names, n + 1, taken);
  taken.pop_back();
  for (const Place& place : names[n].places) {
    if (std::any_of(taken.begin(), taken.end(),
                    [&](const Place* other) { return other && PlacesMeet(*other, place); }))
      continue;
    taken.push_back(&place);
    least = std::min(least, LeastLeftOut(names, n + 1, taken));
    taken.pop_back();
  }
  return least;
}

TEST(SweepAlongRows, CarryingEveryPackingFindsTheLeastLeftOutOfSeededNames) {
  std::mt19937 random(20261216);
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    const std::vector<Name> names = MakeNames(random, 2 + static_cast<std::size_t>(trial % 5));
    std::vector<const Place*> taken;
    const std::size_t least = LeastLeftOut(names, 0, taken);
    const RowSweep every = Sweep(names, SIZE_MAX, SIZE_MAX);
    ExpectSound(names, every);
    EXPECT_EQ(every.leftOut, least);
    for (std::size_t width : {1u, 3u}) {
      const RowSweep few = Sweep(names, width, SIZE_MAX);
      ExpectSound(names, few);
      EXPECT_GE(few.leftOut, least);
    }
  }
}

}  // namespace
}  // namespace girvane
