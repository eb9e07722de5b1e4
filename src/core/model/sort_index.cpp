/*
 * Sorts a copy of the values with an iterative quicksort that moves an index array alongside, so
 * the returned positions list the values in ascending order while the caller's array stays
 * untouched. Pending subranges wait on a fixed-size RangeStack instead of recursion.
 */
#include "model/sort_index.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace girvane {

namespace {

// Pending ranges. Taking the smaller part first keeps the depth near
// log2(count), far below the room provided.
class RangeStack {
 public:
  void push(Long lower, Long upper) {
    if (size_ >= kRoom) throw std::length_error("SortIndex: range stack exhausted");
    lower_[size_] = lower;
    upper_[size_] = upper;
    ++size_;
  }
  bool empty() const { return size_ == 0; }
  std::pair<Long, Long> pop() {
    --size_;
    return {lower_[size_], upper_[size_]};
  }

 private:
  static constexpr std::size_t kRoom = 1001;
  std::array<Long, kRoom> lower_{};
  std::array<Long, kRoom> upper_{};
  std::size_t size_ = 0;
};

}  // namespace

std::vector<Long> SortIndex(Long count, std::span<const double> values) {
  if (count <= 0) return {};
  if (static_cast<std::size_t>(count) > values.size()) {
    throw std::out_of_range("SortIndex: count exceeds the number of values");
  }
  // The whole span is copied, but only the first count entries are ever permuted.
  std::vector<double> work(values.begin(), values.end());
  std::vector<Long> index(static_cast<std::size_t>(count));
  for (Long k = 0; k < count; ++k) index[k] = k;

  auto exchange = [&](Long a, Long b) {
    std::swap(work[a], work[b]);
    std::swap(index[a], index[b]);
  };

  RangeStack stack;
  stack.push(0, count - 1);
  while (!stack.empty()) {
    const auto [l, r] = stack.pop();
    if (l >= r) continue;
    // The last element of the range is the pivot, so the scan of i always halts at r at the
    // latest.
    const double pivot = work[r];
    Long i = l;
    Long j = r;
    for (;;) {
      while (work[i] < pivot) ++i;
      --j;
      while (i < j && work[j] > pivot) --j;
      if (i >= j) break;
      exchange(i, j);
    }
    // The pivot moves to its final place i and belongs to neither part; for {3,1,2} the loop swaps
    // positions 0 and 1 and this step swaps 1 and 2, giving values {1,2,3} and index {1,2,0}.
    exchange(i, r);
    // The part pushed last is taken next: the smaller one.
    if (i - l < r - i) {
      stack.push(i + 1, r);
      stack.push(l, i - 1);
    } else {
      stack.push(l, i - 1);
      stack.push(i + 1, r);
    }
  }
  return index;
}

}  // namespace girvane
