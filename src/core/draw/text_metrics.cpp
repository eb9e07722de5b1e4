/*
 * Fixed metrics: a text's width is the count LenByte gives times half the size (4 at size 10 gives
 * 20); its height is lineHeightEm times size.
 */
#include "draw/text_metrics.h"

#include "model/text_bytes.h"

namespace girvane {

double FixedTextMetrics::textWidth(std::string_view text, std::string_view, double size) const {
  return static_cast<double>(LenByte(text)) * size / 2.0;
}

double FixedTextMetrics::textHeight(std::string_view, std::string_view, double size) const {
  return lineHeightEm_ * size;
}

}  // namespace girvane
