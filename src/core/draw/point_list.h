#pragma once
// The point-list text that polygon operations take: each point as its x, a
// blank and its y, points separated by commas ("10 20,30.5 40,50 60").
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace girvane {

struct CanvasPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const CanvasPoint&) const = default;
};

// Numbers in their general decimal form, up to 15 significant digits.
std::string FormatPointList(std::span<const CanvasPoint> points);

// The points of a list; blanks around the numbers and before a comma are
// allowed. nullopt when a number is missing or is not a number.
std::optional<std::vector<CanvasPoint>> ParsePointList(std::string_view text);

}  // namespace girvane
