#pragma once
// The lines of the many places a name may take in its rows, row by row,
// for finding which of them lie on another text's place: only lines in one
// row can meet, and there only where they come nearer than the gap along
// x, within boxes around the places that meet. A name packed along its
// rows asks this millions of times, so the lines of each row are kept in
// buckets of lines of like width, each bucket's by where they begin: a
// line is looked for in a bucket only from where the bucket's widest line
// would still reach it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "draw/page_box.h"

namespace girvane {

// Where a line of a text begins and ends along x.
struct LineSpan {
  double left = 0, right = 0;
};

// Whether two lines in one row come nearer than gap along x, as texts
// side by side do.
inline bool LinesMeet(const LineSpan& line, const LineSpan& other, double gap) {
  return std::min(line.right + gap, other.right) > std::max(line.left - gap, other.left);
}

// Whether two boxes meet, or come nearer than gap along x.
inline bool BoxesMeet(const PageBox& a, const PageBox& b, double gap) {
  return a.right + gap >= b.left && b.right + gap >= a.left && a.top >= b.bottom &&
         b.top >= a.bottom;
}

// A place's lines: the row of the first (the rest one row each below it),
// their spans, and the box around them all.
struct PlaceLines {
  int row = 0;
  std::span<const LineSpan> lines;
  PageBox around;
};

class RowLines {
 public:
  RowLines() = default;
  // The places' lines, by their numbers among places.
  explicit RowLines(std::span<const PlaceLines> places);

  // Appends to found the numbers of the places that lie on a text whose
  // lines (from row down, one a row) are lines and whose box around them
  // is around, nearer than gap, each once: those with a line in one of its
  // rows that comes nearer than gap (LinesMeet), whose box meets around
  // (BoxesMeet). aroundOf gives a place's box, asked for only where the
  // row's places do not all meet around up and down. seen holds a mark for
  // each place, stamp one it holds for none.
  template <typename AroundOf>
  void meeting(int row, std::span<const LineSpan> lines, const PageBox& around, double gap,
               const AroundOf& aroundOf, std::vector<unsigned>& seen, unsigned stamp,
               std::vector<std::uint32_t>& found) const;

  // Sets in set (one bit a place, by number) the bits of the places that
  // lie on the text, as meeting finds them.
  template <typename AroundOf>
  void meetingBits(int row, std::span<const LineSpan> lines, const PageBox& around, double gap,
                   const AroundOf& aroundOf, std::uint64_t* set) const;

  // The rows the index holds lines of: from first, so many.
  int first() const { return first_; }
  std::size_t rows() const { return widest_.size(); }

 private:
  // A stretch of lefts_, rights_ and owners_: lines of like width, by where
  // they begin.
  struct Bucket {
    double widest = 0;
    std::uint32_t begin = 0, end = 0;
  };
  // Calls take with the number of each place that lies on the text, once
  // for each of its lines that does.
  template <typename AroundOf, typename Take>
  void eachMeeting(int row, std::span<const LineSpan> lines, const PageBox& around, double gap,
                   const AroundOf& aroundOf, const Take& take) const;

  int first_ = 0;  // the row of the first row's lines
  // By row: its widest line, its first bucket (the end after the last),
  // and the lowest top and highest bottom of the boxes around the places
  // with a line in it.
  std::vector<double> widest_;
  std::vector<std::uint32_t> rowBuckets_;
  std::vector<double> lowestTop_, highestBottom_;
  std::vector<Bucket> buckets_;
  // Of each line, bucket by bucket: where it begins and ends, and its
  // place's number.
  std::vector<double> lefts_, rights_;
  std::vector<std::uint32_t> owners_;
};

// The first of the values from first to end, in ascending order, not less
// than value (as std::lower_bound finds it), without a branch to guess
// wrong at each halving.
inline const double* FirstNotBefore(const double* first, const double* end, double value) {
  std::size_t count = static_cast<std::size_t>(end - first);
  if (count == 0) return first;
  while (count > 1) {
    const std::size_t half = count / 2;
    first = first[half] < value ? first + half : first;
    count -= half;
  }
  return first + (*first < value ? 1 : 0);
}

template <typename AroundOf>
void RowLines::meeting(int row, std::span<const LineSpan> lines, const PageBox& around, double gap,
                       const AroundOf& aroundOf, std::vector<unsigned>& seen, unsigned stamp,
                       std::vector<std::uint32_t>& found) const {
  eachMeeting(row, lines, around, gap, aroundOf, [&](std::uint32_t place) {
    if (seen[place] == stamp) return;
    seen[place] = stamp;
    found.push_back(place);
  });
}

template <typename AroundOf>
void RowLines::meetingBits(int row, std::span<const LineSpan> lines, const PageBox& around,
                           double gap, const AroundOf& aroundOf, std::uint64_t* set) const {
  eachMeeting(row, lines, around, gap, aroundOf,
              [&](std::uint32_t place) { set[place / 64] |= std::uint64_t{1} << (place % 64); });
}

template <typename AroundOf, typename Take>
void RowLines::eachMeeting(int row, std::span<const LineSpan> lines, const PageBox& around,
                           double gap, const AroundOf& aroundOf, const Take& take) const {
  const double* lefts = lefts_.data();
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const int at = row + static_cast<int>(j) - first_;
    if (at < 0 || at >= static_cast<int>(widest_.size())) continue;
    const std::size_t r = static_cast<std::size_t>(at);
    const LineSpan& box = lines[j];
    // No line beginning before from reaches box: the widest in the row
    // would end short of it.
    const double from = box.left - gap - widest_[r];
    const double to = box.right + gap;
    // The boxes around the places meet along x wherever their lines do
    // (the line reaches past box's left, box's right past the line's, and
    // the boxes around reach past both); up and down, all the places with
    // a line in the row meet around where the least high of them reaches
    // above its bottom and the highest bottom lies below its top, as all
    // but always.
    const bool upAndDown = lowestTop_[r] >= around.bottom && around.top >= highestBottom_[r];
    for (std::uint32_t b = rowBuckets_[r]; b < rowBuckets_[r + 1]; ++b) {
      const Bucket& bucket = buckets_[b];
      // Past from, a line of the bucket beginning before the bucket's
      // widest, and a hair for rounding, would reach box ends short of it
      // too.
      const double hair = 1e-9 * (std::abs(box.left) + std::abs(gap) + bucket.widest);
      const double start = std::max(from, box.left - gap - bucket.widest - hair);
      const double* end = lefts + bucket.end;
      for (const double* line = FirstNotBefore(lefts + bucket.begin, end, start);
           line != end && *line <= to; ++line) {
        const std::size_t k = static_cast<std::size_t>(line - lefts);
        const std::uint32_t place = owners_[k];
        if (!LinesMeet({*line, rights_[k]}, box, gap)) continue;
        if (!upAndDown && !BoxesMeet(aroundOf(place), around, gap)) continue;
        take(place);
      }
    }
  }
}

}  // namespace girvane
