#include "analysis/step_lists.h"

#include <gtest/gtest.h>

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

TEST(StepLists, WritesPartsAsPlainNumbers) {
  EXPECT_EQ(MakeListPart('D', {2, 3, 4}), "D2,3,4");
  EXPECT_EQ(MakeListPart('A', {12}), "A12");
  EXPECT_EQ(MakeListPart('A', {}), "");
}

}  // namespace
}  // namespace girvane
