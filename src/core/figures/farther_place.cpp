#include "figures/farther_place.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/utf8_characters.h"

namespace girvane {

namespace {

// The shifts are tried in this order: none; then, nearer to its own mark
// than to a neighbour's (anchor within least .. most), k = 1, 2, ... shifts
// right before left; then the others, in the same order. At each, every
// place FindPlace tries, in its order, and the first clear one is taken.
// Rather than ask at every shift, each place skips the shifts at which
// what lies in its row surely keeps it from being clear.
class ShiftedSearch {
 public:
  ShiftedSearch(const Canvas& draw, const FreeRoom& room, std::span<const TextSpot> spots,
                double step, double gap, const Shifts& shifts)
      : draw_(draw),
        room_(room),
        step_(step),
        gap_(gap),
        shifts_(shifts),
        anchor_(spots.front().x),
        area_(room.area()) {}

  // The first clear place of text shifted, and its shift; the spots as they
  // are are not asked.
  std::optional<std::pair<PlacedText, double>> find(std::string_view text,
                                                    std::span<const TextSpot> spots, int maxLines,
                                                    std::string_view below) {
    std::vector<Place> places;
    ForEachPlace(draw_, text, spots, maxLines, below,
                 [&](const std::vector<std::string>& lines, std::span<const TextMeasure> measures,
                     const TextSpot& spot) {
                   Place place{lines, {measures.begin(), measures.end()}, spot, {}, 0};
                   if (!below.empty()) place.lines.emplace_back(below);
                   MeasuredBoxes(measures, spot, step_, place.boxes);
                   place.next = nextOpen(place, 1);
                   places.push_back(std::move(place));
                   return false;
                 });
    std::vector<PageBox> boxes;
    for (;;) {
      Place* first = nullptr;
      for (Place& place : places)
        if (place.next != Never && (first == nullptr || place.next < first->next)) first = &place;
      if (first == nullptr) return std::nullopt;
      const double by = shiftOf(first->next);
      const TextSpot moved{first->spot.x + by, first->spot.y, first->spot.align, first->spot.rank};
      MeasuredBoxes(first->measures, moved, step_, boxes);
      if (room_.clear(boxes, gap_)) return std::pair{PlacedText{first->lines, moved, step_}, by};
      first->next = nextOpen(*first, first->next + 1);
    }
  }

 private:
  static constexpr long long Never = -1;
  struct Place {
    std::vector<std::string> lines;
    std::vector<TextMeasure> measures;
    TextSpot spot;
    std::vector<PageBox> boxes;  // unshifted
    long long next;              // the order of the next shift to ask at
  };

  // Shift k (from 1) right or left in the nearer or the other pass, and
  // back; 0 is no shift.
  long long orderOf(int pass, long long k, bool left) const {
    return 1 + pass * 2LL * shifts_.count + 2 * (k - 1) + (left ? 1 : 0);
  }
  double shiftOf(long long order) const {
    const long long within = (order - 1) % (2LL * shifts_.count);
    const double sign = within % 2 == 0 ? 1.0 : -1.0;
    const int k = static_cast<int>(within / 2 + 1);
    return sign * k * shifts_.shift;
  }
  bool nearer(double by) const {
    const double anchor = anchor_ + by;
    return anchor >= shifts_.least && anchor <= shifts_.most;
  }

  // The order of the first shift from order from on at which nothing
  // surely keeps the place from being clear; Never past the last.
  long long nextOpen(const Place& place, long long from) const {
    long long best = Never;
    for (int pass = 0; pass < 2; ++pass)
      for (bool left : {false, true}) {
        const long long skip = from - orderOf(pass, 1, left);
        const long long k0 = skip <= 0 ? 1 : (skip + 1) / 2 + 1;
        const long long k = firstOpen(place, pass, left, k0);
        if (k == Never) continue;
        const long long order = orderOf(pass, k, left);
        if (best == Never || order < best) best = order;
      }
    return best;
  }

  // The first k from k on, on one side in one pass, at which the place
  // lies inside the room's width and nothing surely keeps it from being
  // clear.
  long long firstOpen(const Place& place, int pass, bool left, long long k) const {
    const double s = shifts_.shift;
    const double sign = left ? -1.0 : 1.0;
    // A place beyond the room's height is never clear.
    for (const PageBox& box : place.boxes)
      if (box.bottom < area_.bottom || box.top > area_.top) return Never;
    auto atLeast = [&](long long after, double distance) {
      // The first k whose shift covers distance, and not below after + 1.
      if (!std::isfinite(distance)) return Never;
      const double n = std::ceil(distance / s - 1e-9);
      return std::max(after + 1, n > 0 ? static_cast<long long>(n) : 0LL);
    };
    while (k != Never && k <= shifts_.count) {
      const double by = sign * static_cast<double>(k) * s;
      // In the pass it belongs to.
      if (nearer(by) != (pass == 0)) {
        const double anchor = anchor_ + by;
        const bool beyondSide = left ? anchor < shifts_.least : anchor > shifts_.most;
        if (pass == 0 && beyondSide) return Never;
        const double edge = pass == 0 ? (left ? shifts_.most : shifts_.least)
                                      : (left ? shifts_.least : shifts_.most);
        if (pass == 1 && !std::isfinite(edge)) return Never;
        const double distance = (left ? anchor_ - edge : edge - anchor_) - s;
        k = atLeast(k, std::max(0.0, distance));
        continue;
      }
      // Inside the room's width.
      bool inside = true;
      for (const PageBox& box : place.boxes) {
        const double far = left ? area_.left - (box.left + by) : box.right + by - area_.right;
        const double near = left ? box.right + by - area_.right : area_.left - (box.left + by);
        if (far > 1e-6) return Never;
        if (near > 1e-6) {
          k = atLeast(k, std::abs(near) / s * s + static_cast<double>(k) * s - s);
          inside = false;
          break;
        }
      }
      if (!inside) continue;
      // Clear of what lies in each line's row.
      bool open = true;
      for (const PageBox& box : place.boxes) {
        const double to = left ? room_.openLeft(box, gap_, by) : room_.openRight(box, gap_, by);
        if (to != by) {
          k = atLeast(k, std::abs(to));
          open = false;
          break;
        }
      }
      if (open) return k;
    }
    return Never;
  }

