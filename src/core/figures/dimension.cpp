#include "figures/dimension.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/farther_place.h"
#include "figures/node_rows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/number_format.h"

namespace girvane {

namespace {

// How many steps of a row's height a packed label may move along its rows,
// each way, still spanning its segment's middle.
constexpr int MostLabelShifts = 6;
// Labels are packed only where one in so many at most are cut one after
// another: where more are, packing them gains no room enough.
constexpr std::size_t MostLeftOutPacked = 4;

struct Segment {
  double xa, xb, middle;
};

// The pen and font of a chain; the step between its rows of text.
double ChainSettings(Canvas& draw) {
  draw.setPenWidth(0.0);
  draw.setPenColor(Black);
  draw.setFontSize(0.014 * std::abs(draw.windowHeight()));
  draw.setTextAlign(AlignCentre);
  return TextRowStep(draw, draw.textWidth("A"));
}

// The segments of a chain scaled to fill its range; none for a chain
// without length.
std::vector<Segment> Segments(const DimensionChain& chain) {
  double total = 0.0;
  for (double length : chain.lengths) total += length;
  std::vector<Segment> segments;
  if (chain.lengths.empty() || !(total > 0)) return segments;
  const double scale = (chain.xEnd - chain.xStart) / total;
  double before = 0.0;
  for (double length : chain.lengths) {
    const double after = before + length;
    segments.push_back({chain.xStart + before * scale, chain.xStart + after * scale,
                        (before + after) / 2.0 * scale + chain.xStart});
    before = after;
  }
  return segments;
}

// A segment's length as the chain writes it.
std::string ValueText(const std::optional<NumberFormat>& format, double length) {
  return format ? applyNumberFormat(*format, length) : formatPlain(length);
}

// Halfway between the line and the reference: where the extension lines end
// and the labels hang from.
double LabelsHang(const DimensionChain& chain) {
  return (chain.yRef + chain.yLine) / 2.0;
}

// A label below its segment: whole or cut in its own rows, between the
// extension lines, a row lower, or beside them, and in further rows down
// as many as the chain allows (a long name of a short segment); where not
// even cut, whole in the rows past them down to the chain's bottom, else
// cut there; with no clear room even so it is left out rather than drawn
// over the texts and lines there.
DeclaredText LabelText(const DimensionChain& chain, const Segment& seg, const std::string& label,
                       double ym, double a, double gap) {
  const double right = std::max(seg.xa, seg.xb) + gap, left = std::min(seg.xa, seg.xb) - gap;
  DeclaredText declared{label,
                        {{seg.middle, ym - a, AlignCentre, 0},
                         {seg.middle, ym - 2 * a, AlignCentre, 1},
                         {right, ym - a, AlignStart, 1},
                         {left, ym - a, AlignEnd, 1}}};
  for (int row = 2; row < chain.labelRows; ++row) {
    declared.places.push_back({seg.middle, ym - (row + 1) * a, AlignCentre, row});
    declared.places.push_back({right, ym - row * a, AlignStart, row});
    declared.places.push_back({left, ym - row * a, AlignEnd, row});
  }
  declared.maxLines = chain.labelLines;
  declared.mayCut = true;
  declared.cutBeforeFurther = true;
  declared.rowsPast = true;
  return declared;
}

// The orders the labels are tried in (by their numbers among those
// declared, textOf giving each segment's, or none past the last): along
// the chain from its start; where that cuts names, from its end, from both
// ends by turns, and those of the shortest segments first. The names of
// short segments, at the ends above all, which have room on one side only,
// otherwise find it taken by the names placed before them.
std::vector<std::vector<std::size_t>> LabelOrders(const std::vector<Segment>& segments,
                                                  const std::vector<std::size_t>& textOf) {
  const std::size_t n = segments.size();
  std::vector<std::size_t> bySegment[4];
  for (std::size_t k = 0; k < n; ++k) {
    bySegment[0].push_back(k);
    bySegment[1].push_back(n - 1 - k);
    bySegment[2].push_back(k % 2 == 0 ? k / 2 : n - 1 - k / 2);
    bySegment[3].push_back(k);
  }
  auto length = [&](std::size_t i) { return std::abs(segments[i].xb - segments[i].xa); };
  std::stable_sort(bySegment[3].begin(), bySegment[3].end(),
                   [&](std::size_t i, std::size_t j) { return length(i) < length(j); });
  std::vector<std::vector<std::size_t>> orders;
  for (const std::vector<std::size_t>& order : bySegment) {
    orders.emplace_back();
    for (std::size_t i : order)
      if (textOf[i] < n) orders.back().push_back(textOf[i]);
  }
  return orders;
}

}  // namespace

void DrawDimension(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                   double yLine, double yFoot, double yRef, std::span<const std::string> labels,
                   std::span<const double> lengths, int showLabels, int showLengths) {
  const DimensionChain chain{xStart, xEnd,    yLine,      yFoot,       yRef,
                             labels, lengths, showLabels, showLengths, std::nullopt};
  DrawDimensionLines(draw, settings, chain);
  DrawDimensionTexts(draw, settings, chain);
}

void DrawDimensionLines(Canvas& draw, const DisplaySettings& settings,
                        const DimensionChain& chain) {
  ChainSettings(draw);
  const double ratio = settings.FigModelRatioH > 0 ? settings.FigModelRatioH : 1.0;
  const double headLength = std::abs(draw.windowHeight()) / 150.0 / ratio;
  const double ym = LabelsHang(chain);
  for (const Segment& seg : Segments(chain)) {
    DrawArrow(draw, seg.xa, chain.yLine, seg.xb, chain.yLine, headLength, 1.0, ArrowOpen,
              ArrowOpen);
    draw.drawLine(seg.xa, chain.yFoot, seg.xa, ym);
    draw.drawLine(seg.xb, chain.yFoot, seg.xb, ym);
  }
}

namespace {

// What the texts of a chain share: its segments, the step between their
// rows, the gap beside them, the window's sides and where the labels hang.
struct ChainTexts {
  const DimensionChain& chain;
  std::vector<Segment> segments;
  double a, gap, left, right, ym;
};

// The lengths above the line, by turns on its first and second row, taking
// the other row or one further up where their own is taken, as high as the
// chain lets them: by default as far above the line as its extension lines
// reach below it, where the next chain begins. How many found no place.
std::size_t DrawChainValues(Canvas& draw, FreeRoom& room, const DisplaySettings& settings,
                            const ChainTexts& at) {
  const DimensionChain& chain = at.chain;
  const std::optional<NumberFormat> format = parseNumberFormat(settings.FigModelFmtDim);
  const double top = chain.valuesTop.value_or(chain.yLine + std::abs(chain.yLine - chain.yFoot));
  room.setBounds({at.left, chain.yLine, at.right, top});
  std::vector<LineValue> values;
  for (std::size_t i = 0; i < at.segments.size(); ++i)
    values.push_back({at.segments[i].middle, ValueText(format, chain.lengths[i])});
  return PlaceValuesApart(draw, room, values, chain.yLine, at.a, 1.3, top, at.gap,
                          chain.valuesAsideTop);
}

// The labels below the line between the extension lines; a label wider
// than its segment stands beside it, or a row lower, or breaks into lines
// (LabelText), in the orders LabelOrders tries.
void DrawChainLabels(Canvas& draw, FreeRoom& room, const ChainTexts& at) {
  const DimensionChain& chain = at.chain;
  const std::vector<Segment>& segments = at.segments;
  const double a = at.a, ym = at.ym;
  // The chains below were drawn before: the labels may reach down to their
  // values, or to the bottom the chain sets.
  const PageBox bounds{at.left,
                       chain.labelsBottom.value_or(
                           std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight())),
                       at.right, ym};
  room.setBounds(bounds);
  const std::size_t n = segments.size();
  // The drawing before any label, for the packed rows below.
  std::optional<Canvas> before;
  if (chain.packLabels) before = draw;
  std::vector<DeclaredText> labels;
  std::vector<std::size_t> textOf(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string label = i < chain.labels.size() ? chain.labels[i] : std::string();
    if (label.empty()) {
      DrawPlaced(draw, {{label}, {segments[i].middle, ym - a, AlignCentre, 0}, a});
      continue;
    }
    textOf[i] = labels.size();
    labels.push_back(LabelText(chain, segments[i], label, ym, a, at.gap));
  }
  const std::vector<DeclaredOutcome> placed =
      PlaceDeclaredInOrders(draw, room, labels, LabelOrders(segments, textOf), a, at.gap);
  const std::size_t fewestCut = CountCut(labels, placed);
  // Where that still cuts some, the labels are tried as the node rows place
  // crowded names, narrow between their neighbours and packed, kept where
  // that cuts fewer.
  if (!chain.packLabels || fewestCut == 0 || fewestCut > n / MostLeftOutPacked) return;
  std::vector<RowText> rows;
  for (std::size_t i = 0; i < n; ++i)
    rows.push_back(
        {segments[i].middle, i < chain.labels.size() ? chain.labels[i] : std::string(), 0});
  const std::size_t first = before->texts().size();
  Canvas packed = *before;
  PlaceNameRows(packed, bounds, rows, ym - a, a, chain.labelRows - 1, {}, MostLabelShifts);
  if (NamesCutFrom(packed, first) < fewestCut) draw = std::move(packed);
}

// The values the search of places apart left with no clear place, once
// the others stand: each at its places shifted along their rows, so far
// at most that it still spans its x by a gap each side (names packed
// along their rows still span their marks), the nearer shift first; else
// in the rows above them from ownTop up to top, shifted as well. A short segment
// between long ones has its rows taken by its neighbours' values, which
// leave room beside them. A value clear nowhere even so is not drawn.
void PlaceValuesAside(Canvas& draw, const FreeRoom& room, std::span<const DeclaredText> declared,
                      std::span<const DeclaredOutcome> placed, std::span<const LineValue> values,
                      double step, double gap, double ownTop, double top) {
  std::optional<FreeRoom> above;
  for (std::size_t i = 0; i < declared.size(); ++i) {
    if (placed[i].placement != Placement::Lost || declared[i].places.empty()) continue;
    const DeclaredText& value = declared[i];
    const PageBox box = TextBoxAt(draw, values[i].x, 0.0, AlignCentre, value.text);
    const double farthest = (box.right - box.left) / 2.0 - gap;
    const Shifts shifts{gap, farthest > 0 ? static_cast<int>(std::floor(farthest / gap)) : 0};
    std::optional<PlacedText> at =
        FindFartherPlace(draw, room, value.text, value.places, step, 1, gap, shifts);
    // Its places run up from its first row to its highest, the last below
    // ownTop: rows above them only where top lies higher, in a room
    // reaching up to top (made once, where the room stops short of it).
    if (!at && top > ownTop) {
      if (!above && top > room.area().top) {
        above = room;
        const PageBox area = room.area();
        above->setBounds({area.left, area.bottom, area.right, top});
      }
      const FreeRoom& upTo = above ? *above : room;
      const auto [lowest, highest] =
          std::minmax_element(value.places.begin(), value.places.end(),
                              [](const TextSpot& a, const TextSpot& b) { return a.y < b.y; });
      const TextSpot ends[] = {*lowest, *highest};
      std::vector<TextSpot> rows = FurtherRows(upTo, ends, step);
      std::erase_if(rows, [&](const TextSpot& spot) { return spot.y > top; });
      if (!rows.empty()) at = FindFartherPlace(draw, upTo, value.text, rows, step, 1, gap, shifts);
    }
    if (at) DrawPlaced(draw, *at);
  }
}

}  // namespace

