/*
 * Finds the lateral unbraced length at position x of a step. It locates the element containing x
 * (or the crossbeam node at x), walks down and up the step's elements to the nearest crossbeams,
 * and measures the span between them. A walk that runs off the end without a crossbeam doubles the
 * span. The upper and lower flanges get the same length.
 */
#include "section/unbraced_length.h"

#include <algorithm>
#include <cstddef>

namespace girvane {

namespace {

constexpr Double kNodeTol = 1e-6;

// The elements of one step as far as the arrays hold them.
class StepElements {
 public:
  // Out-of-range rows give 0 elements and the count is clamped to the array widths, so any index
  // below count() can be read.
  StepElements(const DataSet& ds, std::size_t step) : ds_(ds), step_(step) {
    const Long count = step < ds.StepElemCounts.size() ? ds.StepElemCounts[step] : 0;
    std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (step >= ds.StepElems.rows() || step >= ds.StepElemShapes.rows()) n = 0;
    n = std::min({n, ds.StepElems.cols(), ds.StepElemShapes.cols()});
    count_ = static_cast<Long>(n);
  }
  Long count() const { return count_; }
  Double xStart(Long d) const { return ds_.StepElems(step_, At(d)).XStart; }
  Double xEnd(Long d) const { return ds_.StepElems(step_, At(d)).XEnd; }
  bool crossbeamAtStart(Long d) const {
    return ds_.StepElemShapes(step_, At(d)).StartCrossbeam == 1.0;
  }
  bool crossbeamAtEnd(Long d) const { return ds_.StepElemShapes(step_, At(d)).EndCrossbeam == 1.0; }

 private:
  static std::size_t At(Long d) { return static_cast<std::size_t>(d); }
  const DataSet& ds_;
  std::size_t step_;
  Long count_ = 0;
};

// Inside means x lies within an element; the crossbeam cases mean x sits on a node carrying a
// crossbeam.
enum class Found { Inside, AtStartCrossbeam, AtEndCrossbeam, None };

bool Between(Double low, Double x, Double high) {
  return low < x && x < high;
}

// First element, going down from `from`, whose start carries a crossbeam.
// Without one: element 0, and the end is free.
Long BraceBelow(const StepElements& e, Long from, bool& free) {
  for (Long g = from; g >= 0; --g)
    if (e.crossbeamAtStart(g)) return g;
  free = true;
  return 0;
}

// First element, going up from `from`, whose end carries a crossbeam.
Long BraceAbove(const StepElements& e, Long from, bool& free) {
  for (Long v = from; v < e.count(); ++v)
    if (e.crossbeamAtEnd(v)) return v;
  free = true;
  return e.count() - 1;
}

Double Doubled(Double length, bool free) {
  return free ? 2 * length : length;
}

}  // namespace

bool GetUnbracedLength(const DataSet& ds, Long step, Double x, std::string_view side,
                       Double& lengthUpper, Double& lengthLower) {
  lengthUpper = 0;
  lengthLower = 0;
  // step is 1-based; 0 or beyond StepCount is rejected, while a step with no elements succeeds
  // with length 0.
  if (step <= 0 || step > ds.StepCount) return false;
  const StepElements e(ds, static_cast<std::size_t>(step - 1));
  const Long n = e.count();
  if (n == 0) return true;

  Long d = 0;
  Found found = Found::None;
  // The first matching element wins. The tolerance shifts the bounds: with "L" a point on a node
  // falls into the element starting there, with "R" into the one ending there; any other side text
  // matches nothing and leaves the length 0.
  for (Long i = 0; i < n && found == Found::None; ++i) {
    const Double a = e.xStart(i), b = e.xEnd(i);
    if (side == "L") {
      if (Between(a - kNodeTol, x, b - kNodeTol)) found = Found::Inside;
    } else if (side == "R") {
      if (Between(a + kNodeTol, x, b + kNodeTol)) found = Found::Inside;
    } else if (side == "C") {
      if (Between(a - kNodeTol, x, a + kNodeTol) && e.crossbeamAtStart(i))
        found = Found::AtStartCrossbeam;
      else if (Between(b - kNodeTol, x, b + kNodeTol) && e.crossbeamAtEnd(i))
        found = Found::AtEndCrossbeam;
      else if (Between(a - kNodeTol, x, b + kNodeTol))
        found = Found::Inside;
    }
    if (found != Found::None) d = i;
  }

  Double length = 0;
  const bool endSide = side == "L" || side == "R";
  // Both walks share one flag, so a free end on either side doubles the whole span. For "L" and
  // "R" with no element holding x, d stays 0. E.g. elements [0,10], [10,20], [20,30] with
  // crossbeams at 0 and 30: x = 15 gives 30, or 60 without the crossbeam at 30.
  if (endSide || found == Found::Inside) {
    bool free = false;
    const Long g = BraceBelow(e, d, free);
    const Long v = BraceAbove(e, d, free);
    length = Doubled(e.xEnd(v) - e.xStart(g), free);
  } else if (found == Found::AtStartCrossbeam) {
    const Double at = e.xStart(d);
    Double left = 0;
    if (d > 0) {
      bool free = false;
      const Long g = BraceBelow(e, d - 1, free);
      left = Doubled(at - e.xStart(g), free);
    }
    bool free = false;
    const Long v = BraceAbove(e, d, free);
    const Double right = Doubled(e.xEnd(v) - at, free);
    length = left > right ? left : right;
  } else if (found == Found::AtEndCrossbeam) {
    const Double at = e.xEnd(d);
    bool freeLeft = false;
    const Long g = BraceBelow(e, d, freeLeft);
    const Double left = Doubled(at - e.xStart(g), freeLeft);
    Double right = 0;
    if (d < n - 1) {
      bool free = false;
      const Long v = BraceAbove(e, d + 1, free);
      right = Doubled(e.xEnd(v) - at, free);
    }
    length = left > right ? left : right;
  }
  lengthUpper = length;
  lengthLower = length;
  return true;
}

}  // namespace girvane
