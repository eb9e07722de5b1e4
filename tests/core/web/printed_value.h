#pragma once
// Compares a computed value with a value printed to a number of digits: it
// matches when it rounds to the printed text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace girvane::testing {

inline double printedHalfUnit(const std::string& printed) {
  const auto dot = printed.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(printed.size() - dot - 1);
  return 0.5 * std::pow(10.0, -decimals);
}

inline ::testing::AssertionResult roundsTo(const char* expr, const char*, double actual,
                                           const std::string& printed) {
  const double expected = std::stod(printed);
  // A little slack over half a unit absorbs the binary form of the printed value.
  if (std::abs(actual - expected) <= printedHalfUnit(printed) * (1.0 + 1e-9)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << expr << " is " << std::to_string(actual) << " (" << actual << "), printed " << printed;
}

}  // namespace girvane::testing

#define EXPECT_PRINTED(actual, printed) \
  EXPECT_PRED_FORMAT2(::girvane::testing::roundsTo, actual, std::string(printed))
