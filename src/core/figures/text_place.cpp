#include "figures/text_place.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "draw/drawn_text_box.h"
#include "draw/plane_geometry.h"
#include "figures/declared_placement.h"
#include "figures/text_ink.h"
#include "model/utf8_characters.h"

namespace girvane {

namespace {

// text less its trailing blanks, unless it is nothing but blanks.
std::string WithoutTrailingBlanks(const std::string& text) {
  const auto [inked, lead] = InkedPart(text);
  if (inked.empty()) return text;
  return text.substr(0, lead.size() + inked.size());
}

// The box of text whose whole width is width and whose lead of blanks is
// lead wide, drawn at x with an alignment, its top at y and height high.
PageBox AlignedBox(double x, double y, int align, double width, double lead, double inked,
                   double height) {
  const double start = align == AlignCentre ? x - width / 2 : align == AlignEnd ? x - width : x;
  return {start + lead, y - height, start + lead + inked, y};
}

bool Overlap(double a1, double a2, double b1, double b2, double by) {
  return std::min(a2, b2) - std::max(a1, b1) > by;
}

}  // namespace

TextMeasure MeasureText(const Canvas& draw, std::string_view text) {
  const auto [inked, lead] = InkedPart(text);
  TextMeasure m;
  m.height = draw.textHeight("A");
  if (inked.empty()) return m;
  m.blank = false;
  m.width = draw.textWidth(text);
  m.lead = draw.textWidth(lead);
  // Most texts have no blanks at either end: their inked width is their width.
  m.inked = inked.size() == text.size() ? m.width : draw.textWidth(inked);
  return m;
}

PageBox MeasuredBoxAt(const TextMeasure& m, double x, double y, int align) {
  if (m.blank) return {x, y - m.height, x, y};
  return AlignedBox(x, y, align, m.width, m.lead, m.inked, m.height);
}

PageBox TextBoxAt(const Canvas& draw, double x, double y, int align, std::string_view text) {
  return MeasuredBoxAt(MeasureText(draw, text), x, y, align);
}

std::vector<std::string> WrapText(const Canvas& draw, std::string_view text, double width) {
  std::vector<std::string> lines;
  // The line so far is the text from start up to the character at hand;
  // it is measured where it stands, without copying it.
  std::size_t start = 0;
  std::size_t lastBlank = std::string::npos;  // in the line, after the blank
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n =
        std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view ch = text.substr(at, n);
    const std::size_t before = at - start;
    if (before > 0 && draw.textWidth(text.substr(start, at + n - start)) > width) {
      // The blanks at a break are left out.
      if (lastBlank != std::string::npos && lastBlank < before) {
        lines.push_back(WithoutTrailingBlanks(std::string(text.substr(start, lastBlank))));
        start += lastBlank;
      } else {
        lines.push_back(WithoutTrailingBlanks(std::string(text.substr(start, before))));
        start = IsBlankCharacter(ch) ? at + n : at;
      }
      lastBlank = std::string::npos;
    }
    at += n;
    if (IsBlankCharacter(ch)) lastBlank = at - start;
  }
  const std::string_view line = text.substr(start);
  if (!line.empty() || lines.empty()) lines.emplace_back(line);
  return lines;
}

std::vector<std::string> WrapIntoLines(const Canvas& draw, std::string_view text, int lines) {
  if (lines <= 1) return {std::string(text)};
  // Each try measures the text's every start of a line over again, and a
  // figure's trials break the same texts alike: broken once, in the
  // canvas's memo.
  TextMemo& memo = draw.textMemo();
  const TextMemo::Font font = draw.memoFont();
  if (const std::vector<std::string>* kept = memo.wrapped(font, text, lines)) return *kept;
  const double whole = draw.textWidth(text);
  if (!(whole > 0)) return {std::string(text)};
  double width = whole / lines;
  std::vector<std::string> wrapped = WrapText(draw, text, width);
  for (int tries = 0; static_cast<int>(wrapped.size()) > lines && tries < 40; ++tries) {
    width *= 1.05;
    wrapped = WrapText(draw, text, width);
  }
  memo.keepWrapped(font, text, lines, wrapped);
  return wrapped;
}

namespace {

// Cells of the grid along each side of the page.
constexpr int GridCells = 64;

PageBox BoxOf(const std::vector<CanvasPoint>& points) {
  PageBox box{1e300, 1e300, -1e300, -1e300};
  for (const CanvasPoint& p : points) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
  }
  return box;
}

