#include "figures/step_names_packed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/figures/repeated_name.h"
#include "core/figures/square_page.h"
#include "draw/text_metrics.h"

namespace girvane {
namespace {

std::string Name(const char* character, int count) {
  return testing::RepeatedName(character, count);
}

// The six rows above the lines: tops 9400 to 9950, 110 apart.
constexpr double Base = 9400, Step = 110, Gap = 25;

// Every placed name holds its line within its widest line, lies inside the
// page and clear of the others by the gap.
void ExpectPackedApartOverTheirLines(const Canvas& c,
                                     const std::vector<std::optional<PlacedText>>& placed,
                                     const std::vector<NameOverLine>& names) {
  std::vector<std::vector<PageBox>> boxes;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!placed[i]) continue;
    boxes.push_back(PlacedBoxes(c, *placed[i]));
    double left = 1e9, right = -1e9;
    for (const PageBox& box : boxes.back()) {
      left = std::min(left, box.left);
      right = std::max(right, box.right);
      EXPECT_GE(box.left, 0);
      EXPECT_LE(box.right, 10000);
      EXPECT_LE(box.top, 10000);
      EXPECT_GE(box.bottom, Base - Step);
    }
    EXPECT_LE(left, names[i].x) << i;
    EXPECT_GE(right, names[i].x) << i;
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      for (const PageBox& a : boxes[i])
        for (const PageBox& b : boxes[j]) EXPECT_FALSE(TextOnText(a, b, Gap)) << i << " " << j;
}

// Eleven names of 40 full-width characters (4000 wide, two to a row at
// most) over lines 3675 to 8075 apart by as little as 25: centred over its
// line each would take a row's middle, six names six rows. Packed, each
// beginning as far left as its line allows, all eleven stand whole in the
// six rows.
TEST(PackNamesAbove, LongNamesOverCloseLinesStandWholeTwoToARow) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  const FreeRoom room(c);
  std::vector<NameOverLine> names;
  const char* const characters[] = {"仮", "設", "ベ", "ン", "ト", "橋",
                                    "脚", "支", "点", "径", "間"};
  const double lines[] = {3675, 3750, 4525, 5325, 5350, 5400, 5575, 6000, 6650, 7225, 8075};
  for (int i = 0; i < 11; ++i) names.push_back({Name(characters[i], 40), lines[i]});
  const auto placed = PackNamesAbove(c, room, names, Base, Step, 3, Gap);
  ASSERT_EQ(placed.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(placed[i].has_value()) << i;
    EXPECT_EQ(placed[i]->lines.front().substr(0, 3), names[i].name.substr(0, 3)) << i;
  }
  ExpectPackedApartOverTheirLines(c, placed, names);
  EXPECT_TRUE(c.texts().empty());  // nothing drawn
}

// What the room holds (a text already drawn, a box kept clear) is kept
// clear of; a name no row holds whole is left for the caller, and an empty
// name takes no place.
TEST(PackNamesAbove, NamesKeepClearOfTheRoomAndOneWithoutRoomIsLeftOut) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setCurrentX(0);
  c.setCurrentY(9400);
  c.drawText(Name("既", 60));  // the lowest row up to 6000
  FreeRoom room(c);
  room.keepClear({{0, 9405, 10000, 9950}});  // every row above it
  const std::vector<NameOverLine> names = {
      {Name("仮", 30), 7000}, {Name("設", 30), 8000}, {"", 5000}};
  const auto placed = PackNamesAbove(c, room, names, Base, Step, 1, Gap);
  ASSERT_TRUE(placed[0].has_value());
  EXPECT_FALSE(placed[1].has_value());
  EXPECT_FALSE(placed[2].has_value());
  const PageBox box = PlacedBoxes(c, *placed[0]).front();
  EXPECT_GE(box.left, 6000 + Gap);
  ExpectPackedApartOverTheirLines(c, placed, names);
}

}  // namespace
}  // namespace girvane
