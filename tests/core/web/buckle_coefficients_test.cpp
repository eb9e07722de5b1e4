/*
 * Compares the plate buckling coefficients and the Euler plate stress with their printed values.
 * BuckleCoefSigma picks its formula by psi and alpha, so most cases sit on branch edges, where the
 * formulas on either side must give the same value. A psi above 1 yields 0.
 */
#include "web/buckle_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/web/printed_value.h"

namespace girvane {
namespace {

struct SigmaCase {
  Double psi;
  Double alpha;
  const char* printed;
};

TEST(BuckleCoefficientsTest, SigmaAtBranchBoundaries) {
  const SigmaCase cases[] = {
      {1.0, 1.0, "4.0"},         {1.0, 3.0, "4.0"},
      {0.0, 1.0, "7.6364"},      {0.0, 2.0, "7.6364"},
      {0.0, 0.5, "11.9318"},      // (0.5 + 2)²·2.1/1.1
      {0.0, 0.999999, "7.6364"},  // the α < 1 row meets the α ≥ 1 row
      {-1.0, 1.0, "23.9"},       {-1.0, 0.5, "25.5"},
      {-1.0, 0.6, "24.1604"},  // 15.87 + 1.87/0.36 + 8.6·0.36
      {-3.0, 2.0, "23.9"},       {-0.5, 1.0, "13.2682"},
      {-0.999999, 1.0, "23.9"},  {-0.000001, 1.0, "7.6364"},
      {1.0001, 1.0, "0"},        {5.0, 0.5, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_PRINTED(BuckleCoefSigma(c.psi, c.alpha), c.printed)
        << "psi " << c.psi << " alpha " << c.alpha;
  }
}

// One step below 2/3 the formula takes over from the constant and gives about 23.8997, which is
// not 23.9.
TEST(BuckleCoefficientsTest, SigmaTwoThirdsTakesTheConstant) {
  EXPECT_EQ(BuckleCoefSigma(-1.0, 2.0 / 3.0), 23.9);
  const Double below = std::nextafter(2.0 / 3.0, 0.0);
  EXPECT_NE(BuckleCoefSigma(-1.0, below), 23.9);
  EXPECT_NEAR(BuckleCoefSigma(-1.0, below), 15.87 + 1.87 * 2.25 + 8.6 / 2.25, 1e-9);
}

TEST(BuckleCoefficientsTest, Tau) {
  EXPECT_PRINTED(BuckleCoefTau(1.0), "9.34");
  EXPECT_PRINTED(BuckleCoefTau(0.5), "25.36");
  EXPECT_PRINTED(BuckleCoefTau(2.0), "6.34");
  EXPECT_PRINTED(BuckleCoefTau(0.625), "17.6704");  // 4 + 5.34/0.390625
}

TEST(BuckleCoefficientsTest, EulerStress) {
  // π²·200000/10.92·(10/2000)²
  EXPECT_PRINTED(EulerPlateStress(10.0, 2000.0), "4.519");
  EXPECT_PRINTED(EulerPlateStress(12.0, 1200.0), "18.0762");
}

}  // namespace
}  // namespace girvane
