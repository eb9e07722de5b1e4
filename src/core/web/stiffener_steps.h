#pragma once
// The steps of the automatic stiffener reinforcement: on the upper side one
// more row of horizontal stiffeners up to the chosen limit, on the lower side
// the next stiffening of the chosen sequence of horizontal rows and vertical
// stiffeners.
#include <optional>

#include "model/types.h"

namespace girvane {

struct StiffenerCounts {
  Byte HUpper = 0;  // horizontal rows on the upper side
  Byte HLower = 0;  // horizontal rows on the lower side
  Byte V = 0;       // vertical stiffeners inside the panel
  bool operator==(const StiffenerCounts&) const = default;
};

// The stiffening after `now` on side 0 (upper: up to upperAutoLevels rows, 0
// to 2) or side 1 (lower: sequence lowerAutoSequence, 0 to 7 for [1] to
// [8]); nullopt at the end of the sequence. Every state has a step or an
// end, also those off the sequence's chain: a vertical count of 4 or more
// acts as 4, and some steps lead back onto the chain with fewer stiffeners.
// From every state each sequence ends within eight steps.
std::optional<StiffenerCounts> NextStiffenerStep(Byte side, StiffenerCounts now,
                                                 Byte upperAutoLevels, Byte lowerAutoSequence);

}  // namespace girvane
