/*
 * Turns doubles into text through an exact decimal digit string. shortestDecimal takes the
 * shortest round-trip digits from std::to_chars, roundToDigits rounds that string half away from
 * zero, and formatFixed or formatScientific lays the rounded digits out as a NumberFormat says.
 * parseNumberFormat chooses among the plain kind, the "@" text field and digit formats, which
 * parseDigitFormat reads. applyNumberFormat dispatches on that kind and adds the minus only after
 * rounding, so a value that rounds to zero prints unsigned. formatKeepingDigits widens a digit
 * format's decimals so that no plain-text digit is lost, and formatText tries the text as a number
 * before formatting it.
 */
#include "model/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/digits_kept_format.h"
#include "model/number_parse.h"

namespace girvane {

namespace {

// Plain text keeps at most this many significant digits, and switches to scientific form once the
// exponent reaches this count.
constexpr int kPlainSignificantDigits = 15;
// The most decimals the plain text writes in fixed notation: 15 digits from
// the fourth decimal on ("0.000123456789012345").
constexpr int kPlainMostDecimals = 18;

// A non-negative decimal number 0.d1d2d3... x 10^pointPos; no digits means 0.
struct Decimal {
  // Only the magnitude is held: 0.0123 is "123" with pointPos -1, and 1200 is "12" with pointPos
  // 4.
  std::string digits;  // no leading or trailing zeros
  int pointPos = 0;    // digits before the decimal point

  bool zero() const { return digits.empty(); }
  // Positions outside the stored digits read as '0', so formatters can pad past the last digit or,
  // with negative indexes, read the zeros before the first.
  char digitAt(long index) const {
    return index >= 0 && index < static_cast<long>(digits.size()) ? digits[index] : '0';
  }
};

// Restores the rule of no trailing zeros after rounding; resetting pointPos when every digit goes
// makes each zero the same Decimal.
void dropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
}

// The shortest decimal digits that read back as |value| (finite).
Decimal shortestDecimal(double value) {
  Decimal d;
  value = std::abs(value);
  if (value == 0.0) return d;
  char buffer[64];
  // With no precision given, scientific to_chars writes the shortest digits that read back as the
  // same double, e.g. 1.5 as "1.5e+00".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  std::string_view exponentText = text.substr(e + 1);
  // from_chars for an int takes a leading minus but not a plus, so the plus is removed first.
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // The text's d.ddd x 10^e equals 0.dddd x 10^(e+1), so "1.5e+00" gives digits "15" and pointPos
  // 1.
  d.pointPos = exponent + 1;
  dropTrailingZeros(d);
  return d;
}

// Keeps the first keep digits, rounding the rest half away from zero.
void roundToDigits(Decimal& d, long keep) {
  if (keep >= static_cast<long>(d.digits.size())) return;
  // A negative keep puts the rounding place more than one digit above the first digit, so the
  // value is zero: 0.006 to one decimal has pointPos -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  // The first dropped digit alone decides, since digits hold the magnitude. keep 0 still rounds:
  // 0.06 to one decimal becomes digits "1" with pointPos 0, i.e. 0.1.
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long k = keep - 1;
    while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
    if (k >= 0) {
      ++d.digits[k];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  dropTrailingZeros(d);
}

std::string groupThousands(const std::string& integer) {
  std::string grouped;
  grouped.reserve(integer.size() + integer.size() / 3);
  for (std::size_t k = 0; k < integer.size(); ++k) {
    // A comma goes before each digit that has a multiple of three digits from it to the end:
    // "1234567" becomes "1,234,567".
    if (k > 0 && (integer.size() - k) % 3 == 0) grouped.push_back(',');
    grouped.push_back(integer[k]);
  }
  return grouped;
}

// Trailing zeros are dropped down to minimum, so "#" decimals vanish when zero and "0" decimals
// stay: 1.5 with "0.0#" reads "50" and keeps "5".
std::string fractionDigits(const Decimal& d, long firstIndex, int count, int minimum) {
  std::string fraction;
  for (int k = 0; k < count; ++k) fraction.push_back(d.digitAt(firstIndex + k));
  while (static_cast<int>(fraction.size()) > minimum && fraction.back() == '0') {
    fraction.pop_back();
  }
  return fraction;
}

std::string exponentText(const NumberFormat& f, int exponent) {
  std::string text(1, f.exponentLetter);
  if (exponent < 0) {
    text.push_back('-');
  } else if (f.exponentPlusSign) {
    text.push_back('+');
  }
  // The exponent's magnitude is padded to exponentDigits: 5 with "E+00" gives "E+05", and -12
  // gives "E-12".
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < f.exponentDigits) {
    text.append(static_cast<std::size_t>(f.exponentDigits) - digits.size(), '0');
  }
  return text + digits;
}

// Rounds d in place to what is printed.
std::string formatFixed(const NumberFormat& f, Decimal& d) {
  // Rounds at the last decimal placeholder. For 0.0123 with "0.000", keep is -1+3 = 2, leaving
  // "12", which prints as "0.012".
  roundToDigits(d, static_cast<long>(d.pointPos) + f.fractionPlaceholders);
  std::string integer;
  // A pointPos at or below zero adds nothing here, so only integerZeros gives an integer digit;
  // "#" of 0.4 prints nothing.
  for (long k = 0; k < d.pointPos; ++k) integer.push_back(d.digitAt(k));
  if (static_cast<int>(integer.size()) < f.integerZeros) {
    integer.insert(0, static_cast<std::size_t>(f.integerZeros) - integer.size(), '0');
  }
  if (f.grouping) integer = groupThousands(integer);
  const std::string fraction =
      fractionDigits(d, d.pointPos, f.fractionPlaceholders, f.fractionZeros);
  return fraction.empty() ? integer : integer + "." + fraction;
}

std::string formatScientific(const NumberFormat& f, Decimal& d) {
  // One mantissa digit per integer placeholder, so integer plus fraction placeholders is the count
  // of significant digits kept.
  const int integerDigits = f.integerPlaceholders;
  roundToDigits(d, static_cast<long>(integerDigits) + f.fractionPlaceholders);
  std::string integer;
  int exponent = 0;
  if (d.zero()) {
    integer.assign(static_cast<std::size_t>(f.integerZeros), '0');
  } else {
    for (int k = 0; k < integerDigits; ++k) integer.push_back(d.digitAt(k));
    // For 12345 with "0.00E+00", rounding leaves "123" with pointPos 5; the mantissa is "1" and
    // the exponent is 5-1 = 4, giving "1.23E+04".
    exponent = d.pointPos - integerDigits;
  }
  const std::string fraction =
      fractionDigits(d, integerDigits, f.fractionPlaceholders, f.fractionZeros);
  return (fraction.empty() ? integer : integer + "." + fraction) + exponentText(f, exponent);
}

std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so each character
    // counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string rightAlign(std::string_view text, std::size_t width) {
  const std::size_t count = characterCount(text);
  std::string field;
  if (count < width) field.assign(width - count, ' ');
  field.append(text);
  return field;
}

