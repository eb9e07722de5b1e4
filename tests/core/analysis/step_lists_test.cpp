#include "analysis/step_lists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace girvane {
namespace {

struct ListCase {
  const char* list;
  Long n;
  Long add;
  Long del;
};

class StepLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(StepLists, ReadTheNthNumberOfEachPart) {
  const ListCase& c = GetParam();
  EXPECT_EQ(GetAddNo(c.list, c.n), c.add) << c.list << " N=" << c.n;
  EXPECT_EQ(GetDelNo(c.list, c.n), c.del) << c.list << " N=" << c.n;
}

INSTANTIATE_TEST_SUITE_P(Lists, StepLists,
                         ::testing::Values(ListCase{"A2,3,4", 1, 2, 0}, ListCase{"A2,3,4", 2, 3, 0},
                                           ListCase{"A2,3,4", 3, 4, 0}, ListCase{"A2,3,4", 4, 0, 0},
                                           ListCase{"A2,3,D1", 2, 3, 0},
                                           ListCase{"A2,3,D1", 3, 0, 0},
                                           ListCase{"A2,3,D1", 1, 2, 1}, ListCase{"D1,A2", 1, 2, 1},
                                           ListCase{"D1,A2", 2, 0, 0}, ListCase{"", 1, 0, 0},
                                           ListCase{"A", 1, 0, 0}, ListCase{"Ax", 1, 0, 0},
                                           ListCase{"A2,3", 0, 0, 0}, ListCase{"A2,3", -1, 0, 0},
                                           ListCase{"A2,", 2, 0, 0}, ListCase{"A2,x,4", 2, 0, 0},
                                           ListCase{"A2,x,4", 3, 4, 0}, ListCase{"D12", 1, 0, 12},
                                           ListCase{"A-3", 1, -3, 0}, ListCase{"A 5", 1, 5, 0},
                                           ListCase{"D1,2,3", 3, 0, 3},
                                           ListCase{"A99999", 1, 99999, 0}));

// Reading a whole part at once gives what reading entry by entry gives, up
// to the first entry that is not there.
TEST(StepLists, WholePartsReadLikeEntryByEntry) {
  std::vector<std::string> lists = {"A2,3,4", "A2,3,D1",      "D1,A2",  "",    "A",
                                    "Ax",     "A2,",          "A2,x,4", "D12", "A-3",
                                    "A 5",    "D1,2,3,A7,,8", "A,D,"};
  std::mt19937 rng(15);
  const std::string alphabet = "AD,0123-x. ";
  for (int i = 0; i < 400; ++i) {
    std::string list;
    const int length = static_cast<int>(rng() % 16);
    for (int k = 0; k < length; ++k) list += alphabet[rng() % alphabet.size()];
    lists.push_back(list);
  }
  for (const std::string& list : lists) {
    const std::vector<Long> add = GetAddNumbers(list), del = GetDelNumbers(list);
    for (Long n = 1; n <= static_cast<Long>(add.size()); ++n)
      EXPECT_EQ(add[static_cast<std::size_t>(n - 1)], GetAddNo(list, n)) << list << " N=" << n;
    for (Long n = 1; n <= static_cast<Long>(del.size()); ++n)
      EXPECT_EQ(del[static_cast<std::size_t>(n - 1)], GetDelNo(list, n)) << list << " N=" << n;
    EXPECT_EQ(GetAddNo(list, static_cast<Long>(add.size()) + 1), 0) << list;
    EXPECT_EQ(GetDelNo(list, static_cast<Long>(del.size()) + 1), 0) << list;
  }
  EXPECT_EQ(GetAddNumbers("A2,x,4,D1"), (std::vector<Long>{2, 0, 4}));
  EXPECT_EQ(GetDelNumbers("A2,x,4,D1"), (std::vector<Long>{1}));
}

TEST(StepLists, WritesPartsAsPlainNumbers) {
  EXPECT_EQ(MakeListPart('D', {2, 3, 4}), "D2,3,4");
  EXPECT_EQ(MakeListPart('A', {12}), "A12");
  EXPECT_EQ(MakeListPart('A', {}), "");
}

}  // namespace
}  // namespace girvane
