// Items whose text, points or style index do not fit the packed fields of a
// page item are read back whole: texts and polygons of any size, any number
// of styles, next to ordinary items on the same page.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "draw/page_document.h"

namespace girvane {
namespace {

// Bytes that differ from their neighbours, so that a text read from a wrong
// place or cut short shows.
std::string PatternText(std::size_t size, char salt) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('!' + (i * 7 + salt) % 90);
  return text;
}

std::vector<double> PatternPoints(std::size_t count) {
  std::vector<double> xy(count);
  for (std::size_t i = 0; i < count; ++i) xy[i] = 100.0 + static_cast<double>(i % 4099) * 0.5;
  return xy;
}

std::vector<float> AsFloats(const std::vector<double>& xy, std::size_t count) {
  return std::vector<float>(xy.begin(), xy.begin() + static_cast<std::ptrdiff_t>(count));
}

// A distinct colour for every n below 2^24.
Rgb NthColour(std::size_t n) {
  return {static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8 & 0xFF),
          static_cast<std::uint8_t>(n >> 16 & 0xFF)};
}

struct PageItemLimits : ::testing::Test {
  FixedTextMetrics metrics;
  PageDocument doc{metrics};
};

// The packed size holds 0 to 65,534 bytes; from 65,535 on the text is kept
// apart. Printed as a line, written at a place and as a table cell, between
// ordinary items and beside another large text.
TEST_F(PageItemLimits, TextsOfAnySizeAreReadBackWhole) {
  for (std::size_t size : {65'534u, 65'535u, 65'536u, 70'000u, 300'000u}) {
    SCOPED_TRACE(size);
    PageDocument doc(metrics);
    doc.startDoc();
    const std::string big = PatternText(size, 1), other = PatternText(size + 3, 2);
    doc.printLine("before");
    doc.setTextColour(RgbRed);
    doc.printLine(big);
    doc.setTextColour(RgbBlack);
    doc.printLine("between");
    doc.setCurrentX(2000);
    doc.writeText(other);
    PageTable table(1, 2);
    table.cell(1, 1) = {big, RgbGrey, TextAlign::Right};
    table.cell(1, 2).text = "after";
    doc.drawTable(table);

    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.page(1);
    std::vector<const PageItem*> texts;
    for (const PageItem& item : page.items)
      if (HoldsText(item.kind)) texts.push_back(&item);
    ASSERT_EQ(texts.size(), 6u);
    struct Expected {
      ItemKind kind;
      const std::string& text;
      Rgb colour;
    };
    const std::string before = "before", between = "between", after = "after";
    const Expected expected[] = {
        {ItemKind::Line, before, RgbBlack},  {ItemKind::Line, big, RgbRed},
        {ItemKind::Line, between, RgbBlack}, {ItemKind::Text, other, RgbBlack},
        {ItemKind::Cell, big, RgbGrey},      {ItemKind::Cell, after, RgbBlack},
    };
    for (std::size_t k = 0; k < texts.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(texts[k]->kind, expected[k].kind);
      EXPECT_TRUE(page.textOf(*texts[k]) == expected[k].text);
      EXPECT_EQ(doc.textStyle(page.styleOf(*texts[k])).colour, expected[k].colour);
      EXPECT_TRUE(page.pointsOf(*texts[k]).empty());
    }
    EXPECT_EQ(texts[4]->align, TextAlign::Right);
    EXPECT_EQ(texts[4]->aux, 0u);  // its table's number
    // A copy of an item reads the same as the item in its page.
    PageItem copy = *texts[1];
    EXPECT_TRUE(page.textOf(copy) == big);
    EXPECT_EQ(page.text.size(), 6 + 7 + 5 + 2 * size + size + 3);
  }
}

// A polygon's coordinates come in pairs; from 65,535 on they are kept apart.
// The polygon keeps its brush, and the items after it their own places.
TEST_F(PageItemLimits, PolygonsOfAnySizeAreReadBackWhole) {
  struct Case {
    std::size_t given;
    std::size_t kept;  // an odd last value has no partner and is left out
  } cases[] = {
      {65'534, 65'534}, {65'535, 65'534}, {65'536, 65'536}, {65'537, 65'536}, {100'000, 100'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    PageDocument doc(metrics);
    doc.startDoc();
    const std::vector<double> small = {10, 10, 20, 10, 20, 20};
    const std::vector<double> xy = PatternPoints(c.given);
    doc.drawPolygon(small);
    doc.setBrush(RgbRed, BrushStyle::Solid);
    doc.drawPolygon(xy);
    doc.setBrush(RgbGrey, BrushStyle::Hatch);
    doc.drawPolygon(xy);
    doc.setBrush(RgbWhite, BrushStyle::None);
    doc.drawPolygon(small);
    doc.printLine("after the polygons");

    const Page& page = doc.page(1);
    ASSERT_EQ(page.items.size(), 5u);
    const std::vector<float> smallFloats = AsFloats(small, 6), bigFloats = AsFloats(xy, c.kept);
    const std::vector<float>* expected[] = {&smallFloats, &bigFloats, &bigFloats, &smallFloats};
    const Rgb brushes[] = {RgbWhite, RgbRed, RgbGrey, RgbWhite};
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      const PageItem& item = page.items[k];
      EXPECT_EQ(item.kind, ItemKind::Polygon);
      std::span<const float> points = page.pointsOf(item);
      EXPECT_TRUE(std::vector<float>(points.begin(), points.end()) == *expected[k]);
      EXPECT_EQ(doc.shapeStyle(page.styleOf(item)).brushColour, brushes[k]);
      EXPECT_TRUE(page.textOf(item).empty());
    }
    EXPECT_EQ(page.textOf(page.items[4]), "after the polygons");
    EXPECT_EQ(page.points.size(), 12 + 2 * c.kept);
  }
}

// Style indices to 65,534 are packed; from 65,535 on they are kept apart.
// Every item reads back its own style, also after a page break, and a style
// used again keeps the index it was first given.
TEST_F(PageItemLimits, AnyNumberOfStylesIsReadBack) {
  for (std::size_t count : {65'535u, 65'536u, 65'537u, 70'000u}) {
    SCOPED_TRACE(count);
    PageDocument doc(metrics);
    doc.startDoc();
    for (std::size_t n = 0; n < count; ++n) {
      if (n == count / 2) doc.newPage();
      doc.setTextColour(NthColour(n));
      doc.writeText("t");
      doc.setPenColour(NthColour(n));
      doc.drawLine(0, 0, 100, 100);
    }
    doc.setTextColour(NthColour(1));  // seen before: no new style
    doc.setFontSize(12);              // a new size: one more text style
    doc.writeText("twelve");
    EXPECT_EQ(doc.textStyleCount(), count + 1);
    EXPECT_EQ(doc.shapeStyleCount(), count);

    std::size_t n = 0;
    for (int number = 1; number <= 2; ++number) {
      const Page& page = doc.page(number);
      const std::size_t pairs = (page.items.size() - (number == 2 ? 1 : 0)) / 2;
      for (std::size_t k = 0; k < pairs; ++k, ++n) {
        const PageItem& text = page.items[2 * k];
        const PageItem& line = page.items[2 * k + 1];
        ASSERT_EQ(page.styleOf(text), n);
        ASSERT_EQ(page.styleOf(line), n);
        ASSERT_EQ(page.textOf(text), "t");
        ASSERT_EQ(doc.textStyle(page.styleOf(text)).colour, NthColour(n));
        ASSERT_EQ(doc.shapeStyle(page.styleOf(line)).penColour, NthColour(n));
      }
    }
    EXPECT_EQ(n, count);
    const Page& last = doc.page(2);
    const PageItem& twelve = last.items.back();
    EXPECT_EQ(last.textOf(twelve), "twelve");
    EXPECT_EQ(last.styleOf(twelve), count);
    EXPECT_EQ(doc.textStyle(last.styleOf(twelve)).colour, NthColour(1));
    EXPECT_FLOAT_EQ(doc.textStyle(last.styleOf(twelve)).size, 12);
  }
}

// A large text under a style beyond the packed range: both kept apart in one
// record, read back together.
TEST_F(PageItemLimits, ALargeTextUnderALateStyle) {
  doc.startDoc();
  for (std::size_t n = 0; n < 65'540; ++n) {
    doc.setTextColour(NthColour(n));
    doc.writeText("");
  }
  const std::string big = PatternText(100'000, 5);
  doc.writeText(big);
  const Page& page = doc.page(1);
  EXPECT_TRUE(page.textOf(page.items.back()) == big);
  EXPECT_EQ(page.styleOf(page.items.back()), 65'539u);
  EXPECT_TRUE(page.textOf(page.items[65'536]).empty());
  EXPECT_EQ(page.styleOf(page.items[65'536]), 65'536u);
}

// Ordinary pages keep every item packed: memory per printed line stays small.
TEST_F(PageItemLimits, OrdinaryPagesNeedNoLargeItems) {
  doc.startDoc();
  for (int i = 0; i < 500; ++i) {
    doc.setTextColour(i % 3 ? RgbBlack : RgbRed);
    doc.printLine("    1    10.0000    20.0000    30.0000");
    doc.drawLine(0, 0, 10, 10);
  }
  for (int n = 1; n <= doc.pageCount(); ++n) EXPECT_TRUE(doc.page(n).large.empty()) << n;
}

}  // namespace
}  // namespace girvane
