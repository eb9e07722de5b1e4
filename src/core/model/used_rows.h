#pragma once
// How many rows of a table are in use: its stored count, none for a count of
// 0 or below, and never more than the table holds, since a file may give a
// count beyond the records it brought.
#include <algorithm>
#include <cstddef>

#include "model/types.h"

namespace girvane {

inline std::size_t UsedRows(Long count, std::size_t held) {
  return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), held);
}

}  // namespace girvane
