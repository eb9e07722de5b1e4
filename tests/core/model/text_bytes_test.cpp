#include "model/text_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/cp932.h"

namespace girvane {
namespace {

struct WidthCase {
  const char* text;
  Long bytes;  // counted by hand: half-width 1, full-width 2
};

TEST(LenByte, CountsCodePage932Bytes) {
  const WidthCase cases[] = {
      {"", 0},
      {"abc", 3},
      {"ﾌｧｲﾙ", 4},
      {"ファイル", 8},
      {"①", 2},
      {"σ", 2},
      {"≦", 2},
      {"断面a", 5},
      {"σ=12.5 N/mm2", 13},
      {"①ﾌ断x", 6},
      {"−", 2},
      {"　", 2},              // full-width blank
      {"a😀b", 3},             // a character the code page cannot hold counts as its "?"
      {"\\~\t\x7f-0.21", 9},  // every ASCII byte, controls included, stays one byte
  };
  for (const WidthCase& c : cases) {
    EXPECT_EQ(LenByte(c.text), c.bytes) << c.text;
    if (representableInCp932(c.text)) {
      EXPECT_EQ(static_cast<std::size_t>(LenByte(c.text)), toCp932(c.text)->size()) << c.text;
    }
  }
}

struct MidCase {
  const char* text;
  Long start, length;
  const char* expected;
};

TEST(MidByte, TakesBytesFromAOneBasedPosition) {
  const MidCase cases[] = {
      {"断面a", 3, 2, "面"},        {"断面a", 5, 4, "a"}, {"断面a", 6, 1, ""},
      {"断面a", 1, 5, "断面a"},     {"断面a", 1, 0, ""},  {"abcdef", 2, 3, "bcd"},
      {"ﾌｧｲﾙ", 2, 2, "ｧｲ"},         {"①σ≦", 3, 4, "σ≦"},  {"", 1, 3, ""},
      {"abc", 2, 2147483647, "bc"},  // a length far past the end takes the rest
  };
  for (const MidCase& c : cases) {
    EXPECT_EQ(MidByte(c.text, c.start, c.length), c.expected)
        << c.text << " from " << c.start << " for " << c.length;
  }
}

TEST(MidByte, HalvesOfACutDoubleByteCharacterBecomeBlanks) {
  // Bytes: 断 = 1-2, 面 = 3-4, a = 5.
  EXPECT_EQ(MidByte("断面a", 2, 2), "  ");
  EXPECT_EQ(MidByte("断面a", 2, 4), " 面a");
  EXPECT_EQ(MidByte("断面a", 1, 3), "断 ");
  EXPECT_EQ(MidByte("x断", 3, 1), " ");
  // The second byte of 表 (0x95 0x5C) alone would read as a backslash.
  EXPECT_EQ(MidByte("表", 2, 1), " ");
  EXPECT_EQ(FitByte("a表", 2), "a ");
  // The taken width is kept in every case.
  for (Long start = 1; start <= 5; ++start) {
    for (Long length = 0; length <= 6 - start; ++length) {
      EXPECT_EQ(LenByte(MidByte("断面a", start, length)), length) << start << "," << length;
    }
  }
}

TEST(MidByte, StartBelowOneOrNegativeLengthIsRefused) {
  EXPECT_THROW(MidByte("abc", 0, 1), std::invalid_argument);
  EXPECT_THROW(MidByte("abc", 1, -1), std::invalid_argument);
}

struct FitCase {
  const char* text;
  Long width;
  const char* expected;
};

TEST(FitByte, CutsOrPadsWithTrailingBlanks) {
  const FitCase cases[] = {
      {"ab", 5, "ab   "},    {"abcdef", 4, "abcd"}, {"断面", 6, "断面  "},
      {"断面", 2, "断"},     {"断面", 4, "断面"},  // exactly the width: unchanged
      {"ﾌｧｲﾙ", 6, "ﾌｧｲﾙ  "}, {"ﾌｧｲﾙ", 2, "ﾌｧ"},     {"①σ≦x", 5, "①σ "},  // cut through ≦
      {"", 3, "   "},        {"abc", 0, ""},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitByte(c.text, c.width), c.expected) << c.text << " to " << c.width;
  }
}

TEST(FitByte, ACutThroughADoubleByteCharacterLeavesABlankInItsPlace) {
  EXPECT_EQ(FitByte("断面", 3), "断 ");
  EXPECT_EQ(FitByte("a断面", 4), "a断 ");
  EXPECT_EQ(FitByte("断", 1), " ");
  for (Long width = 0; width <= 10; ++width) {
    EXPECT_EQ(LenByte(FitByte("ａｂcﾌ断", width)), width) << width;
  }
}

}  // namespace
}  // namespace girvane
