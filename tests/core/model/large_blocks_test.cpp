#include "model/large_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/array2.h"
#include "model/array_nd.h"
#include "model/launch_results.h"

namespace girvane {
namespace {

// Elements of a two-index array this large come from the system's blocks.
constexpr std::size_t kSteps = 602;
constexpr std::size_t kElements = 3144;
static_assert(kSteps * kElements * sizeof(ElemForceRecord) > kLargeBlockBytes);

ElemForceRecord Force(double v) {
  return {v, v + 1, v + 2, v + 3, v + 4, v + 5};
}

bool AllDefault(const Array2<ElemForceRecord>& a) {
  for (const ElemForceRecord& e : a.storage()) {
    if (!(e == ElemForceRecord{})) return false;
  }
  return true;
}

TEST(LargeBlocks, BlocksAreZeroAndOnHugePageBoundaries) {
  for (const std::size_t bytes : {std::size_t{1}, std::size_t{4096}, kLargeBlockBytes - 1,
                                  kLargeBlockBytes, std::size_t{5} << 20, std::size_t{64} << 20}) {
    auto* block = static_cast<unsigned char*>(AllocateZeroed(bytes));
    ASSERT_NE(block, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
    if (bytes >= kLargeBlockBytes) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::size_t{2} << 20), 0u) << bytes;
    }
    for (std::size_t at = 0; at < bytes; at += 4093) ASSERT_EQ(block[at], 0) << bytes << " " << at;
    EXPECT_EQ(block[bytes - 1], 0);
    block[0] = 1;
    block[bytes - 1] = 2;  // the whole length is usable
    FreeZeroed(block, bytes);
  }
  EXPECT_EQ(AllocateZeroed(0), nullptr);
  FreeZeroed(nullptr, 0);
}

TEST(LargeBlocks, AFreshArrayHoldsDefaultRecords) {
  Array2<ElemForceRecord> a(kSteps, kElements);
  EXPECT_EQ(a.size(), kSteps * kElements);
  EXPECT_TRUE(AllDefault(a));
  Array2<StepSupportRecord> small(3, 4);
  for (const StepSupportRecord& r : small.storage()) EXPECT_EQ(r, StepSupportRecord{});
}

// A calculation run again on the same model reuses the arrays it had: what
// the first run wrote must not show through.
TEST(LargeBlocks, ResizingAgainClearsWhatWasWritten) {
  Array2<ElemForceRecord> a(kSteps, kElements);
  const ElemForceRecord* first = a.storage().data();
  for (std::size_t k = 0; k < kElements; k += 7) a(k % kSteps, k) = Force(static_cast<double>(k));
  a(kSteps - 1, kElements - 1) = Force(-1);
  a.resize(kSteps, kElements);
  EXPECT_EQ(a.storage().data(), first);  // the same memory
  EXPECT_TRUE(AllDefault(a));
  // Shapes of other sizes, larger and smaller, are all default too.
  a(3, 3) = Force(3);
  a.resize(kSteps + 100, kElements);
  EXPECT_TRUE(AllDefault(a));
  a(5, 5) = Force(5);
  a.resize(2, 3);
  EXPECT_TRUE(AllDefault(a));
  a(1, 2) = Force(7);
  a.resize(kSteps, kElements);
  EXPECT_TRUE(AllDefault(a));
}

TEST(LargeBlocks, ResizeKeepKeepsTheContentAndClearsWhatIsDropped) {
  Array2<Double> a(3, 4);
  for (std::size_t j = 0; j < 4; ++j)
    for (std::size_t i = 0; i < 3; ++i) a(i, j) = static_cast<double>(10 * i + j + 1);
  a.resizeKeep(2);
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(a(2, 1), 22);
  // Growing again shows zeros where the dropped elements were.
  a.resizeKeep(4);
  EXPECT_EQ(a(2, 1), 22);
  EXPECT_EQ(a(0, 2), 0);
  EXPECT_EQ(a(2, 3), 0);
  // Beyond what the array ever held, and into a large block.
  a.resizeKeep(kLargeBlockBytes);
  EXPECT_EQ(a(1, 1), 12);
  EXPECT_EQ(a(2, kLargeBlockBytes - 1), 0);
  a(2, kLargeBlockBytes - 1) = 5;
  a.resizeKeep(1);
  a.resizeKeep(kLargeBlockBytes);
  EXPECT_EQ(a(0, 0), 1);
  EXPECT_EQ(a(2, kLargeBlockBytes - 1), 0);
}

TEST(LargeBlocks, CopiesAreWholeAndApart) {
  Array2<ElemForceRecord> a(kSteps, kElements);
  a(0, 0) = Force(1);
  a(kSteps - 1, kElements - 1) = Force(2);
  Array2<ElemForceRecord> b = a;
  EXPECT_EQ(b, a);
  EXPECT_NE(b.storage().data(), a.storage().data());
  b(0, 0) = Force(3);
  EXPECT_FALSE(b == a);
  EXPECT_EQ(a(0, 0), Force(1));
  Array2<ElemForceRecord> c;
  c = std::move(b);
  EXPECT_EQ(c(0, 0), Force(3));
  c = a;
  EXPECT_EQ(c, a);
  // Equal means equal records: zeros of either sign compare equal.
  Array2<Double> plus(1, 1), minus(1, 1);
  minus(0, 0) = -0.0;
  EXPECT_EQ(plus, minus);
}

// A record whose default is not all zero bytes is filled all the same.
struct Offset {
  Double Value = 1.5;
  Long Count = -1;
  bool operator==(const Offset&) const = default;
};

TEST(LargeBlocks, RecordsWhoseDefaultIsNotZeroAreFilled) {
  Array2<Offset> a(kSteps, kElements);
  for (const Offset& o : a.storage()) ASSERT_EQ(o, Offset{});
  a(1, 1).Value = 7;
  a.resize(kSteps, kElements);
  EXPECT_EQ(a(1, 1), Offset{});
  a.resizeKeep(kElements + 3);
  EXPECT_EQ(a(kSteps - 1, kElements + 2), Offset{});
}

// Records holding texts are constructed one by one, in the same blocks.
TEST(LargeBlocks, RecordsWithTextsAreConstructed) {
  Array3<MaxForceRecord> a(3001, 11, 4);
  EXPECT_EQ(a(3000, 10, 3), MaxForceRecord{});
  a(3000, 10, 3).Label = std::string(100, 'x');
  Array3<MaxForceRecord> b = a;
  EXPECT_EQ(b(3000, 10, 3).Label, std::string(100, 'x'));
  a.resize(3001, 11, 4);
  EXPECT_EQ(a(3000, 10, 3), MaxForceRecord{});

  std::vector<std::string, LargeBlockAllocator<std::string>> texts(100000, "abc");
  texts.push_back("d");
  EXPECT_EQ(texts.front(), "abc");
  EXPECT_EQ(texts.back(), "d");
}

}  // namespace
}  // namespace girvane
