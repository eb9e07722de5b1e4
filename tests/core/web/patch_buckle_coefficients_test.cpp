#include "web/patch_buckle_coefficients.h"

#include <gtest/gtest.h>

#include "core/web/printed_value.h"

namespace girvane {
namespace {

TEST(PatchBuckleCoefficientsTest, TableSteps) {
  struct Case {
    Double x;
    Double expected;
  };
  const Case cases[] = {
      {30, 0},      {25, 0},       {24.99, 0},    {12, 0},       {10, 0.03},
      {9.99, 0.03}, {8, 0.041},    {7.99, 0.041}, {2.05, 0.255}, {1.0, 0.34},
      {0.95, 0.34}, {0.6, 0.383},  {0.55, 0.383}, {0.5, 0.317},  {0.15, 0.168},
      {0.1, 0.155}, {0.05, 0.155}, {0, 0.155},    {-3, 0.155},
  };
  for (const auto& c : cases) EXPECT_EQ(PatchBuckleCoefTable(c.x), c.expected) << c.x;
}

TEST(PatchBuckleCoefficientsTest, PolyWithoutLoadWidthIsZero) {
  for (Double alpha : {0.3, 1.0, 4.0}) EXPECT_EQ(PatchBuckleCoefPoly(alpha, 0.0), 0.0);
}

TEST(PatchBuckleCoefficientsTest, PolyShortPanelsTakeAlphaOneHalf) {
  for (Double ratio : {0.2, 0.6, 1.0}) {
    EXPECT_EQ(PatchBuckleCoefPoly(0.3, ratio), PatchBuckleCoefPoly(0.5, ratio));
  }
}

TEST(PatchBuckleCoefficientsTest, PolyValues) {
  // At α = 1 and ρ = 1 the result is the sum of all twenty fit coefficients.
  EXPECT_PRINTED(PatchBuckleCoefPoly(1.0, 1.0), "6.07857");
  // The fit turns negative for long panels under wide loads.
  EXPECT_PRINTED(PatchBuckleCoefPoly(10.0, 2.0), "-0.56");
}

}  // namespace
}  // namespace girvane
