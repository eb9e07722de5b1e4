/*
 * Turns a count box's text into a whole count, sharing the entered-number parser with the
 * over-limit test.
 */
#include "model/count_text.h"

#include <cmath>

#include "model/number_parse.h"

namespace girvane {

std::optional<int> ParseCount(std::string_view text) {
  std::optional<double> number = parseEnteredNumber(text);
  if (!number) return std::nullopt;
  double count = std::nearbyint(*number);  // halves to the even neighbour
  // A negative count is clamped rather than refused, so "-3" gives 0.
  if (count < 0) return 0;
  if (count > MaxBoxCount) return std::nullopt;
  return static_cast<int>(count);
}

bool CountBeyondLimit(std::string_view text) {
  std::optional<double> number = parseEnteredNumber(text);
  return number && std::nearbyint(*number) > MaxBoxCount;
}

}  // namespace girvane
