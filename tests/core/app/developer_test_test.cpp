/*
 * Tests pin the fixed results of the developer self-test routines: memory, text slicing by
 * characters and bytes, fitting text to a byte width, ArcTan2 around the circle and the two panel
 * checks. They also check that ReadTextAndNumber reads a whole number. Apart from that parser, the
 * routines take no input, so exact strings and values are compared.
 */
#include "app/developer_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace girvane {
namespace {

TEST(DeveloperTest, MemoryTestShowsSixBeforeAndAfterTheResize) {
  EXPECT_EQ(MemoryTest(), (std::array<std::string, 2>{"6", "6"}));
}

TEST(DeveloperTest, TextOperations) {
  const DeveloperTextResults r = TextTest();
  // "１２567890" has eight characters, so nothing starts at the ninth; its
  // ninth and tenth bytes are "9" and "0".
  EXPECT_EQ(r.fromNinthCharacter, "");
  EXPECT_EQ(r.midBytes, "90");
  EXPECT_EQ(r.formatted, "    1.2300");
}

// When a width ends inside a two-byte character, a space fills that byte instead of half the
// character, as in "１ " and "１３567 ".
TEST(DeveloperTest, FitByteCutsAndFillsByBytes) {
  // "１３567８0" is ten bytes: １ 1-2, ３ 3-4, 5, 6, 7 at 5 to 7, ８ 8-9, 0 at 10.
  EXPECT_EQ(FitByteTest(),
            (std::array<std::string, 4>{"１３567８0     ", "１３", "１ ", "１３567 "}));
}

// The angles must come in this order within 1e-12, ending with the angle whose tangent is 1.73.
TEST(DeveloperTest, ArcTan2AroundTheCircle) {
  const double pi = std::acos(-1.0);
  const std::vector<double> expected = {pi / 2,      pi / 4, 0,          -pi / 4,        -pi / 2,
                                        -3 * pi / 4, pi,     3 * pi / 4, std::atan(1.73)};
  const std::vector<double> angles = ArcTan2Test();
  ASSERT_EQ(angles.size(), expected.size());
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-12) << i;
}

TEST(DeveloperTest, PanelChecksRunOnAPlausiblePanel) {
  const DastCheckRecord dast = DastPanelTest();
  EXPECT_EQ(dast.SigmaF, 235);  // SM400, thickness 0
  EXPECT_EQ(dast.Computed, 1);
  EXPECT_GT(dast.NuRatio, 0);
  const GuideCheckRecord guide = GuidePanelTest();
  EXPECT_EQ(guide.SigmaF, 235);
  EXPECT_EQ(guide.Computed, 1);
  EXPECT_GT(guide.NuRatio, 0);
}

TEST(DeveloperTest, TextAndWholeNumber) {
  const auto read = ReadTextAndNumber("abc", " 12 ");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text, "abc");
  EXPECT_EQ(read->number, 12);
  EXPECT_EQ(ReadTextAndNumber("abc", "-7")->number, -7);
  // Text, an empty string, a fraction, a value too large for the number and hex notation are all
  // refused.
  for (const char* bad : {"Text2", "", "1.5", "1e40", "0x10"})
    EXPECT_FALSE(ReadTextAndNumber("abc", bad)) << bad;
}

}  // namespace
}  // namespace girvane
