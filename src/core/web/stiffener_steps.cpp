#include "web/stiffener_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace girvane {
namespace {

// A lower-side stiffening nHmV; n < 0 marks the end of a sequence.
struct Lower {
  int H;
  int V;
};
constexpr Lower End{-1, 0};

// Sequences [2] to [7]: the next stiffening by horizontal rows (0, 1, 2, 3
// or more) and vertical stiffeners (0 to 3, 4 or more).
using StepTable = std::array<std::array<Lower, 5>, 4>;

constexpr Lower H3V3{2, 3};
constexpr std::array<Lower, 5> kBeyondTwoRows{H3V3, H3V3, H3V3, H3V3, H3V3};
constexpr std::array<Lower, 5> kTwoRows{Lower{2, 1}, Lower{2, 2}, H3V3, End, H3V3};

constexpr std::array<StepTable, 6> kLowerTables = {{
    // [2] 0H0V 0H1V 1H1V 1H2V 2H0V 2H1V 2H2V 2H3V
    {{{Lower{0, 1}, Lower{1, 1}, Lower{1, 1}, Lower{1, 1}, Lower{1, 1}},
      {H3V3, Lower{1, 2}, Lower{2, 0}, Lower{2, 0}, H3V3},
      kTwoRows,
      kBeyondTwoRows}},
    // [3] 0H0V 0H1V 1H1V 1H2V 1H3V 2H0V 2H1V 2H2V 2H3V
    {{{Lower{0, 1}, Lower{1, 1}, Lower{1, 1}, Lower{1, 1}, H3V3},
      {H3V3, Lower{1, 2}, Lower{1, 3}, Lower{2, 0}, H3V3},
      kTwoRows,
      kBeyondTwoRows}},
    // [4] 0H0V 1H0V 1H1V 1H2V 1H3V 2H0V 2H1V 2H2V 2H3V
    {{{Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}},
      {Lower{1, 1}, Lower{1, 2}, Lower{1, 3}, Lower{2, 0}, H3V3},
      kTwoRows,
      kBeyondTwoRows}},
    // [5] 0H0V 1H0V 1H1V 2H0V 2H1V 2H2V 2H3V
    {{{Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}},
      {Lower{1, 1}, Lower{2, 0}, Lower{2, 0}, Lower{2, 0}, H3V3},
      kTwoRows,
      kBeyondTwoRows}},
    // [6] 0H0V 1H0V 2H0V 1H1V 2H1V 2H2V 2H3V
    {{{Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}, Lower{1, 0}},
      {Lower{2, 0}, Lower{2, 1}, H3V3, H3V3, H3V3},
      {Lower{1, 1}, Lower{2, 2}, H3V3, End, H3V3},
      kBeyondTwoRows}},
    // [7] 0H0V 2H0V 2H1V 2H2V 2H3V
    {{{Lower{2, 0}, Lower{2, 0}, Lower{2, 0}, Lower{2, 0}, Lower{2, 0}},
      {Lower{2, 0}, Lower{2, 0}, Lower{2, 0}, Lower{2, 0}, Lower{2, 0}},
      kTwoRows,
      kBeyondTwoRows}},
}};

std::optional<StiffenerCounts> Upper(StiffenerCounts now, Byte levels) {
  if (levels != 1 && levels != 2) return std::nullopt;
  if (now.HUpper >= levels) return std::nullopt;
  now.HUpper = static_cast<Byte>(now.HUpper + 1);
  return now;
}

std::optional<StiffenerCounts> LowerStep(StiffenerCounts now, Byte sequence) {
  if (sequence == 0) {  // [1]: vertical stiffeners only, up to three
    if (now.V >= 3) return std::nullopt;
    now.V = static_cast<Byte>(now.V + 1);
    return now;
  }
  if (sequence == 7) {  // [8]: horizontal rows only, up to two
    if (now.HLower >= 2) return std::nullopt;
    now.HLower = static_cast<Byte>(now.HLower + 1);
    return now;
  }
  if (sequence > 7) return std::nullopt;
  const StepTable& table = kLowerTables[static_cast<std::size_t>(sequence - 1)];
  const Lower next = table[std::min<std::size_t>(now.HLower, 3)][std::min<std::size_t>(now.V, 4)];
  if (next.H < 0) return std::nullopt;
  now.HLower = static_cast<Byte>(next.H);
  now.V = static_cast<Byte>(next.V);
  return now;
}

}  // namespace

std::optional<StiffenerCounts> NextStiffenerStep(Byte side, StiffenerCounts now,
                                                 Byte upperAutoLevels, Byte lowerAutoSequence) {
  return side == 0 ? Upper(now, upperAutoLevels) : LowerStep(now, lowerAutoSequence);
}

}  // namespace girvane
