#include "model/count_text.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(ParseCount, RoundsHalvesToEvenAndRefusesWhatIsNoCount) {
  struct Case {
    const char* text;
    std::optional<int> count;
    bool beyondLimit = false;  // the box goes back to the count it holds
  };
  const Case cases[] = {
      {"12", 12},
      {"-3", 0},
      {"2.5", 2},
      {"3.5", 4},
      {" 7 ", 7},
      {"32767", 32767},
      {"32767.4", 32767},
      {"32767.5", std::nullopt, true},  // rounds to 32768
      {"40000", std::nullopt, true},
      {"1e9", std::nullopt, true},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-40000", 0},
      {"1e2", 100},
      {"0", 0},
      {"３", 3},  // typed with the input method
      {"１２", 12},
      {"－３", 0},
      {"４００００", std::nullopt, true},
      {"３個", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseCount(c.text), c.count);
    EXPECT_EQ(CountBeyondLimit(c.text), c.beyondLimit);
  }
}

}  // namespace
}  // namespace girvane
