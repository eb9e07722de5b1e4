/*
 * Builds the index that eachMeeting searches. Each line of each place goes into its row by a
 * counting sort. Each row's lines are then split into buckets of like width, each bucket ordered
 * by its left ends, and kept as parallel arrays of lefts, rights and owning place numbers. Each
 * row also records its widest line and the lowest top and highest bottom of the boxes around its
 * places, so a query can skip per-place box checks where every place in the row meets its box up
 * and down.
 */
#include "figures/row_lines.h"

#include <climits>
#include <cmath>

namespace girvane {

namespace {

// Lines of one width or narrower down to so many times it share a bucket.
constexpr double BucketWidths = 0.75;

}  // namespace

RowLines::RowLines(std::span<const PlaceLines> places) {
  // With no places, every per-row vector stays empty, so rows() is zero and eachMeeting skips
  // every line.
  if (places.empty()) return;
  int last = INT_MIN;
  first_ = INT_MAX;
  for (const PlaceLines& place : places) {
    first_ = std::min(first_, place.row);
    last = std::max(last, place.row + static_cast<int>(place.lines.size()) - 1);
  }
  if (last < first_) return;  // no lines at all
  const std::size_t rows = static_cast<std::size_t>(last - first_ + 1);
  // The lines row by row (a counting sort), then each row's by width,
  // widest first.
  std::vector<std::uint32_t> rowStart(rows + 1);
  for (const PlaceLines& place : places)
    for (std::size_t i = 0; i < place.lines.size(); ++i)
      ++rowStart[static_cast<std::size_t>(place.row - first_) + i + 1];
  // Prefix sums turn counts into offsets: counts 2, 0, 3 for three rows give starts 0, 2, 2 and
  // the end 5.
  for (std::size_t r = 0; r < rows; ++r) rowStart[r + 1] += rowStart[r];
  struct Line {
    double left, right, width;
    std::uint32_t place;
  };
  std::vector<Line> lines(rowStart.back());
  // Each row's write cursor starts at that row's offset, so lines land in their row's stretch in
  // place order.
  std::vector<std::uint32_t> next(rowStart.begin(), rowStart.end() - 1);
  lowestTop_.assign(rows, HUGE_VAL);
  highestBottom_.assign(rows, -HUGE_VAL);
  for (std::size_t p = 0; p < places.size(); ++p)
    for (std::size_t i = 0; i < places[p].lines.size(); ++i) {
      const std::size_t r = static_cast<std::size_t>(places[p].row - first_) + i;
      const LineSpan& span = places[p].lines[i];
      lines[next[r]++] = {span.left, span.right, span.right - span.left,
                          static_cast<std::uint32_t>(p)};
      lowestTop_[r] = std::min(lowestTop_[r], places[p].around.top);
      highestBottom_[r] = std::max(highestBottom_[r], places[p].around.bottom);
    }
  widest_.assign(rows, 0);
  rowBuckets_.assign(rows + 1, 0);
  lefts_.resize(lines.size());
  rights_.resize(lines.size());
  owners_.resize(lines.size());
  for (std::size_t r = 0; r < rows; ++r) {
    rowBuckets_[r] = static_cast<std::uint32_t>(buckets_.size());
    const auto begin = lines.begin() + rowStart[r], end = lines.begin() + rowStart[r + 1];
    std::sort(begin, end, [](const Line& a, const Line& b) { return a.width > b.width; });
    for (auto line = begin; line != end; ++line) widest_[r] = std::max(widest_[r], line->width);
    for (auto from = begin; from != end;) {
      const double widest = from->width;
      auto to = from + 1;
      while (to != end && to->width >= widest * BucketWidths) ++to;
      // Ordering a bucket by its left ends lets FirstNotBefore search it from the leftmost start
      // that the bucket's widest line could still reach.
      std::sort(from, to, [](const Line& a, const Line& b) { return a.left < b.left; });
      buckets_.push_back({widest, static_cast<std::uint32_t>(from - lines.begin()),
                          static_cast<std::uint32_t>(to - lines.begin())});
      for (auto line = from; line != to; ++line) {
        const auto k = static_cast<std::size_t>(line - lines.begin());
        lefts_[k] = line->left;
        rights_[k] = line->right;
        owners_[k] = line->place;
      }
      from = to;
    }
  }
  // This end mark lets rowBuckets_[r + 1] close the last row's buckets as well.
  rowBuckets_[rows] = static_cast<std::uint32_t>(buckets_.size());
  buckets_.shrink_to_fit();
}

}  // namespace girvane
