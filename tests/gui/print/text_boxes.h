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
#include "draw/plane_geometry.h"
#include "draw/text_metrics.h"

namespace girvane::gui::testing {

struct TextBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;  // twips, y downward
  double anchorX = 0, anchorY = 0;
  double size = 0;  // the font's em, twips of the page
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
    box.size = em * fy;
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
      box.size = style.size * 20.0;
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
// line (ascent and descent), a little taller than its glyphs: a line of our
// fonts is 1.076 em, its glyphs within 0.92 em of it, so lines set one em
// apart, as the figures set rows at their own pitch, keep their ink apart.
// Boxes that meet by less than 8 % of the lower one's height, or by less
// than tolerance twips, touch without their ink touching. The same text
// drawn twice at one place is one text.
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
      if (across > tolerance && down > std::max(tolerance, 0.08 * lower))
        faults.push_back("over each other: " + describe(a) + " and " + describe(b));
    }
  }
  return faults;
}

// A mark of a figure that its texts keep clear of, in twips of the page
// (y downward): a stroke from one point to the next, a disc, or a filled
// area within its corners.
struct Mark {
  enum Kind { Stroke, Disc, Area } kind = Stroke;
  std::vector<std::pair<double, double>> points;
  double radius = 0;  // a disc's, about points[0]
};

// The marks of a finished canvas placed in a rectangle: every line,
// polyline, polygon outline and circle drawn in black, and the inside of
// every filled polygon. Coloured lines are chart curves and their legend
// samples, which the figures may draw over labels. On a chart, neither are
// the grid lines: thin solid black lines running from one side of the plot
// frame (the black lines drawn wider than the thinnest) to the other.
inline std::vector<Mark> CanvasMarks(const Canvas& canvas, const PlacedRect& placed, bool chart) {
  std::vector<Mark> out;
  if (canvas.windowWidth() == 0 || canvas.windowHeight() == 0) return out;
  auto at = [&](double x, double y) {
    return std::pair<double, double>{
        placed.left + (x - canvas.windowLeft()) / canvas.windowWidth() * placed.width,
        placed.top + (y - canvas.windowTop()) / canvas.windowHeight() * placed.height};
  };
  double frameLeft = 1e300, frameRight = -1e300, frameBottom = 1e300, frameTop = -1e300;
  for (const CanvasLine& l : canvas.lines()) {
    if (l.pen.color != Black || !(l.pen.width > 0)) continue;
    frameLeft = std::min({frameLeft, l.x1, l.x2});
    frameRight = std::max({frameRight, l.x1, l.x2});
    frameBottom = std::min({frameBottom, l.y1, l.y2});
    frameTop = std::max({frameTop, l.y1, l.y2});
  }
  auto gridLine = [&](const CanvasLine& l) {
    if (!chart || l.pen.width != 0 || l.pen.style != PenSolid) return false;
    const double ex = 1e-6 * std::abs(canvas.windowWidth());
    const double ey = 1e-6 * std::abs(canvas.windowHeight());
    auto near = [](double a, double b, double e) { return std::abs(a - b) <= e; };
    const bool across = near(l.y1, l.y2, ey) && near(std::min(l.x1, l.x2), frameLeft, ex) &&
                        near(std::max(l.x1, l.x2), frameRight, ex);
    const bool upright = near(l.x1, l.x2, ex) && near(std::min(l.y1, l.y2), frameBottom, ey) &&
                         near(std::max(l.y1, l.y2), frameTop, ey);
    return across || upright;
  };
  for (const CanvasLine& l : canvas.lines())
    if (l.pen.color == Black && !gridLine(l))
      out.push_back({Mark::Stroke, {at(l.x1, l.y1), at(l.x2, l.y2)}});
  for (const CanvasPolyline& p : canvas.polylines()) {
    if (p.pen.color != Black) continue;
    Mark m{Mark::Stroke, {}};
    for (const CanvasPoint& point : p.points) m.points.push_back(at(point.x, point.y));
    out.push_back(std::move(m));
  }
  for (const CanvasPolygon& p : canvas.polygons()) {
    if (p.points.empty()) continue;
    Mark outline{Mark::Stroke, {}};
    for (const CanvasPoint& point : p.points) outline.points.push_back(at(point.x, point.y));
    outline.points.push_back(outline.points.front());
    if (p.fill.style == FillSolid || p.fill.style == FillHatch)
      out.push_back({Mark::Area, outline.points});
    if (p.pen.color == Black) out.push_back(std::move(outline));
  }
  for (const CanvasCircle& c : canvas.circles()) {
    // Round on the page: the radius is in y units.
    const double radius = std::abs(c.radius / canvas.windowHeight() * placed.height);
    out.push_back({Mark::Disc, {at(c.x, c.y)}, radius});
  }
  return out;
}

inline std::vector<Mark> CanvasMarks(const Canvas& canvas, bool chart) {
  return CanvasMarks(canvas, {0, 0, canvas.pageWidth(), canvas.pageHeight()}, chart);
}

// The marks of the drawings placed on a page, where they lie on it.
inline std::vector<Mark> PageMarks(const PageDocument& doc, int number, bool chart) {
  std::vector<Mark> out;
  const Page& page = doc.page(number);
  for (const PageItem& item : page.items) {
    if (item.kind != ItemKind::Picture) continue;
    const PagePicture& picture = doc.pictures().at(item.aux);
    const PlacedRect placed =
        PlacePicture(picture.canvas->pageWidth(), picture.canvas->pageHeight(),
                     {item.x, item.y, item.w, item.h}, picture.placement);
    for (Mark& mark : CanvasMarks(*picture.canvas, placed, chart)) out.push_back(std::move(mark));
  }
  return out;
}

