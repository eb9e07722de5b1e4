#pragma once
// What a count typed into an input window means for the records behind it.
// The count box gives 0 for a negative count; a count of 0 stores nothing and
// leaves the records as they are, so the grid's rows come back when the count
// is raised again. The windows whose count 0 means something else say so
// where they store.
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

// The records 0 to count (one spare), their contents kept, before the window
// stores its rows. A count of 0 or less leaves the array as it is.
template <typename R>
void SizeForCount(std::vector<R>& records, long count) {
  if (count > 0) records.resize(static_cast<std::size_t>(count) + 1);
}

}  // namespace girvane
