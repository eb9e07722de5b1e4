#include "figures/dimension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "figures/arrows.h"
#include "figures/declared_placement.h"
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

// A value of a chain: the places it may take, in the order it takes them,
// its box at each and whether the box is clear of what is drawn.
struct Value {
  std::string text;
  std::vector<TextSpot> spots;
  std::vector<PageBox> boxes;
  std::vector<bool> clear;
};

// Whether two values stand in one row closer than gap side by side, or on
// each other; the rows are further apart than a line of their font.
bool SideBySide(const PageBox& a, const PageBox& b, double gap) {
  return a.top == b.top && b.left < a.right + gap && a.left < b.right + gap;
}

// Whether a value has a clear place of its own among what is drawn.
bool ClearSomewhere(const Value& value) {
  return std::any_of(value.clear.begin(), value.clear.end(), [](bool c) { return c; });
}

// The place of each value of a run (left to right) that is clear
// somewhere, each clear and apart from the others: each value its first
// such place, going back to change an earlier one where a later one finds
// none. A value clear nowhere (past the page, say) has no place, and the
// others need not keep clear of it. None when there is no such choice, or
// when the search has tried too many before finding one.
std::optional<std::vector<std::size_t>> ChooseApart(std::span<const Value> values, double gap) {
  constexpr std::size_t MostTries = 20000;
  std::vector<std::size_t> chosen(values.size(), 0);
  std::size_t tries = 0;
  std::size_t i = 0;
  while (i < values.size()) {
    const Value& value = values[i];
    bool placed = false;
    if (!ClearSomewhere(value)) {
      placed = chosen[i] == 0;
    } else {
      for (; chosen[i] < value.spots.size(); ++chosen[i]) {
        if (++tries > MostTries) return std::nullopt;
        if (!value.clear[chosen[i]]) continue;
        const PageBox& box = value.boxes[chosen[i]];
        bool apart = true;
        for (std::size_t j = 0; j < i && apart; ++j)
          apart = !ClearSomewhere(values[j]) || !SideBySide(box, values[j].boxes[chosen[j]], gap);
        if (apart) {
          placed = true;
          break;
        }
      }
    }
    if (placed) {
      ++i;
      continue;
    }
    // None left for this one: the one before takes its next place.
    chosen[i] = 0;
    if (i == 0) return std::nullopt;
    --i;
    ++chosen[i];
  }
  return chosen;
}

// The values (left to right, each at one x in all its places) in runs
// that cannot meet: a run ends where the next value begins a gap or more
// past every value before it. Each run's places are chosen on their own, so
// that a crowded run neither spends the tries of the search on the runs
// before it nor leaves the others without their places. One run where the
// values do not go left to right.
std::vector<std::pair<std::size_t, std::size_t>> RunsApart(const std::vector<Value>& values,
                                                           double gap) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  const bool leftToRight = std::is_sorted(
      values.begin(), values.end(),
      [](const Value& a, const Value& b) { return a.boxes.front().left < b.boxes.front().left; });
  std::size_t from = 0;
  double reach = -HUGE_VAL;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (leftToRight && i > from && values[i].boxes.front().left >= reach + gap) {
      runs.push_back({from, i});
      from = i;
    }
    reach = std::max(reach, values[i].boxes.front().right);
  }
  if (from < values.size()) runs.push_back({from, values.size()});
  return runs;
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

