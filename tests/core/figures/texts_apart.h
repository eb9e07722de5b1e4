#pragma once
// Whether the texts a figure drew can be read: none on another, none
// crossed by a line or mark, none past the page.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"

namespace girvane::testing {

// text less its leading and trailing blanks (half- and full-width), and
// the blanks before it.
inline std::pair<std::string, std::string> InkedAndLead(const std::string& text) {
  auto blankAt = [&](std::size_t i) -> std::size_t {
    if (text.compare(i, 1, " ") == 0) return 1;
    if (text.compare(i, 3, "\xE3\x80\x80") == 0) return 3;
    return 0;
  };
  std::size_t begin = 0;
  while (begin < text.size() && blankAt(begin) > 0) begin += blankAt(begin);
  std::size_t end = text.size();
  for (bool trimmed = true; trimmed && end > begin;) {
    trimmed = false;
    if (text[end - 1] == ' ') {
      --end;
      trimmed = true;
    } else if (end - begin >= 3 && text.compare(end - 3, 3, "\xE3\x80\x80") == 0) {
      end -= 3;
      trimmed = true;
    }
  }
  return {text.substr(begin, end - begin), text.substr(0, begin)};
}

// The box of a drawn text's ink as the placement measures it: in the font
// it was drawn in, a turned text by the box of its turned corners.
inline PageBox DrawnBox(const Canvas& c, const CanvasText& t) {
  const auto [inked, lead] = InkedAndLead(t.text);
  CanvasText part = t;
  part.text = lead;
  const double leadWidth = c.drawnWidth(part);
  part.text = inked;
  const double inkedWidth = c.drawnWidth(part);
  const double width = c.drawnWidth(t);
  const double start = t.align == AlignCentre ? t.x - width / 2
                       : t.align == AlignEnd  ? t.x - width
                                              : t.x;
  PageBox box{start + leadWidth, t.y - c.drawnHeight(t), start + leadWidth + inkedWidth, t.y};
  if (t.angle == 0) return box;
  const double radians = t.angle / 10.0 * std::numbers::pi / 180.0;
  const double kx = c.twipsPerUnitX(), ky = c.twipsPerUnitY();
  const double cs = std::cos(radians), sn = std::sin(radians);
  PageBox turned{1e300, 1e300, -1e300, -1e300};
  for (double dx : {(box.left - t.x) * kx, (box.right - t.x) * kx})
    for (double dy : {(box.bottom - t.y) * ky, (box.top - t.y) * ky}) {
      const double x = t.x + (dx * cs - dy * sn) / kx, y = t.y + (dx * sn + dy * cs) / ky;
      turned = {std::min(turned.left, x), std::min(turned.bottom, y), std::max(turned.right, x),
                std::max(turned.top, y)};
    }
  return turned;
}

// The same text drawn twice at one place, as a chart writes the number of
// the line at 0 that both its runs pass.
inline bool DrawnTwice(const CanvasText& a, const CanvasText& b) {
  return a.text == b.text && a.x == b.x && a.y == b.y && a.align == b.align && a.angle == b.angle;
}

// "A over B" for each text drawn from the one numbered from on that lies
// on another text of the canvas (but the same text drawn again there).
inline std::vector<std::string> TextsOverTexts(const Canvas& c, std::size_t from = 0) {
  std::vector<std::string> found;
  const std::vector<CanvasText>& texts = c.texts();
  for (std::size_t i = from; i < texts.size(); ++i) {
    if (InkedAndLead(texts[i].text).first.empty()) continue;
    const PageBox box = DrawnBox(c, texts[i]);
    for (std::size_t j = 0; j < texts.size(); ++j) {
      if (j == i || (j >= from && j < i) || InkedAndLead(texts[j].text).first.empty() ||
          DrawnTwice(texts[i], texts[j]))
        continue;
      if (TextOnText(box, DrawnBox(c, texts[j]), 0))
        found.push_back(texts[i].text + " over " + texts[j].text);
    }
  }
  return found;
}

// "A crossed" for each unturned text drawn from the one numbered from on
// that a line, outline, circle or filled area of the canvas crosses, or
// that lies past the page.
inline std::vector<std::string> TextsCrossed(const Canvas& c, std::size_t from = 0) {
  Canvas bare = c;
  bare.eraseTexts(std::vector<bool>(c.texts().size(), true));
  const FreeRoom room(bare);
  std::vector<std::string> found;
  for (std::size_t i = from; i < c.texts().size(); ++i) {
    const CanvasText& t = c.texts()[i];
    if (t.angle != 0 || InkedAndLead(t.text).first.empty()) continue;
    if (!room.clear(DrawnBox(c, t), 0)) found.push_back(t.text + " crossed");
  }
  return found;
}

}  // namespace girvane::testing
