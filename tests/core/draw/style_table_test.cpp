#include "draw/style_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "draw/page_document.h"

namespace girvane {
namespace {

ShapeStyle PenOfWidth(float width) {
  ShapeStyle style;
  style.penWidth = width;
  return style;
}

// Indices are given in the order styles are first seen and found again, by
// the plain scan of a few styles and by the hash index of many alike.
TEST(StyleTable, FindsEveryStyleAgainUnderItsFirstIndex) {
  for (std::uint32_t count : {1u, 15u, 16u, 17u, 1000u, 70'000u}) {
    SCOPED_TRACE(count);
    StyleTable<ShapeStyle> table;
    for (std::uint32_t n = 0; n < count; ++n)
      ASSERT_EQ(table.intern(PenOfWidth(static_cast<float>(n) + 0.25f)), n);
    for (std::uint32_t n = count; n-- > 0;)
      ASSERT_EQ(table.intern(PenOfWidth(static_cast<float>(n) + 0.25f)), n);
    EXPECT_EQ(table.size(), count);
    EXPECT_EQ(table.at(count - 1).penWidth, static_cast<float>(count - 1) + 0.25f);
    EXPECT_THROW(table.at(count), std::out_of_range);
  }
}

// A pen width of -0 equals the width 0, so it is the same style, whether a
// few styles are held or many.
TEST(StyleTable, NegativeZeroIsTheStyleOfZero) {
  for (std::uint32_t before : {0u, 3u, 100u}) {
    SCOPED_TRACE(before);
    StyleTable<ShapeStyle> table;
    for (std::uint32_t n = 0; n < before; ++n) table.intern(PenOfWidth(static_cast<float>(n + 1)));
    const std::uint32_t zero = table.intern(PenOfWidth(0.0f));
    EXPECT_EQ(table.intern(PenOfWidth(-0.0f)), zero);
    EXPECT_EQ(table.size(), before + 1);
  }
  EXPECT_EQ(StyleHash(PenOfWidth(0.0f)), StyleHash(PenOfWidth(-0.0f)));
}

// Styles differing only in one field are told apart.
TEST(StyleTable, StylesDifferingInOneFieldAreDistinct) {
  StyleTable<TextStyle> table;
  for (int n = 0; n < 40; ++n) table.intern(TextStyle{0, 9.0f + static_cast<float>(n), RgbBlack});
  const TextStyle base{1, 10, Rgb{1, 2, 3}};
  const TextStyle variants[] = {base,
                                {2, 10, Rgb{1, 2, 3}},
                                {1, 10.5f, Rgb{1, 2, 3}},
                                {1, 10, Rgb{9, 2, 3}},
                                {1, 10, Rgb{1, 9, 3}},
                                {1, 10, Rgb{1, 2, 9}}};
  std::uint32_t first = 0;
  for (std::size_t k = 0; k < std::size(variants); ++k) {
    std::uint32_t index = table.intern(variants[k]);
    if (k == 0) first = index;
    EXPECT_EQ(index, first + k) << k;
  }
  EXPECT_EQ(table.intern(base), first);
  EXPECT_EQ(table.size(), 40u + std::size(variants));
}

}  // namespace
}  // namespace girvane
