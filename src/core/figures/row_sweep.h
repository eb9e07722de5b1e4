#pragma once
// Names packed along their rows in one pass: taken in their order along
// the girder, each at one of its places clear of the names taken before
// it, or left out. A few of the best packings so far are carried along at
// once (a beam), ranked by the weight they leave out, then by how far
// their rows reach along x past where the name's places begin: the least
// room used is the most left to the names after. The pass looks at each
// place of each name a few times, where a random search over the same
// places makes thousands of moves.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "figures/row_lines.h"

namespace girvane {

// A place of a name: its lines' spans, from its first line's row down,
// one line a row.
struct RowPlace {
  const LineSpan* lines = nullptr;
  std::uint32_t count = 0;
  int row = 0;
};

// A name to pack: what leaving it out costs, and its places, in the order
// they are tried.
struct NameToSweep {
  std::size_t weight = 1;
  std::vector<RowPlace> places;
};

// What the pass leaves: by name, the number of the place it takes among
// its places, or Left for a name left out; and the weight of those left
// out. Where the pass stopped early, leftOut is past the most it was to
// leave out and the places are not all chosen.
struct RowSweep {
  static constexpr std::size_t Left = static_cast<std::size_t>(-1);
  std::vector<std::size_t> taken;
  std::size_t leftOut = 0;
};

// Packs count names in their order, no two lines in one row nearer than
// gap along x, carrying width packings along at most. nameAt(n, name)
// gives the n-th name as the pass comes to it; no line of its places
// begins left of leftOf[n]. The pass stops as soon as every packing it
// carries leaves out more than mostLeftOut: the names after are not
// looked at.
RowSweep SweepAlongRows(std::size_t count, std::span<const double> leftOf,
                        const std::function<void(std::size_t, NameToSweep&)>& nameAt, double gap,
                        std::size_t width, std::size_t mostLeftOut);

}  // namespace girvane
