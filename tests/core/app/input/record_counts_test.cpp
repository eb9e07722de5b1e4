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

TEST(RecordCounts, ACountGivesItsRecordsAndOneSpareAndZeroLeavesThemAsTheyAre) {
  struct Case {
    long count;
    std::size_t size;
  };
  // Five records "r0" to "r4" before.
  const Case cases[] = {{0, 5}, {-1, 5}, {2, 3}, {4, 5}, {7, 8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    std::vector<std::string> records = {"r0", "r1", "r2", "r3", "r4"};
    SizeForCount(records, k.count);
    ASSERT_EQ(records.size(), k.size);
    for (std::size_t i = 0; i < std::min<std::size_t>(records.size(), 5); ++i)
      EXPECT_EQ(records[i], "r" + std::to_string(i));
    for (std::size_t i = 5; i < records.size(); ++i) EXPECT_EQ(records[i], "");
  }
}

}  // namespace
}  // namespace girvane
