/*
 * Tests UsedRows(count, held), which clamps a file's signed count into 0 to held: counts of zero
 * or less, the Long minimum included, give 0, and larger counts give held.
 */
#include "model/used_rows.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(UsedRows, TheCountWithinWhatTheTableHolds) {
  struct Case {
    Long count;
    std::size_t held;
    std::size_t expected;
  } cases[] = {
      {3, 5, 3}, {5, 5, 5},          {6, 5, 5},  // a file's count beyond its records
      {0, 5, 0}, {-1, 5, 0},         {-2147483647 - 1, 5, 0},
      {4, 0, 0}, {2147483647, 9, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UsedRows(c.count, c.held), c.expected) << c.count << " of " << c.held;
}

}  // namespace
}  // namespace girvane