bool isPlaceholder(char c) {
  return c == '0' || c == '#';
}

std::optional<NumberFormat> parseDigitFormat(std::string_view text) {
  NumberFormat f;
  f.kind = NumberFormat::Kind::Digits;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };

  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',') {
      // A separator stands between two placeholders; elsewhere it would
      // scale the number, which no display asks for.
      if (i == 0 || !isPlaceholder(text[i - 1]) || !isPlaceholder(at(i + 1))) return std::nullopt;
      f.grouping = true;
    } else if (c == '#') {
      // A '#' after a '0' is refused, which keeps every '#' before the '0's.
      if (f.integerZeros > 0) return std::nullopt;
      ++f.integerPlaceholders;
    } else if (c == '0') {
      ++f.integerZeros;
      ++f.integerPlaceholders;
    } else {
      break;
    }
  }
  // A point with nothing after it, as in "0.", is accepted with no decimals, and no point is then
  // printed.
  if (at(i) == '.') {
    for (++i; i < text.size() && isPlaceholder(text[i]); ++i) {
      if (text[i] == '0') {
        // After the point, a '0' that follows a '#' is refused, which keeps the '0's first.
        if (f.fractionPlaceholders > f.fractionZeros) return std::nullopt;
        ++f.fractionZeros;
      }
      ++f.fractionPlaceholders;
    }
  }
  if (at(i) == 'E' || at(i) == 'e') {
    f.scientific = true;
    f.exponentLetter = text[i++];
    if (at(i) != '+' && at(i) != '-') return std::nullopt;
    f.exponentPlusSign = text[i++] == '+';
    for (; at(i) == '0'; ++i) ++f.exponentDigits;
    if (f.exponentDigits == 0) return std::nullopt;
    // Scientific form needs a placeholder for the mantissa and cannot group digits.
    if (f.integerPlaceholders == 0 || f.grouping) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  if (f.integerPlaceholders + f.fractionPlaceholders == 0) return std::nullopt;
  return f;
}

}  // namespace

std::optional<NumberFormat> parseNumberFormat(std::string_view format) {
  if (format.empty()) return NumberFormat{};
  if (format.find_first_not_of('@') == std::string_view::npos) {
    NumberFormat f;
    f.kind = NumberFormat::Kind::TextField;
    f.fieldWidth = format.size();
    return f;
  }
  return parseDigitFormat(format);
}

