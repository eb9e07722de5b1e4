#include "app/input/record_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace girvane {
namespace {

TEST(RecordCounts, ACountBoxGivesNoNegativeCount) {
  EXPECT_EQ(CountFromBox(-3), 0);
  EXPECT_EQ(CountFromBox(0), 0);
  EXPECT_EQ(CountFromBox(12), 12);
}

TEST(RecordCounts, TheRecordsInUseAreTheCountAsFarAsTheArrayReaches) {
  struct Case {
    long count;
    std::size_t records;
    int inUse;
  };
  const Case cases[] = {{0, 5, 0}, {-2, 5, 0}, {3, 5, 3}, {5, 5, 5}, {9, 5, 5}, {4, 0, 0}};
  for (const Case& k : cases)
    EXPECT_EQ(RecordsInUse(k.count, k.records), k.inUse) << k.count << " of " << k.records;
}

// The records the count reaches keep what they hold; the spare after them is
// a new record, whatever the array held there, and nothing lies beyond it.
TEST(RecordCounts, ACountKeepsItsRecordsAndGivesOneNewSpare) {
  struct Case {
    long count;
    std::size_t size;
  };
  // Five records "r0" to "r4" before.
  const Case cases[] = {{0, 1}, {-1, 1}, {2, 3}, {4, 5}, {5, 6}, {7, 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    std::vector<std::string> records = {"r0", "r1", "r2", "r3", "r4"};
    SizeForCount(records, k.count);
    ASSERT_EQ(records.size(), k.size);
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
      EXPECT_EQ(records[i], i < 5 ? "r" + std::to_string(i) : "") << i;
    EXPECT_EQ(records.back(), "");
  }
}

TEST(RecordCounts, ACountIsLoweredWhenTheArrayHoldsMoreThanItAndItsSpares) {
  struct Case {
    long count;
    std::size_t spares;
    bool lowered;
  };
  // Five records before.
  const Case cases[] = {{4, 1, false}, {3, 1, true},  {3, 2, false}, {2, 2, true},
                        {0, 1, true},  {-1, 1, true}, {7, 1, false}};
  for (const Case& k : cases) {
    const std::vector<int> records(5);
    EXPECT_EQ(CountWasLowered(records, k.count, k.spares), k.lowered)
        << k.count << " with " << k.spares << " spares";
  }
}

}  // namespace
}  // namespace girvane
