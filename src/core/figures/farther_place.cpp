#include "figures/farther_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace girvane {

namespace {

// A search over the spots as they are, then shifted k shifts left and
// right, the first place found.
template <typename Find>
std::optional<PlacedText> ShiftedSearch(std::span<const TextSpot> spots, const Shifts& shifts,
                                        Find find) {
  if (auto placed = find(spots)) return placed;
  std::vector<TextSpot> moved(spots.begin(), spots.end());
  if (spots.empty()) return std::nullopt;
  // Nearer to its own mark than to a neighbour's first; past that only
  // where the text would else lie on another.
  for (bool nearest : {true, false})
    for (int k = 1; k <= shifts.count; ++k)
      for (double sign : {1.0, -1.0}) {
        const double by = sign * k * shifts.shift;
        const double anchor = spots.front().x + by;
        const bool near = anchor >= shifts.least && anchor <= shifts.most;
        if (near != nearest) continue;
        for (std::size_t i = 0; i < spots.size(); ++i) moved[i].x = spots[i].x + by;
        if (auto placed = find(moved)) return placed;
      }
  return std::nullopt;
}

}  // namespace

Shifts ShiftsAcross(double width, double shift) {
  if (!(shift > 0)) return {};
  return {shift, static_cast<int>(std::ceil(0.5 * std::abs(width) / shift))};
}

Shifts NearestTo(Shifts shifts, std::span<const double> marks, double x) {
  for (double mark : marks) {
    if (mark < x) shifts.least = std::max(shifts.least, (mark + x) / 2);
    if (mark > x) shifts.most = std::min(shifts.most, (mark + x) / 2);
  }
  return shifts;
}

std::optional<PlacedText> FindFartherPlace(const Canvas& draw, const FreeRoom& room,
                                           std::string_view text, std::span<const TextSpot> spots,
                                           double step, int maxLines, double gap,
                                           const Shifts& shifts, std::string_view below) {
  return ShiftedSearch(spots, shifts, [&](std::span<const TextSpot> at) {
    return FindPlace(draw, room, text, at, step, maxLines, gap, below);
  });
}

PlacedText PlaceTextClear(Canvas& draw, const FreeRoom& room, std::string_view text,
                          std::span<const TextSpot> spots, double step, int maxLines, double gap,
                          const Shifts& shifts) {
  if (auto placed = FindFartherPlace(draw, room, text, spots, step, maxLines, gap, shifts)) {
    DrawPlaced(draw, *placed);
    return *placed;
  }
  return PlaceText(draw, room, text, spots, step, maxLines, gap);
}

std::optional<PlacedText> FindNameClear(const Canvas& draw, const FreeRoom& room,
                                        std::string_view name, std::span<const TextSpot> spots,
                                        double step, int maxLines, double gap, const Shifts& shifts,
                                        std::string_view below) {
  if (auto placed = FindFartherPlace(draw, room, name, spots, step, maxLines, gap, shifts, below))
    return placed;
  return ShiftedSearch(spots, shifts, [&](std::span<const TextSpot> at) {
    return FindNamePlace(draw, room, name, at, step, maxLines, gap, below);
  });
}

PlacedText PlaceNameClear(Canvas& draw, const FreeRoom& room, std::string_view name,
                          std::span<const TextSpot> spots, double step, int maxLines, double gap,
                          const Shifts& shifts, std::string_view below) {
  std::optional<PlacedText> placed =
      FindNameClear(draw, room, name, spots, step, maxLines, gap, shifts, below);
  if (!placed) return PlaceName(draw, room, name, spots, step, maxLines, gap, below);
  DrawPlaced(draw, *placed);
  return *placed;
}

}  // namespace girvane
