/*
 * Tests the angle and extremum helpers from the maths header: ArcSin with its domain check,
 * ArcTan2 taking x before y, the sign-keeping AbsMax and AbsMin, the tie rule of the Max and Min
 * family, and RotatePoint. Each test calls a helper with literal arguments and compares the result
 * exactly or within 1e-15, with no state shared between tests.
 */
#include "model/maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace girvane {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(ArcSin, EndsAreExactAndInnerValuesFollowTheSine) {
  // The ends are compared exactly rather than within a tolerance, so ArcSin of 1 and -1 must give
  // pi/2 and -pi/2 to the last bit.
  EXPECT_EQ(ArcSin(1.0), kPi / 2);
  EXPECT_EQ(ArcSin(-1.0), -kPi / 2);
  EXPECT_NEAR(ArcSin(0.5), kPi / 6, 1e-15);
  EXPECT_NEAR(ArcSin(-std::sqrt(2.0) / 2), -kPi / 4, 1e-15);
  EXPECT_EQ(ArcSin(0.0), 0.0);
}

TEST(ArcSin, ArgumentsOutsideTheSineRangeAreRefused) {
  EXPECT_THROW(ArcSin(1.0000001), std::domain_error);
  EXPECT_THROW(ArcSin(-2.0), std::domain_error);
  // NaN must be refused as well as finite values outside [-1, 1].
  EXPECT_THROW(ArcSin(std::nan("")), std::domain_error);
}

struct AngleCase {
  double x, y, expected;
};

TEST(ArcTan2, AngleOfThePointWithXFirst) {
  // The origin expects -pi/2, where std::atan2(0, 0) gives 0. The point (-2, -0.0) expects pi,
  // where std::atan2(-0.0, -2) gives -pi, so a negative zero y does not choose the lower half.
  const AngleCase cases[] = {
      {0, 0, -kPi / 2},
      {-1, 0, kPi},
      {-1, -1, -3 * kPi / 4},
      {1, 1, kPi / 4},
      {0, 2, kPi / 2},
      {0, -2, -kPi / 2},
      {1, -1, -kPi / 4},
      {-1, 1, 3 * kPi / 4},
      {2, 0, 0.0},
      {-2, -0.0, kPi},  // -0 counts as y >= 0
      {std::sqrt(3.0), 1, kPi / 6},
  };
  for (const AngleCase& c : cases) {
    // The streamed point names the failing case, since every case runs inside one test.
    EXPECT_NEAR(ArcTan2(c.x, c.y), c.expected, 1e-15) << "point (" << c.x << ", " << c.y << ")";
  }
}

TEST(AbsMaxAbsMin, ReturnTheArgumentWithItsSignAndTheFirstOnATie) {
  // With equal magnitudes the first argument comes back, and it keeps its own sign.
  EXPECT_EQ(AbsMax(-3, 3), -3);
  EXPECT_EQ(AbsMax(3, -3), 3);
  EXPECT_EQ(AbsMin(2, -2), 2);
  EXPECT_EQ(AbsMin(-2, 2), -2);
  // The larger magnitude is returned with its sign: -4, not 4.
  EXPECT_EQ(AbsMax(1, -4), -4);
  EXPECT_EQ(AbsMin(1, -4), 1);
  EXPECT_EQ(AbsMin(-0.5, 7), -0.5);
}

// Signed zeros compare equal but can be told apart, which shows which of two
// equal arguments was returned.
TEST(MaxMin, ReturnTheExtremeAndTheEarlierArgumentOnEqualValues) {
  EXPECT_EQ(Max2(1, 2), 2);
  EXPECT_EQ(Max2(2, 1), 2);
  EXPECT_EQ(Min2(1, 2), 1);
  EXPECT_EQ(Min2(2, -1), -1);
  EXPECT_EQ(Max4(1, 4, 2, 3), 4);
  EXPECT_EQ(Max4(-5, -4, -3, -2), -2);
  EXPECT_EQ(Min3(3, 1, 2), 1);
  EXPECT_EQ(Min3(3, 2, 1), 1);

  EXPECT_FALSE(std::signbit(Max2(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(Max2(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(Min2(0.0, -0.0)));
  // A later +0 ties with the leading -0 and does not replace it, so the earliest equal value wins
  // across all four arguments.
  EXPECT_TRUE(std::signbit(Max4(-0.0, 0.0, 0.0, 0.0)));
  // +0 beats -1, and the later -0 values only tie with it, so the +0 stays.
  EXPECT_FALSE(std::signbit(Max4(-1.0, 0.0, -0.0, -0.0)));
  // -0 is the first minimum, and the +0 after it only ties.
  EXPECT_TRUE(std::signbit(Min3(1.0, -0.0, 0.0)));
}

TEST(RotatePoint, TurnsCounterClockwiseAboutTheOrigin) {
  // The angle is in radians, and a positive angle turns counterclockwise: (1, 0) by pi/2 lands on
  // (0, 1).
  const RotatedPoint quarter = RotatePoint(1, 0, kPi / 2);
  EXPECT_NEAR(quarter.x, 0, 1e-15);
  EXPECT_NEAR(quarter.y, 1, 1e-15);
  const RotatedPoint half = RotatePoint(1, 1, kPi);
  EXPECT_NEAR(half.x, -1, 1e-15);
  EXPECT_NEAR(half.y, -1, 1e-15);
  // A negative angle turns clockwise: (2, 0) by -pi/2 lands on (0, -2).
  const RotatedPoint back = RotatePoint(2, 0, -kPi / 2);
  EXPECT_NEAR(back.x, 0, 1e-15);
  EXPECT_NEAR(back.y, -2, 1e-15);
  // 30 degrees: (sqrt3/2, 1/2) scaled by 2.
  const RotatedPoint thirty = RotatePoint(2, 0, kPi / 6);
  EXPECT_NEAR(thirty.x, std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(thirty.y, 1.0, 1e-15);
}

}  // namespace
}  // namespace girvane
