#pragma once
// The A/D lists of the step table: "A" followed by numbers separated by ","
// adds the numbered items at a row, "D" followed by numbers removes them; both
// parts may stand in one list, the second after a "," (A2,3,D1).
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace girvane {

// The n-th number (counted from 1) of the add part of list; 0 when there is
// none, when n < 1, or when that entry is not a number. Never fails on
// malformed text. A fractional entry is rounded to the nearest whole number
// (halves to even); entries beyond the range of Long are clamped to it.
Long GetAddNo(std::string_view list, Long n);

// The same for the remove part ("D").
Long GetDelNo(std::string_view list, Long n);

// Every number of the add part of list in order, as GetAddNo gives them for
// n = 1, 2, ... until it gives 0 for want of entries; read in one pass, so a
// list of many thousands of entries costs no more than its length.
std::vector<Long> GetAddNumbers(std::string_view list);

// The same for the remove part ("D").
std::vector<Long> GetDelNumbers(std::string_view list);

// Writes a list part: letter followed by the numbers separated by ","
// ("A" and {2, 3} give "A2,3"); an empty list of numbers gives "".
std::string MakeListPart(char letter, const std::vector<Long>& numbers);

}  // namespace girvane
