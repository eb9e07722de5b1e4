#include "analysis/step_lists.h"

#include <cmath>
#include <limits>

#include "model/number_parse.h"

namespace girvane {

namespace {

Long EntryValue(std::string_view entry) {
  const std::optional<double> value = parseNumber(entry);
  if (!value) return 0;
  const double rounded = std::nearbyint(*value);  // halves to the even neighbour
  if (rounded >= static_cast<double>(std::numeric_limits<Long>::max()))
    return std::numeric_limits<Long>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<Long>::min()))
    return std::numeric_limits<Long>::min();
  return static_cast<Long>(rounded);
}

// The n-th entry after the first `letter`; an entry that begins with `other`
// ends the part.
Long GetListNo(std::string_view list, Long n, char letter, char other) {
  if (list.empty() || n < 1) return 0;
  const std::size_t at = list.find(letter);
  if (at == std::string_view::npos || at + 1 >= list.size()) return 0;
  std::size_t start = at + 1;
  for (Long j = 1;; ++j) {
    const std::size_t comma = list.find(',', start);
    const bool lastEntry = comma == std::string_view::npos;
    const std::string_view entry =
        list.substr(start, lastEntry ? std::string_view::npos : comma - start);
    if (j == n) return EntryValue(entry);
    if (lastEntry || comma + 1 >= list.size()) return 0;
    if (list[comma + 1] == other) return 0;
    start = comma + 1;
  }
}

}  // namespace

Long GetAddNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'A', 'D');
}

Long GetDelNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'D', 'A');
}

std::string MakeListPart(char letter, const std::vector<Long>& numbers) {
  if (numbers.empty()) return {};
  std::string text(1, letter);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace girvane