bool Meet(const PageBox& a, const PageBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

FreeRoom::FreeRoom(const Canvas& draw, std::size_t firstMark)
    : draw_(&draw), firstMark_(firstMark) {
  const double x0 = draw.windowLeft(), x1 = x0 + draw.windowWidth();
  const double y0 = draw.windowTop(), y1 = y0 + draw.windowHeight();
  page_ = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  area_ = page_;
}

// Lines added here are the marks numbered from AddedMarks on.
constexpr std::uint32_t AddedMarks = 0x80000000u;

void FreeRoom::addLine(double x1, double y1, double x2, double y2) {
  added_.push_back({x1, y1, x2, y2});
  index(false, AddedMarks + static_cast<std::uint32_t>(added_.size() - 1),
        {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

namespace {

// The cells a stretch from a to b of a side runs through, of cells size
// long from origin.
std::pair<int, int> CellRange(double a, double b, double origin, double size) {
  // The whole part of where it falls, held to the grid: every box asked
  // works out four of these, so the whole part is taken by conversion
  // rather than by a call, alike for every number the grid can hold.
  auto cell = [&](double at) {
    const double t = (at - origin) / size;
    if (!(t >= 1.0)) return 0;
    if (t >= GridCells - 1.0) return GridCells - 1;
    return static_cast<int>(t);
  };
  return {cell(a), cell(b)};
}

// The list of a cell's texts or marks in heads_.
std::size_t ListOf(int i, int j, bool texts) {
  return static_cast<std::size_t>(i * GridCells + j) * 2 + (texts ? 0 : 1);
}

}  // namespace

void FreeRoom::index(bool text, std::uint32_t number, const PageBox& box) const {
  const double w = (page_.right - page_.left) / GridCells;
  const double h = (page_.top - page_.bottom) / GridCells;
  if (!(w > 0) || !(h > 0)) return;
  if (!std::isfinite(box.left + box.right + box.bottom + box.top)) {
    unplaced_.push_back({text, number});
    return;
  }
  if (heads_.empty()) heads_.assign(static_cast<std::size_t>(GridCells * GridCells) * 2, 0);
  const auto [i0, i1] = CellRange(box.left, box.right, page_.left, w);
  const auto [j0, j1] = CellRange(box.bottom, box.top, page_.bottom, h);
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j) {
      std::uint32_t& head = heads_[ListOf(i, j, text)];
      entries_.push_back({number, head});
      head = static_cast<std::uint32_t>(entries_.size());
    }
}

template <typename Hit>
bool FreeRoom::anyNear(bool texts, const PageBox& box, const Hit& hit) const {
  const double w = (page_.right - page_.left) / GridCells;
  const double h = (page_.top - page_.bottom) / GridCells;
  if (!(w > 0) || !(h > 0) || heads_.empty()) return false;
  const auto [i0, i1] = CellRange(box.left, box.right, page_.left, w);
  const auto [j0, j1] = CellRange(box.bottom, box.top, page_.bottom, h);
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j)
      for (std::uint32_t at = heads_[ListOf(i, j, texts)]; at != 0; at = entries_[at - 1].next)
        if (hit(entries_[at - 1].number)) return true;
  return false;
}

bool FreeRoom::blockFromGrid(Row& row, const PageBox& box, double gap) const {
  const double w = (page_.right - page_.left) / GridCells;
  const double h = (page_.top - page_.bottom) / GridCells;
  if (!(w > 0) || !(h > 0)) return false;
  // An item reaching over several cells of the band is listed in each:
  // each is blocked once. What a row answers does not hang on the order
  // its stretches came in.
  std::vector<std::uint32_t> texts, marks;
  for (const auto& [text, number] : unplaced_) (text ? texts : marks).push_back(number);
  if (!heads_.empty()) {
    const auto [j0, j1] = CellRange(box.bottom, box.top, page_.bottom, h);
    for (int i = 0; i < GridCells; ++i)
      for (int j = j0; j <= j1; ++j)
        for (bool text : {true, false})
          for (std::uint32_t at = heads_[ListOf(i, j, text)]; at != 0; at = entries_[at - 1].next)
            (text ? texts : marks).push_back(entries_[at - 1].number);
  }
  for (std::vector<std::uint32_t>* numbers : {&texts, &marks}) {
    std::sort(numbers->begin(), numbers->end());
    numbers->erase(std::unique(numbers->begin(), numbers->end()), numbers->end());
  }
  const std::span<const std::optional<PageBox>> boxes = draw_->textBoxes();
  for (std::uint32_t number : texts)
    if (number < textsSeen_ && boxes[number]) blockText(row, box, gap, *boxes[number], false);
  // The ink's box, which every mark is asked against, worked out once.
  const PageBox ink = inkOf(box);
  for (std::uint32_t number : marks) {
    if (number >= AddedMarks) {
      const Segment& s = added_[number - AddedMarks];
      blockSegment(row, box, ink, s.x1, s.y1, s.x2, s.y2);
    } else if (number >= firstMark_ && number < itemsSeen_ && number < marksIndexed_.size() &&
               marksIndexed_[number]) {
      blockMark(row, box, ink, number);
    }
  }
  row.textsSeen = textsSeen_;
  row.itemsSeen = itemsSeen_;
  row.addedSeen = added_.size();
  return true;
}

namespace {

// Whether two marks have one shape as a text keeps clear of it: one kind,
// filled alike (a polygon) and the same points (a circle's centre and
// radius).
bool SamePoints(const std::vector<CanvasPoint>& a, const std::vector<CanvasPoint>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [](const CanvasPoint& p, const CanvasPoint& q) { return p.x == q.x && p.y == q.y; });
}

bool Filled(const CanvasPolygon& polygon) {
  return polygon.fill.style == FillSolid || polygon.fill.style == FillHatch;
}

bool SameShape(const Canvas& draw, const CanvasItem& a, const CanvasItem& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case CanvasItemKind::Line: {
      const CanvasLine &l = draw.lines()[a.index], &m = draw.lines()[b.index];
      return l.x1 == m.x1 && l.y1 == m.y1 && l.x2 == m.x2 && l.y2 == m.y2;
    }
    case CanvasItemKind::Polyline:
      return SamePoints(draw.polylines()[a.index].points, draw.polylines()[b.index].points);
    case CanvasItemKind::Polygon: {
      const CanvasPolygon &p = draw.polygons()[a.index], &q = draw.polygons()[b.index];
      return Filled(p) == Filled(q) && SamePoints(p.points, q.points);
    }
    case CanvasItemKind::Circle: {
      const CanvasCircle &c = draw.circles()[a.index], &d = draw.circles()[b.index];
      return c.x == d.x && c.y == d.y && c.radius == d.radius;
    }
    case CanvasItemKind::Text: break;
  }
  return true;
}

// A hash of a mark's shape, alike for marks SameShape finds alike (0 and
// -0 alike too). Of a line of many points (a chart's curve holds
// thousands), only its count and a few points spread along it are mixed:
// every mark is hashed as a room first reads it, and marks that share
// those few points are told apart by SameShape.
std::uint64_t ShapeHash(const Canvas& draw, const CanvasItem& item) {
  std::uint64_t hash = static_cast<std::uint64_t>(item.kind) + 1;
  auto mix = [&](double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
    hash = (hash ^ bits) * 0x100000001B3ull;
    hash ^= hash >> 29;
  };
  auto points = [&](const std::vector<CanvasPoint>& p) {
    constexpr std::size_t Mixed = 8;
    mix(static_cast<double>(p.size()));
    const std::size_t count = std::min(p.size(), Mixed);
    for (std::size_t k = 0; k < count; ++k) {
      const CanvasPoint& point = p[count < 2 ? 0 : k * (p.size() - 1) / (count - 1)];
      mix(point.x);
      mix(point.y);
    }
  };
  switch (item.kind) {
    case CanvasItemKind::Line: {
      const CanvasLine& l = draw.lines()[item.index];
      for (double v : {l.x1, l.y1, l.x2, l.y2}) mix(v);
      break;
    }
    case CanvasItemKind::Polyline: points(draw.polylines()[item.index].points); break;
    case CanvasItemKind::Polygon: {
      const CanvasPolygon& p = draw.polygons()[item.index];
      mix(Filled(p) ? 1 : 0);
      points(p.points);
      break;
    }
    case CanvasItemKind::Circle: {
      const CanvasCircle& c = draw.circles()[item.index];
      for (double v : {c.x, c.y, c.radius}) mix(v);
      break;
    }
    case CanvasItemKind::Text: break;
  }
  return hash;
}

}  // namespace

