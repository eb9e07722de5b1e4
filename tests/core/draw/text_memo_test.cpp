#include "draw/text_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/text_metrics.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

// Proportional metrics in which each font sets each byte at a width of
// its own, so that a text breaks differently in every font and size.
class ProportionalMetrics final : public TextMetrics {
 public:
  double textWidth(std::string_view text, std::string_view fontName, double size) const override {
    double width = 0;
    for (unsigned char byte : text)
      width += (1 + (byte * 7 + fontName.size() * 3) % 5) * size / 6.0;
    return width;
  }
  double textHeight(std::string_view, std::string_view, double size) const override { return size; }
};

struct Scale {
  double left, width, top, height, pageWidth, pageHeight;
};

void SetScale(Canvas& c, const Scale& s) {
  c.setLogicalWindow(s.left, s.width, s.top, s.height);
  c.setPageSize(s.pageWidth, s.pageHeight);
}

// A canvas that has worked out nothing yet, in the font and at the scale
// of another: what measuring afresh gives.
Canvas FreshLike(const TextMetrics& metrics, const Canvas& c) {
  Canvas fresh(metrics);
  SetScale(fresh, {c.windowLeft(), c.windowWidth(), c.windowTop(), c.windowHeight(), c.pageWidth(),
                   c.pageHeight()});
  fresh.setFontName(c.fontName());
  fresh.setFontSize(c.fontSize());
  return fresh;
}

// Texts, fonts, sizes (one a hair from another) and scales drawn from a
// seed, on a canvas and the copies made of it on the way, each wrapping
// texts from a small pool, so that most are asked again, in another font
// or at another scale, or on a copy that changed its font since: every
// break is the one a fresh canvas gives.
TEST(TextMemo, BreaksAreThoseMeasuredAfreshThroughFontsScalesAndCopies) {
  ProportionalMetrics metrics;
  const std::vector<std::string> pieces = {"A",  "i",  "W",  " ",    "\xE3\x80\x80", ",",
                                           "、", "仮", "設", "支点", "ベント",       "12"};
  const std::vector<std::string> fonts = {"ＭＳ Ｐゴシック", "ＭＳ 明朝", "Arial"};
  const std::vector<double> sizes = {100, 100.00000000001, 130, -100, 0};
  const std::vector<Scale> scales = {{0, 10000, 10000, -10000, 10000, 10000},
                                     {0, 20000, 10000, -10000, 23040, 8640},
                                     {0, 20000, 10000, -10000, 23040, 8641}};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](std::size_t n) {
      return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    };
    std::vector<std::string> pool;
    for (int k = 0; k < 30; ++k) {
      std::string text;
      const std::size_t length = pick(25);
      for (std::size_t i = 0; i < length; ++i) text += pieces[pick(pieces.size())];
      pool.push_back(text);
    }
    std::vector<Canvas> canvases{Canvas(metrics)};
    SetScale(canvases[0], scales[0]);
    canvases[0].setFontSize(100);
    for (int step = 0; step < 1500; ++step) {
      Canvas& c = canvases[pick(canvases.size())];
      switch (pick(8)) {
        case 0: c.setFontName(fonts[pick(fonts.size())]); break;
        case 1: c.setFontSize(sizes[pick(sizes.size())]); break;
        case 2: SetScale(c, scales[pick(scales.size())]); break;
        case 3:
          if (canvases.size() < 4) canvases.push_back(canvases[pick(canvases.size())]);
          break;
        default: {
          const std::string& text = pool[pick(pool.size())];
          const int lines = 1 + static_cast<int>(pick(4));
          SCOPED_TRACE(text);
          SCOPED_TRACE(lines);
          EXPECT_EQ(WrapIntoLines(c, text, lines),
                    WrapIntoLines(FreshLike(metrics, c), text, lines));
        }
      }
    }
    // The copies share what they worked out.
    for (const Canvas& c : canvases) EXPECT_EQ(&c.textMemo(), &canvases[0].textMemo());
    EXPECT_GT(canvases[0].textMemo().size(), 0u);
  }
}

// Over a long report the memo forgets all it holds once it is full: it
// never holds more than its bound, and what it answers after forgetting is
// still what measuring afresh gives.
TEST(TextMemo, HoldsNoMoreThanItsBound) {
  ProportionalMetrics metrics;
  Canvas c(metrics);
  SetScale(c, {0, 10000, 10000, -10000, 10000, 10000});
  c.setFontSize(100);
  for (std::size_t k = 0; k < 3 * TextMemo::MostTexts; ++k) {
    c.setFontName(k % 2 == 0 ? "ＭＳ 明朝" : "Arial");
    const std::string text = "支点 W" + std::to_string(k) + " ベント";
    const std::vector<std::string> lines = WrapIntoLines(c, text, 2);
    ASSERT_LE(c.textMemo().size(), TextMemo::MostTexts);
    if (k % 97 == 0) {
      ASSERT_EQ(lines, WrapIntoLines(FreshLike(metrics, c), text, 2)) << text;
      ASSERT_EQ(WrapIntoLines(c, text, 2), lines) << text;
    }
  }
  EXPECT_GT(c.textMemo().size(), 0u);
}

// What it keeps is found by the font's name, size and scale to the bit,
// and by the count of lines: a neighbour's answer is never given.
TEST(TextMemo, KeptByFontScaleTextAndLines) {
  TextMemo memo;
  const TextMemo::Font font{"ＭＳ 明朝", 100, 1, 1};
  memo.keepWrapped(font, "仮設支点", 2, {"仮設", "支点"});
  ASSERT_NE(memo.wrapped(font, "仮設支点", 2), nullptr);
  EXPECT_EQ(*memo.wrapped(font, "仮設支点", 2), (std::vector<std::string>{"仮設", "支点"}));
  EXPECT_EQ(memo.wrapped(font, "仮設支点", 3), nullptr);
  EXPECT_EQ(memo.wrapped(font, "仮設支点", 1), nullptr);
  EXPECT_EQ(memo.wrapped(font, "仮設支", 2), nullptr);
  EXPECT_EQ(memo.wrapped({"ＭＳ ゴシック", 100, 1, 1}, "仮設支点", 2), nullptr);
  EXPECT_EQ(memo.wrapped({"ＭＳ 明朝", 100.00000000001, 1, 1}, "仮設支点", 2), nullptr);
  EXPECT_EQ(memo.wrapped({"ＭＳ 明朝", 100, 1.2, 1}, "仮設支点", 2), nullptr);
  EXPECT_EQ(memo.wrapped({"ＭＳ 明朝", 100, 1, 0.9}, "仮設支点", 2), nullptr);
  EXPECT_EQ(memo.size(), 1u);
  // A size that is no number is itself.
  const double nan = std::nan("");
  memo.keepWrapped({"ＭＳ 明朝", nan, 1, 1}, "支点", 2, {"支", "点"});
  EXPECT_NE(memo.wrapped({"ＭＳ 明朝", nan, 1, 1}, "支点", 2), nullptr);
  EXPECT_EQ(memo.size(), 2u);
}

}  // namespace
}  // namespace girvane
