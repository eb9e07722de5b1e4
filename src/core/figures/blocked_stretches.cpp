#include "figures/blocked_stretches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace girvane {

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

// Gaps looked through at a time.
constexpr std::size_t GapBlock = 32;

// The widest of each block of gaps.
void Widest(const std::vector<double>& gaps, std::vector<double>& widest) {
  widest.assign((gaps.size() + GapBlock - 1) / GapBlock, -Infinite);
  for (std::size_t k = 0; k < gaps.size(); ++k)
    widest[k / GapBlock] = std::max(widest[k / GapBlock], gaps[k]);
}

}  // namespace

void BlockedStretches::add(double lo, double hi) {
  recent_.push_back({lo, hi});
}

void BlockedStretches::settle() const {
  // The stretches added since are looked through one by one until they are
  // many beside the sorted ones: then all are sorted again, so that adding
  // and asking cost about log n each.
  if (recent_.size() <= 16 + sorted_.size() / 4) return;
  sorted_.insert(sorted_.end(), recent_.begin(), recent_.end());
  recent_.clear();
  std::sort(sorted_.begin(), sorted_.end(), [](const Stretch& a, const Stretch& b) {
    return a.lo < b.lo || (a.lo == b.lo && a.hi < b.hi);
  });
  sorted_.erase(
      std::unique(sorted_.begin(), sorted_.end(),
                  [](const Stretch& a, const Stretch& b) { return a.lo == b.lo && a.hi == b.hi; }),
      sorted_.end());
  mostHi_.resize(sorted_.size());
  double most = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < sorted_.size(); ++i)
    mostHi_[i] = most = std::max(most, sorted_[i].hi);
  byHi_ = sorted_;
  std::sort(byHi_.begin(), byHi_.end(),
            [](const Stretch& a, const Stretch& b) { return a.hi < b.hi; });
  leastLo_.resize(byHi_.size());
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t i = byHi_.size(); i-- > 0;) leastLo_[i] = least = std::min(least, byHi_[i].lo);
  // The gaps, each end open without end. Where a stretch has an end that
  // is no number or without end, its gaps cannot be told: the walk alone
  // answers.
  const std::size_t n = sorted_.size();
  gapsByLo_.assign(n + 1, Infinite);
  gapsByHi_.assign(n + 1, Infinite);
  scale_ = 0;
  for (const Stretch& s : sorted_) scale_ = std::max({scale_, std::abs(s.lo), std::abs(s.hi)});
  if (!std::isfinite(scale_)) {
    widestByLo_.clear();
    widestByHi_.clear();
    return;
  }
  for (std::size_t k = 1; k < n; ++k) {
    gapsByLo_[k] = sorted_[k].lo - mostHi_[k - 1];
    gapsByHi_[k] = leastLo_[k] - byHi_[k - 1].hi;
  }
  Widest(gapsByLo_, widestByLo_);
  Widest(gapsByHi_, widestByHi_);
}

double BlockedStretches::jumpRight(std::size_t from, double w) const {
  // A gap narrower than w by more than rounding holds no box.
  const double enough = w - 1e-9 * (1 + std::abs(w) + scale_);
  std::size_t k = from;
  // The last gap is open without end: the search ends there at the latest.
  while (k + 1 < gapsByLo_.size()) {
    if (k % GapBlock == 0 && widestByLo_[k / GapBlock] < enough) {
      k += GapBlock;
      continue;
    }
    if (gapsByLo_[k] >= enough) break;
    ++k;
  }
  return mostHi_[k - 1];
}

double BlockedStretches::jumpLeft(std::size_t from, double w) const {
  const double enough = w - 1e-9 * (1 + std::abs(w) + scale_);
  std::size_t k = from;
  // The first gap is open without end: the search ends there at the latest.
  while (k > 0) {
    if ((k + 1) % GapBlock == 0 && widestByHi_[k / GapBlock] < enough) {
      k -= GapBlock;
      continue;
    }
    if (gapsByHi_[k] >= enough) break;
    --k;
  }
  return leastLo_[k];
}

double BlockedStretches::openFrom(double l, double w) const {
  settle();
  // Of the stretches beginning before the box ends, the one reaching
  // furthest: where it reaches past the box's start, every start up to its
  // end meets it.
  for (;;) {
    const auto end = std::lower_bound(sorted_.begin(), sorted_.end(), l + w,
                                      [](const Stretch& s, double x) { return s.lo < x; });
    const std::size_t first = static_cast<std::size_t>(end - sorted_.begin());
    double reach = first == 0 ? -std::numeric_limits<double>::infinity() : mostHi_[first - 1];
    // Every start up to the first gap between the sorted stretches that
    // holds the box meets one of them.
    if (reach > l && !widestByLo_.empty()) reach = jumpRight(first, w);
    for (const Stretch& s : recent_)
      if (s.lo < l + w) reach = std::max(reach, s.hi);
    if (!(reach > l)) return l;
    l = reach;
  }
}

double BlockedStretches::openUntil(double l, double w) const {
  settle();
  // Of the stretches ending after the box starts, the one beginning
  // earliest: where it begins before the box ends, every start down to
  // where the box would end at its beginning meets it.
  for (;;) {
    const auto from = std::upper_bound(byHi_.begin(), byHi_.end(), l,
                                       [](double x, const Stretch& s) { return x < s.hi; });
    const std::size_t last = static_cast<std::size_t>(from - byHi_.begin());
    double begin = last == byHi_.size() ? std::numeric_limits<double>::infinity() : leastLo_[last];
    // Every start down to where the box would end at the first gap between
    // the sorted stretches that holds it meets one of them.
    if (begin - w < l && !widestByHi_.empty()) begin = jumpLeft(last, w);
    for (const Stretch& s : recent_)
      if (s.hi > l) begin = std::min(begin, s.lo);
    if (!(begin - w < l)) return l;
    l = begin - w;
  }
}

}  // namespace girvane
