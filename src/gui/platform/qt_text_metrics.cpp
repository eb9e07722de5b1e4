#include "platform/qt_text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace girvane::gui {

namespace {

// Fonts are measured at this pixel size and the answer scaled to the size
// asked for: large enough that rounding inside the font engine is negligible.
constexpr double ReferencePixels = 1000.0;

// 10 points in twips, the size a non-positive size stands for.
constexpr double FallbackPixels = 200.0;

}  // namespace

QString IpaFontFamily(std::string_view windowsName) {
  static const std::array<std::pair<std::string_view, const char*>, 8> map{{
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},
      {"MS Gothic", "IPAGothic"},
      {"MS PMincho", "IPAPMincho"},
      {"MS PGothic", "IPAPGothic"},
  }};
  for (const auto& [windows, ipa] : map)
    if (windows == windowsName) return QString::fromLatin1(ipa);
  return QStringLiteral("IPAMincho");
}

QFont MappedFont(std::string_view windowsName, double pixelSize) {
  QFont font(IpaFontFamily(windowsName));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(pixelSize > 0 ? pixelSize : FallbackPixels))));
  return font;
}

const QFontMetricsF& QtTextMetrics::metricsOf(std::string_view fontName) const {
  std::string key(fontName);
  auto found = metrics_.find(key);
  if (found == metrics_.end())
    found = metrics_.emplace(key, QFontMetricsF(MappedFont(fontName, ReferencePixels))).first;
  return found->second;
}

double QtTextMetrics::textWidth(std::string_view text, std::string_view fontName,
                                double size) const {
  if (text.empty()) return 0.0;
  const QFontMetricsF& metrics = metricsOf(fontName);
  QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return metrics.horizontalAdvance(qtext) * size / ReferencePixels;
}

double QtTextMetrics::textHeight(std::string_view, std::string_view fontName, double size) const {
  const QFontMetricsF& metrics = metricsOf(fontName);
  return (metrics.ascent() + metrics.descent()) * size / ReferencePixels;
}

}  // namespace girvane::gui
