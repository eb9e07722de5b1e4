#include "model/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace girvane {
namespace {

struct EncodeCase {
  const char* utf8;
  std::string bytes;
};

TEST(Cp932, EncodesHalfWidthFullWidthAndVendorCharacters) {
  const EncodeCase cases[] = {
      {"abc", "abc"},
      {"ﾌｧｲﾙ", "\xCC\xA7\xB2\xD9"},  // half-width katakana: one byte each
      {"あ", "\x82\xA0"},
      {"①", "\x87\x40"},  // vendor character that plain Shift_JIS lacks
      {"σ", "\x83\xD0"},
      {"≦", "\x81\x85"},
      {"－", "\x81\x7C"},
      {"−", "\x81\x7C"},  // minus sign shares the code of the full-width hyphen-minus
      {"", ""},
  };
  for (const EncodeCase& c : cases) {
    const std::optional<std::string> bytes = toCp932(c.utf8);
    ASSERT_TRUE(bytes.has_value()) << c.utf8;
    EXPECT_EQ(*bytes, c.bytes) << c.utf8;
    EXPECT_EQ(fromCp932(c.bytes), std::string(c.utf8 == std::string("−") ? "－" : c.utf8));
  }
}

TEST(Cp932, RefusesCharactersItCannotHoldAndInvalidUtf8) {
  for (const char* text : {"😀", "aé", "a\xC3", "\xFF", "ok\xE3\x81"}) {
    EXPECT_FALSE(toCp932(text).has_value()) << text;
    EXPECT_FALSE(representableInCp932(text)) << text;
  }
  EXPECT_TRUE(representableInCp932("断面ﾌｧｲﾙ①"));
}

TEST(Cp932, LossyEncodingPutsOneQuestionMarkPerUnrepresentableCharacter) {
  EXPECT_EQ(toCp932Lossy("a😀b"), "a?b");
  EXPECT_EQ(toCp932Lossy("aé😀"), "a??");
  EXPECT_EQ(toCp932Lossy("a\xFF"
                         "b"),
            "a?b");
  EXPECT_EQ(toCp932Lossy("a\xE3\x81"), "a?");  // cut off at the end
  EXPECT_EQ(toCp932Lossy("\xE3\x81"
                         "b"),
            "?b");  // broken sequence: the next character survives
  EXPECT_EQ(toCp932Lossy("あ"), "\x82\xA0");
}

TEST(Cp932, DecodingReplacesBrokenBytesAndKeepsTheRest) {
  EXPECT_EQ(fromCp932("a\x82"), "a\uFFFD");  // lead byte without its second byte
  EXPECT_EQ(fromCp932("\x82\xA0"
                      "b"),
            "あb");
  // A lead byte followed by a byte that cannot complete it: only the lead byte is lost.
  EXPECT_EQ(fromCp932("\x81\x20"
                      "b"),
            "\uFFFD b");
}

TEST(Cp932, LongTextsSurviveTheRoundTrip) {
  std::string text;
  for (int k = 0; k < 3000; ++k) text += (k % 3 == 0) ? "断" : (k % 3 == 1) ? "ﾌ" : "x";
  const std::optional<std::string> bytes = toCp932(text);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 4000u);
  EXPECT_EQ(fromCp932(*bytes), text);
}

struct NormaliseCase {
  const char* input;
  const char* readBack;
};

TEST(Cp932, NormalisesToTheCharacterThatReadsBack) {
  const NormaliseCase cases[] = {
      {"−5", "－5"},     {"〜", "～"}, {"—", "―"},
      {"¥100", "\\100"}, {"‖", "∥"},   {"¬", "￢"},
      {"¢", "￠"},       {"£", "￡"},  {"断面abcﾌｧｲﾙ①", "断面abcﾌｧｲﾙ①"},
  };
  for (const NormaliseCase& c : cases) {
    const std::optional<std::string> normalised = normaliseForCp932(c.input);
    ASSERT_TRUE(normalised.has_value()) << c.input;
    EXPECT_EQ(*normalised, c.readBack) << c.input;
    // Stored in this form, a save and reopen gives the identical text.
    EXPECT_EQ(fromCp932(*toCp932(*normalised)), *normalised);
    EXPECT_EQ(normaliseForCp932(*normalised), normalised);
  }
  EXPECT_FALSE(normaliseForCp932("a😀").has_value());
}

TEST(Cp932, ConversionsFromSeveralThreadsDoNotDisturbEachOther) {
  const std::string text = "断面ﾌｧｲﾙ①σ≦abc−";
  const std::string bytes = *toCp932(text);
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int k = 0; k < 300; ++k) {
        if (toCp932(text) != bytes || fromCp932(bytes) != *normaliseForCp932(text)) ++failures[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace girvane
