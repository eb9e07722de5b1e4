#pragma once
// Compares two projects block by block, so a failure points at the part
// that differs.
#include <gtest/gtest.h>

#include "model/dataset.h"

namespace girvane::testing {

inline void ExpectSameProject(const DataSet& actual, const DataSet& expected) {
  EXPECT_TRUE(static_cast<const StatusTable&>(actual) == expected) << "status table";
  EXPECT_TRUE(static_cast<const GirderInput&>(actual) == expected) << "girder input";
  EXPECT_TRUE(static_cast<const CheckInput&>(actual) == expected) << "check input";
  EXPECT_TRUE(static_cast<const DisplaySettings&>(actual) == expected) << "display settings";
  EXPECT_TRUE(static_cast<const ReportSettings&>(actual) == expected) << "report settings";
  EXPECT_TRUE(actual == expected) << "data set";
}

}  // namespace girvane::testing
