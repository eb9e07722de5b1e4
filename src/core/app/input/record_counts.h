#pragma once
// What a count typed into an input window means for the records behind it.
// The count box gives 0 for a negative count. A window that stores a count
// keeps the records it reaches and no others, as Open makes them from the
// file: a row raised again after the close is a new row, blank on screen and
// blank in the data, never a former record hidden under blank cells.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/used_rows.h"

namespace girvane {

// The count a count box gives: a negative one is 0.
inline int CountFromBox(int count) {
  return std::max(0, count);
}

// The records a count reaches that the array holds, as the windows count
// their rows.
inline int RecordsInUse(Long count, std::size_t records) {
  return static_cast<int>(UsedRows(count, records));
}

// The records 0 to count before the window stores its rows: the records the
// count reaches keep their contents; those past it are gone, and the spare
// (record count) is a new one. A count of 0 or less leaves one new record.
template <typename R>
void SizeForCount(std::vector<R>& records, long count) {
  const std::size_t used = count > 0 ? static_cast<std::size_t>(count) : 0;
  records.resize(used);
  records.resize(used + 1);
}

// True when the array holds more records than the count and its spares reach:
// the count was lowered since the records were last sized, so the record at
// the count's edge served another role before (the end node was a member, the
// last support had a span).
template <typename R>
bool CountWasLowered(const std::vector<R>& records, long count, std::size_t spares) {
  const std::size_t used = count > 0 ? static_cast<std::size_t>(count) : 0;
  return records.size() > used + spares;
}

}  // namespace girvane
