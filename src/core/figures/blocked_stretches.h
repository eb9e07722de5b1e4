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
  void settle() const;
  // The stretches sorted by lo, with the greatest hi up to each, and sorted
  // by hi, with the least lo from each on; those added since, unsorted.
  mutable std::vector<Stretch> sorted_, byHi_;
  mutable std::vector<double> mostHi_, leastLo_;
  mutable std::vector<Stretch> recent_;
};

}  // namespace girvane
