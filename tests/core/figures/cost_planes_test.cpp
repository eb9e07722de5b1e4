// The packing search takes, for the name it places, the place a look at
// each place in turn takes: the first, then any that costs less, then now
// and then one that costs as much, by a draw of chance, to the first that
// costs nothing. The costs summed as bit planes must take the same place
// and draw chance as many times, or the search walks elsewhere: a heavy
// unit (a name just placed) outweighs every light one together, and places
// past a word's end or the last place must count as theirs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "figures/cost_planes.h"

namespace girvane {
namespace {

// A set of places as bits.
std::vector<std::uint64_t> SetOf(std::size_t places, const std::vector<std::size_t>& members) {
  std::vector<std::uint64_t> set(CostPlanes::WordsFor(places));
  for (std::size_t place : members) set[place / 64] |= std::uint64_t{1} << (place % 64);
  return set;
}

// Chance as the search draws it, counting its draws.
struct CountedChance {
  std::minstd_rand draws;
  std::size_t count = 0;
  std::uint32_t operator()() {
    ++count;
    return static_cast<std::uint32_t>(draws());
  }
};

// The look at each place in turn, over costs heavy units weighing as many
// as there are sets and more.
std::ptrdiff_t LookAtEach(const std::vector<int>& costs, CountedChance& chance) {
  std::ptrdiff_t chosen = -1;
  int least = INT_MAX;
  for (std::size_t p = 0; p < costs.size(); ++p)
    if (costs[p] < least || (costs[p] == least && chance() % 4 == 0)) {
      least = costs[p];
      chosen = static_cast<std::ptrdiff_t>(p);
      if (costs[p] == 0) break;
    }
  return chosen;
}

struct Case {
  const char* what;
  std::size_t places;
  std::vector<std::vector<std::size_t>> sets;
  std::vector<bool> heavy;
};

TEST(CostPlanes, TakesThePlaceALookAtEachTakesWithAsManyDraws) {
  const std::vector<Case> cases = {
      {"no places", 0, {}, {}},
      {"the first place free", 5, {{1, 2}}, {false}},
      {"every place alike", 70, {{}}, {false}},
      {"all lie on one name", 9, {{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {false}},
      {"a place past the first word free",
       130,
       {[] {
         std::vector<std::size_t> all;
         for (std::size_t p = 0; p < 129; ++p) all.push_back(p);
         return all;
       }()},
       {false}},
      {"a heavy unit outweighs many light ones",
       4,
       {{0, 1}, {0, 2}, {0, 3}, {1}, {1}, {1}, {3}},
       {false, false, false, true, false, false, true}},
      {"costs falling along the places, ties between",
       200,
       {{0, 1, 2, 3, 64, 65, 66, 127, 128, 150}, {0, 1, 2, 64, 65, 127, 199}, {0, 1, 150, 199}},
       {false, false, false}},
      {"the last place of a full word", 128, {{0, 63, 64}, {127}}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> costs(c.places, 0);
    const int heavyUnit = static_cast<int>(c.sets.size()) + 1;
    CostPlanes planes;
    std::size_t heavy = 0;
    for (bool h : c.heavy) heavy += h ? 1 : 0;
    planes.reset(c.places, heavy, c.sets.size() - heavy);
    for (std::size_t s = 0; s < c.sets.size(); ++s) {
      for (std::size_t p : c.sets[s]) costs[p] += c.heavy[s] ? heavyUnit : 1;
      planes.add(SetOf(c.places, c.sets[s]).data(), c.heavy[s]);
    }
    CountedChance byEach, byPlanes;
    EXPECT_EQ(planes.choose(byPlanes), LookAtEach(costs, byEach));
    EXPECT_EQ(byPlanes.count, byEach.count);
    for (std::size_t p = 0; p < c.places; ++p) {
      const CostPlanes::Cost cost = planes.costOf(p);
      ASSERT_EQ(static_cast<int>(cost.heavy) * heavyUnit + static_cast<int>(cost.light), costs[p])
          << "place " << p;
    }
  }
}

// Seeded sets of 1 to 300 places, of 0 to 40 sets, dense and sparse, a
// few heavy: the choice and the draws agree with the look at each place,
// and the chance left after is the same, whether the planes were made
// ready for all the units or for fewer.
TEST(CostPlanes, SeededSetsChooseAsTheLookAtEach) {
  std::mt19937_64 rng(20261216);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::size_t places = 1 + rng() % 300;
    const std::size_t sets = rng() % 41;
    const double density = (rng() % 100) / 100.0;
    std::vector<int> costs(places, 0);
    std::vector<std::vector<std::uint64_t>> bits;
    std::vector<bool> heavy;
    for (std::size_t s = 0; s < sets; ++s) {
      heavy.push_back(rng() % 8 == 0);
      std::vector<std::size_t> members;
      for (std::size_t p = 0; p < places; ++p)
        if ((rng() % 1000) / 1000.0 < density) members.push_back(p);
      bits.push_back(SetOf(places, members));
      for (std::size_t p : members) costs[p] += heavy.back() ? static_cast<int>(sets) + 1 : 1;
    }
    std::size_t heavyCount = 0;
    for (bool h : heavy) heavyCount += h ? 1 : 0;
    // Made ready for as many units as there are, or (one trial in three)
    // for fewer: the planes then grow as the units come.
    const bool fewer = trial % 3 == 0;
    CostPlanes planes;
    planes.reset(places, fewer ? heavyCount / 2 : heavyCount,
                 fewer ? (sets - heavyCount) / 3 : sets - heavyCount);
    for (std::size_t s = 0; s < sets; ++s) planes.add(bits[s].data(), heavy[s]);
    CountedChance byEach, byPlanes;
    byEach.draws.seed(static_cast<std::uint32_t>(trial + 1));
    byPlanes.draws.seed(static_cast<std::uint32_t>(trial + 1));
    ASSERT_EQ(planes.choose(byPlanes), LookAtEach(costs, byEach)) << "trial " << trial;
    ASSERT_EQ(byPlanes.count, byEach.count) << "trial " << trial;
    ASSERT_EQ(byPlanes.draws(), byEach.draws()) << "trial " << trial;
  }
}

// The search's chance draws as std::minstd_rand does, from its default
// seed and from others, the modulus's multiples among them.
TEST(MinimalStandardChance, DrawsAsTheStandardEngine) {
  for (std::uint32_t seed : {1u, 2u, 48271u, 0x7ffffffeu, 0x7fffffffu, 0xfffffffeu, 12345u}) {
    std::minstd_rand standard(seed);
    MinimalStandardChance chance(seed);
    for (int draw = 0; draw < 200000; ++draw)
      ASSERT_EQ(chance(), standard()) << "seed " << seed << ", draw " << draw;
  }
  std::minstd_rand standard;
  MinimalStandardChance chance;
  for (int draw = 0; draw < 1000; ++draw) ASSERT_EQ(chance(), standard());
}

}  // namespace
}  // namespace girvane
