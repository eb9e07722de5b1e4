#include "model/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace girvane {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view takeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n])) ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

// Decimal order of magnitude of intDigits.fracDigits x 10^exponent, used only
// to tell an overflow from an underflow; an exponent too long to hold is
// clamped far beyond either limit.
std::int64_t orderOfMagnitude(std::string_view intDigits, std::string_view fracDigits,
                              bool exponentNegative, std::string_view exponentDigits) {
  std::int64_t exponent = 0;
  for (char c : exponentDigits) {
    exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
  }
  if (exponentNegative) exponent = -exponent;
  const std::size_t firstInt = intDigits.find_first_not_of('0');
  if (firstInt != std::string_view::npos) {
    return exponent + static_cast<std::int64_t>(intDigits.size() - firstInt) - 1;
  }
  const std::size_t firstFrac = fracDigits.find_first_not_of('0');
  if (firstFrac == std::string_view::npos) return 0;
  return exponent - static_cast<std::int64_t>(firstFrac) - 1;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  std::string_view rest = trimBlanks(text);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  const std::string_view intDigits = takeDigits(rest);
  std::string_view fracDigits;
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    fracDigits = takeDigits(rest);
  }
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
  bool exponentNegative = false;
  std::string_view exponentDigits;
  if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
    rest.remove_prefix(1);
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
      exponentNegative = rest.front() == '-';
      rest.remove_prefix(1);
    }
    exponentDigits = takeDigits(rest);
    if (exponentDigits.empty()) return std::nullopt;
  }
  if (!rest.empty()) return std::nullopt;

  // A canonical spelling, so that the conversion sees only what was checked.
  std::string canonical;
  canonical.reserve(intDigits.size() + fracDigits.size() + exponentDigits.size() + 4);
  canonical.append(intDigits.empty() ? std::string_view("0") : intDigits);
  canonical.push_back('.');
  canonical.append(fracDigits.empty() ? std::string_view("0") : fracDigits);
  if (!exponentDigits.empty()) {
    canonical.push_back('e');
    if (exponentNegative) canonical.push_back('-');
    canonical.append(exponentDigits);
  }

  double value = 0.0;
  const auto [end, error] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (orderOfMagnitude(intDigits, fracDigits, exponentNegative, exponentDigits) > 0) {
      return std::nullopt;
    }
    value = 0.0;
  } else if (error != std::errc() || end != canonical.data() + canonical.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

bool isNumber(std::string_view text) {
  return parseNumber(text).has_value();
}

std::optional<char> HalfWidthOf(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // U+3000, the full-width blank.
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return ' ';
  // U+FF01 "！" to U+FF5E "～": the ASCII characters "!" to "~" shifted by 0xFEE0.
  if (byte(0) != 0xEF || byte(2) < 0x80 || byte(2) > 0xBF) return std::nullopt;
  if (byte(1) == 0xBC && byte(2) >= 0x81) return static_cast<char>('!' + (byte(2) - 0x81));
  if (byte(1) == 0xBD && byte(2) <= 0x9E) return static_cast<char>('`' + (byte(2) - 0x80));
  return std::nullopt;
}

namespace {

bool isNumberCharacter(char c) {
  return isDigit(c) || c == '+' || c == '-' || c == '.' || c == ' ';
}

// The text with the full-width digits, period, signs and blank in their
// half-width forms and every other character as it was.
std::string HalfWidthNumberText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (const std::optional<char> half = HalfWidthOf(rest); half && isNumberCharacter(*half)) {
      out.push_back(*half);
      i += kFullWidthLength - 1;
      continue;
    }
    // U+2212 "−", the minus sign, which code page 932 reads back as "－".
    if (rest.substr(0, kFullWidthLength) == "\xE2\x88\x92") {
      out.push_back('-');
      i += kFullWidthLength - 1;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

std::optional<double> parseEnteredNumber(std::string_view text) {
  // Most entries are plain ASCII and need no second look.
  if (std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; }))
    return parseNumber(text);
  return parseNumber(HalfWidthNumberText(text));
}

}  // namespace girvane
