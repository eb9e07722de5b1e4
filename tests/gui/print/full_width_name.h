#pragma once
// Long full-width names for the layout tests, as a file may hold them.
#include <iterator>
#include <string>
#include <vector>

namespace girvane::gui::testing {

// A name of so many full-width characters, different from the others of
// its kind at its end, where a name cut short keeps its characters.
inline std::string FullWidthName(std::size_t characters, std::size_t number) {
  static const char* const pool[] = {"仮", "設", "支", "点", "ベ", "ン", "ト", "第",
                                     "二", "後", "方", "送", "出", "台", "車", "桁"};
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::vector<std::string> tail;
  for (std::size_t n = number; tail.empty() || n > 0; n /= 10)
    tail.insert(tail.begin(), digits[n % 10]);
  std::string name;
  for (std::size_t i = 0; i + tail.size() < characters; ++i) name += pool[i % std::size(pool)];
  for (std::size_t i = 0; i < tail.size() && i < characters; ++i) name += tail[i];
  return name;
}

}  // namespace girvane::gui::testing
