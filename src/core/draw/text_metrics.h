#pragma once
// How wide and how high a text is when set in a font. Figures and report
// pages lay out their text with it while they are built; the application
// answers from the real fonts, tests from fixed metrics, so that a test can
// assert every recorded position.
#include <string_view>

namespace girvane {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance width of text set in fontName at size. The answer is in the unit
  // of size: points give points, twips give twips, logical units give them.
  virtual double textWidth(std::string_view text, std::string_view fontName, double size) const = 0;
  // Height of a line of text in that font (ascent plus descent), in the unit
  // of size. Every text, the empty one included, is as high as the line.
  virtual double textHeight(std::string_view text, std::string_view fontName,
                            double size) const = 0;
};

// Every font fixed-pitch: a byte of code page 932 is half an em wide (a
// full-width character one em), a line is lineHeightEm em high.
class FixedTextMetrics final : public TextMetrics {
 public:
  explicit FixedTextMetrics(double lineHeightEm = 1.0) : lineHeightEm_(lineHeightEm) {}
  double textWidth(std::string_view text, std::string_view fontName, double size) const override;
  double textHeight(std::string_view text, std::string_view fontName, double size) const override;

 private:
  double lineHeightEm_;
};

}  // namespace girvane
