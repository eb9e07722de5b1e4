#pragma once
// Value types of the project data set. Each has the width the project files
// store, so a value survives a save and reopen unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace girvane {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Double = double;
using String = std::string;  // UTF-8 in memory, CP932 in files

}  // namespace girvane