bool FreeRoom::shapeHeld(std::size_t item) const {
  const Canvas& draw = *draw_;
  const std::vector<CanvasItem>& items = draw.items();
  // Kept at most half full, so that a free slot ends every search.
  if (2 * (shapesHeld_ + 1) > shapes_.size()) {
    std::vector<std::uint32_t> held = std::move(shapes_);
    shapes_.assign(std::max<std::size_t>(64, 2 * held.size()), 0);
    for (std::uint32_t at : held)
      if (at != 0) {
        std::size_t slot = ShapeHash(draw, items[at - 1]) & (shapes_.size() - 1);
        while (shapes_[slot] != 0) slot = (slot + 1) & (shapes_.size() - 1);
        shapes_[slot] = at;
      }
  }
  std::size_t slot = ShapeHash(draw, items[item]) & (shapes_.size() - 1);
  for (; shapes_[slot] != 0; slot = (slot + 1) & (shapes_.size() - 1))
    if (SameShape(draw, items[shapes_[slot] - 1], items[item])) return true;
  shapes_[slot] = static_cast<std::uint32_t>(item + 1);
  ++shapesHeld_;
  return false;
}

void FreeRoom::catchUp() const {
  const Canvas& draw = *draw_;
  // Every question asks first: most find nothing new.
  if (textsSeen_ == draw.texts().size() && itemsSeen_ == draw.items().size()) return;
  const std::span<const std::optional<PageBox>> boxes = draw.textBoxes();
  for (; textsSeen_ < boxes.size(); ++textsSeen_)
    if (boxes[textsSeen_]) index(true, static_cast<std::uint32_t>(textsSeen_), *boxes[textsSeen_]);
  const std::vector<CanvasItem>& items = draw.items();
  if (itemsSeen_ < firstMark_) itemsSeen_ = std::min(firstMark_, items.size());
  for (; itemsSeen_ < items.size(); ++itemsSeen_) {
    const CanvasItem& item = items[itemsSeen_];
    PageBox box;
    switch (item.kind) {
      case CanvasItemKind::Line: {
        const CanvasLine& l = draw.lines()[item.index];
        box = {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
               std::max(l.y1, l.y2)};
        break;
      }
      case CanvasItemKind::Polyline: box = BoxOf(draw.polylines()[item.index].points); break;
      case CanvasItemKind::Polygon: box = BoxOf(draw.polygons()[item.index].points); break;
      case CanvasItemKind::Circle: {
        // Round on the page: its radius is in y units.
        const CanvasCircle& c = draw.circles()[item.index];
        const double ry = std::abs(c.radius);
        const double rx = ry * draw.twipsPerUnitY() / draw.twipsPerUnitX();
        box = {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
        break;
      }
      case CanvasItemKind::Text: continue;
    }
    // A mark drawn again where it stands already keeps nothing more clear:
    // many supports at one place draw their lines and triangles there once
    // each.
    if (shapeHeld(itemsSeen_)) continue;
    index(false, static_cast<std::uint32_t>(itemsSeen_), box);
    marksIndexed_.resize(itemsSeen_ + 1, false);
    marksIndexed_[itemsSeen_] = true;
  }
}

PageBox FreeRoom::inkOf(const PageBox& box) const {
  const double height = box.top - box.bottom;
  const double side = InkSide * height * draw_->twipsPerUnitY() / draw_->twipsPerUnitX();
  return {box.left + side, box.bottom + InkBottom * height, box.right - side,
          box.top - InkTop * height};
}

bool FreeRoom::crossed(const PageBox& box) const {
  const Canvas& draw = *draw_;
  const PageBox ink = inkOf(box);
  if (!(ink.right > ink.left) || !(ink.top > ink.bottom)) return false;
  auto through = [&](double x1, double y1, double x2, double y2) {
    if (std::max(x1, x2) < ink.left || std::min(x1, x2) > ink.right ||
        std::max(y1, y2) < ink.bottom || std::min(y1, y2) > ink.top)
      return false;
    return SegmentLengthInBox(x1, y1, x2, y2, ink.left, ink.bottom, ink.right, ink.top) > 0;
  };
  const double mx = (ink.left + ink.right) / 2, my = (ink.bottom + ink.top) / 2;
  // Circles are round on the page, their radius in y units.
  const double ky = draw.twipsPerUnitX() / draw.twipsPerUnitY();
  return anyNear(false, ink, [&](std::uint32_t n) {
    if (n >= AddedMarks) {
      const Segment& s = added_[n - AddedMarks];
      return through(s.x1, s.y1, s.x2, s.y2);
    }
    const CanvasItem& item = draw.items()[n];
    switch (item.kind) {
      case CanvasItemKind::Line: {
        const CanvasLine& l = draw.lines()[item.index];
        if (through(l.x1, l.y1, l.x2, l.y2)) return true;
        break;
      }
      case CanvasItemKind::Polyline: {
        const std::vector<CanvasPoint>& p = draw.polylines()[item.index].points;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
          if (through(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y)) return true;
        break;
      }
      case CanvasItemKind::Polygon: {
        const CanvasPolygon& polygon = draw.polygons()[item.index];
        const std::vector<CanvasPoint>& p = polygon.points;
        for (std::size_t i = 0; i < p.size(); ++i) {
          const CanvasPoint& b = p[(i + 1) % p.size()];
          if (through(p[i].x, p[i].y, b.x, b.y)) return true;
        }
        const bool filled = polygon.fill.style == FillSolid || polygon.fill.style == FillHatch;
        if (filled && p.size() > 2 && PointInPolygon(p, mx, my)) return true;
        break;
      }
      case CanvasItemKind::Circle: {
        const CanvasCircle& d = draw.circles()[item.index];
        const double nx = std::clamp(d.x, ink.left, ink.right);
        const double ny = std::clamp(d.y, ink.bottom, ink.top);
        if (std::hypot((d.x - nx) * ky, d.y - ny) < std::abs(d.radius)) return true;
        break;
      }
      case CanvasItemKind::Text: break;
    }
    return false;
  });
}

bool TextOnText(const PageBox& box, const PageBox& other, double gap) {
  const PageBox reach{box.left - gap, box.bottom, box.right + gap, box.top};
  if (!Meet(reach, other)) return false;
  return Overlap(box.bottom, box.top, other.bottom, other.top, RowsMayMeet(box, other)) &&
         Overlap(box.left - gap, box.right + gap, other.left, other.right, 0.0);
}

void FreeRoom::leaveOut(std::vector<std::uint32_t> texts) {
  std::sort(texts.begin(), texts.end());
  leftOut_ = std::move(texts);
}

bool FreeRoom::isLeftOut(std::uint32_t text) const {
  return !leftOut_.empty() && std::binary_search(leftOut_.begin(), leftOut_.end(), text);
}

void FreeRoom::setBounds(const PageBox& bounds) {
  area_ = page_;
  area_.left = std::max(area_.left, bounds.left);
  area_.right = std::min(area_.right, bounds.right);
  area_.bottom = std::max(area_.bottom, bounds.bottom);
  area_.top = std::min(area_.top, bounds.top);
}

bool FreeRoom::inside(std::span<const PageBox> boxes) const {
  const PageBox page = area();
  for (const PageBox& box : boxes)
    if (box.left < page.left || box.right > page.right || box.bottom < page.bottom ||
        box.top > page.top)
      return false;
  return true;
}

bool FreeRoom::clear(std::span<const PageBox> boxes, double gap) const {
  catchUp();
  if (!inside(boxes)) return false;
  const std::span<const std::optional<PageBox>> texts = draw_->textBoxes();
  for (const PageBox& box : boxes) {
    const PageBox reach{box.left - gap, box.bottom, box.right + gap, box.top};
    if (anyNear(true, reach,
                [&](std::uint32_t n) { return TextOnText(box, *texts[n], gap) && !isLeftOut(n); }))
      return false;
    for (const PageBox& other : kept_)
      if (TextOnText(box, other, gap)) return false;
    if (crossed(box)) return false;
  }
  return true;
}

void MeasuredBoxes(std::span<const TextMeasure> lines, const TextSpot& spot, double step,
                   std::vector<PageBox>& boxes) {
  boxes.clear();
  for (std::size_t i = 0; i < lines.size(); ++i)
    boxes.push_back(
        MeasuredBoxAt(lines[i], spot.x, spot.y - static_cast<double>(i) * step, spot.align));
}

std::vector<PageBox> PlacedBoxes(const Canvas& draw, const PlacedText& placed) {
  std::vector<TextMeasure> lines;
  for (const std::string& line : placed.lines) lines.push_back(MeasureText(draw, line));
  std::vector<PageBox> boxes;
  MeasuredBoxes(lines, placed.spot, placed.step, boxes);
  return boxes;
}

namespace {

// The lines of a text broken into so many, and their measures (the text
// below them last), worked out the first time a spot asks for them.
struct Broken {
  std::vector<std::string> lines;
  std::vector<TextMeasure> measures;
};

// ForEachPlace, calling visit without a std::function in between: a
// text tries a place for every spot and every break, and a figure places
// thousands of texts in every trial. Nothing is allocated for the spots,
// which come in order of rank from every figure, and the breaks of up to
// a few lines are kept in place.
template <typename Visit>
void EachPlace(const Canvas& draw, std::string_view text, std::span<const TextSpot> spots,
               int maxLines, std::string_view below, const Visit& visit) {
  if (spots.empty()) return;
  // Candidates by rank, an extra line counting as one; whole before broken.
  int lowest = spots.front().rank, highest = lowest;
  for (const TextSpot& spot : spots) {
    lowest = std::min(lowest, spot.rank);
    highest = std::max(highest, spot.rank);
  }
  // The spots of each rank in their order, so that a text offered many
  // spots and lines looks only at those of the rank it costs: the spots
  // themselves where they come in order of rank, else pointers to them
  // put in that order.
  auto byRank = [](const TextSpot& a, const TextSpot& b) { return a.rank < b.rank; };
  const bool inOrder = std::is_sorted(spots.begin(), spots.end(), byRank);
  std::vector<const TextSpot*> ordered;
  if (!inOrder) {
    for (const TextSpot& spot : spots) ordered.push_back(&spot);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const TextSpot* a, const TextSpot* b) { return byRank(*a, *b); });
  }
  const int most = std::max(maxLines, 1);
  constexpr int KeptInPlace = 4;
  std::array<Broken, KeptInPlace> fewLines;
  std::vector<Broken> moreLines(static_cast<std::size_t>(std::max(most - KeptInPlace, 0)));
  auto brokenInto = [&](int lines) -> Broken& {
    return lines <= KeptInPlace ? fewLines[static_cast<std::size_t>(lines - 1)]
                                : moreLines[static_cast<std::size_t>(lines - KeptInPlace - 1)];
  };
  // Whether visit took a place among the spots of rank, broken into lines.
  auto tryRank = [&](int rank, int lines) {
    Broken& broken = brokenInto(lines);
    auto tryAt = [&](const TextSpot& at) {
      if (broken.lines.empty()) broken.lines = WrapIntoLines(draw, text, lines);
      // A break that gives fewer lines was tried already.
      if (static_cast<int>(broken.lines.size()) != lines && lines > 1) return false;
      if (broken.measures.empty()) {
        for (const std::string& line : broken.lines)
          broken.measures.push_back(MeasureText(draw, line));
        if (!below.empty()) broken.measures.push_back(MeasureText(draw, below));
      }
      return visit(broken.lines, std::span<const TextMeasure>(broken.measures), at);
    };
    if (inOrder) {
      const TextSpot key{0, 0, AlignCentre, rank};
      const auto [first, last] = std::equal_range(spots.begin(), spots.end(), key, byRank);
      for (auto at = first; at != last; ++at)
        if (tryAt(*at)) return true;
    } else {
      const TextSpot key{0, 0, AlignCentre, rank};
      const auto [first, last] =
          std::equal_range(ordered.begin(), ordered.end(), &key,
                           [&](const TextSpot* a, const TextSpot* b) { return byRank(*a, *b); });
      for (auto at = first; at != last; ++at)
        if (tryAt(**at)) return true;
    }
    return false;
  };
  for (int cost = lowest; cost <= highest + maxLines - 1; ++cost) {
    for (int lines = 1; lines <= most; ++lines) {
      const int rank = cost - lines + 1;
      if (rank < lowest || rank > highest) continue;
      if (tryRank(rank, lines)) return;
    }
  }
}

}  // namespace

