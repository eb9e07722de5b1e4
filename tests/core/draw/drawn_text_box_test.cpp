#include "draw/drawn_text_box.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/text_metrics.h"

namespace girvane {
namespace {

// A page twice as wide in twips as its window is in units, its height one
// twip a unit: a text's x and y extents differ, and a turned text shows it.
// Fixed metrics: a half-width character half an em wide, a line an em high.
Canvas WidePage(const TextMetrics& metrics) {
  Canvas c(metrics);
  c.setLogicalWindow(0, 10000, 10000, -10000);
  c.setPageSize(20000, 10000);
  c.beginDrawing();
  c.setFontSize(100);
  return c;
}

CanvasText At(double x, double y, std::string text, int align, int angle, double size = 100) {
  CanvasText t;
  t.x = x;
  t.y = y;
  t.text = std::move(text);
  t.fontName = CanvasInitialFont;
  t.fontSize = size;
  t.align = align;
  t.angle = angle;
  return t;
}

// By hand: an em of 100 twips is 100 units high and a half-width character
// 50 twips, 25 units, wide. "  AB " centred on 1000 spans 937.5 .. 1062.5;
// its ink, past two blanks, 987.5 .. 1037.5. Turned a quarter about its
// point, its ink's corners 25 twips behind and 75 ahead of it along x come
// to lie 25 below and 75 above it, and its 100 twips of height to its right,
// 50 units.
TEST(DrawnTextBox, TheInkedPartPlacedAndTurnedOnThePage) {
  FixedTextMetrics metrics;
  const Canvas c = WidePage(metrics);
  struct Case {
    CanvasText text;
    PageBox box;
  } cases[] = {
      {At(1000, 5000, "AB", AlignStart, 0), {1000, 4900, 1050, 5000}},
      {At(1000, 5000, "AB", AlignEnd, 0), {950, 4900, 1000, 5000}},
      {At(1000, 5000, "  AB ", AlignCentre, 0), {987.5, 4900, 1037.5, 5000}},
      {At(1000, 5000, "\xE3\x80\x80仮", AlignStart, 0), {1050, 4900, 1100, 5000}},
      {At(1000, 5000, "  AB ", AlignCentre, 900), {1000, 4975, 1050, 5075}},
      {At(1000, 5000, "AB", AlignStart, -900), {950, 4900, 1000, 5000}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.text + " " + std::to_string(k.text.angle));
    const std::optional<PageBox> box = DrawnTextBox(c, k.text);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->left, k.box.left, 1e-9);
    EXPECT_NEAR(box->bottom, k.box.bottom, 1e-9);
    EXPECT_NEAR(box->right, k.box.right, 1e-9);
    EXPECT_NEAR(box->top, k.box.top, 1e-9);
  }
  // Texts that ink nothing have no box.
  for (const CanvasText& t :
       {At(1000, 5000, "", AlignStart, 0), At(1000, 5000, " ", AlignStart, 0),
        At(1000, 5000, "\xE3\x80\x80 ", AlignCentre, 900), At(1000, 5000, "AB", AlignStart, 0, 0)})
    EXPECT_FALSE(DrawnTextBox(c, t)) << t.text;
}

bool SameBox(const std::optional<PageBox>& a, const std::optional<PageBox>& b) {
  if (!a || !b) return !a && !b;
  return a->left == b->left && a->bottom == b->bottom && a->right == b->right && a->top == b->top;
}

// Asking measures every text not yet measured: the canvases are looked at
// only now and then, so that texts are taken back and canvases copied while
// some of their texts are measured and some not.
void ExpectMeasuredAfresh(const std::vector<Canvas>& canvases, int step) {
  for (const Canvas& each : canvases) {
    const std::span<const std::optional<PageBox>> kept = each.textBoxes();
    ASSERT_EQ(kept.size(), each.texts().size());
    for (std::size_t i = 0; i < kept.size(); ++i)
      ASSERT_TRUE(SameBox(kept[i], DrawnTextBox(each, each.texts()[i])))
          << "step " << step << ", text " << i;
  }
}

// The boxes a canvas keeps for its texts are those its texts measure from
// nothing, after any sequence of drawing, measuring, taking texts back,
// copying and drawing on the copy, changing the font's size and changing
// the window or the page. Sequences from seeds: texts with and without
// blanks at either end, blanks only, empty, of no size, in three sizes,
// each alignment, unturned and turned; the scale changed by the window and
// by the page; texts taken back at random, every one at times.
TEST(CanvasTextBoxes, AsMeasuredFromNothingWhateverWasDoneBefore) {
  FixedTextMetrics metrics;
  const std::vector<std::string> texts = {"AB", " A", "仮設 ",   "\xE3\x80\x80X\xE3\x80\x80",
                                          " ",  "",   "NODE-12", "支点"};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<Canvas> canvases{WidePage(metrics)};
    for (int step = 0; step < 60; ++step) {
      Canvas& c = canvases[static_cast<std::size_t>(pick(static_cast<int>(canvases.size())))];
      switch (pick(8)) {
        case 0:
        case 1:
        case 2:
          c.setFontSize(std::vector<double>{0, 80, 100, 150}[static_cast<std::size_t>(pick(4))]);
          c.setTextAlign(pick(3));
          c.setTextAngle(std::vector<int>{0, 0, 900, 450}[static_cast<std::size_t>(pick(4))]);
          c.setCurrentX(100 * pick(100));
          c.setCurrentY(100 * pick(100));
          c.drawText(texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]);
          break;
        case 3: {
          std::vector<bool> marked(c.texts().size());
          const bool all = pick(6) == 0;
          for (std::size_t i = 0; i < marked.size(); ++i) marked[i] = all || pick(3) == 0;
          c.eraseTexts(marked);
          break;
        }
        case 4:
          if (canvases.size() < 4) {
            Canvas copy = c;
            canvases.push_back(std::move(copy));
          }
          break;
        case 5:
          if (pick(2) == 0)
            c.setLogicalWindow(0, 10000 + 5000 * pick(2), 10000, -10000);
          else
            c.setPageSize(20000, 10000 + 4000 * pick(2));
          break;
        case 6: c.textBoxes(); break;
        default: ASSERT_NO_FATAL_FAILURE(ExpectMeasuredAfresh(canvases, step)); break;
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectMeasuredAfresh(canvases, 60));
  }
}

}  // namespace
}  // namespace girvane
