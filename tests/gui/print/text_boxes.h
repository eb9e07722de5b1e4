#pragma once
// Where the texts of a figure or a page land, measured in the fonts the
// program draws with: the box of every text drawn, in twips of its page, and
// the faults a reader sees on paper (two texts over each other, a text past
// the edge of its frame).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/canvas.h"
#include "draw/page_document.h"
#include "draw/picture_placement.h"
#include "draw/text_metrics.h"

namespace girvane::gui::testing {

struct TextBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;  // twips, y downward
  double anchorX = 0, anchorY = 0;
  // The frame the text must stay in: its figure's page or picture box, or
  // the paper.
  double frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
};

// The box of a text whose box before turning runs from (dx, 0) to
// (dx + width, height) about the anchor, turned counter-clockwise on the
// page by angle tenths of a degree.
inline TextBox TurnedBox(std::string text, double x, double y, double dx, double width,
                         double height, int angle) {
  const double radians = angle / 10.0 * std::numbers::pi / 180.0;
  // On a page with y downward a counter-clockwise turn is clockwise in
  // these coordinates' sense of rotation.
  const double c = std::cos(radians), s = std::sin(radians);
  const double corners[4][2] = {{dx, 0}, {dx + width, 0}, {dx, height}, {dx + width, height}};
  TextBox box;
  box.text = std::move(text);
  box.anchorX = x;
  box.anchorY = y;
  box.left = box.top = 1e300;
  box.right = box.bottom = -1e300;
  for (const auto& corner : corners) {
    const double px = x + corner[0] * c + corner[1] * s;
    const double py = y - corner[0] * s + corner[1] * c;
    box.left = std::min(box.left, px);
    box.right = std::max(box.right, px);
    box.top = std::min(box.top, py);
    box.bottom = std::max(box.bottom, py);
  }
  return box;
}

// How far blanks (half-width or full-width) lead and trail text: they carry
// no ink, so two texts may meet in them.
inline std::pair<std::string_view, std::string_view> Blanks(std::string_view text) {
  auto blank = [](std::string_view t, std::size_t at) -> std::size_t {
    if (at < t.size() && t[at] == ' ') return 1;
    if (t.substr(at, 3) == "\xE3\x80\x80") return 3;
    return 0;
  };
  std::size_t lead = 0;
  while (std::size_t n = blank(text, lead)) lead += n;
  std::size_t trail = text.size();
  while (trail > lead) {
    if (text[trail - 1] == ' ') {
      --trail;
    } else if (trail - lead >= 3 && text.substr(trail - 3, 3) == "\xE3\x80\x80") {
      trail -= 3;
    } else {
      break;
    }
  }
  return {text.substr(0, lead), text.substr(trail)};
}

// The texts of a finished canvas placed in the rectangle (twips) of a page.
inline std::vector<TextBox> CanvasTextBoxes(const Canvas& canvas, const TextMetrics& metrics,
                                            const PlacedRect& placed) {
  std::vector<TextBox> out;
  if (canvas.windowWidth() == 0 || canvas.windowHeight() == 0 || canvas.pageWidth() <= 0 ||
      canvas.pageHeight() <= 0)
    return out;
  const double fx = placed.width / canvas.pageWidth();
  const double fy = placed.height / canvas.pageHeight();
  for (const CanvasText& t : canvas.texts()) {
    if (t.text.empty() || t.fontSize == 0) continue;
    const double em = std::abs(t.fontSize) * canvas.twipsPerUnitY();
    const double width = metrics.textWidth(t.text, t.fontName, em) * fx;
    const double height = metrics.textHeight(t.text, t.fontName, em) * fy;
    const double x =
        placed.left + (t.x - canvas.windowLeft()) / canvas.windowWidth() * placed.width;
    const double y =
        placed.top + (t.y - canvas.windowTop()) / canvas.windowHeight() * placed.height;
    const double dx = t.align == AlignCentre ? -width / 2 : t.align == AlignEnd ? -width : 0.0;
    const auto [lead, trail] = Blanks(t.text);
    if (lead.size() == t.text.size()) continue;
    const double leadWidth = metrics.textWidth(lead, t.fontName, em) * fx;
    const double trailWidth = metrics.textWidth(trail, t.fontName, em) * fx;
    TextBox box =
        TurnedBox(t.text, x, y, dx + leadWidth, width - leadWidth - trailWidth, height, t.angle);
    box.frameLeft = placed.left;
    box.frameTop = placed.top;
    box.frameRight = placed.left + placed.width;
    box.frameBottom = placed.top + placed.height;
    out.push_back(std::move(box));
  }
  return out;
}

