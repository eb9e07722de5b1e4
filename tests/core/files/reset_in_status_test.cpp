/*
 * Checks that ResetInStatus turns confirmed input codes back into codes that need confirming again
 * (1 becomes 2 and 3 becomes 4) in the entries it covers, while leaving other codes, and output
 * and calculation state, as they were.
 */
#include "files/reset_in_status.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(ResetInStatus, ConfirmedInputsMustBeConfirmedAgain) {
  StatusTable status;
  status.InputStatus = {1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1};
  status.SectInputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  status.WebInputStatus = {1, 3, 1};
  status.OutputStatus.fill(1);
  status.CalcDone.fill(1);
  StatusTable expected = status;
  // The last input entry, every section entry past the fourth and the third web entry keep 1;
  // OutputStatus and CalcDone must come through unchanged.
  expected.InputStatus = {2, 2, 2, 2, 2, 2, 2, 4, 4, 2, 1};
  expected.SectInputStatus = {2, 2, 2, 2, 1, 1, 1, 1, 1};
  expected.WebInputStatus = {2, 2, 1};
  ResetInStatus(status);
  EXPECT_EQ(status, expected);
}

TEST(ResetInStatus, OtherCodesStay) {
  StatusTable status;
  status.InputStatus = {2, 4, 5, 0, 3, 2, 5, 1, 1, 4, 0};
  status.WebInputStatus = {5, 5, 0};
  StatusTable expected = status;
  ResetInStatus(status);
  EXPECT_EQ(status, expected);
}

TEST(ResetInStatus, WebPanelTableFromOneThreeAndFour) {
  // The second web entry has its own table: 1, 3 and 4 all become 2, while 5 and 0 stay.
  const std::pair<Byte, Byte> cases[] = {{1, 2}, {3, 2}, {4, 2}, {5, 5}, {2, 2}, {0, 0}};
  for (auto [before, after] : cases) {
    StatusTable status;
    status.WebInputStatus[1] = before;
    ResetInStatus(status);
    EXPECT_EQ(status.WebInputStatus[1], after) << int(before);
  }
}

}  // namespace
}  // namespace girvane
