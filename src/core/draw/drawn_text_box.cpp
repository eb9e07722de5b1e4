#include "draw/drawn_text_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/canvas.h"
#include "model/utf8_characters.h"

namespace girvane {

bool IsBlankCharacter(std::string_view character) {
  return character == " " || character == "\xE3\x80\x80";
}

// Read character by character, without making a list of them: every box a
// figure tries is measured through here.
std::pair<std::string_view, std::string_view> InkedPart(std::string_view text) {
  std::size_t begin = std::string_view::npos, end = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n =
        std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    if (!IsBlankCharacter(text.substr(i, n))) {
      if (begin == std::string_view::npos) begin = i;
      end = i + n;
    }
    i += n;
  }
  if (begin == std::string_view::npos) return {std::string_view(), std::string_view()};
  return {text.substr(begin, end - begin), text.substr(0, begin)};
}

std::optional<PageBox> DrawnTextBox(const Canvas& draw, const CanvasText& t) {
  const auto [inked, lead] = InkedPart(t.text);
  if (inked.empty() || t.fontSize == 0) return std::nullopt;
  // Parts of the text measured as Canvas::drawnWidth measures a whole one,
  // in the font and size it was drawn in.
  const double em = std::abs(t.fontSize) * draw.twipsPerUnitY();
  auto width = [&](std::string_view part) {
    return draw.metrics().textWidth(part, t.fontName, em) / draw.twipsPerUnitX();
  };
  const double inkedWidth = width(inked);
  const double leadWidth = width(lead);
  const double whole = draw.drawnWidth(t);
  const double height = draw.drawnHeight(t);
  const double start = t.align == AlignCentre ? t.x - whole / 2
                       : t.align == AlignEnd  ? t.x - whole
                                              : t.x;
  PageBox box{start + leadWidth, t.y - height, start + leadWidth + inkedWidth, t.y};
  if (t.angle == 0) return box;
  // Turned about its point on the page, where x and y units differ in
  // length; its box holds the turned corners.
  const double radians = t.angle / 10.0 * std::numbers::pi / 180.0;
  const double kx = draw.twipsPerUnitX(), ky = draw.twipsPerUnitY();
  const double c = std::cos(radians), s = std::sin(radians);
  PageBox turned{1e300, 1e300, -1e300, -1e300};
  for (double dx : {(box.left - t.x) * kx, (box.right - t.x) * kx})
    for (double dy : {(box.bottom - t.y) * ky, (box.top - t.y) * ky}) {
      const double x = t.x + (dx * c - dy * s) / kx, y = t.y + (dx * s + dy * c) / ky;
      turned.left = std::min(turned.left, x);
      turned.right = std::max(turned.right, x);
      turned.bottom = std::min(turned.bottom, y);
      turned.top = std::max(turned.top, y);
    }
  return turned;
}

}  // namespace girvane