// A canvas on its own page.
inline std::vector<TextBox> CanvasTextBoxes(const Canvas& canvas, const TextMetrics& metrics) {
  return CanvasTextBoxes(canvas, metrics, {0, 0, canvas.pageWidth(), canvas.pageHeight()});
}

// Every text of a page: its lines, texts and cells, and the texts of the
// drawings placed on it.
inline std::vector<TextBox> PageTextBoxes(const PageDocument& doc, int number) {
  std::vector<TextBox> out;
  const Page& page = doc.page(number);
  for (const PageItem& item : page.items) {
    if (HoldsText(item.kind)) {
      std::string_view text = page.textOf(item);
      const auto [lead, trail] = Blanks(text);
      if (lead.size() == text.size()) continue;
      const TextStyle& style = doc.textStyle(page.styleOf(item));
      const std::string& font = doc.fonts().at(style.font);
      const double leadWidth = doc.metrics().textWidth(lead, font, style.size * 20.0);
      const double trailWidth = doc.metrics().textWidth(trail, font, style.size * 20.0);
      TextBox box = TurnedBox(std::string(text), item.x, item.y, leadWidth,
                              item.w - leadWidth - trailWidth, item.h, item.angle);
      box.frameRight = page.width;
      box.frameBottom = page.height;
      out.push_back(std::move(box));
    } else if (item.kind == ItemKind::Picture) {
      const PagePicture& picture = doc.pictures().at(item.aux);
      const PlacedRect placed =
          PlacePicture(picture.canvas->pageWidth(), picture.canvas->pageHeight(),
                       {item.x, item.y, item.w, item.h}, picture.placement);
      for (TextBox& box : CanvasTextBoxes(*picture.canvas, doc.metrics(), placed))
        out.push_back(std::move(box));
    }
  }
  return out;
}

// The faults among the boxes: each pair of texts that lie over each other
// both ways, and each text that passes its frame. A box is the font's whole
// line (ascent and descent), a little taller than its glyphs, so boxes that
// meet by less than a twentieth of the lower one's height, or by less than
// tolerance twips, touch without their ink touching. The same text drawn
// twice at one place is one text.
inline std::vector<std::string> LayoutFaults(const std::vector<TextBox>& boxes,
                                             double tolerance = 1.0) {
  std::vector<std::string> faults;
  auto describe = [](const TextBox& b) {
    std::ostringstream out;
    out << "\"" << b.text << "\" [" << std::lround(b.left) << "," << std::lround(b.top) << " - "
        << std::lround(b.right) << "," << std::lround(b.bottom) << "]";
    return out.str();
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TextBox& a = boxes[i];
    if (a.left < a.frameLeft - tolerance || a.right > a.frameRight + tolerance ||
        a.top < a.frameTop - tolerance || a.bottom > a.frameBottom + tolerance)
      faults.push_back("past its frame: " + describe(a));
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const TextBox& b = boxes[j];
      if (a.text == b.text && std::abs(a.anchorX - b.anchorX) < 0.5 &&
          std::abs(a.anchorY - b.anchorY) < 0.5)
        continue;
      const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      const double lower = std::min(a.bottom - a.top, b.bottom - b.top);
      if (across > tolerance && down > std::max(tolerance, 0.05 * lower))
        faults.push_back("over each other: " + describe(a) + " and " + describe(b));
    }
  }
  return faults;
}

}  // namespace girvane::gui::testing
