#pragma once
// Text measured in the fonts the program really draws with. The system names
// Windows fonts; they are mapped once to the IPA fonts, whose fixed-pitch
// faces keep report columns (counted in bytes) lined up. Fonts are measured
// unhinted at one fixed pixel size and scaled, so no layout depends on the
// screen's resolution.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

#include "draw/text_metrics.h"

namespace girvane::gui {

// The installed family that stands in for a Windows font name: "ＭＳ 明朝"
// IPAMincho, "ＭＳ ゴシック" IPAGothic, "ＭＳ Ｐ明朝" IPAPMincho, "ＭＳ Ｐゴシック"
// IPAPGothic (also their ASCII names); any other name IPAMincho.
QString IpaFontFamily(std::string_view windowsName);

// The font for a Windows font name at a pixel size, unhinted. A size of 0 or
// less becomes 10 points at 1440 units to the inch, never a division by 0.
QFont MappedFont(std::string_view windowsName, double pixelSize);

class QtTextMetrics final : public TextMetrics {
 public:
  double textWidth(std::string_view text, std::string_view fontName, double size) const override;
  double textHeight(std::string_view text, std::string_view fontName, double size) const override;

 private:
  const QFontMetricsF& metricsOf(std::string_view fontName) const;
  mutable std::unordered_map<std::string, QFontMetricsF> metrics_;
};

}  // namespace girvane::gui
