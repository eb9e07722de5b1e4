/*
 * Answers position queries over the computed steps: moment and shear come from bisecting a step's
 * ascending elements and interpolating inside the one found, and reactions come from scanning a
 * step's supports. The roller reaction searches consult a RollerReactIndex, which lists for each
 * support the steps and positions where it acts and, for fixed supports, the stretch spanned
 * between consecutive steps. Only nearby steps are examined, in full-scan order. Each search keeps
 * the first strictly largest reaction, so that order decides ties.
 */
#include "analysis/step_results_at.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace girvane {
namespace {

// Half-width of the window in which GetStepReactAt takes a support as standing at x.
constexpr Double kSupportTolerance = 1e-6;
// Starting best of each search, so a reaction must exceed it strictly to be found at all.
constexpr Double kReactionThreshold = 0.01;

std::size_t Size(Long n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

struct ForcePair {
  Double M = 0;
  Double S = 0;
};

ForcePair ValueAt(const ElemForceRecord& e, Double x) {
  const Double t = (x - e.X1) / (e.X2 - e.X1);
  return {e.M1 + (e.M2 - e.M1) * t, e.S1 + (e.S2 - e.S1) * t};
}

ForcePair ForceByRule(const DataSet& ds, std::size_t s, Double x, ElementRule rule) {
  const ElemForceRecord* e = ElementHolding(ds, s, x, rule);
  return e ? ValueAt(*e, x) : ForcePair{};
}

// Index of the first element of the step for which `before` is false; the
// elements for which it holds form a prefix because the model is ascending.
template <typename Before>
std::size_t FirstElementWhere(const DataSet& ds, std::size_t step, Before before) {
  // Plain bisection; it is correct only when the predicate holds on a prefix and fails for every
  // element after it.
  std::size_t low = 0, high = Size(ds.StepElemCounts[step]);
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (before(ds.StepElemForces(step, mid))) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

Double LargerMagnitude(Double left, Double right) {
  return std::abs(right) < std::abs(left) ? left : right;
}

bool StepExists(const DataSet& ds, Long stepNo) {
  return stepNo >= 1 && stepNo <= ds.StepCount;
}

ForcePair ForceAt(const DataSet& ds, std::string_view side, Double x, Long stepNo) {
  ForcePair f;
  GetStepForceAt(ds, side, x, stepNo, f.M, f.S);
  return f;
}

const SupportReactRecord& React(const DataSet& ds, std::size_t step, std::size_t support) {
  return ds.StepReactData(step, support);
}

// One candidate replaces the best only with a strictly larger reaction.
struct RollerSearch {
  // take raises best to the accepted reaction, so a later offer of an equal reaction is refused
  // and the first one met stays.
  Double best = kReactionThreshold;
  StepValueAt found;
  bool offer(Double reaction) const { return reaction > best; }
  void take(const StepValueAt& value) {
    best = value.R;
    found = value;
  }
};

// How far beyond the tolerances the index looks, so that no rounding in
// comparing a position with a support's leaves a step out; positions beyond
// kIndexedRange are not ordered but scanned.
constexpr Double kIndexMargin = 1e-4;
constexpr Double kIndexedRange = 1e9;

bool Indexable(Double x) {
  return std::abs(x) < kIndexedRange;  // false for NaN and infinities too
}

// Fixed supports are examined over pairs of consecutive steps and carriages step by step, in the
// order the index returns them.
StepValueAt EndSearch(const DataSet& ds, const RollerReactIndex& index, std::string_view side,
                      Double p) {
  RollerSearch search;
  std::vector<std::size_t> steps;
  for (std::size_t n = 0; n < Size(ds.SupportCount); ++n) {
    index.PairsNear(n, p, steps);
    for (const std::size_t e : steps) {
      const SupportReactRecord& later = React(ds, e, n);
      const SupportReactRecord& earlier = React(ds, e - 1, n);
      // Index e is the later step of the pair; step numbers count from 1, so it is step e + 1 and
      // the earlier one is step e.
      const auto laterNo = static_cast<Long>(e + 1);
      const auto earlierNo = static_cast<Long>(e);
      if (later.Acting == 1 && std::abs(p - later.X) <= kElementTolerance &&
          search.offer(later.Reaction)) {
        const ForcePair f = ForceAt(ds, side, p, laterNo);
        search.take({p, f.M, f.S, later.Reaction, laterNo, 0});
      }
      if (earlier.Acting == 1 && std::abs(p - earlier.X) <= kElementTolerance &&
          search.offer(earlier.Reaction)) {
        const ForcePair f = ForceAt(ds, side, p, earlierNo);
        search.take({p, f.M, f.S, earlier.Reaction, earlierNo, 0});
      }
      // The support passes under p while the girder is launched from the
      // earlier step to the later one.
      if (later.X - kElementTolerance < p && p < earlier.X + kElementTolerance &&
          earlier.X > later.X && later.Acting == 1 && earlier.Acting == 1) {
        // t runs from 0 at the later position to 1 at the earlier one: later.X = 10, earlier.X =
        // 14 and p = 11 give t = 0.25, and reactions 100 and 200 give 125.
        const Double t = (p - later.X) / (earlier.X - later.X);
        const Double reaction = later.Reaction + (earlier.Reaction - later.Reaction) * t;
        if (search.offer(reaction)) {
          const ForcePair laterL = ForceAt(ds, "L", later.X, laterNo);
          const ForcePair laterR = ForceAt(ds, "R", later.X, laterNo);
          const ForcePair earlierL = ForceAt(ds, "L", earlier.X, earlierNo);
          const ForcePair earlierR = ForceAt(ds, "R", earlier.X, earlierNo);
          auto between = [t](Double laterValue, Double earlierValue) {
            return laterValue + (earlierValue - laterValue) * t;
          };
          // Each side is interpolated on its own at the support positions, and the larger
          // magnitude is kept, as side "C" does within a single step.
          const Double m =
              LargerMagnitude(between(laterL.M, earlierL.M), between(laterR.M, earlierR.M));
          const Double s =
              LargerMagnitude(between(laterL.S, earlierL.S), between(laterR.S, earlierR.S));
          // Credited to the earlier step, with Advance the remaining distance to its support
          // position: 14 - 11 = 3 in the example above.
          search.take({p, m, s, reaction, earlierNo, earlier.X - p});
        }
      }
    }
  }
  // Carriages are read one step at a time, always with side "C", whatever side was asked for.
  const std::size_t supports = Size(ds.SupportCount) + Size(ds.CarriageCount);
  for (std::size_t n = Size(ds.SupportCount); n < supports; ++n) {
    index.StepsBetween(n, p - kElementTolerance, p + kElementTolerance, steps);
    for (const std::size_t e : steps) {
      const SupportReactRecord& r = React(ds, e, n);
      if (r.Acting == 1 && p - kElementTolerance < r.X && r.X < p + kElementTolerance &&
          search.offer(r.Reaction)) {
        const auto stepNo = static_cast<Long>(e + 1);
        const ForcePair f = ForceAt(ds, "C", p, stepNo);
        search.take({p, f.M, f.S, r.Reaction, stepNo, 0});
      }
    }
  }
  return search.found;
}

StepValueAt StretchSearch(const DataSet& ds, const RollerReactIndex& index, Double xLeft,
                          Double xRight) {
  // Each end uses its own side; the right end replaces the left only with a strictly larger
  // reaction.
  StepValueAt answer = EndSearch(ds, index, "L", xLeft);
  const StepValueAt right = EndSearch(ds, index, "R", xRight);
  if (right.R > answer.R) answer = right;

  RollerSearch interior;
  std::vector<std::size_t> steps;
  const std::size_t supports = Size(ds.SupportCount) + Size(ds.CarriageCount);
  for (std::size_t n = 0; n < supports; ++n) {
    // Interior supports must lie inside by more than the tolerance, so a support at an end counts
    // only in the end searches, and passing supports are not interpolated here.
    index.StepsBetween(n, xLeft + kElementTolerance, xRight - kElementTolerance, steps);
    for (const std::size_t e : steps) {
      const SupportReactRecord& r = React(ds, e, n);
      if (r.Acting == 1 && xLeft + kElementTolerance < r.X && r.X < xRight - kElementTolerance &&
          interior.offer(r.Reaction)) {
        const auto stepNo = static_cast<Long>(e + 1);
        const ForcePair f = ForceAt(ds, "C", r.X, stepNo);
        interior.take({r.X, f.M, f.S, r.Reaction, stepNo, 0});
      }
    }
  }
  // StepNo > 0 means a support was found; the interior one wins only when it is strictly larger
  // than the end result.
  if (interior.found.StepNo > 0 && interior.found.R > answer.R) return interior.found;
  return answer;
}

}  // namespace

const ElemForceRecord* ElementHolding(const DataSet& ds, std::size_t step, Double x,
                                      ElementRule rule) {
  // Of the elements, those ending at or before x (by the rule's tolerance) come
  // first; the next one holds x when it also starts before it.
  const Double shift = rule == ElementRule::Left ? -kElementTolerance : kElementTolerance;
  // Elements [0, 2] and [2, 5] with x = 2 give k = 1 under the left rule and k = 0 under the
  // right; a NaN x puts every element in the prefix, so the result is nullptr.
  const std::size_t k =
      FirstElementWhere(ds, step, [&](const ElemForceRecord& e) { return !(x < e.X2 + shift); });
  if (k >= Size(ds.StepElemCounts[step])) return nullptr;
  const ElemForceRecord& e = ds.StepElemForces(step, k);
  return e.X1 + shift < x ? &e : nullptr;
}

std::size_t FirstElementNotLeftOf(const DataSet& ds, std::size_t step, Double x) {
  return FirstElementWhere(ds, step,
                           [&](const ElemForceRecord& e) { return e.X2 < x - kElementTolerance; });
}

bool GetStepForceAt(const DataSet& ds, std::string_view side, Double x, Long stepNo, Double& m,
                    Double& s) {
  if (!StepExists(ds, stepNo)) return false;
  m = 0;
  s = 0;
  const std::size_t step = Size(stepNo - 1);
  if (side == "L" || side == "R") {
    const ForcePair f =
        ForceByRule(ds, step, x, side == "L" ? ElementRule::Left : ElementRule::Right);
    m = f.M;
    s = f.S;
  } else if (side == "C") {
    const ForcePair left = ForceByRule(ds, step, x, ElementRule::Left);
    const ForcePair right = ForceByRule(ds, step, x, ElementRule::Right);
    m = LargerMagnitude(left.M, right.M);
    s = LargerMagnitude(left.S, right.S);
  }
  return true;
}

Double GetStepReactAt(const DataSet& ds, Double x, Long stepNo) {
  if (!StepExists(ds, stepNo)) return 0;
  const std::size_t step = Size(stepNo - 1);
  // The reaction is read at the same index k as the support, and the first support inside the
  // window wins.
  for (std::size_t k = 0; k < Size(ds.StepSupportCounts[step]); ++k) {
    const Double xs = ds.StepSupports(step, k).X;
    if (xs - kSupportTolerance < x && x < xs + kSupportTolerance) {
      return ds.StepReacts(step, k).Reaction;
    }
  }
  return 0;
}

RollerReactIndex::RollerReactIndex(const DataSet& ds)
    : steps_(Size(ds.StepCount)), supports_(Size(ds.SupportCount) + Size(ds.CarriageCount)) {
  const std::size_t fixed = Size(ds.SupportCount);
  // Points keep every step in which the support acts; one position that cannot be ordered stops
  // the collection and marks the support for full scanning.
  for (std::size_t n = 0; n < supports_.size(); ++n) {
    Support& support = supports_[n];
    for (std::size_t e = 0; e < steps_ && !support.ScanAll; ++e) {
      const SupportReactRecord& r = React(ds, e, n);
      if (r.Acting != 1) continue;
      if (!Indexable(r.X)) support.ScanAll = true;
      support.Points.push_back({r.X, e});
    }
    // A pair of steps holds the positions near either support place and,
    // when the support passes under the girder, those between them.
    for (std::size_t e = steps_; n < fixed && e-- > 1 && !support.ScanAll;) {
      const SupportReactRecord& later = React(ds, e, n);
      const SupportReactRecord& earlier = React(ds, e - 1, n);
      if (later.Acting != 1 && earlier.Acting != 1) continue;
      // When one step acts, the span covers that position alone; when both act, it covers both and
      // everything between them, widened by the tolerance and the margin.
      Double low = later.Acting == 1 ? later.X : earlier.X;
      Double high = low;
      if (earlier.Acting == 1) {
        low = std::min(low, earlier.X);
        high = std::max(high, earlier.X);
      }
      const Span span{low - kElementTolerance - kIndexMargin,
                      high + kElementTolerance + kIndexMargin, e};
      support.Pairs.push_back(span);
      // LongestPair bounds how far left of p a span containing p can start, which lets PairsNear
      // begin its walk with a binary search.
      support.LongestPair = std::max(support.LongestPair, span.High - span.Low);
    }
    if (support.ScanAll) {
      support.Points.clear();
      support.Pairs.clear();
      continue;
    }
    std::sort(support.Points.begin(), support.Points.end(),
              [](const Point& a, const Point& b) { return a.X < b.X; });
    std::sort(support.Pairs.begin(), support.Pairs.end(),
              [](const Span& a, const Span& b) { return a.Low < b.Low; });
  }
}

void RollerReactIndex::PairsNear(std::size_t n, Double p, std::vector<std::size_t>& steps) const {
  steps.clear();
  const Support& support = supports_[n];
  if (support.ScanAll) {
    for (std::size_t e = steps_; e-- > 1;) steps.push_back(e);
    return;
  }
  if (std::isnan(p)) return;  // no comparison with it holds
  // A span starting below p - LongestPair - margin ends before p: with LongestPair 4 and p = 20,
  // the walk starts near 16.
  auto first = std::lower_bound(support.Pairs.begin(), support.Pairs.end(),
                                p - support.LongestPair - kIndexMargin,
                                [](const Span& span, Double low) { return span.Low < low; });
  for (auto it = first; it != support.Pairs.end() && it->Low <= p; ++it) {
    if (p <= it->High) steps.push_back(it->Step);
  }
  // Descending steps restore the full-scan order, so ties resolve as in a search without the
  // index.
  std::sort(steps.begin(), steps.end(), std::greater<>());
}

void RollerReactIndex::StepsBetween(std::size_t n, Double low, Double high,
                                    std::vector<std::size_t>& steps) const {
  steps.clear();
  const Support& support = supports_[n];
  if (support.ScanAll) {
    for (std::size_t e = 0; e < steps_; ++e) steps.push_back(e);
    return;
  }
  if (std::isnan(low) || std::isnan(high)) return;  // no comparison with them holds
  auto first = std::lower_bound(support.Points.begin(), support.Points.end(), low - kIndexMargin,
                                [](const Point& point, Double x) { return point.X < x; });
  for (auto it = first; it != support.Points.end() && it->X <= high + kIndexMargin; ++it)
    steps.push_back(it->Step);
  std::sort(steps.begin(), steps.end());
}

StepValueAt GetMaxRollerReact(const DataSet& ds, std::string_view side, Double xLeft,
                              Double xRight) {
  // Builds a fresh index on every call; repeated searches over the same results can reuse one
  // through the other overload.
  return GetMaxRollerReact(ds, RollerReactIndex(ds), side, xLeft, xRight);
}

StepValueAt GetMaxRollerReact(const DataSet& ds, const RollerReactIndex& index,
                              std::string_view side, Double xLeft, Double xRight) {
  if (side == "L") return EndSearch(ds, index, side, xLeft);
  if (side == "R") return EndSearch(ds, index, side, xRight);
  if (side == "C") return StretchSearch(ds, index, xLeft, xRight);
  return {};
}

}  // namespace girvane
