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

// Walks the entries after the first `letter` in order, handing each to
// visit until visit returns false; an entry that begins with `other` ends the
// part.
template <typename Visit>
void ForEachListEntry(std::string_view list, char letter, char other, Visit visit) {
  if (list.empty()) return;
  const std::size_t at = list.find(letter);
  if (at == std::string_view::npos || at + 1 >= list.size()) return;
  std::size_t start = at + 1;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const bool lastEntry = comma == std::string_view::npos;
    const std::string_view entry =
        list.substr(start, lastEntry ? std::string_view::npos : comma - start);
    if (!visit(entry)) return;
    if (lastEntry || comma + 1 >= list.size()) return;
    if (list[comma + 1] == other) return;
    start = comma + 1;
  }
}

// The n-th entry of the part.
Long GetListNo(std::string_view list, Long n, char letter, char other) {
  if (n < 1) return 0;
  Long value = 0;
  Long j = 0;
  ForEachListEntry(list, letter, other, [&](std::string_view entry) {
    if (++j < n) return true;
    value = EntryValue(entry);
    return false;
  });
  return value;
}

std::vector<Long> GetListNumbers(std::string_view list, char letter, char other) {
  std::vector<Long> numbers;
  ForEachListEntry(list, letter, other, [&](std::string_view entry) {
    numbers.push_back(EntryValue(entry));
    return true;
  });
  return numbers;
}

}  // namespace

Long GetAddNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'A', 'D');
}

Long GetDelNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'D', 'A');
}

std::vector<Long> GetAddNumbers(std::string_view list) {
  return GetListNumbers(list, 'A', 'D');
}

std::vector<Long> GetDelNumbers(std::string_view list) {
  return GetListNumbers(list, 'D', 'A');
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
