/*
 * Tests of Array3 and Array4: elements are stored with the first index fastest, extent reports
 * each size, any index past its extent throws std::out_of_range, resize clears the elements, and
 * equality compares shape as well as content.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/array_nd.h"

namespace girvane {
namespace {

TEST(ArrayN, StoresTheFirstIndexFastest) {
  // (0 To 1, 0 To 2, 0 To 3): element (i, j, k) at place i + 2·j + 6·k, the
  // order in which the results file writes a three-index array.
  Array3<int> a(2, 3, 4);
  ASSERT_EQ(a.size(), 24u);
  a(1, 0, 0) = 1;
  a(0, 1, 0) = 2;
  a(1, 2, 3) = 3;
  EXPECT_EQ(a.storage()[1], 1);
  EXPECT_EQ(a.storage()[2], 2);
  EXPECT_EQ(a.storage()[1 + 2 * 2 + 6 * 3], 3);
  EXPECT_EQ(a.extent(0), 2u);
  EXPECT_EQ(a.extent(2), 4u);
}

// With extents (2, 3, 10, 3) the strides are 1, 2, 6 and 60, so (1, 2, 9, 2) lies at 1 + 4 + 54 +
// 120 = 179, the last of 180 places, and (1, 0, 1, 0) lies at 1 + 6 = 7.
TEST(ArrayN, FourIndicesKeepTheSameOrder) {
  Array4<int> a(2, 3, 10, 3);
  a(1, 2, 9, 2) = 7;
  EXPECT_EQ(a.storage().back(), 7);
  a(1, 0, 1, 0) = 5;
  EXPECT_EQ(a.storage()[1 + 6 * 1], 5);
}

TEST(ArrayN, RefusesIndicesOutOfRange) {
  Array3<int> a(2, 3, 4);
  EXPECT_THROW(a(2, 0, 0), std::out_of_range);
  EXPECT_THROW(a(0, 3, 0), std::out_of_range);
  EXPECT_THROW(a(0, 0, 4), std::out_of_range);
  EXPECT_THROW(a.extent(3), std::out_of_range);
  const Array3<int> empty;
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_THROW(empty(0, 0, 0), std::out_of_range);
}

// Resizing to the same shape still drops the stored 9.
TEST(ArrayN, ResizeGivesFreshElementsAndAnEmptyExtentGivesNoElements) {
  Array3<int> a(2, 2, 2);
  a(1, 1, 1) = 9;
  a.resize(2, 2, 2);
  EXPECT_EQ(a(1, 1, 1), 0);
  a.resize(2, 0, 3);
  EXPECT_EQ(a.size(), 0u);
}

// Both arrays hold six zeros, so only the shape tells them apart.
TEST(ArrayN, EqualityComparesShapeAsWellAsContent) {
  EXPECT_NE(Array3<int>(1, 2, 3), Array3<int>(2, 1, 3));
  EXPECT_EQ(Array3<int>(1, 2, 3), Array3<int>(1, 2, 3));
}

}  // namespace
}  // namespace girvane