void ForEachPlace(const Canvas& draw, std::string_view text, std::span<const TextSpot> spots,
                  int maxLines, std::string_view below, const PlaceVisit& visit) {
  EachPlace(draw, text, spots, maxLines, below, visit);
}

std::optional<PlacedText> FindPlace(const Canvas& draw, const FreeRoom& room, std::string_view text,
                                    std::span<const TextSpot> spots, double step, int maxLines,
                                    double gap, std::string_view below) {
  std::optional<PlacedText> placed;
  std::vector<PageBox> boxes;
  EachPlace(draw, text, spots, maxLines, below,
            [&](const std::vector<std::string>& broken, std::span<const TextMeasure> measures,
                const TextSpot& spot) {
              MeasuredBoxes(measures, spot, step, boxes);
              if (!room.clear(boxes, gap)) return false;
              placed = PlacedText{broken, spot, step};
              if (!below.empty()) placed->lines.emplace_back(below);
              return true;
            });
  return placed;
}

void DrawPlaced(Canvas& draw, const PlacedText& placed) {
  const int align = draw.textAlign();
  draw.setTextAlign(placed.spot.align);
  draw.setCurrentX(placed.spot.x);
  for (std::size_t i = 0; i < placed.lines.size(); ++i) {
    draw.setCurrentY(placed.spot.y - static_cast<double>(i) * placed.step);
    draw.drawText(placed.lines[i]);
  }
  draw.setTextAlign(align);
}

