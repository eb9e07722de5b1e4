#pragma once
// The one number formatter of the tables, figures, boxes and the report.
//
// Format texts:
//   ""            the number as plain text, up to 15 significant digits
//                 ("1", "0.3", "1.5E+15", "1E-05")
//   "0", "#"      digit placeholders: "0" always prints a digit, "#" only a
//                 significant one ("#" of 0 prints nothing); before the point
//                 the "#"s precede the "0"s, after it they follow them
//   "."           decimal point; omitted when no decimal digit is printed
//   ","           between integer placeholders: groups thousands ("#,##0")
//   "E+0", "E-00" scientific: the mantissa fills the integer placeholders, the
//                 exponent has at least as many digits as "0"s after the sign;
//                 "E+" always prints the exponent's sign, "E-" only a minus
//   "@@@@"        a field of as many characters: the plain text right-aligned,
//                 blanks in front, never cut
// Rounding is half away from zero on the shortest decimal form of the value,
// so 1.005 with "0.00" gives "1.01". A value that rounds to zero prints no
// minus sign. NaN and infinities print as "NaN", "Infinity", "-Infinity".
// Any other format text is refused (nullopt), never thrown at.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

// A format text, checked and taken apart once for repeated use.
struct NumberFormat {
  enum class Kind { Plain, Digits, TextField };
  Kind kind = Kind::Plain;
  int integerPlaceholders = 0;  // "0" and "#" before the point
  int integerZeros = 0;         // "0" among them: minimum integer digits
  bool grouping = false;
  int fractionPlaceholders = 0;
  int fractionZeros = 0;  // minimum decimal digits
  bool scientific = false;
  char exponentLetter = 'E';
  bool exponentPlusSign = false;
  int exponentDigits = 0;
  std::size_t fieldWidth = 0;  // characters of a text field
};

std::optional<NumberFormat> parseNumberFormat(std::string_view format);

std::string applyNumberFormat(const NumberFormat& format, double value);

// value formatted with format; nullopt when the format text is not one of the
// forms above.
std::optional<std::string> formatNumber(double value, std::string_view format);

// The plain text of a number: up to 15 significant digits, trailing zeros
// dropped, scientific below 1E-04 and from 1E+15 on.
std::string formatPlain(double value);

// value formatted with format, or its plain text when the format text is
// refused: what a table or listing prints for a format it was given.
std::string formatNumberOrPlain(double value, std::string_view format);

// A text put through a format: a text field right-aligns it in as many
// characters (counted as characters, not bytes), the empty format leaves it
// as it is, a numeric format formats it when it holds a number and leaves any
// other text unchanged. nullopt when the format text is refused.
std::optional<std::string> formatText(std::string_view text, std::string_view format);

}  // namespace girvane
