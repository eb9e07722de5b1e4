#include "model/axis_scale.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

struct ScaleCase {
  double max, min;
  bool found;
  double newMax, newMin, step;
};

class GetScaleStepCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(GetScaleStepCases, ChoosesStepAndWidensTheRange) {
  const ScaleCase& c = GetParam();
  double max = c.max, min = c.min, step = -1.0;
  EXPECT_EQ(GetScaleStep(max, min, step), c.found);
  EXPECT_NEAR(step, c.step, 1e-12);
  EXPECT_NEAR(max, c.newMax, 1e-9);
  EXPECT_NEAR(min, c.newMin, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GetScaleStepCases,
    ::testing::Values(
        // A positive maximum already on a multiple still moves one step up.
        ScaleCase{100, 0, true, 110, 0, 10},
        // A negative minimum moves down, past a multiple as well.
        ScaleCase{37, -12, true, 40, -15, 5}, ScaleCase{-20, -50, true, -20, -55, 5},
        // A positive minimum and a negative maximum snap towards zero.
        ScaleCase{60, 10, true, 65, 10, 5}, ScaleCase{-3, -14, true, -2, -16, 2},
        // The smallest step and the largest range.
        ScaleCase{1.5, 0, true, 1.6, 0, 0.2}, ScaleCase{3e10, 0, true, 3.5e10, 0, 5e9},
        // No step fits: the range becomes -10000 to 10000 and the step stays.
        ScaleCase{0.5, 0, false, 10000, -10000, -1.0},
        ScaleCase{2e11, 0, false, 10000, -10000, -1.0},
        ScaleCase{0, 100, false, 10000, -10000, -1.0}));

TEST(GetScaleStep, DegenerateRangeChangesNothing) {
  double max = 7.5, min = 7.5, step = 3.0;
  EXPECT_FALSE(GetScaleStep(max, min, step));
  EXPECT_EQ(max, 7.5);
  EXPECT_EQ(min, 7.5);
  EXPECT_EQ(step, 3.0);
}

class GetScaleStep5Cases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(GetScaleStep5Cases, RoundsToMultiplesOfFive) {
  const ScaleCase& c = GetParam();
  double max = c.max, min = c.min, step = -1.0;
  EXPECT_EQ(GetScaleStep5(max, min, step), c.found);
  EXPECT_DOUBLE_EQ(max, c.newMax);
  EXPECT_DOUBLE_EQ(min, c.newMin);
  EXPECT_DOUBLE_EQ(step, c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GetScaleStep5Cases,
    ::testing::Values(ScaleCase{20, 0, true, 20, 0, 5}, ScaleCase{23, 0, true, 25, 0, 5},
                      ScaleCase{20.05, 0, true, 20, 0, 5}, ScaleCase{20, -3, true, 20, -5, 5},
                      ScaleCase{20, 3, true, 20, 0, 5},
                      // Step thresholds on the range before rounding.
                      ScaleCase{50, 0, true, 50, 0, 5}, ScaleCase{51, 0, true, 55, 0, 10},
                      ScaleCase{200, 0, true, 200, 0, 10}, ScaleCase{201, 0, true, 205, 0, 50},
                      ScaleCase{500, 0, true, 500, 0, 50}, ScaleCase{1000, 0, true, 1000, 0, 100},
                      ScaleCase{1500, 0, true, 1500, 0, 200}));

TEST(GetScaleStep5, DegenerateRangeGivesTheDefaultRange) {
  double max = 12, min = 12, step = 3.0;
  EXPECT_FALSE(GetScaleStep5(max, min, step));
  EXPECT_EQ(max, 10000);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(step, 3.0);
}

}  // namespace
}  // namespace girvane
