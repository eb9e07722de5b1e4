#pragma once
// Stretches of one row of a figure that a text's box may not reach into,
// each an open interval (lo, hi): a box from l to l + w meets it where
// lo < l + w and l < hi. Asked where a box may begin nearest to where it
// stands, rightwards or leftwards, it answers from the stretches sorted
// once, however many it holds, rather than by trying place after place.
#include <cstddef>
#include <utility>
#include <vector>

namespace girvane {

class BlockedStretches {
 public:
  void add(double lo, double hi);
  std::size_t size() const { return sorted_.size() + recent_.size(); }
  // The least l' >= l at which a box w wide meets none of the stretches.
  double openFrom(double l, double w) const;
  // The greatest l' <= l at which it meets none.
  double openUntil(double l, double w) const;

 private:
  struct Stretch {
    double lo, hi;
  };
  // How far a box w wide that the sorted stretches hold back (those before
  // from in their order, rightwards; those from from on, leftwards) is held
  // back: to the greatest hi before the first gap between them about w wide
  // or wider (rightwards), or to the least lo after the last such gap
  // (leftwards). No start before it is clear; the walk from there, stretch
  // by stretch, has the last word. The gaps are looked through a block at
  // a time, so that a box in a row crowded with narrow gaps passes them at
  // once.
  double jumpRight(std::size_t from, double w) const;
  double jumpLeft(std::size_t from, double w) const;
  void settle() const;
  // The stretches sorted by lo, with the greatest hi up to each, and sorted
  // by hi, with the least lo from each on; those added since, unsorted.
  mutable std::vector<Stretch> sorted_, byHi_;
  mutable std::vector<double> mostHi_, leastLo_;
  mutable std::vector<Stretch> recent_;
  // The gaps between the sorted stretches: in order of lo, from the
  // greatest hi before each to its lo; in order of hi, from its hi to the
  // least lo after it. And the widest of each block of them.
  mutable std::vector<double> gapsByLo_, gapsByHi_, widestByLo_, widestByHi_;
  // The greatest size of an end: how much rounding a gap may hold.
  mutable double scale_ = 0;
};

}  // namespace girvane