namespace {

// CutAtFront of a name already read character by character.
std::string CutOf(std::span<const std::string_view> chars, std::size_t keep) {
  std::string text = "\xE2\x80\xA6";
  for (std::size_t i = chars.size() - std::min(keep, chars.size()); i < chars.size(); ++i)
    text += chars[i];
  return text;
}

}  // namespace

std::string CutAtFront(std::string_view name, std::size_t keep) {
  return CutOf(Utf8Characters(name), keep);
}

namespace {

// A name's shortest form, "…" and its last character; a name of one
// character as it is.
std::string ShortestForm(std::string_view name) {
  const std::vector<std::string_view> chars = Utf8Characters(name);
  return chars.size() > 1 ? "\xE2\x80\xA6" + std::string(chars.back()) : std::string(name);
}

}  // namespace

std::optional<PlacedText> FindNamePlace(const Canvas& draw, const FreeRoom& room,
                                        std::string_view name, std::span<const TextSpot> spots,
                                        double step, int maxLines, double gap,
                                        std::string_view below) {
  std::optional<PlacedText> placed = FindPlace(draw, room, name, spots, step, maxLines, gap, below);
  if (!placed) placed = FindCutPlace(draw, room, name, spots, step, gap, below);
  return placed;
}

std::optional<PlacedText> FindCutPlace(const Canvas& draw, const FreeRoom& room,
                                       std::string_view name, std::span<const TextSpot> spots,
                                       double step, double gap, std::string_view below) {
  // The longest end of the name that a spot holds; a shorter end fits
  // wherever a longer one does.
  std::optional<PlacedText> placed;
  const std::vector<std::string_view> chars = Utf8Characters(name);
  // Each end tried is cut from the characters read once.
  auto cut = [&](std::size_t keep) { return CutOf(chars, keep); };
  std::size_t low = 1, high = chars.size() > 1 ? chars.size() - 1 : 0;
  // Where not even the shortest end fits, no longer one does.
  if (high >= 1 && !FindPlace(draw, room, cut(1), spots, step, 1, gap, below)) high = 0;
  while (low <= high) {
    const std::size_t keep = (low + high) / 2;
    if (auto fits = FindPlace(draw, room, cut(keep), spots, step, 1, gap, below)) {
      placed = fits;
      low = keep + 1;
    } else {
      high = keep - 1;
    }
  }
  return placed;
}

