#pragma once
// Ascending index sort of a value array, leaving the values untouched.
#include <span>
#include <vector>

#include "model/types.h"

namespace girvane {

// Returns Index(0 .. count-1) with values[Index(0)] <= values[Index(1)] <= ...
// The order of equal values is the one of the partition scheme below (not
// stable), which figures rely on to draw coinciding points the same way every
// time. A count above values.size() throws std::out_of_range; a count of 0 or
// less gives an empty index.
std::vector<Long> SortIndex(Long count, std::span<const double> values);

}  // namespace girvane
