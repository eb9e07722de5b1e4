#include "platform/qt_text_metrics.h"

#include <gtest/gtest.h>

#include <QFontInfo>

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
