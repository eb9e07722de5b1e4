#include "figures/blocked_stretches.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace girvane {
namespace {

// Stretches (10, 20) and (25, 40), and one beginning after it ends (50, 48),
// as a line crossing a box's ink leaves: a box 5 wide may begin nowhere in
// (5, 20), (20, 40) or (45, 48), but at 20 between the first two; one 1
// wide fits beside the third.
TEST(BlockedStretches, TheNearestStartsClearOfEveryStretch) {
  BlockedStretches rows;
  rows.add(10, 20);
  rows.add(25, 40);
  rows.add(50, 48);
  struct Case {
    double l, w, from, until;
  };
  const Case cases[] = {
      {0, 5, 0, 0},    {6, 5, 20, 5},   {20, 5, 20, 20}, {22, 5, 40, 20},
      {40, 5, 40, 40}, {46, 5, 48, 45}, {46, 1, 46, 46}, {60, 5, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l);
    EXPECT_DOUBLE_EQ(rows.openFrom(c.l, c.w), c.from);
    EXPECT_DOUBLE_EQ(rows.openUntil(c.l, c.w), c.until);
  }
}

// Stretches from a seed, up to 300 of them added a few at a time between the
// questions, so that the sorted ones and those added since answer together:
// the answers are the starts a walk along a fine grid finds.
TEST(BlockedStretches, AnswersAsAWalkAlongTheRowDoes) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    BlockedStretches rows;
    std::vector<std::pair<double, double>> added;
    auto blocked = [&](double l, double w) {
      for (const auto& [lo, hi] : added)
        if (lo < l + w && l < hi) return true;
      return false;
    };
    for (int round = 0; round < 30; ++round) {
      for (int k = integer(0, 10); k > 0; --k) {
        const double lo = integer(0, 1000), hi = lo + integer(-5, 30);
        rows.add(lo, hi);
        added.push_back({lo, hi});
      }
      const double l = integer(0, 1000), w = integer(0, 20);
      double from = l, until = l;
      // Every stretch ends on a whole number: the walk on halves finds the
      // same starts.
      while (blocked(from, w)) from += 0.5;
      while (blocked(until, w)) until -= 0.5;
      EXPECT_DOUBLE_EQ(rows.openFrom(l, w), from) << l << " " << w;
      EXPECT_DOUBLE_EQ(rows.openUntil(l, w), until) << l << " " << w;
    }
  }
}

// A row crowded with stretches (the lines of some hundreds of supports):
// gaps of a few halves between most of them, a wider gap now and then, a
// stretch beginning after it ends here and there, the most of them sorted
// and a few added since. The nearest clear start either way is the start
// asked for or an end of a stretch; the answers are the nearest of those
// that no stretch holds back.
TEST(BlockedStretches, CrowdedRowsAnswerAsTheNearestClearEnd) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    BlockedStretches rows;
    std::vector<std::pair<double, double>> added;
    auto add = [&](double lo, double hi) {
      rows.add(lo, hi);
      added.push_back({lo, hi});
    };
    double at = 0;
    for (int k = 0; k < 600; ++k) {
      const double width = 0.5 * integer(1, 8);
      if (integer(0, 9) == 0)
        add(at + width, at);  // holds back only boxes wider than it
      else
        add(at, at + width);
      at += width + 0.5 * (integer(0, 19) == 0 ? integer(4, 40) : integer(0, 3));
    }
    auto blocked = [&](double l, double w) {
      for (const auto& [lo, hi] : added)
        if (lo < l + w && l < hi) return true;
      return false;
    };
    for (int round = 0; round < 60; ++round) {
      if (round % 20 == 10)
        for (int k = integer(1, 5); k > 0; --k) {
          const double lo = 0.5 * integer(0, 2 * static_cast<int>(at));
          add(lo, lo + 0.5 * integer(1, 6));
        }
      const double l = 0.5 * integer(-10, 2 * static_cast<int>(at) + 10);
      const double w = 0.5 * integer(0, 24);
      double from = blocked(l, w) ? std::numeric_limits<double>::infinity() : l;
      double until = blocked(l, w) ? -std::numeric_limits<double>::infinity() : l;
      for (const auto& [lo, hi] : added) {
        if (hi > l && hi < from && !blocked(hi, w)) from = hi;
        if (lo - w < l && lo - w > until && !blocked(lo - w, w)) until = lo - w;
      }
      EXPECT_DOUBLE_EQ(rows.openFrom(l, w), from) << l << " " << w;
      EXPECT_DOUBLE_EQ(rows.openUntil(l, w), until) << l << " " << w;
    }
  }
}

}  // namespace
}  // namespace girvane