namespace {

// How many of its own widths a name's shortest form may move beside a
// spot, or rows past the last, where no spot holds it.
constexpr int FartherSteps = 8;

}  // namespace

std::optional<PlacedText> FindNameNearby(const Canvas& draw, const FreeRoom& room,
                                         std::string_view name, std::span<const TextSpot> spots,
                                         double step, int maxLines, double gap) {
  std::optional<PlacedText> placed = FindNamePlace(draw, room, name, spots, step, maxLines, gap);
  if (!placed && !spots.empty()) {
    const std::string shortest = ShortestForm(name);
    const double width = draw.textWidth(shortest) + 2 * gap;
    std::vector<TextSpot> farther;
    for (const TextSpot& spot : spots)
      for (int k = 1; k <= FartherSteps; ++k)
        for (int side : {-1, 1})
          farther.push_back({spot.x + side * k * width, spot.y, spot.align, spot.rank + k});
    for (int k = 1; k <= FartherSteps; ++k)
      farther.push_back(
          {spots.back().x, spots.back().y - k * step, spots.back().align, spots.back().rank + k});
    // Where its own rows run past the drawing's edge, the rows above the
    // first, and beside them, inside it.
    const TextSpot& first = spots.front();
    if (!room.inside(PlacedBoxes(draw, {{shortest}, first, step})))
      for (int k = 1; k <= FartherSteps; ++k)
        for (int s = -FartherSteps; s <= FartherSteps; ++s)
          farther.push_back(
              {first.x + s * width, first.y + k * step, first.align, first.rank + k + std::abs(s)});
    placed = FindPlace(draw, room, shortest, farther, step, 1, gap);
  }
  return placed;
}

