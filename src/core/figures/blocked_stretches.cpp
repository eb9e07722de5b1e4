#include "figures/blocked_stretches.h"

#include <algorithm>
#include <limits>

namespace girvane {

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
}

double BlockedStretches::openFrom(double l, double w) const {
  settle();
  // Of the stretches beginning before the box ends, the one reaching
  // furthest: where it reaches past the box's start, every start up to its
  // end meets it.
  for (;;) {
    const auto end = std::lower_bound(sorted_.begin(), sorted_.end(), l + w,
                                      [](const Stretch& s, double x) { return s.lo < x; });
    double reach = end == sorted_.begin()
                       ? -std::numeric_limits<double>::infinity()
                       : mostHi_[static_cast<std::size_t>(end - sorted_.begin()) - 1];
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
    double begin = from == byHi_.end() ? std::numeric_limits<double>::infinity()
                                       : leastLo_[static_cast<std::size_t>(from - byHi_.begin())];
    for (const Stretch& s : recent_)
      if (s.hi > l) begin = std::min(begin, s.lo);
    if (!(begin - w < l)) return l;
    l = begin - w;
  }
}

}  // namespace girvane
