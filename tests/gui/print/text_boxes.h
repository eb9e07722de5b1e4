#pragma once
// Where the texts of a figure or a page land, measured in the fonts the
// program draws with: the box of every text drawn, in twips of its page, and
// the faults a reader sees on paper (two texts over each other, a text past
// the edge of its frame, its table cell, the margin or the paper's printed
// area, a text crossed by a rule or line, a text on a figure's caption).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "box_grid.h"
#include "draw/canvas.h"
#include "draw/page_document.h"
#include "draw/picture_placement.h"
#include "draw/plane_geometry.h"
#include "draw/text_metrics.h"
#include "figures/figure_page.h"
#include "model/dataset.h"
#include "model/report_settings.h"
#include "report/figure_chapters.h"

namespace girvane::gui::testing {

struct TextBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;  // twips, y downward
  double anchorX = 0, anchorY = 0;
  double size = 0;  // the font's em, twips of the page
  // The frame the text must stay in: its figure's page or picture box, or
  // the paper.
  double frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  // The number of the picture whose drawing holds the text
  // (PageDocument::pictures()), or -1 for a text of the page itself.
  int picture = -1;
  // Turned counter-clockwise by so many tenths of a degree.
  int angle = 0;
  // Whether the box is the ink of a drawing's text; a page's text item has
  // the item's box, as wide as its cell or line.
  bool ink = false;
  // How much more the drawing is stretched across than down on the page
  // (its glyphs with it): 1 where it keeps its proportions.
  double stretch = 1;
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
  box.angle = angle;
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
    box.ink = true;
    box.stretch = fx / fy;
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

// A picture placed on a page: its drawing, the rectangle the drawing fills
// (twips of the page) and its number in PageDocument::pictures().
struct PlacedPicture {
  const Canvas* canvas = nullptr;
  PlacedRect placed;
  int number = 0;
};

inline std::vector<PlacedPicture> PagePictures(const PageDocument& doc, int number) {
  std::vector<PlacedPicture> out;
  for (const PageItem& item : doc.page(number).items) {
    if (item.kind != ItemKind::Picture) continue;
    const PagePicture& picture = doc.pictures().at(item.aux);
    out.push_back({picture.canvas.get(),
                   PlacePicture(picture.canvas->pageWidth(), picture.canvas->pageHeight(),
                                {item.x, item.y, item.w, item.h}, picture.placement),
                   static_cast<int>(item.aux)});
  }
  return out;
}

// The boxes of a text item of a page, one for each of its lines (a wrapped
// table cell holds several, joined by "\n", each aligned in the item's box
// as the cell is), its frame the paper.
inline std::vector<TextBox> ItemTextBoxes(const PageDocument& doc, const Page& page,
                                          const PageItem& item) {
  std::vector<TextBox> out;
  if (!HoldsText(item.kind)) return out;
  const TextStyle& style = doc.textStyle(page.styleOf(item));
  const std::string& font = doc.fonts().at(style.font);
  const double em = style.size * 20.0;
  const std::vector<std::string_view> lines = TextLines(page.textOf(item));
  const double lineHeight = item.h / static_cast<double>(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view text = lines[n];
    const auto [lead, trail] = Blanks(text);
    if (lead.size() == text.size()) continue;
    const double width = lines.size() == 1 ? item.w : doc.metrics().textWidth(text, font, em);
    const double shift = item.align == TextAlign::Right    ? item.w - width
                         : item.align == TextAlign::Center ? (item.w - width) / 2
                                                           : 0.0;
    const double leadWidth = doc.metrics().textWidth(lead, font, em);
    const double trailWidth = doc.metrics().textWidth(trail, font, em);
    // Lines of an item follow each other downward on the page, before the
    // item is turned.
    TextBox box = TurnedBox(std::string(text), item.x, item.y, shift + leadWidth,
                            width - leadWidth - trailWidth, lineHeight, item.angle);
    if (n > 0) {
      const double down = lineHeight * static_cast<double>(n);
      const double radians = item.angle / 10.0 * std::numbers::pi / 180.0;
      const double dx = down * std::sin(radians), dy = down * std::cos(radians);
      box.left += dx;
      box.right += dx;
      box.top += dy;
      box.bottom += dy;
      box.anchorX += dx;
      box.anchorY += dy;
    }
    box.size = em;
    box.frameRight = page.width;
    box.frameBottom = page.height;
    out.push_back(std::move(box));
  }
  return out;
}

// Every text of a page: its lines, texts and cells, and the texts of the
// drawings placed on it.
inline std::vector<TextBox> PageTextBoxes(const PageDocument& doc, int number) {
  std::vector<TextBox> out;
  const Page& page = doc.page(number);
  for (const PageItem& item : page.items)
    for (TextBox& box : ItemTextBoxes(doc, page, item)) out.push_back(std::move(box));
  for (const PlacedPicture& picture : PagePictures(doc, number))
    for (TextBox& box : CanvasTextBoxes(*picture.canvas, doc.metrics(), picture.placed)) {
      box.picture = picture.number;
      out.push_back(std::move(box));
    }
  return out;
}

// Whether two boxes lie over each other both ways, as LayoutFaults finds
// them (the same text drawn twice at one place is one text).
inline bool OverEachOther(const TextBox& a, const TextBox& b, double tolerance = 1.0) {
  if (a.text == b.text && std::abs(a.anchorX - b.anchorX) < 0.5 &&
      std::abs(a.anchorY - b.anchorY) < 0.5)
    return false;
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  const double lower = std::min(a.bottom - a.top, b.bottom - b.top);
  return across > tolerance && down > std::max(tolerance, 0.08 * lower);
}

inline std::string DescribeBox(const TextBox& b) {
  std::ostringstream out;
  out << "\"" << b.text << "\" [" << std::lround(b.left) << "," << std::lround(b.top) << " - "
      << std::lround(b.right) << "," << std::lround(b.bottom) << "]";
  return out.str();
}

// The gap along a line, in shares of the texts' size, below which two
// texts of a drawing read as one.
inline constexpr double RunTogetherGap = 0.1;

// Whether two texts of a drawing read as one: set along one line, turned
// alike, their boxes sharing at least half the lower one's height across
// that line, and their ink meeting or closer along it than a tenth of the
// smaller one's size ("4.00003.0000"), a fifth of a digit's width, as the
// drawing sets them: a drawing stretched across on its page widens its
// glyphs and their gaps alike. A blank between two numbers is a quarter of
// their size or more. Texts over each other are OverEachOther's; the same
// text drawn twice at one place is one text.
inline bool RunTogether(const TextBox& a, const TextBox& b, double tolerance = 1.0) {
  if (!a.ink || !b.ink || a.angle != b.angle || a.angle % 900 != 0) return false;
  if (a.text == b.text && std::abs(a.anchorX - b.anchorX) < 0.5 &&
      std::abs(a.anchorY - b.anchorY) < 0.5)
    return false;
  if (OverEachOther(a, b, tolerance)) return false;
  // Along the line and across it, as the texts are read.
  const bool upright = (a.angle / 900) % 2 != 0;
  auto along = [&](const TextBox& t) {
    return upright ? std::pair{t.top, t.bottom} : std::pair{t.left, t.right};
  };
  auto across = [&](const TextBox& t) {
    return upright ? std::pair{t.left, t.right} : std::pair{t.top, t.bottom};
  };
  const auto [aFrom, aTo] = across(a);
  const auto [bFrom, bTo] = across(b);
  const double shared = std::min(aTo, bTo) - std::max(aFrom, bFrom);
  if (shared < 0.5 * std::min(aTo - aFrom, bTo - bFrom)) return false;
  const auto [aStart, aEnd] = along(a);
  const auto [bStart, bEnd] = along(b);
  const double gap = std::max(aStart, bStart) - std::min(aEnd, bEnd);
  const double stretch = upright ? 1.0 : std::min(a.stretch, b.stretch);
  return gap < RunTogetherGap * std::min(a.size, b.size) * stretch;
}

// The faults among the boxes: each pair of texts that lie over each other
// both ways or run together (RunTogether), and each text that passes its
// frame. A box is the font's whole line (ascent and descent), a little
// taller than its glyphs: a line of our fonts is 1.076 em, its glyphs within
// 0.92 em of it, so lines set one em apart, as the figures set rows at their
// own pitch, keep their ink apart. Boxes that meet by less than 8 % of the
// lower one's height, or by less than tolerance twips, touch without their
// ink touching. The same text drawn twice at one place is one text.
inline std::vector<std::string> LayoutFaults(const std::vector<TextBox>& boxes,
                                             double tolerance = 1.0) {
  std::vector<std::string> faults;
  // Two boxes over each other or running together meet, or nearly; the
  // grid names those that may.
  std::vector<GridRect> rects;
  for (const TextBox& b : boxes) rects.push_back({b.left, b.top, b.right, b.bottom});
  BoxGrid grid(rects);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TextBox& a = boxes[i];
    if (a.left < a.frameLeft - tolerance || a.right > a.frameRight + tolerance ||
        a.top < a.frameTop - tolerance || a.bottom > a.frameBottom + tolerance)
      faults.push_back("past its frame: " + DescribeBox(a));
    const double reach =
        std::max(0.0, -tolerance) + 1.0 + RunTogetherGap * a.size * std::max(1.0, a.stretch);
    for (std::size_t j :
         grid.near({a.left - reach, a.top - reach, a.right + reach, a.bottom + reach})) {
      if (j <= i) continue;
      if (OverEachOther(a, boxes[j], tolerance))
        faults.push_back("over each other: " + DescribeBox(a) + " and " + DescribeBox(boxes[j]));
      else if (RunTogether(a, boxes[j], tolerance))
        faults.push_back("over each other, run together: " + DescribeBox(a) + " and " +
                         DescribeBox(boxes[j]));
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
  // A disc's half height about points[0], and its half width where that
  // differs (0: round): a circle round on its drawing's own page is
  // stretched with the drawing where the page stretches it.
  double radius = 0;
  double radiusAcross = 0;
};

// The marks of a finished canvas placed in a rectangle: every line,
// polyline, polygon outline and circle, whatever its colour, and the inside
// of every filled polygon. On a figure of curves (curves) the coloured
// lines are its curves and their legend samples, which run through the
// whole plot and carry their own values at their points, so that the
// figure writes its labels on them: only its black lines are measured. On
// a chart, neither are its grid lines marks: thin solid black lines
// running from one side of the plot frame (the black lines drawn wider than
// the thinnest) to the other; nor the curves drawn as connected lines, the
// section forces in black.
inline std::vector<Mark> CanvasMarks(const Canvas& canvas, const PlacedRect& placed, bool chart,
                                     bool curves) {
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
    if ((l.pen.color == Black || !curves) && !gridLine(l))
      out.push_back({Mark::Stroke, {at(l.x1, l.y1), at(l.x2, l.y2)}});
  for (const CanvasPolyline& p : canvas.polylines()) {
    if (chart || (curves && p.pen.color != Black)) continue;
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
    if (p.pen.color == Black || !curves) out.push_back(std::move(outline));
  }
  for (const CanvasCircle& c : canvas.circles()) {
    // Round on the drawing's page, its radius in y units; placed, as tall
    // and as wide as the placing stretches it, as it is painted.
    const double radius = std::abs(c.radius / canvas.windowHeight() * placed.height);
    const double across = std::abs(c.radius * canvas.twipsPerUnitY() / canvas.twipsPerUnitX() /
                                   canvas.windowWidth() * placed.width);
    out.push_back({Mark::Disc, {at(c.x, c.y)}, radius, across});
  }
  return out;
}

// A chart is a figure of curves.
inline std::vector<Mark> CanvasMarks(const Canvas& canvas, const PlacedRect& placed, bool chart) {
  return CanvasMarks(canvas, placed, chart, chart);
}

inline std::vector<Mark> CanvasMarks(const Canvas& canvas, bool chart) {
  return CanvasMarks(canvas, {0, 0, canvas.pageWidth(), canvas.pageHeight()}, chart);
}

// The marks of the drawings placed on a page, each in its box.
inline std::vector<Mark> PageMarks(const PageDocument& doc, int number, bool chart, bool curves) {
  std::vector<Mark> out;
  const Page& page = doc.page(number);
  for (const PageItem& item : page.items) {
    if (item.kind != ItemKind::Picture) continue;
    const PagePicture& picture = doc.pictures().at(item.aux);
    const PlacedRect placed =
        PlacePicture(picture.canvas->pageWidth(), picture.canvas->pageHeight(),
                     {item.x, item.y, item.w, item.h}, picture.placement);
    for (Mark& mark : CanvasMarks(*picture.canvas, placed, chart, curves))
      out.push_back(std::move(mark));
  }
  return out;
}

inline std::vector<Mark> PageMarks(const PageDocument& doc, int number, bool chart) {
  return PageMarks(doc, number, chart, chart);
}

// The texts that a mark runs through. A text's ink is taken as its box
// less a tenth of its height at top and bottom (the air of the font's line)
// and less a few hundredths of an em at either end; a stroke that passes
// through that ink by more than tolerance twips, a disc that reaches into
// it, or a filled area that holds its middle is a fault.
inline std::vector<std::string> MarkFaults(const std::vector<TextBox>& boxes,
                                           const std::vector<Mark>& marks, double tolerance = 1.0) {
  std::vector<std::string> faults;
  // The box each mark lies in, a little wider: a mark whose box misses a
  // text's ink cannot run through it, so the grid names the marks to test.
  const double reach = std::abs(tolerance) + 1.0;
  std::vector<GridRect> rects;
  for (const Mark& m : marks) {
    GridRect r{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    bool finite = std::isfinite(m.radius) && std::isfinite(m.radiusAcross);
    for (const auto& [x, y] : m.points) {
      finite = finite && std::isfinite(x) && std::isfinite(y);
      r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x), std::max(r.bottom, y)};
    }
    const double pad =
        reach +
        (m.kind == Mark::Disc ? std::max(std::abs(m.radius), std::abs(m.radiusAcross)) : 0.0);
    // Below no tolerance every stroke counts: the mark is tested wherever.
    if (!finite || tolerance < 0)
      r = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    else if (!m.points.empty())
      r = {r.left - pad, r.top - pad, r.right + pad, r.bottom + pad};
    rects.push_back(r);
  }
  BoxGrid grid(rects);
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
    for (std::size_t n : grid.near({left, top, right, bottom})) {
      const Mark& m = marks[n];
      if (m.kind == Mark::Stroke) {
        bool crossed = false;
        for (std::size_t i = 0; i + 1 < m.points.size() && !crossed; ++i)
          crossed = inside(m.points[i], m.points[i + 1]) > tolerance;
        if (crossed) {
          faults.push_back(describe("crossed by a line"));
          break;
        }
      } else if (m.kind == Mark::Disc) {
        // The disc less the tolerance each way: the nearest point of the
        // ink lies within it.
        const auto [cx, cy] = m.points[0];
        const double nx = std::clamp(cx, left, right), ny = std::clamp(cy, top, bottom);
        const double down = m.radius - tolerance;
        const double across = (m.radiusAcross > 0 ? m.radiusAcross : m.radius) - tolerance;
        if (down > 0 && across > 0 && std::hypot((cx - nx) / across, (cy - ny) / down) < 1) {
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

// Whether black text cannot be read on a fill: the contrast of black on it
// is below 4.5 to 1 (its relative luminance below 0.175), as on black or
// dark grey. Black on red or a light grey reads.
inline bool DarkFill(Rgb colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance =
      0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
  return (luminance + 0.05) / 0.05 < 4.5;
}

// The rules, frames and shapes drawn on a page itself, outside its
// pictures: every segment, rectangle and polygon drawn with a pen as a
// stroke along its outline, and the inside of every rectangle and polygon
// filled dark (DarkFill) as an area; a text may stand on a lighter fill, as
// a sub-panel's number on its red band. The lines of a table (its frame,
// column and row rules) are among them.
inline std::vector<Mark> PageMarks(const PageDocument& doc, int number) {
  std::vector<Mark> out;
  const Page& page = doc.page(number);
  for (const PageItem& item : page.items) {
    if (item.kind != ItemKind::Segment && item.kind != ItemKind::Rectangle &&
        item.kind != ItemKind::Polygon)
      continue;
    const ShapeStyle& style = doc.shapeStyle(page.styleOf(item));
    std::vector<std::pair<double, double>> outline;
    if (item.kind == ItemKind::Segment) {
      outline = {{item.x, item.y}, {item.w, item.h}};
    } else if (item.kind == ItemKind::Rectangle) {
      outline = {{item.x, item.y},
                 {item.x + item.w, item.y},
                 {item.x + item.w, item.y + item.h},
                 {item.x, item.y + item.h},
                 {item.x, item.y}};
    } else {
      const std::span<const float> xy = page.pointsOf(item);
      for (std::size_t i = 0; i + 1 < xy.size(); i += 2) outline.emplace_back(xy[i], xy[i + 1]);
      if (outline.empty()) continue;
      outline.push_back(outline.front());
    }
    const bool filled = item.kind != ItemKind::Segment && style.brushStyle != BrushStyle::None &&
                        DarkFill(style.brushColour);
    if (filled) out.push_back({Mark::Area, outline});
    if (style.penStyle != PenStyle::None) out.push_back({Mark::Stroke, std::move(outline)});
  }
  return out;
}

// Each table cell's text against its cell, on one page: every line of a
// cell's text (its ink, less leading and trailing blanks) within its
// column's rules and its row's, by tolerance twips. The cells of a table
// are its page's cell items of that table, row by row, every column of a
// row in turn, as the table's rows on the page place them.
inline std::vector<std::string> CellFaults(const PageDocument& doc, int number,
                                           double tolerance = 1.0) {
  std::vector<std::string> faults;
  const Page& page = doc.page(number);
  // The cells of the page by their table, in the page's order: a report
  // holds many tables, a page few.
  std::map<std::size_t, std::vector<const PageItem*>> cells;
  for (const PageItem& item : page.items)
    if (item.kind == ItemKind::Cell) cells[item.aux].push_back(&item);
  for (const auto& [t, items] : cells) {
    const DrawnTable& table = doc.tables().at(t);
    std::vector<const TableRowPlace*> rows;
    for (const TableRowPlace& row : table.rows)
      if (row.page == number) rows.push_back(&row);
    if (rows.empty() || table.columnWidths.empty()) continue;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const PageItem& item = *items[k];
      const std::size_t column = k % table.columnWidths.size();
      const std::size_t r = k / table.columnWidths.size();
      if (r >= rows.size()) {
        faults.push_back("a cell beyond its table's rows on the page: \"" +
                         std::string(page.textOf(item)) + "\"");
        continue;
      }
      double left = table.left;
      for (std::size_t c = 0; c < column; ++c) left += table.columnWidths[c];
      const double right = left + table.columnWidths[column];
      const double top = rows[r]->top, bottom = top + rows[r]->height;
      for (const TextBox& b : ItemTextBoxes(doc, page, item)) {
        if (b.left >= left - tolerance && b.right <= right + tolerance &&
            b.top >= top - tolerance && b.bottom <= bottom + tolerance)
          continue;
        std::ostringstream out;
        out << "past its cell (row " << r + 1 << " of the page, column " << column + 1 << "): \""
            << b.text << "\" [" << std::lround(b.left) << "," << std::lround(b.top) << " - "
            << std::lround(b.right) << "," << std::lround(b.bottom) << "] in [" << std::lround(left)
            << "," << std::lround(top) << " - " << std::lround(right) << "," << std::lround(bottom)
            << "]";
        faults.push_back(out.str());
      }
    }
  }
  return faults;
}

inline std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// A text without its half-width blanks, as names are compared.
inline std::string Blankless(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Whether box j continues the text of box i on the next line: drawn right
// after it, its top within a line below i's top, the two overlapping
// across.
inline bool NextLineOf(const TextBox& i, const TextBox& j) {
  const double line = std::max(i.bottom - i.top, j.bottom - j.top);
  return j.top > i.top && j.top - i.top < 1.5 * line && j.left < i.right && i.left < j.right;
}

// Whether a name (without blanks) stands whole among the boxes: on one
// line, or broken into lines drawn one under the other.
inline bool StandsWhole(const std::vector<TextBox>& boxes, const std::string& name) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::string text;
    for (std::size_t j = i; j < boxes.size() && text.size() < name.size(); ++j) {
      if (j > i && !NextLineOf(boxes[j - 1], boxes[j])) break;
      text += Blankless(boxes[j].text);
      if (text == name) return true;
    }
  }
  return false;
}

// The names cut at their front among the texts of one page or drawing:
// "…" followed by the end of one of names (the names the drawing may show).
// A cut copy may stand for any name that ends as it does, and it is let
// pass only where the name it stands for stands whole on the page as well,
// or is longer than longest characters: so where one of those names stands
// whole, and every one of them among shown (the names the drawing shows
// for certain on the page) does, a cut copy of a name shown nowhere whole
// never passes for another that ends alike. A text with "…" that ends no
// name is a fault. allowed counts the cuts let pass.
inline std::vector<std::string> CutFaults(const std::vector<TextBox>& boxes,
                                          const std::vector<std::string>& names,
                                          std::size_t longest, int& allowed,
                                          const std::vector<std::string>& shown = {}) {
  static const std::string ellipsis = "\xE2\x80\xA6";
  std::vector<std::string> faults;
  for (const TextBox& box : boxes) {
    const std::size_t at = box.text.find(ellipsis);
    if (at == std::string::npos) continue;
    const std::string end = Blankless(box.text.substr(at + ellipsis.size()));
    bool ends = false, anyWhole = false, shownWhole = true;
    for (const std::string& given : names) {
      const std::string name = Blankless(given);
      if (end.empty() || name.size() <= end.size() || !name.ends_with(end)) continue;
      ends = true;
      const bool whole = CharacterCount(name) > longest || StandsWhole(boxes, name);
      anyWhole = anyWhole || whole;
      const bool certain = std::any_of(shown.begin(), shown.end(),
                                       [&](const std::string& s) { return Blankless(s) == name; });
      if (certain && !whole) shownWhole = false;
    }
    if (!ends)
      faults.push_back("cut, no name: \"" + box.text + "\"");
    else if (anyWhole && shownWhole)
      ++allowed;
    else
      faults.push_back("cut: \"" + box.text + "\"");
  }
  return faults;
}

// The names among shown (without blanks) that stand whole nowhere among
// the boxes.
inline std::vector<std::string> MissingNames(const std::vector<TextBox>& boxes,
                                             const std::vector<std::string>& shown) {
  std::vector<std::string> faults;
  for (const std::string& given : shown) {
    const std::string name = Blankless(given);
    if (!name.empty() && !StandsWhole(boxes, name)) faults.push_back("missing: \"" + name + "\"");
  }
  return faults;
}

// The printed lines of a page that run past the right margin the page's
// lines are printed to (Page::textRight), by more than tolerance twips.
// Lines turned by an angle and texts written at a position are not held to
// it.
inline std::vector<std::string> MarginFaults(const PageDocument& doc, int number,
                                             double tolerance = 1.0) {
  std::vector<std::string> faults;
  const Page& page = doc.page(number);
  if (page.textRight <= 0) return faults;
  for (const PageItem& item : page.items) {
    if (item.kind != ItemKind::Line || item.angle != 0) continue;
    for (const TextBox& b : ItemTextBoxes(doc, page, item))
      if (b.right > page.textRight + tolerance)
        faults.push_back("past the right margin by " +
                         std::to_string(std::lround(b.right - page.textRight)) + " twips: \"" +
                         b.text + "\"");
  }
  return faults;
}

// Whether a text is a figure's caption: it begins with one of captions (an
// item's caption, as written into its figure).
inline bool IsCaption(const TextBox& b, const std::vector<std::string>& captions) {
  return std::any_of(captions.begin(), captions.end(), [&](const std::string& caption) {
    return !caption.empty() && b.text.starts_with(caption);
  });
}

// The faults on the captions of figures: a caption is each box whose text
// begins with one of captions (an item's caption, as written into its
// figure); another text that meets it both ways by more than tolerance
// twips, a mark through its ink (as MarkFaults finds it), or any part of it
// past its frame is a fault. Stricter than LayoutFaults: a caption shares
// no part of its line with another text.
inline std::vector<std::string> CaptionFaults(const std::vector<TextBox>& boxes,
                                              const std::vector<Mark>& marks,
                                              const std::vector<std::string>& captions,
                                              double tolerance = 1.0) {
  std::vector<std::string> faults;
  std::vector<TextBox> found;
  for (const TextBox& b : boxes)
    if (IsCaption(b, captions)) found.push_back(b);
  for (const TextBox& c : found) {
    if (c.left < c.frameLeft - tolerance || c.right > c.frameRight + tolerance ||
        c.top < c.frameTop - tolerance || c.bottom > c.frameBottom + tolerance)
      faults.push_back("caption past its frame: \"" + c.text + "\"");
    for (const TextBox& b : boxes) {
      if (b.text == c.text && std::abs(b.anchorX - c.anchorX) < 0.5 &&
          std::abs(b.anchorY - c.anchorY) < 0.5)
        continue;
      const double across = std::min(c.right, b.right) - std::max(c.left, b.left);
      const double down = std::min(c.bottom, b.bottom) - std::max(c.top, b.top);
      if (across > tolerance && down > tolerance)
        faults.push_back("on the caption \"" + c.text + "\": \"" + b.text + "\"");
    }
  }
  for (std::string& fault : MarkFaults(found, marks, tolerance))
    faults.push_back("caption " + fault);
  return faults;
}

// The strip along the paper's edges that a printer leaves blank, in twips:
// a text there may be cut off on paper though the page holds it.
inline constexpr double PrinterBorder = PrinterBorderMm * TwipsPerCm / 10;

// The texts of a page (its own and its figures') that reach into the
// printer's border of its paper, by more than tolerance twips.
inline std::vector<std::string> PaperEdgeFaults(const Page& page, const std::vector<TextBox>& boxes,
                                                double border = PrinterBorder,
                                                double tolerance = 1.0) {
  std::vector<std::string> faults;
  for (const TextBox& b : boxes)
    if (b.left < border - tolerance || b.top < border - tolerance ||
        b.right > page.width - border + tolerance || b.bottom > page.height - border + tolerance) {
      std::ostringstream out;
      out << "on the paper's edge: \"" << b.text << "\" [" << std::lround(b.left) << ","
          << std::lround(b.top) << " - " << std::lround(b.right) << "," << std::lround(b.bottom)
          << "] on " << std::lround(page.width) << " x " << std::lround(page.height);
      faults.push_back(out.str());
    }
  return faults;
}

// The tree text of the chapter each page belongs to, by page number (from
// 1): the last chapter entry that starts on or before it.
inline std::vector<std::string> PageChapters(const PageDocument& doc) {
  std::vector<std::string> chapters(static_cast<std::size_t>(doc.pageCount()) + 1);
  for (const ChapterEntry& entry : doc.chapterEntries()) {
    const int first = std::atoi(entry.key.c_str());
    for (int page = std::max(first, 1); page <= doc.pageCount(); ++page)
      chapters[static_cast<std::size_t>(page)] = entry.text;
  }
  return chapters;
}

// Whether a chapter's tree text (PageChapters) is that of one of the figure
// chapters of items, in either language, its chapter number in front or
// not.
inline bool FigureChapterOf(const std::string& chapter, std::initializer_list<PrtItemIndex> items) {
  for (PrtItemIndex item : items)
    for (bool english : {false, true})
      if (chapter.ends_with(FigureChapterNamesOf(item, english).tree)) return true;
  return false;
}

// The charts among the figure chapters: their grid lines may run under
// labels.
inline bool ChartChapter(const std::string& chapter) {
  return FigureChapterOf(chapter, {ItemFigReact, ItemFigDisp});
}

// The figure chapters whose figures are curves over an axis, their labels
// written on the curves: the charts and the section forces' figure.
inline bool CurvesChapter(const std::string& chapter) {
  return FigureChapterOf(chapter, {ItemFigReact, ItemFigDisp, ItemFigForce});
}

inline void AppendFaults(std::vector<std::string>& to, std::vector<std::string> more) {
  for (std::string& fault : more) to.push_back(std::move(fault));
}

// The faults of a page's own texts (own: its lines, texts and cells, not
// those of its figures): crossed by the page's rules and frames or lying on
// the lines of a figure placed on it (chart: the figures are charts, whose
// grid lines are not measured), past their table cells or the right margin
// of the printed lines, or on the printer's border of the paper.
inline std::vector<std::string> PageOwnFaults(const PageDocument& doc, int page,
                                              const std::vector<TextBox>& own, bool chart) {
  std::vector<std::string> faults = MarkFaults(own, PageMarks(doc, page, chart));
  AppendFaults(faults, MarkFaults(own, PageMarks(doc, page)));
  AppendFaults(faults, CellFaults(doc, page));
  AppendFaults(faults, MarginFaults(doc, page));
  AppendFaults(faults, PaperEdgeFaults(doc.page(page), own));
  return faults;
}

// Every fault of a report page, of the chapter whose tree text is chapter
// (PageChapters) and with the figures' captions (FigureCaptions): texts over
// texts, past their frames, past their table cells or the right margin of
// the printed lines, or on the printer's border of the paper; the page's own
// texts crossed by its rules and frames or lying on a figure's lines; a
// figure's texts against its lines and its caption.
inline std::vector<std::string> ReportPageFaults(const PageDocument& doc, int page,
                                                 const std::string& chapter,
                                                 const std::vector<std::string>& captions) {
  const std::vector<TextBox> boxes = PageTextBoxes(doc, page);
  std::vector<TextBox> own;
  for (const TextBox& box : boxes)
    if (box.picture < 0) own.push_back(box);
  std::vector<std::string> faults = PageOwnFaults(doc, page, own, ChartChapter(chapter));
  std::vector<TextBox> checked = own;
  std::vector<TextBox> drawnChecked;
  for (const PlacedPicture& picture : PagePictures(doc, page)) {
    std::vector<TextBox> drawn;
    for (const TextBox& box : boxes)
      if (box.picture == picture.number) drawn.push_back(box);
    const std::vector<Mark> marks =
        CanvasMarks(*picture.canvas, picture.placed, ChartChapter(chapter), CurvesChapter(chapter));
    AppendFaults(faults, MarkFaults(drawn, marks));
    AppendFaults(faults, CaptionFaults(drawn, marks, captions));
    checked.insert(checked.end(), drawn.begin(), drawn.end());
    drawnChecked.insert(drawnChecked.end(), drawn.begin(), drawn.end());
  }
  AppendFaults(faults, LayoutFaults(checked));
  AppendFaults(faults, PaperEdgeFaults(doc.page(page), drawnChecked));
  return faults;
}

// The captions as the figure chapters write them into their figures.
inline std::vector<std::string> FigureCaptions(const DataSet& ds) {
  std::vector<std::string> captions;
  for (std::size_t item = ItemFigModel; item <= ItemFigDisp; ++item)
    captions.push_back(ds.PrtItems[item].Caption);
  return captions;
}

}  // namespace girvane::gui::testing
