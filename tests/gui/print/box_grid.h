#pragma once
// A grid over rectangles, so that the measures of a page need not hold
// every text against every other text and every line: a query names the
// rectangles that may meet a box, in their own order, and the measure runs
// its exact test on those alone. A page of a report holds hundreds of
// texts and rules, and the layout tests measure tens of thousands of pages.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace girvane::gui::testing {

// A rectangle: left <= right and top <= bottom for one that holds anything.
struct GridRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class BoxGrid {
 public:
  // The rectangles, each found by its number in rects. One with a side not
  // finite is among every query's answer; one with no inside (left past
  // right or top past bottom) among none.
  explicit BoxGrid(const std::vector<GridRect>& rects) : count_(rects.size()), seen_(rects.size()) {
    bool any = false;
    for (const GridRect& r : rects) {
      if (!Finite(r) || r.left > r.right || r.top > r.bottom) continue;
      extent_ = any ? GridRect{std::min(extent_.left, r.left), std::min(extent_.top, r.top),
                               std::max(extent_.right, r.right), std::max(extent_.bottom, r.bottom)}
                    : r;
      any = true;
    }
    side_ = static_cast<int>(std::clamp(std::sqrt(static_cast<double>(rects.size())), 1.0, 64.0));
    cellWidth_ = extent_.right > extent_.left ? (extent_.right - extent_.left) / side_ : 1.0;
    cellHeight_ = extent_.bottom > extent_.top ? (extent_.bottom - extent_.top) / side_ : 1.0;
    // The cells' numbers in one list, cell after cell: counted, then
    // filled in.
    first_.assign(static_cast<std::size_t>(side_ * side_) + 1, 0);
    for (std::size_t n = 0; n < rects.size(); ++n) {
      const GridRect& r = rects[n];
      if (!Finite(r)) {
        everywhere_.push_back(n);
        continue;
      }
      if (r.left > r.right || r.top > r.bottom) continue;
      forEachCell(r, [&](std::size_t cell) { ++first_[cell + 1]; });
    }
    for (std::size_t c = 1; c < first_.size(); ++c) first_[c] += first_[c - 1];
    numbers_.resize(first_.back());
    std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t n = 0; n < rects.size(); ++n) {
      const GridRect& r = rects[n];
      if (!Finite(r) || r.left > r.right || r.top > r.bottom) continue;
      forEachCell(r, [&](std::size_t cell) { numbers_[next[cell]++] = n; });
    }
  }

  // The numbers, ascending, of every rectangle that meets box (a touch
  // counts), and perhaps of a few more that do not.
  const std::vector<std::size_t>& near(const GridRect& box) {
    found_.clear();
    if (!Finite(box)) {
      for (std::size_t n = 0; n < count_; ++n) found_.push_back(n);
      return found_;
    }
    if (++visit_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0);
      visit_ = 1;
    }
    auto take = [&](std::size_t n) {
      if (seen_[n] == visit_) return;
      seen_[n] = visit_;
      found_.push_back(n);
    };
    for (std::size_t n : everywhere_) take(n);
    if (box.left <= box.right && box.top <= box.bottom)
      forEachCell(box, [&](std::size_t cell) {
        for (std::size_t k = first_[cell]; k < first_[cell + 1]; ++k) take(numbers_[k]);
      });
    std::sort(found_.begin(), found_.end());
    return found_;
  }

 private:
  static bool Finite(const GridRect& r) {
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
           std::isfinite(r.bottom);
  }

  // The cells a finite rectangle reaches; a rectangle past the grid's edge
  // reaches the cells along that edge. The cell of a coordinate grows with
  // it, so two rectangles that meet share a cell.
  template <typename Visit>
  void forEachCell(const GridRect& r, Visit visit) {
    auto cell = [&](double at, double origin, double size) {
      return static_cast<int>(std::clamp(std::floor((at - origin) / size), 0.0, side_ - 1.0));
    };
    const int i0 = cell(r.left, extent_.left, cellWidth_);
    const int i1 = cell(r.right, extent_.left, cellWidth_);
    const int j0 = cell(r.top, extent_.top, cellHeight_);
    const int j1 = cell(r.bottom, extent_.top, cellHeight_);
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) visit(static_cast<std::size_t>(i * side_ + j));
  }

  std::size_t count_;
  GridRect extent_;
  int side_ = 1;
  double cellWidth_ = 1, cellHeight_ = 1;
  std::vector<std::size_t> first_;    // where each cell's numbers begin in numbers_
  std::vector<std::size_t> numbers_;  // the rectangles in each cell
  std::vector<std::size_t> everywhere_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t visit_ = 0;
  std::vector<std::size_t> found_;
};

}  // namespace girvane::gui::testing