  const Canvas& draw_;
  const FreeRoom& room_;
  double step_, gap_;
  Shifts shifts_;
  double anchor_;
  PageBox area_;
};

// Whether the shifted search can skip: shifts of some length, some of them.
bool Shifting(std::span<const TextSpot> spots, const Shifts& shifts) {
  return !spots.empty() && shifts.count > 0 && shifts.shift > 0;
}

}  // namespace

Shifts ShiftsAcross(double width, double shift) {
  if (!(shift > 0)) return {};
  return {shift, static_cast<int>(std::ceil(0.5 * std::abs(width) / shift))};
}

std::vector<double> MarksInOrder(std::vector<double> marks) {
  std::erase_if(marks, [](double mark) { return std::isnan(mark); });
  std::sort(marks.begin(), marks.end());
  return marks;
}

Shifts NearestTo(Shifts shifts, std::span<const double> marks, double x) {
  // The nearest below x and the nearest above it.
  const auto below = std::lower_bound(marks.begin(), marks.end(), x);
  if (below != marks.begin()) shifts.least = std::max(shifts.least, (*std::prev(below) + x) / 2);
  const auto above = std::upper_bound(marks.begin(), marks.end(), x);
  if (above != marks.end()) shifts.most = std::min(shifts.most, (*above + x) / 2);
  return shifts;
}

std::optional<PlacedText> FindCutClear(const Canvas& draw, const FreeRoom& room,
                                       std::string_view name, std::span<const TextSpot> spots,
                                       double step, double gap, const Shifts& shifts,
                                       std::string_view below) {
  if (auto placed = FindCutPlace(draw, room, name, spots, step, gap, below)) return placed;
  if (!Shifting(spots, shifts) || Utf8Characters(name).size() < 2) return std::nullopt;
  ShiftedSearch search(draw, room, spots, step, gap, shifts);
  const auto shortest = search.find(CutAtFront(name, 1), spots, 1, below);
  if (!shortest) return std::nullopt;
  std::vector<TextSpot> moved(spots.begin(), spots.end());
  for (std::size_t i = 0; i < spots.size(); ++i) moved[i].x = spots[i].x + shortest->second;
  return FindCutPlace(draw, room, name, moved, step, gap, below);
}

std::optional<PlacedText> FindFartherPlace(const Canvas& draw, const FreeRoom& room,
                                           std::string_view text, std::span<const TextSpot> spots,
                                           double step, int maxLines, double gap,
                                           const Shifts& shifts, std::string_view below) {
  if (auto placed = FindPlace(draw, room, text, spots, step, maxLines, gap, below)) return placed;
  if (!Shifting(spots, shifts)) return std::nullopt;
  ShiftedSearch search(draw, room, spots, step, gap, shifts);
  if (auto placed = search.find(text, spots, maxLines, below)) return placed->first;
  return std::nullopt;
}

std::vector<TextSpot> FurtherRows(const FreeRoom& room, std::span<const TextSpot> spots,
                                  double step) {
  std::vector<TextSpot> further;
  if (spots.empty() || !(std::abs(step) > 0)) return further;
  const TextSpot& first = spots.front();
  const TextSpot& last = spots.back();
  // The way the rows run, and the last row's spots.
  const double by = last.y > first.y ? std::abs(step) : -std::abs(step);
  std::vector<TextSpot> row;
  for (const TextSpot& spot : spots)
    if (spot.y == last.y) row.push_back(spot);
  const PageBox area = room.area();
  for (int k = 1;; ++k) {
    const double y = last.y + k * by;
    // A row whose line would reach past the room's top or bottom holds
    // nothing.
    if (y > area.top || y - std::abs(step) < area.bottom) break;
    for (const TextSpot& spot : row) further.push_back({spot.x, y, spot.align, spot.rank + k});
  }
  return further;
}

std::optional<PlacedText> FindNameClear(const Canvas& draw, const FreeRoom& room,
                                        std::string_view name, std::span<const TextSpot> spots,
                                        double step, int maxLines, double gap, const Shifts& shifts,
                                        std::string_view below) {
  if (auto placed = FindFartherPlace(draw, room, name, spots, step, maxLines, gap, shifts, below))
    return placed;
  return FindCutClear(draw, room, name, spots, step, gap, shifts, below);
}

}  // namespace girvane
