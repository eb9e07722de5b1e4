#pragma once
// Names of one character repeated, for the placement tests: in the fixed
// metrics their width follows from the count alone.
#include <string>

namespace girvane::testing {

inline std::string RepeatedName(const char* character, int count) {
  std::string name;
  for (int i = 0; i < count; ++i) name += character;
  return name;
}

}  // namespace girvane::testing
