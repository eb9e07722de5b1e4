/*
 * Checks that FixedTextMetrics gives each code-page byte half the font size in width, and gives
 * any text, even an empty one, the same height of a factor times the size.
 */
#include "draw/text_metrics.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(FixedTextMetrics, WidthIsHalfAnEmPerCodePageByte) {
  FixedTextMetrics metrics;
  // At size 200 each byte is 100 wide, so three bytes give 300.
  EXPECT_DOUBLE_EQ(metrics.textWidth("ABC", "ＭＳ 明朝", 200), 300);
  EXPECT_DOUBLE_EQ(metrics.textWidth("反力[kN]", "ＭＳ 明朝", 200), 800);  // 4 + 4 bytes
  EXPECT_DOUBLE_EQ(metrics.textWidth("ﾓｰﾒﾝﾄ", "ＭＳ 明朝", 10), 25);       // half-width kana
  EXPECT_DOUBLE_EQ(metrics.textWidth("", "ＭＳ 明朝", 10), 0);
}

TEST(FixedTextMetrics, EveryTextIsOneLineHigh) {
  // The constructor's factor scales the size: 1.25 × 200 = 250.
  FixedTextMetrics metrics(1.25);
  EXPECT_DOUBLE_EQ(metrics.textHeight("A", "x", 200), 250);
  EXPECT_DOUBLE_EQ(metrics.textHeight("", "x", 200), 250);
}

}  // namespace
}  // namespace girvane
