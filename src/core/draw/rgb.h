#pragma once
// A colour as red, green and blue, 0 to 255 each, as the tables and figures
// name their colours.
#include <cstdint>

namespace girvane {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb RgbBlack{0, 0, 0};
inline constexpr Rgb RgbWhite{255, 255, 255};
// The colour of a failed check in the report.
inline constexpr Rgb RgbRed{255, 0, 0};
// The grey of headings, number columns and cells that do not apply.
inline constexpr Rgb RgbGrey{192, 192, 192};

}  // namespace girvane
