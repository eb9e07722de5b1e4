#include "figures/row_sweep.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace girvane {

namespace {

// One packing carried along: the lines taken in each row that a name
// still to come may meet, how far each row reaches along x, the weight
// left out, and its last choice in the trail.
struct Packing {
  std::vector<std::vector<LineSpan>> rows;
  std::vector<double> reach;
  std::size_t leftOut = 0;
  int last = -1;
};

// A packing grown by one name: from which packing, at which place (Left
// for the name left out), what it leaves out and how far its rows reach.
struct Grown {
  std::size_t from = 0;
  std::size_t place = RowSweep::Left;
  std::size_t leftOut = 0;
  double used = 0;
};

// A name's place in a packing, for reading the best one back at the end.
struct Choice {
  int before = -1;
  std::uint32_t name = 0;
  std::size_t place = 0;
};

// The rows every packing holds, from first on: grown to take the rows of
// a name's places.
struct Rows {
  int first = 0;
  std::size_t count = 0;

  void take(const NameToSweep& name, std::vector<Packing>& packings) {
    for (const RowPlace& place : name.places) {
      const int last = place.row + static_cast<int>(place.count);
      if (count == 0) {
        first = place.row;
        count = static_cast<std::size_t>(std::max(last - first, 1));
        for (Packing& packing : packings) {
          packing.rows.assign(count, {});
          packing.reach.assign(count, -HUGE_VAL);
        }
        continue;
      }
      if (place.row < first) {
        const std::size_t more = static_cast<std::size_t>(first - place.row);
        for (Packing& packing : packings) {
          packing.rows.insert(packing.rows.begin(), more, {});
          packing.reach.insert(packing.reach.begin(), more, -HUGE_VAL);
        }
        first = place.row;
        count += more;
      }
      if (last > first + static_cast<int>(count)) {
        count = static_cast<std::size_t>(last - first);
        for (Packing& packing : packings) {
          packing.rows.resize(count);
          packing.reach.resize(count, -HUGE_VAL);
        }
      }
    }
  }
};

}  // namespace

RowSweep SweepAlongRows(std::size_t count, std::span<const double> leftOf,
                        const std::function<void(std::size_t, NameToSweep&)>& nameAt, double gap,
                        std::size_t width, std::size_t mostLeftOut) {
  RowSweep sweep;
  sweep.taken.assign(count, RowSweep::Left);
  // Where the places of each name and of all those after it begin: a line
  // ending short of that by the gap meets none of theirs, and is let go.
  std::vector<double> leftFrom(count + 1, HUGE_VAL);
  for (std::size_t n = count; n-- > 0;) leftFrom[n] = std::min(leftFrom[n + 1], leftOf[n]);
  std::vector<Packing> packings(1), next;
  Rows rows;
  std::vector<Choice> trail;
  std::vector<Grown> grown;
  NameToSweep name;
  for (std::size_t n = 0; n < count; ++n) {
    name.places.clear();
    nameAt(n, name);
    rows.take(name, packings);
    // Where this name's places begin: the rows' reach past it is the room
    // a packing has used.
    double from = HUGE_VAL;
    for (const RowPlace& place : name.places)
      for (std::uint32_t i = 0; i < place.count; ++i) from = std::min(from, place.lines[i].left);
    if (!std::isfinite(from)) from = 0;
    grown.clear();
    for (std::size_t p = 0; p < packings.size(); ++p) {
      const Packing& packing = packings[p];
      double used = 0;
      for (double reach : packing.reach) used += std::max(reach, from) - from;
      grown.push_back({p, RowSweep::Left, packing.leftOut + name.weight, used});
      for (std::size_t k = 0; k < name.places.size(); ++k) {
        const RowPlace& place = name.places[k];
        double more = used;
        bool clear = true;
        for (std::uint32_t i = 0; i < place.count && clear; ++i) {
          const std::size_t row = static_cast<std::size_t>(place.row - rows.first) + i;
          const LineSpan& line = place.lines[i];
          for (const LineSpan& other : packing.rows[row])
            if (LinesMeet(other, line, gap)) {
              clear = false;
              break;
            }
          if (line.right > packing.reach[row])
            more += std::max(line.right, from) - std::max(packing.reach[row], from);
        }
        if (clear) grown.push_back({p, k, packing.leftOut, more});
      }
    }
    std::stable_sort(grown.begin(), grown.end(), [](const Grown& a, const Grown& b) {
      return a.leftOut < b.leftOut || (a.leftOut == b.leftOut && a.used < b.used);
    });
    if (grown.front().leftOut > mostLeftOut) {
      sweep.leftOut = grown.front().leftOut;
      return sweep;
    }
    next.clear();
    const double letGo = leftFrom[n + 1];
    for (std::size_t g = 0; g < grown.size() && next.size() < width; ++g) {
      Packing packing = packings[grown[g].from];
      packing.leftOut = grown[g].leftOut;
      if (grown[g].place != RowSweep::Left) {
        const RowPlace& place = name.places[grown[g].place];
        for (std::uint32_t i = 0; i < place.count; ++i) {
          const std::size_t row = static_cast<std::size_t>(place.row - rows.first) + i;
          packing.rows[row].push_back(place.lines[i]);
          packing.reach[row] = std::max(packing.reach[row], place.lines[i].right);
        }
        trail.push_back({packing.last, static_cast<std::uint32_t>(n), grown[g].place});
        packing.last = static_cast<int>(trail.size()) - 1;
      }
      for (std::vector<LineSpan>& row : packing.rows)
        std::erase_if(row, [&](const LineSpan& line) { return line.right + gap <= letGo; });
      next.push_back(std::move(packing));
    }
    packings.swap(next);
  }
  sweep.leftOut = packings.front().leftOut;
  for (int at = packings.front().last; at >= 0;) {
    const Choice& choice = trail[static_cast<std::size_t>(at)];
    sweep.taken[choice.name] = choice.place;
    at = choice.before;
  }
  return sweep;
}

}  // namespace girvane
