#pragma once
// The count a window's count box holds.
#include <optional>
#include <string_view>

namespace girvane {

// The largest count a count box takes (the largest 16-bit whole number).
inline constexpr int MaxBoxCount = 32767;

// The count in a count box's text, taken on every change of the text: the
// number rounded to the nearest whole number (a half to the even neighbour),
// 0 when it is negative. nullopt, so the count stays as it was, when the text
// is not a number or its count would exceed MaxBoxCount.
std::optional<int> ParseCount(std::string_view text);

// True when the text is a number whose count would exceed MaxBoxCount: the
// box then goes back to the count it holds rather than show another.
bool CountBeyondLimit(std::string_view text);

}  // namespace girvane
