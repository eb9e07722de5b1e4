#include "model/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace girvane {
namespace {

struct ParseCase {
  const char* text;
  std::optional<double> expected;
};

TEST(ParseNumber, AcceptsPlainDecimalNumbersOnly) {
  const ParseCase cases[] = {
      {" 1.5 ", 1.5},
      {"-1e3", -1000.0},
      {"+.5", 0.5},
      {"1.", 1.0},
      {"1e+5", 1e5},
      {"1E-2", 0.01},
      {"\t3\t", 3.0},
      {"0.1", 0.1},
      {"007", 7.0},
      {"-12.345e1", -123.45},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e-400", 0.0},  // too small for a double: zero
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
      {"$5", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1 2", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"e5", std::nullopt},
      {"1.5e", std::nullopt},
      {"1e+", std::nullopt},
      {"1d3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e400", std::nullopt},  // too large for a double
      {"1e99999999999999999999", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
      {"12kN", std::nullopt},
      {"1.5\n", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parseNumber(c.text), c.expected) << "\"" << c.text << "\"";
    EXPECT_EQ(isNumber(c.text), c.expected.has_value()) << "\"" << c.text << "\"";
  }
}

// What a Japanese input method types means the half-width number; anything
// else stays no number, and the files' parser keeps to half-width.
TEST(ParseEnteredNumber, ReadsFullWidthDigitsPeriodAndSignsAsHalfWidth) {
  const ParseCase cases[] = {
      {"３", 3.0},
      {"１２．５", 12.5},
      {"－５", -5.0},
      {"＋２", 2.0},
      {"−１", -1.0},  // U+2212, the minus sign
      {"1２.５", 12.5},
      {"．５", 0.5},
      {" １０ ", 10.0},
      {"1.5e２", 150.0},
      {"12.5", 12.5},
      {"０１２３４", 1234.0},
      {"５６７８９", 56789.0},
      {"９．８７６５４３２１０", 9.876543210},
      {"　３", 3.0},  // the full-width blank is a blank
      {"３　\t", 3.0},
      {"－　３", std::nullopt},  // but not inside the number
      {"１　２", std::nullopt},
      {"　", std::nullopt},
      {"１，０００", std::nullopt},  // no thousands separator, full-width or not
      {"３ｍ", std::nullopt},
      {"１２ｅ３", std::nullopt},  // a full-width exponent letter is no exponent
      {"１２Ｅ３", std::nullopt},
      {"ー５", std::nullopt},  // the long-vowel mark is no minus
      {"－－５", std::nullopt},
      {"\xEF\xBC", std::nullopt},  // a cut-off character
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parseEnteredNumber(c.text), c.expected) << "\"" << c.text << "\"";
    if (c.expected && std::string_view(c.text) != "12.5") {
      EXPECT_EQ(parseNumber(c.text), std::nullopt) << "\"" << c.text << "\"";
    }
  }
}

// One mapping of the full-width forms for every reader of typed text: the
// ASCII block U+FF01 to U+FF5E and the full-width blank, nothing around them.
TEST(HalfWidthOf, MapsTheFullWidthAsciiFormsAndTheBlank) {
  const std::pair<const char*, std::optional<char>> cases[] = {
      {"！", '!'},  // U+FF01, the first
      {"～", '~'},  // U+FF5E, the last
      {"＿", '_'},  // U+FF3F, the last of the first UTF-8 block
      {"｀", '`'},  // U+FF40, the first of the second
      {"０", '0'},
      {"９", '9'},
      {"Ａ", 'A'},
      {"Ｄ", 'D'},
      {"ａ", 'a'},
      {"，", ','},
      {"．", '.'},
      {"－", '-'},
      {"　", ' '},
      {"Ａ２", 'A'},                   // only the first character counts
      {"\xEF\xBC\x80", std::nullopt},  // U+FF00, unassigned
      {"｟", std::nullopt},            // U+FF5F, beyond the ASCII forms
      {"｡", std::nullopt},             // U+FF61, a half-width katakana mark
      {"￥", std::nullopt},            // U+FFE5
      {"ー", std::nullopt},
      {"、", std::nullopt},  // U+3001, beside the blank
      {"A", std::nullopt},
      {"\xEF\xBC", std::nullopt},  // cut off
      {"", std::nullopt},
  };
  for (const auto& [text, half] : cases) EXPECT_EQ(HalfWidthOf(text), half) << "\"" << text << "\"";
}

TEST(ParseNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(*parseNumber("-0")));
  EXPECT_TRUE(std::signbit(*parseNumber("-1e-400")));
  EXPECT_FALSE(std::signbit(*parseNumber("0.0")));
}

TEST(ParseNumber, ReadsBackTheShortestFormOfEveryDouble) {
  for (double v : {0.1, 1.005, 2.0e8, 1.7976931348623157e308, 4.9406564584124654e-324, -3.75}) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    EXPECT_EQ(parseNumber(text), v) << text;
  }
}

}  // namespace
}  // namespace girvane