bool LeftOutWithoutRoom(const RowText& label) {
  return label.wholeElsewhere || label.shownElsewhere;
}

std::vector<TextSpot> RowSpots(double x, double y, int align, double step, int count) {
  std::vector<TextSpot> spots;
  for (int k = 0; k < count; ++k) spots.push_back({x, y - k * step, align, k});
  return spots;
}

std::vector<std::size_t> OrderOfX(const std::vector<RowText>& labels) {
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return labels[a].x < labels[b].x; });
  return order;
}

std::vector<std::size_t> OrderOfPlacing(const std::vector<RowText>& labels) {
  std::vector<std::size_t> order = OrderOfX(labels);
  auto turn = [&](std::size_t i) {
    return labels[i].placedFirst ? 0 : labels[i].wholeElsewhere ? 2 : 1;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return turn(a) < turn(b); });
  return order;
}

namespace {

// How many half widths of its own a label that may not be cut (a node's
// number) may move beside its spots where none of them holds it: so close
// that a reader still matches it to its node.
constexpr int BesideHalfWidths = 4;

// A place in the spots' rows beside them, nearest first, where no spot holds
// the text itself.
std::optional<PlacedText> FindPlaceBeside(const Canvas& draw, const FreeRoom& room,
                                          std::string_view text, std::span<const TextSpot> spots,
                                          double step, double gap) {
  const double half = 0.5 * (draw.textWidth(text) + 2 * gap);
  for (int k = 1; k <= BesideHalfWidths; ++k) {
    std::vector<TextSpot> beside;
    for (const TextSpot& spot : spots)
      for (int side : {-1, 1})
        beside.push_back({spot.x + side * k * half, spot.y, spot.align, spot.rank});
    if (std::optional<PlacedText> placed = FindPlace(draw, room, text, beside, step, 1, gap))
      return placed;
  }
  return std::nullopt;
}

}  // namespace

