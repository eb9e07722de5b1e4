#pragma once
// The kind lists of the member, section and block tables: the list index is
// the stored kind, and a row whose kind was never chosen is a main girder.
#include <string_view>

#include "model/types.h"

namespace girvane {

inline constexpr std::string_view GirderKindEntries = "手延機\t連結構\t主桁";
inline constexpr Byte KindMainGirder = 2;

}  // namespace girvane