std::size_t DrawDimensionTexts(Canvas& draw, const DisplaySettings& settings,
                               const DimensionChain& chain) {
  const double a = ChainSettings(draw);
  const double left = draw.windowLeft();
  const ChainTexts at{chain,
                      Segments(chain),
                      a,
                      TextGap(draw),
                      left,
                      left + std::abs(draw.windowWidth()),
                      LabelsHang(chain)};
  if (at.segments.empty()) return 0;
  FreeRoom room(draw);
  std::size_t lost = 0;
  if (chain.showLengths == 1) lost = DrawChainValues(draw, room, settings, at);
  if (chain.showLabels == 1 && settings.FigModelShowName == 1) DrawChainLabels(draw, room, at);
  return lost;
}

std::size_t PlaceValuesApart(Canvas& draw, const FreeRoom& room, std::span<const LineValue> values,
                             double base, double step, double offset, double top, double gap,
                             std::optional<double> asideTop) {
  std::vector<DeclaredText> declared;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double own = static_cast<double>(i % 2) + offset;
    const double other = static_cast<double>((i + 1) % 2) + offset;
    // Centred on its x, or as near it as keeps it inside the room's sides
    // (a value at the end of a chain reaching to the window's edge).
    const PageBox area = room.area();
    const PageBox centred = TextBoxAt(draw, values[i].x, base, AlignCentre, values[i].text);
    double x = values[i].x;
    if (centred.right - centred.left <= area.right - area.left)
      x += std::max(0.0, area.left - centred.left) - std::max(0.0, centred.right - area.right);
    DeclaredText value{
        values[i].text,
        {{x, base + step * own, AlignCentre, 0}, {x, base + step * other, AlignCentre, 1}}};
    for (int row = 2; base + step * (row + offset) <= top; ++row)
      value.places.push_back({x, base + step * (row + offset), AlignCentre, row});
    declared.push_back(std::move(value));
  }
  // Each value at a place of its own apart from the others where the
  // search finds such a choice, else at the first the values before it
  // leave clear. A value left no clear place is not drawn: over another it
  // would read as neither, and the figure that counts it gives its values
  // more rows.
  const std::vector<DeclaredOutcome> placed = PlaceDeclaredApart(draw, room, declared, step, gap);
  if (asideTop) PlaceValuesAside(draw, room, declared, placed, values, step, gap, top, *asideTop);
  return CountPlaced(placed, Placement::Lost);
}

double DimensionLabelRowBottom(Canvas& draw, double yLine, double yRef) {
  const double a = ChainSettings(draw);
  return (yRef + yLine) / 2.0 - a - draw.textHeight("A");
}

double DimensionRowStep(Canvas& draw) {
  return ChainSettings(draw);
}

int DimensionValueRows(Canvas& draw, const DisplaySettings& settings, const DimensionChain& chain) {
  ChainSettings(draw);
  const std::optional<NumberFormat> format = parseNumberFormat(settings.FigModelFmtDim);
  const double gap = TextGap(draw);
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  double before = left - gap;
  const std::vector<Segment> segments = Segments(chain);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const PageBox box = TextBoxAt(draw, segments[i].middle, chain.yLine, AlignCentre,
                                  ValueText(format, chain.lengths[i]));
    if (box.left < before + gap || box.right > right) return 2;
    before = box.right;
  }
  return 1;
}

}  // namespace girvane
