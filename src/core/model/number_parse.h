#pragma once
// The one test of whether a text holds a number: parseNumber for the
// program's own texts and the project files, parseEnteredNumber for every
// cell, box and field the user types or pastes into.
#include <cstddef>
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

// A number as the user types or pastes it. A Japanese input method gives
// full-width digits, period, signs and blanks ("１２．５", "－５", "＋２",
// "　３", and "−" for the minus); they mean their half-width forms. Otherwise
// as parseNumber, so "１，０００" or "３ｍ" is no number.
std::optional<double> parseEnteredNumber(std::string_view text);

// Every full-width character HalfWidthOf reads is this many bytes of UTF-8.
inline constexpr std::size_t kFullWidthLength = 3;

// The half-width character that the full-width character at the start of
// text stands for: U+FF01 "！" to U+FF5E "～" give "!" to "~", the
// full-width blank U+3000 gives " ". nullopt for any other start. What each
// reader of typed text accepts of them is its own choice.
std::optional<char> HalfWidthOf(std::string_view text);

}  // namespace girvane