std::size_t DrawDimensionTexts(Canvas& draw, const DisplaySettings& settings,
                               const DimensionChain& chain) {
  const double a = ChainSettings(draw);
  const std::vector<Segment> segments = Segments(chain);
  if (segments.empty()) return 0;
  std::optional<NumberFormat> format = parseNumberFormat(settings.FigModelFmtDim);
  const bool labelsShown = chain.showLabels == 1 && settings.FigModelShowName == 1;

  // Values above the line, by turns on its first and second row, taking the
  // other row or one further up where their own is taken, as high as the
  // chain lets them: by default as far above the line as its extension
  // lines reach below it, where the next chain begins. Labels below the
  // line between the extension lines; a label wider than its segment stands
  // beside it, or a row lower, or breaks into lines.
  FreeRoom room(draw);
  const double gap = TextGap(draw);
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  const double yLine = chain.yLine;
  const double top = chain.valuesTop.value_or(yLine + std::abs(yLine - chain.yFoot));
  const double ym = LabelsHang(chain);
  std::size_t lost = 0;
  if (chain.showLengths == 1) {
    room.setBounds({left, yLine, right, top});
    std::vector<LineValue> values;
    for (std::size_t i = 0; i < segments.size(); ++i)
      values.push_back({segments[i].middle, ValueText(format, chain.lengths[i])});
    lost = PlaceValuesApart(draw, room, values, yLine, a, 1.3, top, gap);
  }
  if (labelsShown) {
    // The chains below were drawn before: the labels may reach down to
    // their values, or to the bottom the chain sets.
    const PageBox bounds{left,
                         chain.labelsBottom.value_or(
                             std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight())),
                         right, ym};
    room.setBounds(bounds);
    // Each label placed counts in lost where its own rows hold it not even
    // cut.
    auto placeLabel = [&](Canvas& on, const FreeRoom& free, std::size_t i, std::size_t& lost) {
      const std::string label = i < chain.labels.size() ? chain.labels[i] : std::string();
      const Segment& seg = segments[i];
      std::vector<TextSpot> spots = {{seg.middle, ym - a, AlignCentre, 0},
                                     {seg.middle, ym - 2 * a, AlignCentre, 1},
                                     {std::max(seg.xa, seg.xb) + gap, ym - a, AlignStart, 1},
                                     {std::min(seg.xa, seg.xb) - gap, ym - a, AlignEnd, 1}};
      if (label.empty()) {
        DrawPlaced(on, {{label}, spots.front(), a});
        return;
      }
      // A long name of a short segment: further rows down, as many as the
      // chain allows, under its segment or beside it.
      for (int row = 2; row < chain.labelRows; ++row) {
        spots.push_back({seg.middle, ym - (row + 1) * a, AlignCentre, row});
        spots.push_back({std::max(seg.xa, seg.xb) + gap, ym - row * a, AlignStart, row});
        spots.push_back({std::min(seg.xa, seg.xb) - gap, ym - row * a, AlignEnd, row});
      }
      // Whole or cut in its own rows; where not even cut, whole in the
      // rows past them down to the chain's bottom, else cut there; with
      // no clear room even so it is left out rather than drawn over the
      // texts and lines there.
      DeclaredText declared{label, std::move(spots)};
      declared.maxLines = chain.labelLines;
      declared.mayCut = true;
      declared.cutBeforeFurther = true;
      declared.rowsPast = true;
      if (PlaceDeclared(on, free, std::span(&declared, 1), a, gap).front().placement !=
          Placement::Own)
        ++lost;
    };
    // Along the chain from its start; where that cuts names, from its end,
    // from both ends by turns, and those of the shortest segments first, as
    // well, each kept where it leaves fewer with no clear place and cuts no
    // more, or as many and cuts fewer: the names of short segments, at the
    // ends above all, which have room on one side only, otherwise find it
    // taken by the names placed before them.
    const std::size_t first = draw.texts().size();
    const std::size_t n = segments.size();
    std::array<std::vector<std::size_t>, 3> otherOrders;
    for (std::size_t k = 0; k < n; ++k) {
      otherOrders[0].push_back(n - 1 - k);
      otherOrders[1].push_back(k % 2 == 0 ? k / 2 : n - 1 - k / 2);
      otherOrders[2].push_back(k);
    }
    std::stable_sort(otherOrders[2].begin(), otherOrders[2].end(),
                     [&](std::size_t i, std::size_t j) {
                       return std::abs(segments[i].xb - segments[i].xa) <
                              std::abs(segments[j].xb - segments[j].xa);
                     });
    const Canvas before = draw;
    const FreeRoom roomBefore = room;
    std::size_t fewestLost = 0;
    for (std::size_t i = 0; i < n; ++i) placeLabel(draw, room, i, fewestLost);
    std::size_t fewestCut = NamesCutFrom(draw, first);
    for (const std::vector<std::size_t>& order : otherOrders) {
      if (fewestCut == 0) break;
      Canvas trial = before;
      const FreeRoom trialRoom = roomBefore.over(trial);
      std::size_t lost = 0;
      for (std::size_t i : order) placeLabel(trial, trialRoom, i, lost);
      const std::size_t cut = NamesCutFrom(trial, first);
      if (lost > fewestLost || cut > fewestCut || (lost == fewestLost && cut == fewestCut))
        continue;
      fewestLost = lost;
      fewestCut = cut;
      draw = std::move(trial);
    }
    // Where that still cuts some, the labels are tried as the node rows
    // place crowded names, narrow between their neighbours and packed,
    // kept where that cuts fewer.
    if (chain.packLabels && fewestCut > 0 && fewestCut <= n / MostLeftOutPacked) {
      std::vector<RowText> rows;
      for (std::size_t i = 0; i < n; ++i)
        rows.push_back(
            {segments[i].middle, i < chain.labels.size() ? chain.labels[i] : std::string(), 0});
      Canvas packed = before;
      PlaceNameRows(packed, bounds, rows, ym - a, a, chain.labelRows - 1, {}, MostLabelShifts);
      if (NamesCutFrom(packed, first) < fewestCut) draw = std::move(packed);
    }
  }
  return lost;
}

std::size_t PlaceValuesApart(Canvas& draw, const FreeRoom& room, std::span<const LineValue> values,
                             double base, double step, double offset, double top, double gap) {
  std::vector<Value> placed;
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
    Value value{values[i].text,
                {{x, base + step * own, AlignCentre, 0}, {x, base + step * other, AlignCentre, 1}},
                {},
                {}};
    for (int row = 2; base + step * (row + offset) <= top; ++row)
      value.spots.push_back({x, base + step * (row + offset), AlignCentre, row});
    for (const TextSpot& spot : value.spots) {
      value.boxes.push_back(TextBoxAt(draw, spot.x, spot.y, spot.align, value.text));
      value.clear.push_back(room.clear(value.boxes.back(), gap));
    }
    placed.push_back(std::move(value));
  }
  // Where every value of a run has a place of its own, each takes it; else
  // each takes the first place the values before it leave clear. A value
  // left no clear place is not drawn: over another it would read as
  // neither, and the figure that counts it gives its values more rows.
  std::size_t lost = 0;
  for (const auto& [from, to] : RunsApart(placed, gap)) {
    const std::span<const Value> run(placed.data() + from, to - from);
    if (const auto chosen = ChooseApart(run, gap)) {
      for (std::size_t i = 0; i < run.size(); ++i) {
        if (ClearSomewhere(run[i]))
          DrawPlaced(draw, {{run[i].text}, run[i].spots[(*chosen)[i]], step});
        else
          ++lost;
      }
      continue;
    }
    std::vector<DeclaredText> declared;
    for (const Value& value : run) declared.push_back({value.text, value.spots});
    lost += CountPlaced(PlaceDeclared(draw, room, declared, step, gap), Placement::Lost);
  }
  return lost;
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
