#pragma once
// What a number box shows of a stored value. It shares the number
// formatter's digits and rounding (number_format.cpp), so a value whose
// digits fit its format shows as formatNumber shows it.
#include <string>
#include <string_view>

namespace girvane {

// What a box shows of a stored value: its plain text's 15 significant
// digits in the style of format, never with fewer decimals than format
// gives, more where the value has them ("0.0": 1.25 gives "1.25", 1.2 gives
// "1.2"; "0.00E+00": 2.055E+08 gives "2.055E+08", the mantissa taking the
// digits). A fixed format writes a value from 1E+15 on, or one that would
// need more than the 18 decimals a plain text ever writes in fixed notation
// (below 1E-04 with digits past the 18th decimal), as its plain text
// ("1.5E+15", "1.23456789012345E-05"): the digits stay, and the text stays
// short. Read back, the text gives the value to 15 significant digits. The
// plain text for a format text that is refused or holds no digits.
std::string formatKeepingDigits(double value, std::string_view format);

}  // namespace girvane
