// The rows of a FreeRoom: for a box of one height in one row, the stretches
// of x it may not reach into, so that a text moving along its row skips the
// places that cannot be clear instead of asking for each.
#include <algorithm>
#include <cmath>

#include "figures/text_ink.h"
#include "figures/text_place.h"

namespace girvane {

namespace {

// How much narrower than what it stands for a stretch is taken, so that a
// place that rounding alone would put on its edge is still asked for.
constexpr double Narrower = 1e-6;

bool Overlap(double a1, double a2, double b1, double b2, double by) {
  return std::min(a2, b2) - std::max(a1, b1) > by;
}

}  // namespace

void FreeRoom::blockText(Row& row, const PageBox& box, double gap, const PageBox& text,
                         bool kept) const {
  // As TextOnText finds a text on another: rows that overlap, and boxes
  // that meet along x within the gap; a text of no width meets none.
  if (!(text.right > text.left) ||
      !Overlap(box.bottom, box.top, text.bottom, text.top, RowsMayMeet(box, text)))
    return;
  (kept ? row.byKept : row.byTexts).add(text.left - gap + Narrower, text.right + gap - Narrower);
}

void FreeRoom::blockSegment(Row& row, const PageBox& box, const PageBox& ink, double x1, double y1,
                            double x2, double y2) const {
  // The part of the segment within the ink's height: a box whose ink
  // reaches over it along x is crossed.
  const double side = ink.left - box.left;
  if (!(ink.top > ink.bottom)) return;
  double lo = 0, hi = 0;
  if (y1 == y2) {
    if (!(y1 > ink.bottom && y1 < ink.top)) return;
    lo = std::min(x1, x2);
    hi = std::max(x1, x2);
  } else {
    const double ta = (ink.bottom - y1) / (y2 - y1), tb = (ink.top - y1) / (y2 - y1);
    const double t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
    if (!(t1 > t0)) return;
    const double xa = x1 + t0 * (x2 - x1), xb = x1 + t1 * (x2 - x1);
    lo = std::min(xa, xb);
    hi = std::max(xa, xb);
  }
  if (!std::isfinite(lo) || !std::isfinite(hi)) return;
  row.byMarks.add(lo + side + Narrower, hi - side - Narrower);
}

void FreeRoom::blockMark(Row& row, const PageBox& box, const PageBox& ink, std::size_t item) const {
  const Canvas& draw = *draw_;
  const CanvasItem& it = draw.items()[item];
  switch (it.kind) {
    case CanvasItemKind::Line: {
      const CanvasLine& l = draw.lines()[it.index];
      blockSegment(row, box, ink, l.x1, l.y1, l.x2, l.y2);
      break;
    }
    case CanvasItemKind::Polyline: {
      const std::vector<CanvasPoint>& p = draw.polylines()[it.index].points;
      for (std::size_t i = 0; i + 1 < p.size(); ++i)
        blockSegment(row, box, ink, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
      break;
    }
    case CanvasItemKind::Polygon: {
      // Its outline; a filled inside is left to clear().
      const std::vector<CanvasPoint>& p = draw.polygons()[it.index].points;
      for (std::size_t i = 0; i < p.size(); ++i) {
        const CanvasPoint& b = p[(i + 1) % p.size()];
        blockSegment(row, box, ink, p[i].x, p[i].y, b.x, b.y);
      }
      break;
    }
    case CanvasItemKind::Circle:
    case CanvasItemKind::Text: break;
  }
}

const FreeRoom::Row& FreeRoom::rowOf(const PageBox& box, double gap) const {
  catchUp();
  auto [found, fresh] = rows_.try_emplace({box.bottom, box.top, gap});
  Row& row = found->second;
  if (fresh) blockFromGrid(row, box, gap);
  const std::span<const std::optional<PageBox>> texts = draw_->textBoxes();
  for (; row.textsSeen < textsSeen_; ++row.textsSeen)
    if (texts[row.textsSeen]) blockText(row, box, gap, *texts[row.textsSeen], false);
  // The ink's box, which every mark is asked against, worked out once.
  const PageBox ink = inkOf(box);
  for (std::size_t i = std::max(row.itemsSeen, firstMark_); i < itemsSeen_; ++i)
    if (i < marksIndexed_.size() && marksIndexed_[i]) blockMark(row, box, ink, i);
  row.itemsSeen = std::max(row.itemsSeen, itemsSeen_);
  for (; row.addedSeen < added_.size(); ++row.addedSeen) {
    const Segment& s = added_[row.addedSeen];
    blockSegment(row, box, ink, s.x1, s.y1, s.x2, s.y2);
  }
  if (row.keptVersion != keptVersion_) {
    row.byKept = BlockedStretches();
    for (const PageBox& other : kept_) blockText(row, box, gap, other, true);
    row.keptVersion = keptVersion_;
  }
  return row;
}

namespace {

// Lines cross only a box wide enough to hold ink.
bool HoldsInk(const PageBox& box, const PageBox& ink) {
  return ink.right > ink.left && box.top > box.bottom;
}

// The start nearest to l that way (rightwards or leftwards) at which a box
// w wide meets none of the stretches.
double OpenWay(const BlockedStretches& stretches, double l, double w, bool rightwards) {
  return rightwards ? stretches.openFrom(l, w) : stretches.openUntil(l, w);
}

// The shift nearest to dx that way at which a box meets none of a row's
// texts, boxes kept clear and, where it holds ink, marks: until none of the
// three moves it further, or it has moved past farthest.
template <typename Row>
double OpenAlong(const Row& row, const PageBox& box, bool inked, double dx, bool rightwards,
                 double farthest) {
  const double w = box.right - box.left;
  double l = box.left + dx;
  bool moved = false;
  for (;;) {
    double next = OpenWay(row.byTexts, l, w, rightwards);
    next = OpenWay(row.byKept, next, w, rightwards);
    if (inked) next = OpenWay(row.byMarks, next, w, rightwards);
    if (next == l) break;
    l = next;
    moved = true;
    if (rightwards ? l - box.left > farthest : l - box.left < farthest) break;
  }
  return moved ? l - box.left : dx;
}

}  // namespace

bool FreeRoom::rowHoldsLeftOut(const PageBox& box) const {
  if (leftOut_.empty()) return false;
  catchUp();
  const std::span<const std::optional<PageBox>> texts = draw_->textBoxes();
  for (std::uint32_t n : leftOut_)
    if (n < texts.size() && texts[n] &&
        std::min(box.top, texts[n]->top) > std::max(box.bottom, texts[n]->bottom))
      return true;
  return false;
}

double FreeRoom::openRight(const PageBox& box, double gap, double dx, double farthest) const {
  if (rowHoldsLeftOut(box)) return dx;
  return OpenAlong(rowOf(box, gap), box, HoldsInk(box, inkOf(box)), dx, true, farthest);
}

double FreeRoom::openLeft(const PageBox& box, double gap, double dx, double farthest) const {
  if (rowHoldsLeftOut(box)) return dx;
  return OpenAlong(rowOf(box, gap), box, HoldsInk(box, inkOf(box)), dx, false, farthest);
}

}  // namespace girvane