// The texts that a mark runs through. A text's ink is taken as its box
// less a tenth of its height at top and bottom (the air of the font's line)
// and less a few hundredths of an em at either end; a stroke that passes
// through that ink by more than tolerance twips, a disc that reaches into
// it, or a filled area that holds its middle is a fault.
inline std::vector<std::string> MarkFaults(const std::vector<TextBox>& boxes,
                                           const std::vector<Mark>& marks, double tolerance = 1.0) {
  std::vector<std::string> faults;
  for (const TextBox& b : boxes) {
    const double h = b.bottom - b.top;
    const double side = 0.04 * b.size;
    const double left = b.left + side, right = b.right - side;
    const double top = b.top + 0.1 * h, bottom = b.bottom - 0.1 * h;
    if (!(right > left) || !(bottom > top)) continue;
    auto describe = [&](const char* what) {
      std::ostringstream out;
      out << what << ": \"" << b.text << "\" [" << std::lround(b.left) << "," << std::lround(b.top)
          << " - " << std::lround(b.right) << "," << std::lround(b.bottom) << "]";
      return out.str();
    };
    // The length of the part of a stroke that lies inside the ink.
    auto inside = [&](std::pair<double, double> p, std::pair<double, double> q) {
      return SegmentLengthInBox(p.first, p.second, q.first, q.second, left, top, right, bottom);
    };
    for (const Mark& m : marks) {
      if (m.kind == Mark::Stroke) {
        bool crossed = false;
        for (std::size_t i = 0; i + 1 < m.points.size() && !crossed; ++i)
          crossed = inside(m.points[i], m.points[i + 1]) > tolerance;
        if (crossed) {
          faults.push_back(describe("crossed by a line"));
          break;
        }
      } else if (m.kind == Mark::Disc) {
        const auto [cx, cy] = m.points[0];
        const double nx = std::clamp(cx, left, right), ny = std::clamp(cy, top, bottom);
        if (std::hypot(cx - nx, cy - ny) < m.radius - tolerance) {
          faults.push_back(describe("on a disc"));
          break;
        }
      } else {
        std::vector<CanvasPoint> corners;
        for (const auto& [x, y] : m.points) corners.push_back({x, y});
        const bool in = PointInPolygon(corners, (left + right) / 2, (top + bottom) / 2);
        if (in) {
          faults.push_back(describe("on a filled area"));
          break;
        }
      }
    }
  }
  return faults;
}

// The texts drawn smaller than smallest twips (less a hundredth for
// rounding).
inline std::vector<std::string> SizeFaults(const std::vector<TextBox>& boxes, double smallest) {
  std::vector<std::string> faults;
  for (const TextBox& b : boxes)
    if (b.size < 0.99 * smallest)
      faults.push_back("\"" + b.text + "\" at " + std::to_string(b.size / 20) + " pt, below " +
                       std::to_string(smallest / 20) + " pt");
  return faults;
}

inline std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// The names cut at their front among the texts of one page: "…" followed
// by the end of one of names. A cut is let pass only where its name is
// longer than longest characters or stands whole on the page as well, in
// one text or in the lines of one text broken at one point; every other
// cut is a fault, and so is a text with "…" that ends no name. allowed
// counts the cuts let pass.
inline std::vector<std::string> CutFaults(const std::vector<TextBox>& boxes,
                                          const std::vector<std::string>& names,
                                          std::size_t longest, int& allowed) {
  static const std::string ellipsis = "\xE2\x80\xA6";
  // The texts drawn from one point, top line first, run together.
  std::vector<std::pair<long, std::vector<const TextBox*>>> columns;
  for (const TextBox& box : boxes) {
    const long key = std::lround(box.anchorX * 2);
    auto at = std::find_if(columns.begin(), columns.end(),
                           [&](const auto& column) { return column.first == key; });
    if (at == columns.end()) at = columns.insert(columns.end(), {key, {}});
    at->second.push_back(&box);
  }
  std::vector<std::string> runs;
  for (auto& [key, column] : columns) {
    std::sort(column.begin(), column.end(),
              [](const TextBox* a, const TextBox* b) { return a->anchorY < b->anchorY; });
    std::string run;
    for (const TextBox* box : column) run += box->text;
    runs.push_back(std::move(run));
  }
  auto whole = [&](const std::string& name) {
    return std::any_of(runs.begin(), runs.end(),
                       [&](const std::string& run) { return run.find(name) != std::string::npos; });
  };
  std::vector<std::string> faults;
  for (const TextBox& box : boxes) {
    const std::size_t at = box.text.find(ellipsis);
    if (at == std::string::npos) continue;
    const std::string end = box.text.substr(at + ellipsis.size());
    bool ends = false, passes = false;
    for (const std::string& name : names) {
      if (end.empty() || name.size() <= end.size() ||
          name.compare(name.size() - end.size(), end.size(), end) != 0)
        continue;
      ends = true;
      passes = passes || CharacterCount(name) > longest || whole(name);
    }
    if (!ends)
      faults.push_back("cut, no name: \"" + box.text + "\"");
    else if (passes)
      ++allowed;
    else
      faults.push_back("cut: \"" + box.text + "\"");
  }
  return faults;
}

}  // namespace girvane::gui::testing