RowsTaken PlaceRows(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                    double base, double step, int extraRows, int maxLines, bool names, bool aside,
                    bool cutsLast) {
  std::vector<std::size_t> order = OrderOfPlacing(labels);
  RowsTaken taken{0, base, std::vector<int>(labels.size())};
  if (names) taken.whole.resize(labels.size());
  const double gap = TextGap(draw);
  // With cutsLast, the names with no clear place whole, met on the way,
  // wait at the end of the order.
  std::vector<bool> waiting(labels.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const RowText& label = labels[i];
    taken.rowOf[i] = label.firstRow;
    if (label.text.empty()) {
      // Drawn all the same, as the figure draws an empty name.
      DrawPlaced(draw, {{label.text}, {label.x, base - label.firstRow * step}, step});
      continue;
    }
    std::vector<TextSpot> spots =
        RowSpots(label.x, base - label.firstRow * step, AlignCentre, step, extraRows + 1);
    if (aside) {
      // In each row, centred first, then ending or beginning at its x.
      std::vector<TextSpot> each;
      for (const TextSpot& spot : spots) {
        each.push_back(spot);
        each.push_back({spot.x, spot.y, AlignEnd, spot.rank});
        each.push_back({spot.x, spot.y, AlignStart, spot.rank});
      }
      spots = std::move(each);
    }
    std::optional<PlacedText> whole;
    if (names && cutsLast && !waiting[i]) {
      whole = FindPlace(draw, room, label.text, spots, step, maxLines, gap);
      if (!whole) {
        waiting[i] = true;
        order.push_back(i);
        continue;
      }
      DrawPlaced(draw, *whole);
    }
    // A text that may not be cut moves beside its own rows, else, unless
    // the page shows it elsewhere, into the rows past them as far as the
    // room goes; with no clear room even so it is left out rather than
    // drawn over what lies there.
    if (!names) {
      whole = FindPlace(draw, room, label.text, spots, step, maxLines, gap);
      if (!whole) whole = FindPlaceBeside(draw, room, label.text, spots, step, gap);
      if (!whole && !LeftOutWithoutRoom(label)) {
        DeclaredText further{label.text, {}, false, FurtherRows(room, spots, step)};
        further.maxLines = maxLines;
        whole = FindDeclared(draw, room, further, step, gap).at;
      }
      if (!whole) continue;
      DrawPlaced(draw, *whole);
    }
    std::optional<PlacedText> nearby;
    if (names && !whole) {
      // Not even cut clear of the rest: left out, never drawn over another
      // text or across a line.
      nearby = FindNameNearby(draw, room, label.text, spots, step, maxLines, gap);
      if (!nearby) continue;
      DrawPlaced(draw, *nearby);
    }
    const PlacedText placed = whole ? *whole : *nearby;
    const int lines = static_cast<int>(placed.lines.size());
    const std::string_view cut = "\xE2\x80\xA6";
    if (names && (whole || !placed.lines.front().starts_with(cut) || label.text.starts_with(cut)))
      taken.whole[i] = placed;
    taken.rowOf[i] = label.firstRow + placed.spot.rank;
    taken.rows = std::max(taken.rows, taken.rowOf[i] + lines);
    for (const PageBox& box : PlacedBoxes(draw, placed))
      taken.bottom = std::min(taken.bottom, box.bottom);
  }
  return taken;
}

double TextGap(const Canvas& draw) {
  return 0.25 * std::abs(draw.fontSize()) * draw.twipsPerUnitY() / draw.twipsPerUnitX();
}

}  // namespace girvane
