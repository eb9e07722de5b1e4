#include "figures/step_names_packed.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "figures/declared_placement.h"

namespace girvane {

DeclaredText PackedNameAbove(const Canvas& draw, const FreeRoom& room, const NameOverLine& name,
                             double base, double step, int maxLines) {
  DeclaredText declared{name.name};
  const PageBox area = room.area();
  const double row = std::abs(step);
  // A place is tried every half row step along x: finer than any gap a
  // name could use, coarse enough to stay quick.
  const double along = row / 2;
  if (name.name.empty() || !(along > 0)) return declared;
  for (int lines = 1; lines <= maxLines; ++lines) {
    std::vector<std::string> broken = WrapIntoLines(draw, name.name, lines);
    if (static_cast<int>(broken.size()) != lines) continue;
    double widest = 0;
    for (const std::string& line : broken)
      widest = std::max(widest, MeasuredBoxAt(MeasureText(draw, line), 0, 0, AlignStart).right);
    PlaceTry packed;
    packed.broken = std::move(broken);
    // The last line no lower than the lowest row; in each row, from where
    // the name ends at its line to where it begins there.
    packed.madeWhenReached = [=, x = name.x] {
      std::vector<TextSpot> spots;
      for (double y = base + (lines - 1) * row; y <= area.top; y += row)
        for (double left = std::max(x - widest, area.left); left <= x; left += along)
          spots.push_back({left, y, AlignStart, 0});
      return spots;
    };
    declared.tries.push_back(std::move(packed));
  }
  return declared;
}

std::vector<std::optional<PlacedText>> PackNamesAbove(const Canvas& draw, const FreeRoom& room,
                                                      std::span<const NameOverLine> names,
                                                      double base, double step, int maxLines,
                                                      double gap) {
  std::vector<std::size_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return names[a].x < names[b].x; });
  std::vector<DeclaredText> texts;
  std::vector<std::size_t> of;
  for (std::size_t i : order) {
    if (names[i].name.empty()) continue;
    texts.push_back(PackedNameAbove(draw, room, names[i], base, step, maxLines));
    of.push_back(i);
  }
  // Placed on a copy of the drawing: nothing is drawn on the figure's.
  Canvas copy = draw;
  const std::vector<DeclaredOutcome> outcomes =
      PlaceDeclared(copy, room.over(copy), texts, std::abs(step), gap);
  std::vector<std::optional<PlacedText>> placed(names.size());
  for (std::size_t k = 0; k < texts.size(); ++k) placed[of[k]] = outcomes[k].at;
  return placed;
}

}  // namespace girvane
