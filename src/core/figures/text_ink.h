#pragma once
// How much of a text's box its ink fills, shared by the checks of texts
// against texts and lines.
#include <algorithm>

#include "draw/page_box.h"

namespace girvane {

// A line of the font is a little taller than its glyphs: lines may meet by
// this share of their height where a figure sets rows that close.
inline constexpr double RowOverlap = 0.04;
// How far two texts' rows may meet: by RowOverlap of the lower one's
// height, or not at all where one of them holds its whole line.
inline double RowsMayMeet(const PageBox& a, const PageBox& b) {
  if (a.wholeLine || b.wholeLine) return 0.0;
  return RowOverlap * std::min(a.top - a.bottom, b.top - b.bottom);
}
// The air of the font's line above and below the glyphs, as shares of the
// line's height, and at either end of a text, as a share of its size: a
// line may pass there without touching the text.
inline constexpr double InkTop = 0.03;
inline constexpr double InkBottom = 0.09;
inline constexpr double InkSide = 0.03;

}  // namespace girvane
