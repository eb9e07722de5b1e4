#include "figures/step_names_packed.h"

#include <algorithm>
#include <cmath>

namespace girvane {

std::vector<std::optional<PlacedText>> PackNamesAbove(const Canvas& draw, const FreeRoom& room,
                                                      std::span<const NameOverLine> names,
                                                      double base, double step, int maxLines,
                                                      double gap) {
  std::vector<std::optional<PlacedText>> placed(names.size());
  std::vector<std::size_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return names[a].x < names[b].x; });
  const PageBox area = room.area();
  std::vector<PageBox> taken;
  auto clearOfTaken = [&](const std::vector<PageBox>& boxes) {
    for (const PageBox& box : boxes)
      for (const PageBox& other : taken)
        if (TextOnText(box, other, gap) || TextOnText(other, box, gap)) return false;
    return true;
  };
  // A place is tried every half row step along x: finer than any gap a
  // name could use, coarse enough to stay quick.
  const double along = std::abs(step) / 2;
  std::vector<PageBox> boxes;
  for (std::size_t i : order) {
    const NameOverLine& name = names[i];
    if (name.name.empty()) continue;
    for (int lines = 1; lines <= maxLines && !placed[i]; ++lines) {
      const std::vector<std::string> broken = WrapIntoLines(draw, name.name, lines);
      if (static_cast<int>(broken.size()) != lines) continue;
      std::vector<TextMeasure> measures;
      double widest = 0;
      for (const std::string& line : broken) {
        measures.push_back(MeasureText(draw, line));
        widest = std::max(widest, MeasuredBoxAt(measures.back(), 0, 0, AlignStart).right);
      }
      // The last line no lower than the lowest row.
      for (double y = base + (lines - 1) * std::abs(step); y <= area.top && !placed[i];
           y += std::abs(step)) {
        // From where the name ends at its line to where it begins there.
        for (double left = std::max(name.x - widest, area.left); left <= name.x; left += along) {
          const TextSpot spot{left, y, AlignStart, 0};
          MeasuredBoxes(measures, spot, std::abs(step), boxes);
          if (!room.clear(boxes, gap) || !clearOfTaken(boxes)) continue;
          placed[i] = PlacedText{broken, spot, std::abs(step)};
          taken.insert(taken.end(), boxes.begin(), boxes.end());
          break;
        }
      }
    }
  }
  return placed;
}

}  // namespace girvane
