#pragma once
// Read-only queries over the step results: the moment and shear at a girder
// position in one step, the reaction of a support standing at a position, and
// the largest roller reaction at a position or inside a stretch over all
// steps, including the launching positions between two steps at which a fixed
// support passes under the position. Positions are girder coordinates (m);
// step numbers count from 1, 0 meaning no step.
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/dataset.h"

namespace girvane {

// A configuration found by a search: where, in which step and how far beyond
// it, with the moment, shear and reaction that go with it. All 0 when nothing
// was found.
struct StepValueAt {
  Double XFound = 0;
  Double M = 0;
  Double S = 0;
  Double R = 0;
  Long StepNo = 0;
  Double Advance = 0;
};

// Tolerance in choosing the element that holds a position (m).
inline constexpr Double kElementTolerance = 1e-5;

// "L": the element with X1 - 1e-5 < x < X2 - 1e-5, which at a node is the one
// that begins there; "R": X1 + 1e-5 < x < X2 + 1e-5, the one that ends there.
enum class ElementRule { Left, Right };

// The first element of step index `step` that holds x by the rule, nullptr
// when none does. The elements of a step stand in ascending x, so the search
// bisects instead of walking the whole model.
const ElemForceRecord* ElementHolding(const DataSet& ds, std::size_t step, Double x,
                                      ElementRule rule);

// Index of the first element of step index `step` whose end X2 is not below
// x - 1e-5: where a scan of the elements touching a stretch from x starts.
std::size_t FirstElementNotLeftOf(const DataSet& ds, std::size_t step, Double x);

// Moment and shear at x in step stepNo. Side "L" takes the element that
// begins at a node (values just right of x), "R" the one that ends there, "C"
// the larger magnitude of the two, separately for moment and shear (the "R"
// value on a tie). False, leaving m and s untouched, for a step number
// outside 1..StepCount; otherwise true, with 0 where no element holds x or
// the side is none of the three.
bool GetStepForceAt(const DataSet& ds, std::string_view side, Double x, Long stepNo, Double& m,
                    Double& s);

// Reaction of the first support of step stepNo standing within 1e-6 m of x;
// 0 when none does or the step number is outside 1..StepCount.
Double GetStepReactAt(const DataSet& ds, Double x, Long stepNo);

// Where the supports stand in the steps, arranged for the roller reaction
// searches: a search at a position looks only at the steps in which a
// support stands near it, and meets them in the order a scan over all steps
// would. Built once for many searches over the same step results.
class RollerReactIndex {
 public:
  explicit RollerReactIndex(const DataSet& ds);

  // Steps e (from the last down to 1) in which fixed support n, in step e or
  // e - 1 or passing under the girder between them, may stand within the
  // element tolerance of p. A step left out has the support farther away.
  void PairsNear(std::size_t n, Double p, std::vector<std::size_t>& steps) const;

  // Steps (ascending) in which support n acts and may stand between low and
  // high. A step left out has it acting elsewhere or not at all.
  void StepsBetween(std::size_t n, Double low, Double high, std::vector<std::size_t>& steps) const;

 private:
  struct Span {
    Double Low = 0;
    Double High = 0;
    std::size_t Step = 0;
  };
  struct Point {
    Double X = 0;
    std::size_t Step = 0;
  };
  struct Support {
    bool ScanAll = false;     // positions the index cannot order: every step is offered
    std::vector<Span> Pairs;  // by Low
    Double LongestPair = 0;
    std::vector<Point> Points;  // by X
  };
  std::size_t steps_ = 0;
  std::vector<Support> supports_;
};

// Largest roller reaction above 0.01 kN: side "L" at xLeft, "R" at xRight,
// "C" at either end or at a support strictly inside the stretch.
StepValueAt GetMaxRollerReact(const DataSet& ds, std::string_view side, Double xLeft,
                              Double xRight);
StepValueAt GetMaxRollerReact(const DataSet& ds, const RollerReactIndex& index,
                              std::string_view side, Double xLeft, Double xRight);

}  // namespace girvane