std::string formatPlain(double value) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  Decimal d = shortestDecimal(value);
  // Rounding comes before the zero test and the exponent, since a carry can move the point: a
  // value whose shortest form is 999999999999999.9 becomes "1" with pointPos 16 and prints
  // "1E+15".
  roundToDigits(d, kPlainSignificantDigits);
  if (d.zero()) return "0";
  const std::string sign = value < 0 ? "-" : "";
  const int exponent = d.pointPos - 1;
  // exponent is the power of ten of the first digit: 0.00001 has pointPos -4 and exponent -5, so
  // it prints "1E-05", while 0.0001 stays in fixed form.
  if (exponent < -4 || exponent >= kPlainSignificantDigits) {
    std::string mantissa(1, d.digits.front());
    if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
    NumberFormat f;
    f.exponentPlusSign = true;
    f.exponentDigits = 2;
    return sign + mantissa + exponentText(f, exponent);
  }
  // When no digit lies before the point the fraction loop starts at a negative pointPos: 0.00012
  // (digits "12", pointPos -3) reads "00012".
  std::string integer = d.pointPos > 0 ? std::string() : std::string("0");
  for (long k = 0; k < d.pointPos; ++k) integer.push_back(d.digitAt(k));
  std::string fraction;
  for (long k = d.pointPos; k < static_cast<long>(d.digits.size()); ++k) {
    fraction.push_back(d.digitAt(k));
  }
  return sign + (fraction.empty() ? integer : integer + "." + fraction);
}

std::string applyNumberFormat(const NumberFormat& format, double value) {
  switch (format.kind) {
    case NumberFormat::Kind::Plain: return formatPlain(value);
    case NumberFormat::Kind::TextField: return rightAlign(formatPlain(value), format.fieldWidth);
    case NumberFormat::Kind::Digits: break;
  }
  if (!std::isfinite(value)) return nonFiniteText(value);
  Decimal d = shortestDecimal(value);
  // d is rounded in place, so the sign test sees the printed value: -0.004 with "0.00" prints
  // "0.00".
  const std::string text = format.scientific ? formatScientific(format, d) : formatFixed(format, d);
  // A value that rounds to zero prints as zero, without a minus sign.
  return value < 0 && !d.zero() ? "-" + text : text;
}

std::optional<std::string> formatNumber(double value, std::string_view format) {
  const std::optional<NumberFormat> parsed = parseNumberFormat(format);
  if (!parsed) return std::nullopt;
  return applyNumberFormat(*parsed, value);
}

std::string formatKeepingDigits(double value, std::string_view format) {
  std::optional<NumberFormat> f = parseNumberFormat(format);
  if (!f || f->kind != NumberFormat::Kind::Digits || !std::isfinite(value)) {
    return formatNumberOrPlain(value, format);
  }
  Decimal d = shortestDecimal(value);
  roundToDigits(d, kPlainSignificantDigits);
  const int digits = static_cast<int>(d.digits.size());
  int decimals = 0;
  if (f->scientific) {
    // Every digit past the mantissa needs a decimal place; this count may be zero or negative.
    decimals = digits - f->integerPlaceholders;
  } else {
    // For 1.2345 (digits "12345", pointPos 1) this is 4, so "0.0" prints "1.2345". For 1200 it is
    // -2, and the format's own decimals stay.
    decimals = digits - d.pointPos;
    // Fixed form gives way to plain text when it would need more than 15 integer digits or more
    // than 18 decimals.
    if (d.pointPos > kPlainSignificantDigits || decimals > kPlainMostDecimals) {
      return formatPlain(value);
    }
  }
  f->fractionPlaceholders = std::max(f->fractionPlaceholders, decimals);
  const std::string text = f->scientific ? formatScientific(*f, d) : formatFixed(*f, d);
  return value < 0 && !d.zero() ? "-" + text : text;
}

std::string formatNumberOrPlain(double value, std::string_view format) {
  return formatNumber(value, format).value_or(formatPlain(value));
}

std::optional<std::string> formatText(std::string_view text, std::string_view format) {
  const std::optional<NumberFormat> parsed = parseNumberFormat(format);
  if (!parsed) return std::nullopt;
  switch (parsed->kind) {
    case NumberFormat::Kind::Plain: return std::string(text);
    case NumberFormat::Kind::TextField: return rightAlign(text, parsed->fieldWidth);
    case NumberFormat::Kind::Digits: break;
  }
  // Only the strict parseNumber syntax counts here; any other text passes through unchanged.
  const std::optional<double> number = parseNumber(text);
  if (!number) return std::string(text);
  return applyNumberFormat(*parsed, *number);
}

}  // namespace girvane
