/*
 * Checks NextStiffenerStep, which returns the next stiffener counts of a side, or none when that
 * side has no step left. Side 0 adds upper rows up to its level limit. Side 1 follows sequence 0,
 * sequences 1 to 6 (the tables below), sequence 7, or ends for any higher sequence. One test
 * compares every small state with an expectation built from the tables; another bounds how many
 * steps a run takes.
 */
#include "web/stiffener_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace girvane {
namespace {

// The lower-side steps of sequences [2] to [7] as the design tables give
// them: rows 0H, 1H, 2H and 3H or more, columns 0V to 3V and 4V or more.
constexpr std::array<const char*, 6> kSequenceTables = {
    // [2]
    "0H1V 1H1V 1H1V 1H1V 1H1V | 2H3V 1H2V 2H0V 2H0V 2H3V | 2H1V 2H2V 2H3V end 2H3V",
    // [3]
    "0H1V 1H1V 1H1V 1H1V 2H3V | 2H3V 1H2V 1H3V 2H0V 2H3V | 2H1V 2H2V 2H3V end 2H3V",
    // [4]
    "1H0V 1H0V 1H0V 1H0V 1H0V | 1H1V 1H2V 1H3V 2H0V 2H3V | 2H1V 2H2V 2H3V end 2H3V",
    // [5]
    "1H0V 1H0V 1H0V 1H0V 1H0V | 1H1V 2H0V 2H0V 2H0V 2H3V | 2H1V 2H2V 2H3V end 2H3V",
    // [6]
    "1H0V 1H0V 1H0V 1H0V 1H0V | 2H0V 2H1V 2H3V 2H3V 2H3V | 1H1V 2H2V 2H3V end 2H3V",
    // [7]
    "2H0V 2H0V 2H0V 2H0V 2H0V | 2H0V 2H0V 2H0V 2H0V 2H0V | 2H1V 2H2V 2H3V end 2H3V",
};

// Writes "2H3V" for HLower 2 and V 3, and "end" for no step; HUpper is left out, as in the tables.
std::string Text(const std::optional<StiffenerCounts>& c) {
  if (!c) return "end";
  return std::to_string(c->HLower) + "H" + std::to_string(c->V) + "V";
}

// The expected lower step, read from the tables and the two rules.
std::string ExpectedLower(int sequence, int h, int v) {
  // Sequence 0 adds one vertical stiffener up to three: 1H2V gives 1H3V, and 1H3V gives end.
  if (sequence == 0) return v >= 3 ? "end" : std::to_string(h) + "H" + std::to_string(v + 1) + "V";
  // Sequence 7 adds lower rows up to two and keeps the verticals: 0H4V gives 1H4V.
  if (sequence == 7) return h >= 2 ? "end" : std::to_string(h + 1) + "H" + std::to_string(v) + "V";
  if (sequence > 7) return "end";
  // From three lower rows on, every table sequence steps to 2H3V.
  if (h >= 3) return "2H3V";
  std::istringstream table(kSequenceTables[static_cast<std::size_t>(sequence - 1)]);
  std::string cell;
  int index = 0;
  // Cells are read row by row, five to a row, and four or more verticals share the last column.
  // For h = 1 and v = 6 this gives cell 9, the fifth cell after the first bar.
  const int wanted = h * 5 + std::min(v, 4);
  while (table >> cell) {
    if (cell == "|") continue;
    if (index++ == wanted) return cell;
  }
  return "?";
}

TEST(NextStiffenerStep, EveryStateOfEverySequence) {
  for (int h = 0; h <= 3; ++h) {
    for (int v = 0; v <= 5; ++v) {
      for (int levels = 0; levels <= 3; ++levels) {
        for (int sequence = 0; sequence <= 8; ++sequence) {
          SCOPED_TRACE(::testing::Message()
                       << h << "H" << v << "V levels " << levels << " sequence " << sequence);
          const StiffenerCounts now{static_cast<Byte>(h), static_cast<Byte>(h),
                                    static_cast<Byte>(v)};
          const auto upper =
              NextStiffenerStep(0, now, static_cast<Byte>(levels), static_cast<Byte>(sequence));
          // The upper side steps only under a limit of one or two levels, and only while its rows
          // are below that limit.
          const bool upperSteps = (levels == 1 || levels == 2) && h < levels;
          ASSERT_EQ(upper.has_value(), upperSteps);
          if (upper) {
            EXPECT_EQ(upper->HUpper, h + 1);
            EXPECT_EQ(upper->HLower, h);
            EXPECT_EQ(upper->V, v);
          }
          const auto lower =
              NextStiffenerStep(1, now, static_cast<Byte>(levels), static_cast<Byte>(sequence));
          EXPECT_EQ(Text(lower), ExpectedLower(sequence, h, v));
          if (lower) {
            EXPECT_EQ(lower->HUpper, h);
          }
        }
      }
    }
  }
}

TEST(NextStiffenerStep, EverySequenceEndsWithinEightSteps) {
  for (int sequence = 0; sequence <= 8; ++sequence) {
    // Counts run 0–5 and then 55, 105 and so on up to 255, which also covers counts far outside
    // the tables.
    for (int h = 0; h <= 255; h += (h < 5 ? 1 : 50)) {
      for (int v = 0; v <= 255; v += (v < 6 ? 1 : 50)) {
        std::optional<StiffenerCounts> at =
            StiffenerCounts{0, static_cast<Byte>(h), static_cast<Byte>(v)};
        int steps = 0;
        // The cap of 100 stops a sequence that never ends; such a run then fails the check of at
        // most eight steps.
        while ((at = NextStiffenerStep(1, *at, 1, static_cast<Byte>(sequence))) && steps < 100)
          ++steps;
        EXPECT_LE(steps, 8) << sequence << ": " << h << "H" << v << "V";
      }
    }
  }
  for (int levels = 0; levels <= 3; ++levels) {
    // Starting from 0H, the upper side takes as many steps as its limit of one or two levels, and
    // none for 0 or 3.
    std::optional<StiffenerCounts> at = StiffenerCounts{};
    int steps = 0;
    while ((at = NextStiffenerStep(0, *at, static_cast<Byte>(levels), 3))) ++steps;
    EXPECT_EQ(steps, levels == 1 || levels == 2 ? levels : 0);
  }
}

}  // namespace
}  // namespace girvane
