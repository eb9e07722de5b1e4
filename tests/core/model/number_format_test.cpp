/*
 * Tests formatNumber, which renders a double under a format text built from 0 and # digit places,
 * comma grouping, E or e exponents and @ text fields, and which returns an empty optional when it
 * refuses the text. It also tests parseNumberFormat, formatPlain, formatNumberOrPlain and
 * formatText, which build on the same rules. Most cases are rows of value, format and expected
 * text run through expectFormats. Refused texts must give no value and no exception.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace girvane {
namespace {

// One table row: the value, the format text and the exact text it must produce.
struct FormatCase {
  double value;
  const char* format;
  const char* expected;
};

void expectFormats(const FormatCase& c) {
  const std::optional<std::string> text = formatNumber(c.value, c.format);
  // An ASSERT in this void helper returns from the helper only, so *text is never read on an empty
  // optional, and the calling loop goes on to the next case.
  ASSERT_TRUE(text.has_value()) << c.format;
  EXPECT_EQ(*text, c.expected) << c.value << " with \"" << c.format << "\"";
}

// Halves round away from zero on the shortest decimal form of the value:
// 1.005 is stored as 1.00499999999999989..., yet reads "1.005" and rounds up.
TEST(FormatNumber, RoundsHalvesAwayFromZero) {
  // The carry can add an integer digit: 9.995 with "0.00" gives "10.00", and 99.96 with "0.0"
  // gives "100.0".
  const FormatCase cases[] = {
      {0.5, "0", "1"},         {1.5, "0", "2"},
      {2.5, "0", "3"},         {-2.5, "0", "-3"},
      {-0.5, "0", "-1"},       {1.005, "0.00", "1.01"},
      {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"},
      {2.675, "0.00", "2.68"}, {1.0049, "0.00", "1.00"},
      {0.995, "0.00", "1.00"}, {9.995, "0.00", "10.00"},
      {99.96, "0.0", "100.0"}, {0.05, "0.0", "0.1"},
      {1234.5, "0", "1235"},   {0.0005, "0.000", "0.001"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, NegativesThatRoundToZeroPrintWithoutSign) {
  // Only a result whose shown digits are all zero loses its minus. -0.05 rounds away from zero to
  // -0.1 and keeps it, while -0.0 itself prints unsigned in fixed form and in exponent form alike.
  const FormatCase cases[] = {
      {-0.04, "0.0", "0.0"},  {-0.0, "0.0", "0.0"},
      {-0.4, "0", "0"},       {-0.0004, "0.000", "0.000"},
      {-0.05, "0.0", "-0.1"}, {-1e-300, "0.0000", "0.0000"},
      {-0.4, "#,##0", "0"},   {-0.0, "0.000E+00", "0.000E+00"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, FixedDecimalsOfTheTableFormats) {
  // Zeros before the point set a minimum integer width, so 5 with "000" gives "005". Fixed form
  // never switches to an exponent: 1e20 with "0" prints all 21 digits.
  const FormatCase cases[] = {
      {3.14159, "0", "3"},
      {3.14159, "0.0", "3.1"},
      {3.14159, "0.00", "3.14"},
      {3.14159, "0.000", "3.142"},
      {3.14159, "0.0000", "3.1416"},
      {0.1, "0.00000000", "0.10000000"},
      {-12.3456789, "0.000000", "-12.345679"},
      {1.2, "0.000", "1.200"},
      {0, "0.00", "0.00"},
      {5, "000", "005"},
      {1e20, "0", "100000000000000000000"},
      {123456.7, "0.0", "123456.7"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, OptionalDigitPlaceholders) {
  // A # place shows a digit only when one is needed. 0 with "#" is the empty text, "#.##" on 0.5
  // drops the leading zero, and "0.##" on 2 drops the point as well. "0.0#" keeps one decimal and
  // adds the second only when it is not zero.
  const FormatCase cases[] = {
      {1.5, "0.0#", "1.5"}, {1.0, "0.0#", "1.0"}, {1.256, "0.0#", "1.26"}, {0.5, "#.##", ".5"},
      {0.0, "#", ""},       {7.0, "#", "7"},      {2.0, "0.##", "2"},      {0.3, "#0.0", "0.3"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, ThousandsGrouping) {
  // Grouping applies after rounding: 999.5 becomes 1000 and prints "1,000". "0,000" requires four
  // digits, so 5 gives "0,005".
  const FormatCase cases[] = {
      {1234567.891, "#,##0", "1,234,568"},
      {999.5, "#,##0", "1,000"},
      {-1234.5, "#,##0", "-1,235"},
      {0.4, "#,##0", "0"},
      {12, "#,##0", "12"},
      {123456, "#,##0", "123,456"},
      {1234.567, "#,##0.00", "1,234.57"},
      {5, "0,000", "0,005"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, ExponentFormats) {
  // The places before E fix the mantissa: "00.00E+00" keeps two integer digits, so 12345.678
  // becomes 12.35 with exponent 3. The zeros after the sign are a minimum width that grows as
  // needed: 1e-10 gives "E-10" and 1.5e300 gives "E+300". A mantissa half rounds away from zero,
  // so 2.5 with "0E+0" gives "3E+0".
  const FormatCase cases[] = {
      {12345.678, "0.000E+00", "1.235E+04"},
      {-12345.678, "0.000E+00", "-1.235E+04"},
      {0.0, "0.000E+00", "0.000E+00"},
      {0.00012345, "0.000E+00", "1.235E-04"},
      {-0.00012345, "0.000E+00", "-1.235E-04"},
      {9.9996, "0.000E+00", "1.000E+01"},  // rounding carries into the exponent
      {2.0e8, "0.000E+00", "2.000E+08"},
      {2.0e8, "0.000E+0", "2.000E+8"},
      {2.0e8, "0.00E+00", "2.00E+08"},
      {1e-10, "0.000E+0", "1.000E-10"},
      {1.5e300, "0.0E+00", "1.5E+300"},
      {1, "0.000E+00", "1.000E+00"},
      {1234, "0.0E-00", "1.2E03"},  // "E-" prints only a minus
      {0.001234, "0.0E-00", "1.2E-03"},
      {1234, "0.0e+00", "1.2e+03"},
      {12345.678, "00.00E+00", "12.35E+03"},
      {2.5, "0E+0", "3E+0"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, TextFieldsRightAlignThePlainNumber) {
  // The @ count is a minimum width filled with leading blanks around the plain number; a longer
  // number is never cut.
  const FormatCase cases[] = {
      {12, "@@@@@@", "    12"},
      {-2.5, "@@@@@@", "  -2.5"},
      {1234567, "@@@", "1234567"},
      {0.1, "@", "0.1"},
      {3, "@@", " 3"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatNumber, EmptyFormatGivesThePlainNumber) {
  // With no format the plain form is used. 1e15 and 0.00001 switch to exponent form with at least
  // two exponent digits, while 123456789012345 and 0.0001 stay fixed.
  const FormatCase cases[] = {
      {1.0, "", "1"},          {-2.5, "", "-2.5"},
      {0.1 + 0.2, "", "0.3"},  // 15 significant digits hide the binary noise
      {0.0, "", "0"},          {123456789012345.0, "", "123456789012345"},
      {1e15, "", "1E+15"},     {1.5e-7, "", "1.5E-07"},
      {0.0001, "", "0.0001"},  {0.00001, "", "1E-05"},
      {-1e100, "", "-1E+100"},
  };
  for (const FormatCase& c : cases) expectFormats(c);
  EXPECT_EQ(formatPlain(2.0e8), "200000000");
}

TEST(FormatNumber, NonFiniteValuesAreNamed) {
  // Infinities and NaN print as names whatever the format, an exponent format included.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), "0.0"), "Infinity");
  EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity(), "0.000E+00"), "-Infinity");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), ""), "NaN");
}

TEST(FormatNumber, ExtremeValuesFormatWithoutLoss) {
  // The shortest decimal that reads back as the smallest subnormal is 5E-324.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::denorm_min(), "0.000E+00"), "5.000E-324");
  // The largest double, about 1.797e308, rounds to "1.80E+308". Under "0" it prints every one of
  // its 309 integer digits.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::max(), "0.00E+00"), "1.80E+308");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::max(), "0")->size(), 309u);
}

TEST(FormatNumber, JunkFormatTextsAreRefusedWithoutException) {
  // The junk texts include trailing units, stray or misplaced grouping commas, # after 0 in the
  // decimals, exponents with missing or # digits, grouping with an exponent, ";" sections, @ mixed
  // with digits, leading or trailing blanks, and a byte that is not UTF-8.
  for (const char* junk :
       {"0.0 kN", "abc",   ".",    ",",      "0,",          ",0",      "#,",  "0.#0", "0#",
        "0.0E",   "0.0E+", "0E0",  "0.0E+#", "#,##0.0E+00", ".00E+00", "0;0", "@0",   "0@",
        "%",      "0.0.0", " 0.0", "0.0 ",   "E+00",        "-0",      "\xFF"}) {
    EXPECT_NO_THROW(EXPECT_FALSE(formatNumber(1.0, junk).has_value()) << junk);
    EXPECT_FALSE(parseNumberFormat(junk).has_value()) << junk;
  }
}

// What a table or listing prints for the format it was given: the formatted
// number, or the plain number when the format text is refused.
TEST(FormatNumberOrPlain, RefusedFormatsFallBackToThePlainNumber) {
  // A refused format falls back to the same plain form as the empty format: 1.25 with "0.0 kN"
  // gives "1.25", not "1.3", and 0.00001 with "abc" gives "1E-05".
  const FormatCase cases[] = {
      {1.005, "0.00", "1.01"},    {-0.004, "0.00", "0.00"},  {2500, "0.0", "2500.0"},
      {1234.5, "#,##0", "1,235"}, {0.3, "@@@@", " 0.3"},     {1.5, "", "1.5"},
      {1.25, "0.0 kN", "1.25"},   {0.00001, "abc", "1E-05"}, {-2e15, "0.0.0", "-2E+15"},
      {100, "%", "100"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(formatNumberOrPlain(c.value, c.format), c.expected)
        << c.value << " with \"" << c.format << "\"";
}

TEST(FormatText, AlignsTextsAndFormatsNumericTexts) {
  // Under @ any text is right-aligned. Under a numeric format, text that reads as a number is
  // formatted after its blanks are trimmed, and other text comes back unchanged. A refused format
  // gives no value even for numeric text.
  EXPECT_EQ(formatText("12.5", "@@@@@@"), "  12.5");
  EXPECT_EQ(formatText("toolong", "@@@"), "toolong");
  EXPECT_EQ(formatText("断面", "@@@@"), "  断面");  // counted in characters
  EXPECT_EQ(formatText("1.5", "0.00"), "1.50");
  EXPECT_EQ(formatText(" -2 ", "0.0"), "-2.0");
  EXPECT_EQ(formatText("abc", "0.00"), "abc");
  EXPECT_EQ(formatText("x", ""), "x");
  EXPECT_FALSE(formatText("1", "0.0 kN").has_value());
}

}  // namespace
}  // namespace girvane
