#pragma once
// The one test of whether a text holds a number, used for every cell, box and
// field the user types into.
#include <optional>
#include <string_view>

namespace girvane {

// The number in text: an optional sign, digits with an optional decimal point
// (digits on at least one side of it), an optional exponent "e"/"E" with an
// optional sign and at least one digit, and blanks or tabs around it. Not
// accepted: hexadecimal, thousands separators, currency signs, inner blanks,
// "nan" and "inf", and a value too large for a double. A value too small for
// a double reads as zero of its sign.
std::optional<double> parseNumber(std::string_view text);

bool isNumber(std::string_view text);

}  // namespace girvane
