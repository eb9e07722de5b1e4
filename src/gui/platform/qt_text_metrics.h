#pragma once
// Text measured in the fonts the program really draws with. The system names
// Windows fonts; they are mapped once to the IPA fonts, whose fixed-pitch
// faces keep report columns (counted in bytes) lined up. Fonts are measured
// unhinted at one fixed pixel size and scaled, so no layout depends on the
// screen's resolution.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <bitset>
#include <memory>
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

// A text's width is the sum of its characters' advances whenever Qt would
// lay each of them out on its own anyway (kerning is off): characters of the
// simple scripts that the font itself holds. Each such character is measured
// once and remembered; a text with any other character (a combining mark, a
// control, a character another font must supply) is measured whole. Qt adds
// advances in 1/64 units, which a double sums exactly, so the sum is the
// width Qt gives for the whole text, to the bit.
class QtTextMetrics final : public TextMetrics {
 public:
  QtTextMetrics() = default;
  // It remembers where in itself the last font asked for is.
  QtTextMetrics(const QtTextMetrics&) = delete;
  QtTextMetrics& operator=(const QtTextMetrics&) = delete;
  double textWidth(std::string_view text, std::string_view fontName, double size) const override;
  double textHeight(std::string_view text, std::string_view fontName, double size) const override;

 private:
  // The advances of a run of 256 characters of the basic plane, each
  // measured when first asked for (NaN: measure the text whole).
  struct AdvanceBlock {
    std::array<double, 256> advance{};
    std::bitset<256> measured;
  };
  struct MeasuredFont {
    explicit MeasuredFont(const QFont& font);
    QFontMetricsF metrics;
    double lineHeight = 0;  // ascent and descent at the reference size
    // The basic plane by blocks, made as their characters are asked for.
    std::array<std::unique_ptr<AdvanceBlock>, 256> blocks;
    std::unordered_map<char32_t, double> advances;  // beyond the basic plane
  };
  MeasuredFont& fontOf(std::string_view fontName) const;
  // The advance of one character at the reference size, NaN when the text
  // holding it must be measured whole.
  double advanceOf(MeasuredFont& font, char32_t character) const;
  mutable std::unordered_map<std::string, MeasuredFont> fonts_;
  mutable MeasuredFont* lastFont_ = nullptr;  // the font asked for last, by name
  mutable std::string lastName_;
};

}  // namespace girvane::gui
