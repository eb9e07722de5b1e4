#pragma once
// Validity test of the display formats that users enter for tables and figures.
#include <string_view>

namespace girvane {

// True when 1.0 formatted with format reads back as a number: a format the
// formatter refuses, or one whose result is no number (a unit appended, for
// instance), is not usable.
bool CheckFormat(std::string_view format);

}  // namespace girvane
