#pragma once
// Text measured in bytes of code page 932, as fixed-width report columns
// count it: a half-width character takes 1 byte, a full-width one 2.
// A character code page 932 cannot hold counts as the single "?" it becomes.
#include <string>
#include <string_view>

#include "model/types.h"

namespace girvane {

// Number of code page 932 bytes of text.
Long LenByte(std::string_view text);

// The part of text from byte position start (1-based) for length bytes; fewer
// when the text ends earlier, empty when start lies beyond it. A double-byte
// character that the range cuts in half is left out and each of its bytes
// inside the range becomes a blank, so the result keeps the byte width taken.
// start below 1 or a negative length throws std::invalid_argument.
std::string MidByte(std::string_view text, Long start, Long length);

// text cut to width bytes, or followed by blanks up to width bytes: the text
// stays left-aligned. A cut through a double-byte character leaves it out and
// fills its place with a blank, so the result is exactly width bytes wide.
std::string FitByte(std::string_view text, Long width);

}  // namespace girvane
