#include "model/digits_kept_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "model/number_format.h"
#include "model/number_parse.h"

namespace girvane {
namespace {

struct FormatCase {
  double value;
  const char* format;
  const char* expected;
};

// A box shows a stored value to its 15th significant digit, never with
// fewer decimals than its format: the digits beyond the format shown, the
// binary noise past the 15th digit not.
TEST(FormatKeepingDigits, ShowsEveryStoredDigitAndTheFormatsDecimals) {
  const FormatCase cases[] = {
      {1.25, "0.0", "1.25"},
      {1.2, "0.0", "1.2"},
      {2.25, "0.0", "2.25"},
      {12.34565, "0.0000", "12.34565"},
      {100.00004, "0.0000", "100.00004"},
      {5.12345, "0.0000", "5.12345"},
      {50.12345, "0.000", "50.12345"},
      {3.0004, "0.000", "3.0004"},
      {-50.00004, "0.0000", "-50.00004"},
      {2.055E+08, "0.00E+00", "2.055E+08"},
      {2.0E+08, "0.00E+00", "2.00E+08"},
      {10.1 + 20.2, "0.0000", "30.3000"},  // 30.299999999999997
      {0.1 + 0.2, "0.00", "0.30"},
      {1.23456 * 1000, "0.0", "1234.56"},  // 1234.5600000000002, mm of a length in m
      {0.0, "0.0000", "0.0000"},
      {0.0, "0.0", "0.0"},
      {-0.0, "0.0", "0.0"},
      {0.0, "0.00E+00", "0.00E+00"},
      {1.23456789012345678, "0.0", "1.23456789012346"},
      {9.9999999999999995, "0.0000", "10.0000"},  // 15 digits carry into the integer
      {9.9999999999999995, "0.00E+00", "1.00E+01"},
      // Negative.
      {-1.25, "0.0", "-1.25"},
      {-0.05, "0.0", "-0.05"},
      {-2.055E+08, "0.00E+00", "-2.055E+08"},
      {-1.5E+15, "0.0000", "-1.5E+15"},
      // A whole-millimetre box.
      {100.5, "0", "100.5"},
      {100.0, "0", "100"},
      // Tiny: fixed while 18 decimals hold the digits, else the plain text.
      {0.00005, "0.0000", "0.00005"},
      {1e-10, "0.0000", "0.0000000001"},
      {1.23456789012345e-4, "0.0000", "0.000123456789012345"},
      {1.23456789012345e-5, "0.0000", "1.23456789012345E-05"},
      {3.552713678800501e-15, "0.0000", "3.5527136788005E-15"},
      {1e-300, "0.0", "1E-300"},
      {1.5e-12, "0.00E+00", "1.50E-12"},
      {1.2345e-12, "0.00E+00", "1.2345E-12"},
      // Huge: fixed below 1E+15, the plain text from it on.
      {999999999999999.0, "0.0", "999999999999999.0"},
      {123456789.123, "0.0", "123456789.123"},
      {1.5e15, "0.0000", "1.5E+15"},
      {1.0e300, "0.00E+00", "1.00E+300"},
      {1234567.891, "#,##0.0", "1,234,567.891"},
      // No digit format: the plain text, as formatNumberOrPlain gives it.
      {1.25, "", "1.25"},
      {1.25, "@@@@@@", "  1.25"},
      {1.25, "0.0 kN", "1.25"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(formatKeepingDigits(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
  EXPECT_EQ(formatKeepingDigits(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
  EXPECT_EQ(formatKeepingDigits(-std::numeric_limits<double>::infinity(), "0.00E+00"), "-Infinity");
}

// The decimals of a fixed text, or of an exponent text's mantissa.
int DecimalsOf(const std::string& text) {
  const std::size_t end = std::min(text.find_first_of("Ee"), text.size());
  const std::size_t point = text.find('.');
  return point == std::string::npos || point > end ? 0 : static_cast<int>(end - point - 1);
}

// Values of 1 to 17 significant digits over exponents from -20 to 20, with
// the formats of the number boxes: every text reads back as the value to 15
// significant digits, holds at least the format's decimals (or, under a
// fixed format, is the plain text of a value from 1E+15 on or one needing
// more than 18 decimals), and otherwise is the format's own text wherever
// the value's 15 digits need no more decimals than the format gives.
TEST(FormatKeepingDigits, EveryTextReadsBackAsTheStoredDigits) {
  struct Box {
    const char* format;
    int decimals;
  };
  const Box boxes[] = {{"0", 0},     {"0.0", 1},    {"0.00", 2},
                       {"0.000", 3}, {"0.0000", 4}, {"0.00E+00", 2}};
  std::mt19937 random(20261217);
  for (int n = 0; n < 20000; ++n) {
    const int digits = std::uniform_int_distribution<int>(1, 17)(random);
    std::string mantissa;
    for (int i = 0; i < digits; ++i)
      mantissa += static_cast<char>('0' + std::uniform_int_distribution<int>(i == 0, 9)(random));
    const int exponent = std::uniform_int_distribution<int>(-20, 20)(random);
    const bool negative = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    const double value =
        *parseNumber((negative ? "-0." : "0.") + mantissa + "E" + std::to_string(exponent));
    const double fifteen = *parseNumber(formatPlain(value));
    for (const Box& box : boxes) {
      const std::string text = formatKeepingDigits(value, box.format);
      SCOPED_TRACE(formatPlain(value) + " with \"" + box.format + "\": " + text);
      EXPECT_EQ(parseNumber(text), fifteen);
      const bool scientific = std::string_view(box.format).find('E') != std::string_view::npos;
      if (!scientific && text.find('E') != std::string::npos) {
        EXPECT_EQ(text, formatPlain(value));
        EXPECT_TRUE(std::abs(value) >= 1e15 || std::abs(value) < 1e-4);
      } else {
        EXPECT_GE(DecimalsOf(text), box.decimals);
        const std::string formatted = *formatNumber(value, box.format);
        if (parseNumber(formatted) == fifteen) {
          EXPECT_EQ(text, formatted);
        }
      }
    }
  }
}

}  // namespace
}  // namespace girvane
