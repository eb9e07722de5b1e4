#include "platform/qt_text_metrics.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <random>

#include "model/cp932.h"
#include "model/text_bytes.h"

namespace girvane::gui {
namespace {

TEST(IpaFontFamily, MapsTheWindowsFontsAndFallsBackToMincho) {
  EXPECT_EQ(IpaFontFamily("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(IpaFontFamily("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(IpaFontFamily("ＭＳ Ｐ明朝"), "IPAPMincho");
  EXPECT_EQ(IpaFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(IpaFontFamily("Arial"), "IPAMincho");
  EXPECT_EQ(IpaFontFamily(""), "IPAMincho");
  // The mapped family is really installed: no silent substitute.
  EXPECT_EQ(QFontInfo(MappedFont("ＭＳ ゴシック", 100)).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(MappedFont("ＭＳ 明朝", 100)).family(), "IPAMincho");
}

TEST(MappedFont, NonPositiveSizeIsTenPoints) {
  EXPECT_EQ(MappedFont("ＭＳ 明朝", 0).pixelSize(), 200);
  EXPECT_EQ(MappedFont("ＭＳ 明朝", -5).pixelSize(), 200);
  EXPECT_EQ(MappedFont("ＭＳ 明朝", 240).pixelSize(), 240);
}

// Report columns are counted in code page 932 bytes: in the fixed-pitch fonts
// every header line must measure its byte count times half an em.
TEST(QtTextMetrics, ReportHeaderLinesMeasureTheirBytes) {
  const char* lines[] = {
      "  STEP        送り量  反力[kN]",
      "               [ｍ] ",
      "    最大発生時のSTEP",
      "                        ﾓｰﾒﾝﾄ 有効面積 最上縁 最下縁 腹板上 腹板下 σtua σcua σtla σcla 材質 "
      "  板厚",
      "                                  σu     σua      σl     σla      τw     τwa (≦1.2)",
      "　①補剛材間隔",
      "      -123.456  1.0E+03",
  };
  QtTextMetrics metrics;
  for (const char* font : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
    for (const char* line : lines) {
      SCOPED_TRACE(std::string(font) + " / " + line);
      double expected = static_cast<double>(LenByte(line)) * 200 / 2;
      EXPECT_NEAR(metrics.textWidth(line, font, 200), expected, 0.5);
    }
  }
}

TEST(QtTextMetrics, LineHeightIsAscentPlusDescent) {
  QtTextMetrics metrics;
  EXPECT_NEAR(metrics.textHeight("A", "ＭＳ 明朝", 1000), 1102, 2);
  EXPECT_DOUBLE_EQ(metrics.textHeight("", "ＭＳ 明朝", 1000),
                   metrics.textHeight("A", "ＭＳ 明朝", 1000));
  // Scales with the size asked for.
  EXPECT_NEAR(metrics.textHeight("A", "ＭＳ 明朝", 200) * 5,
              metrics.textHeight("A", "ＭＳ 明朝", 1000), 1e-9);
}

}  // namespace
}  // namespace girvane::gui

namespace girvane::gui {
namespace {

// The width Qt gives for the whole text, as every text was measured before
// the advances were remembered.
double WholeTextWidth(std::string_view text, std::string_view font, double size) {
  QFontMetricsF metrics(MappedFont(font, 1000));
  return metrics.horizontalAdvance(
             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
         size / 1000;
}

const char* const kFonts[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"};

TEST(QtTextMetrics, WidthIsQtsWidthOfTheWholeTextToTheBit) {
  const char* texts[] = {
      "   No   格点間長[m]    剛度[m4]    E[kN/m2]  荷重[kN/m]",
      "   1 J12(3)-C     -123.46     98.77     45.68",
      "  No 名称         上側照査時の応力度 [N/mm2]",
      "office fifty affluent fl ffi ffl Th st",  // Latin ligature candidates
      "AVATAR Type To WAVE",                     // kerning pairs (kerning is off)
      "ｶﾞｷﾞｸﾞ ﾊﾟﾈﾙ ｸﾞﾙｰﾌﾟ",                      // half-width kana and their marks
      "e\xcc\x81 a\xcc\x88",                     // combining accents
      "か\xe3\x82\x99",                          // a combining voiced mark
      "tab\there",
      "σu σl τ≦1.2 ①②③ →↑ ㎜ ℃ ※ 〒",
      "Привет Ελληνικά",
      "مرحبا بالعالم",  // a script shaped in context
      "emoji \xf0\x9f\x98\x80 and \xf0\xa0\x80\x8b",
      "\xee\x80\x80 private use",
      "broken \xff\xfe bytes \xe3\x81",
      "\xc2\x9c separator",
      " ",
      "　",
  };
  QtTextMetrics metrics;
  for (int round = 0; round < 2; ++round)  // measured, then remembered
    for (const char* font : kFonts)
      for (const char* text : texts)
        for (double size : {200.0, 173.0}) {
          SCOPED_TRACE(std::string(font) + " / " + text);
          EXPECT_EQ(metrics.textWidth(text, font, size), WholeTextWidth(text, font, size));
        }
}

// Texts of every character code page 932 holds, in random order and length,
// measure as Qt measures them whole.
TEST(QtTextMetrics, RandomTextsOfTheReportCodePage) {
  std::vector<std::string> characters;
  for (int lead = 0x20; lead <= 0xFC; ++lead) {
    if (lead < 0x7F || (lead >= 0xA1 && lead <= 0xDF)) {
      std::string single(1, static_cast<char>(lead));
      std::optional<std::string> utf8 = fromCp932Exact(single);
      if (utf8) characters.push_back(*utf8);
      continue;
    }
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      std::optional<std::string> utf8 = fromCp932Exact(pair);
      if (utf8 && toCp932Lossy(*utf8) == pair) characters.push_back(*utf8);
    }
  }
  ASSERT_GT(characters.size(), 7000u);
  std::mt19937 rng(20261212);
  std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
  std::uniform_int_distribution<int> length(1, 60);
  QtTextMetrics metrics;
  for (int n = 0; n < 1500; ++n) {
    std::string text;
    for (int k = length(rng); k > 0; --k) text += characters[pick(rng)];
    const char* font = kFonts[n % 4];
    ASSERT_EQ(metrics.textWidth(text, font, 200), WholeTextWidth(text, font, 200))
        << font << " / " << text;
  }
}

}  // namespace
}  // namespace girvane::gui
