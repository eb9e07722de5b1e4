/*
 * Tests SortIndex(count, values), which returns the positions of the first count values ordered by
 * ascending value and leaves the values unchanged. Parameter cases pin the exact order of equal
 * values. Other tests cover a count of zero, a negative count or a count too large, check random
 * arrays for a sorted permutation, and run already ordered, reversed and constant arrays of 5000
 * values.
 */
#include "model/sort_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace girvane {
namespace {

struct SortCase {
  std::vector<double> values;
  // Positions in values, not sorted values.
  std::vector<Long> expected;
};

class SortIndexOrder : public ::testing::TestWithParam<SortCase> {};

// Equal values come out in the order the partition scheme leaves them; the
// figures depend on that order being reproduced exactly.
TEST_P(SortIndexOrder, GivesTheIndexOrderOfThePartitionScheme) {
  const SortCase& c = GetParam();
  EXPECT_EQ(SortIndex(static_cast<Long>(c.values.size()), c.values), c.expected);
}

// Ties do not keep input order: {5, 5, 5} gives {2, 1, 0}, while in {3, 1, 3, 2} the two 3s come
// out as 0 then 2.
INSTANTIATE_TEST_SUITE_P(EqualAndOrderedValues, SortIndexOrder,
                         ::testing::Values(SortCase{{5, 5, 5}, {2, 1, 0}},
                                           SortCase{{3, 1, 3, 2}, {1, 3, 0, 2}},
                                           SortCase{{2, 2, 1, 1}, {3, 2, 1, 0}},
                                           SortCase{{3, 1, 2, 3, 3}, {1, 2, 4, 3, 0}},
                                           SortCase{{-1, 0, 2.5, 7}, {0, 1, 2, 3}},
                                           SortCase{{4.0}, {0}}));

TEST(SortIndex, CountZeroOrLessGivesNoIndex) {
  const std::vector<double> values{3, 2, 1};
  // A count of zero or less gives an empty index rather than an exception.
  EXPECT_TRUE(SortIndex(0, values).empty());
  EXPECT_TRUE(SortIndex(-2, values).empty());
}

TEST(SortIndex, SortsOnlyTheFirstCountValues) {
  const std::vector<double> values{9, 7, 8, -100, -200};
  // Only 9, 7 and 8 are ordered, giving 1, 2, 0; the smaller values past the count are ignored.
  EXPECT_EQ(SortIndex(3, values), (std::vector<Long>{1, 2, 0}));
}

TEST(SortIndex, CountBeyondTheValuesIsRefused) {
  const std::vector<double> values{1, 2};
  // Only a count above the number of values throws.
  EXPECT_THROW(SortIndex(3, values), std::out_of_range);
}

TEST(SortIndex, LeavesTheValuesUnchangedAndOrdersRandomArrays) {
  // The fixed seed makes any failing size reproducible.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> small(-20, 20);  // many repeated values
  for (int size : {2, 3, 10, 257, 4000}) {
    std::vector<double> values(static_cast<std::size_t>(size));
    // The values are multiples of 0.5 in [-10, 10], at most 41 distinct values, so ties are
    // frequent.
    for (double& v : values) v = small(random) * 0.5;
    const std::vector<double> before = values;
    const std::vector<Long> index = SortIndex(size, values);
    EXPECT_EQ(values, before);
    ASSERT_EQ(index.size(), values.size());
    std::vector<Long> seen = index;
    std::sort(seen.begin(), seen.end());
    // The sorted copy must be exactly 0 to size - 1, each position once.
    for (Long k = 0; k < size; ++k) ASSERT_EQ(seen[k], k) << "not a permutation, size " << size;
    for (Long k = 1; k < size; ++k) {
      // Only non-decreasing order is checked here; the tie order is pinned by the parameter cases.
      ASSERT_LE(values[index[k - 1]], values[index[k]]) << "size " << size << " at " << k;
    }
  }
}

// Already ordered, reversed and constant inputs split as unevenly as the
// scheme allows; taking the smaller part first must keep the pending ranges
// within their fixed room.
TEST(SortIndex, DegenerateSplitsOfLargeArraysStayWithinThePendingRoom) {
  const Long size = 5000;
  std::vector<double> ascending(size), descending(size), constant(size, 1.25);
  for (Long k = 0; k < size; ++k) {
    ascending[k] = k;
    descending[k] = size - k;
  }
  const std::vector<Long> up = SortIndex(size, ascending);
  for (Long k = 0; k < size; ++k) ASSERT_EQ(up[k], k);
  const std::vector<Long> down = SortIndex(size, descending);
  // All values are distinct, so the reversed input must give the positions fully reversed.
  for (Long k = 0; k < size; ++k) ASSERT_EQ(down[k], size - 1 - k);
  // Only the size is checked, since the order of equal values is left to the scheme.
  EXPECT_EQ(SortIndex(size, constant).size(), static_cast<std::size_t>(size));
}

}  // namespace
}  // namespace girvane
