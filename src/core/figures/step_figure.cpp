#include "figures/step_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/step_beam_model.h"
#include "analysis/step_forces.h"
#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/farther_place.h"
#include "figures/figure_common.h"
#include "figures/name_chain.h"
#include "figures/step_band.h"
#include "figures/step_names_packed.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "files/result_availability.h"
#include "model/maths.h"

namespace girvane {

namespace {

// The most supports shown whose names above their lines are packed where
// placed in their turn they leave some whole nowhere there.
constexpr std::size_t MostSupportsPacked = 48;

void RepairSettings(DataSet& ds) {
  if (ds.FigStepFmtLength.empty()) ds.FigStepFmtLength = "0.000";
  if (ds.FigStepFmtReact.empty()) ds.FigStepFmtReact = "0";
  if (ds.FigStepFmtSpare1.empty()) ds.FigStepFmtSpare1 = "0";
  if (ds.FigStepFmtSpare2.empty()) ds.FigStepFmtSpare2 = "0";
  if (!(ds.FigStepRatioSpare1 > 0)) ds.FigStepRatioSpare1 = 1.0;
  if (!(ds.FigStepRatioSpare2 > 0)) ds.FigStepRatioSpare2 = 1.0;
}

// The value of the datum's distance and its places: right of the datum's
// line, where the dimension ends, or rows lower, or left of the line. The
// font is set to it. Nothing while the dimension is not drawn.
struct DatumValue {
  std::string text;
  std::vector<TextSpot> spots;
  double step = 0;
};

std::optional<DatumValue> DatumValueOf(Canvas& draw, const StepFigureScope& scope, double x1,
                                       double y1, double x2, double y2, double textHeight) {
  const DataSet& ds = scope.ds;
  const std::size_t supports = UsedRows(ds.SupportCount, ds.FixSupportNames.size());
  if (ds.FigStepShowDim != 1 || supports == 0 || ds.FixSupportNames[0].X == 0) return std::nullopt;
  if (!scope.shows(0) || !scope.shows(ds.FixSupportNames[0].X)) return std::nullopt;
  draw.setFontSize(textHeight);
  draw.setTextAngle(0);
  draw.setTextColor(Black);
  const double x0 = scope.x(0, x1, x2);
  const double xd = x0 + draw.textHeight("A") / 2;
  const double yd = y1 + 0.065 * (y2 - y1) + draw.textWidth("A") / 2;
  DatumValue value{formatNumberOrPlain(std::abs(ds.FixSupportNames[0].X), ds.FigStepFmtLength),
                   {},
                   TextRowStep(draw, 0)};
  value.spots = RowSpots(xd, yd, AlignStart, value.step, 4);
  value.spots.push_back({x0 - draw.textHeight("A") / 2, yd, AlignEnd, 1});
  return value;
}

}  // namespace

StepXRange StepFigureXRange(const DataSet& ds) {
  if (ds.FigStepXMax > ds.FigStepXMin) return {ds.FigStepXMin, ds.FigStepXMax};
  StepFigureRange range;
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepData.size(), ds.StepElemCounts.size()));
  for (std::size_t s = 0; s < steps; ++s) {
    if (s >= ds.StepElems.rows()) break;
    const std::size_t n = UsedRows(ds.StepElemCounts[s], ds.StepElems.cols());
    if (n == 0) continue;
    const double origin = ds.StepData[s].Origin;
    range.XMin = std::min(range.XMin, origin + ds.StepElems(s, 0).XStart);
    range.XMax = std::max(range.XMax, origin + ds.StepElems(s, n - 1).XEnd);
  }
  // Without any element the range is kept 20 m wide from the stored start.
  if (range.XMax < range.XMin) return {ds.FigStepXMin, ds.FigStepXMin + 20.0};
  range.RoundToTens();
  return {range.XMin, range.XMax};
}

Long StepFigureSlots(const DataSet& ds) {
  const Long n = ds.FigStepPerPage > 0 ? ds.FigStepPerPage : ds.StepCount;
  return std::max<Long>(n, 1);
}

bool DrawStepFigure(Canvas& draw, DataSet& ds, Long first, Long last,
                    const StepFigureOverlay& overlay) {
  RepairSettings(ds);
  draw.setLogicalWindow(0, 10000, 10000, -10000);
  draw.setPageSize(5760, 4320);
  draw.setViewMode(ViewWholePage);
  draw.beginDrawing();
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  if (!StepModelsCurrent(ds)) {
    DrawStaleChartNotice(draw);
    draw.endDrawing();
    return false;
  }

  FreeRoom room(draw);
  std::vector<PageBox> kept;
  if (overlay) kept = overlay(draw);
  room.keepClear(kept);
  const Long steps = static_cast<Long>(UsedRows(ds.StepCount, ds.StepData.size()));
  const Long lastDrawn = std::min(last, steps);
  // The frame runs from 0 to frameTop; its span dimensions lie 5 % up.
  const double frameTop = 0.95 * H;
  std::set<std::string> wholeNames;
  const Long n = StepFigureSlots(ds);
  const double lo = 0.06 * H;
  const double hi = 0.9 * H;
  const Long firstDrawn = std::max<Long>(first, 1);
  const StepFigureScope scope{ds,
                              StepFigureXRange(ds),
                              ForcesShown(ds),
                              &room,
                              kept,
                              lastDrawn,
                              0.05 * frameTop,
                              firstDrawn,
                              (hi - lo) / static_cast<double>(n),
                              &wholeNames};
  const double xL = 0.04 * W;
  const double xR = 0.84 * W;
  const double pierText =
      Min2(0.95 * H / static_cast<double>(std::max<Long>(n, 5)) / 5, 0.0144 * H);
  // The bottom and top of step s's band.
  auto band = [&](Long s) {
    const Long k = s - firstDrawn + 1;
    const double slot = (hi - lo) / static_cast<double>(n);
    if (n > 4)
      return std::pair{hi - static_cast<double>(k) * slot, hi - static_cast<double>(k - 1) * slot};
    const double centre = hi - static_cast<double>(2 * k - 1) * slot / 2;
    return std::pair{centre - (hi - lo) / 10, centre + (hi - lo) / 10};
  };
  // The steps' labels are written last, each at its own place: the pier
  // names, which may break into lines down into the top band, keep clear
  // of them. The rows of their column that meet a band's marks keep clear
  // of those at the strip's right end.
  const double xLabels = xR;
  auto labelsClear = [&](Long s) {
    const auto [yB, yT] = band(s);
    return StepLabelColumn(draw, scope, xL, yB, xR, yT, s);
  };
  std::vector<PageBox> labels;
  for (Long s = firstDrawn; s <= lastDrawn; ++s) {
    const auto [yB, yT] = band(s);
    for (const PageBox& box : StepLabelBoxes(draw, scope, xLabels, labelsClear(s), yB, yT, s))
      labels.push_back(box);
  }
  DrawStepPierLines(draw, scope, xL, 0, xR, frameTop, pierText, labels);
  // The bands' texts keep their gap from the labels as well, so that a
  // value ending at the strip's right end does not run into a label
  // ("3.500STEP-5").
  std::vector<PageBox> keptFromBands = kept;
  keptFromBands.insert(keptFromBands.end(), labels.begin(), labels.end());
  room.keepClear(std::move(keptFromBands));

  // From the page's last band up: each band's texts keep clear of all the
  // band below holds.
  for (Long s = lastDrawn; s >= firstDrawn; --s) {
    const auto [yB, yT] = band(s);
    DrawStepStage(draw, scope, xL, yB, xR, yT);
    DrawStepFixSupports(draw, scope, xL, yB, xR, yT, s);
    DrawStepGirder(draw, scope, xL, yB, xR, yT, s);
    // The reactions take their places before the carriages' names: each
    // has room only beside its support's line, where a name may move away.
    // They hang below the middle line, clear of the wheels standing on it.
    DrawStepReactions(draw, scope, xL, yB, xR, yT, s);
    DrawStepCarriages(draw, scope, xL, yB, xR, yT, s);
    DrawStepDimensions(draw, scope, xL, yB, xR, yT, s);
    DrawStepCarriageNamesAbove(draw, scope, xL, yB, xR, yT, s);
    DrawStepLabels(draw, scope, xLabels, yB, labelsClear(s), yT, s);
  }
  // The datum's distance last, clear of what the bands hold about its
  // line.
  DrawStepDatumValue(draw, scope, xL, 0, xR, frameTop, pierText);
  draw.endDrawing();
  return true;
}

namespace {

// Where the pier lines of a step figure stand and what their texts share:
// the strip's x range and heights, the lines' ends, the arrow heads, the
// texts' font and the lines of the supports shown, in order.
struct PierStrip {
  const StepFigureScope& scope;
  double x1, y1, x2, y2;
  double textHeight;
  double ya, yb, head;
  double gap = 0, step = 0;
  Shifts shifts = {};
  std::vector<double> lines = {};

  const DataSet& ds() const { return scope.ds; }
  std::size_t supports() const { return UsedRows(ds().SupportCount, ds().FixSupportNames.size()); }
  double x(double ground) const { return scope.x(ground, x1, x2); }
  double xOf(std::size_t j) const { return x(ds().FixSupportNames[j].X); }
  bool shown(std::size_t j) const { return scope.shows(ds().FixSupportNames[j].X); }
  // The spans with a dimension: none where dimensions are not shown.
  std::size_t spans() const {
    return ds().FigStepShowDim == 1 ? std::min(supports(), ds().FixedSupports.size()) : 0;
  }
  bool spanShown(std::size_t j) const { return shown(j) && shown(j + 1); }
  // A support's name's own rows above its line's upper end.
  std::vector<TextSpot> above(std::size_t j) const {
    return RowSpots(xOf(j), yb + textHeight, AlignCentre, -step, 6);
  }
};

// The support lines, the spans' dimensions and the datum's: every line
// before any text, so that each text keeps clear of all of them. Supports
// beyond the strip's range are left out, and so are the spans reaching
// them.
void DrawPierMarks(Canvas& draw, const PierStrip& strip) {
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenDashDot);
  draw.setPenColor(Black);
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (strip.shown(j)) draw.drawLine(strip.xOf(j), strip.ya, strip.xOf(j), strip.yb);
  if (strip.scope.shows(0)) draw.drawLine(strip.x(0), strip.ya, strip.x(0), strip.yb);
  for (std::size_t j = 0; j + 1 < strip.spans(); ++j)
    if (strip.spanShown(j))
      DrawArrow(draw, strip.xOf(j), strip.ya, strip.xOf(j + 1), strip.ya, strip.head, 1.0,
                ArrowOpen, ArrowOpen);
  const DataSet& ds = strip.ds();
  const bool datum = ds.FigStepShowDim == 1 && strip.supports() > 0 &&
                     ds.FixSupportNames[0].X != 0 && strip.shown(0) && strip.scope.shows(0);
  const double yDatum = strip.y1 + 0.065 * (strip.y2 - strip.y1);
  if (datum)
    DrawArrow(draw, strip.xOf(0), yDatum, strip.x(0), yDatum, strip.head, 1.0, ArrowOpen,
              ArrowOpen);
}

// A support's name above its line: whole, broken into lines, shifted along
// its rows or further up, else cut at its front; with firstOnOneLine,
// whole on one line in a row further up before it breaks into lines (the
// datum row may cut a name only where it stands whole there).
DeclaredText NameAbove(const PierStrip& strip, std::size_t j, bool firstOnOneLine) {
  DeclaredText name{strip.ds().FixSupportNames[j].Name, strip.above(j)};
  name.rowsPast = true;
  name.maxLines = 3;
  name.shifts = NearestTo(strip.shifts, strip.lines, name.places.front().x);
  name.mayCut = true;
  if (firstOnOneLine) {
    name.tries = TriesOf(name);
    name.tries.insert(name.tries.begin(), PlaceTry{name.places});
  }
  return name;
}

// Whether a name stands whole where it was placed.
bool WholeIn(const std::string& name, const std::optional<PlacedText>& placed) {
  return placed && !placed->lines.empty() && name.rfind(placed->lines.front(), 0) == 0;
}

// The names above the lines, each in its turn: whether each stands whole.
std::vector<bool> PlaceNamesInTurn(Canvas& draw, const FreeRoom& room, const PierStrip& strip) {
  std::vector<DeclaredText> names;
  std::vector<std::size_t> of;
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (strip.shown(j)) {
      names.push_back(NameAbove(strip, j, true));
      of.push_back(j);
    }
  const std::vector<DeclaredOutcome> placed =
      PlaceDeclared(draw, room, names, strip.step, strip.gap);
  std::vector<bool> whole(strip.supports(), false);
  for (std::size_t k = 0; k < names.size(); ++k)
    whole[of[k]] = WholeIn(names[k].text, placed[k].at);
  return whole;
}

// The names packed above their lines, those giving way (where given) left
// out of the packed rows, drawn; then the names the rows leave out, each
// in its turn where room is left, those giving way last. Whether each
// stands whole.
std::vector<bool> DrawPackedAbove(Canvas& draw, FreeRoom& room, const PierStrip& strip,
                                  const std::vector<std::optional<PlacedText>>& packed,
                                  const std::vector<bool>& givingWay) {
  auto givesWay = [&](std::size_t j) { return j < givingWay.size() && givingWay[j]; };
  std::vector<bool> whole(strip.supports(), false);
  std::vector<std::size_t> of;
  for (std::size_t j = 0; j < strip.supports(); ++j) {
    whole[j] = packed[j].has_value();
    if (packed[j]) DrawPlaced(draw, *packed[j]);
    if (strip.shown(j) && !packed[j] && !givesWay(j)) of.push_back(j);
  }
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (strip.shown(j) && givesWay(j)) of.push_back(j);
  std::vector<DeclaredText> rest;
  for (std::size_t j : of) rest.push_back(NameAbove(strip, j, false));
  const std::vector<DeclaredOutcome> placed =
      PlaceDeclared(draw, room, rest, strip.step, strip.gap);
  for (std::size_t k = 0; k < rest.size(); ++k) whole[of[k]] = WholeIn(rest[k].text, placed[k].at);
  return whole;
}

// The places of the names packed above their lines, those giving way left
// out; nothing drawn.
std::vector<std::optional<PlacedText>> PackedAbove(const Canvas& draw, const FreeRoom& room,
                                                   const PierStrip& strip,
                                                   const std::vector<bool>& givingWay) {
  std::vector<NameOverLine> overLines;
  for (std::size_t j = 0; j < strip.supports(); ++j) {
    const bool packs = strip.shown(j) && (givingWay.empty() || !givingWay[j]);
    overLines.push_back({packs ? strip.ds().FixSupportNames[j].Name : std::string(), strip.xOf(j)});
  }
  return PackNamesAbove(draw, room, overLines, strip.yb + strip.textHeight, strip.step, 3,
                        strip.gap);
}

// The names above the lines: each in its turn, or, where that leaves a
// name whole nowhere above, packed (step_names_packed.h), kept where more
// stand whole, those the packed rows leave out looking for room as in
// their turn. On a figure of more supports than MostSupportsPacked they
// are not packed. Whether each stands whole.
std::vector<bool> PlaceNamesAbove(Canvas& draw, FreeRoom& room, const PierStrip& strip) {
  if (strip.lines.size() > MostSupportsPacked) return PlaceNamesInTurn(draw, room, strip);
  // In their turn on a copy of the drawing, where the packing may be kept.
  Canvas inTurn = draw;
  std::vector<bool> whole = PlaceNamesInTurn(inTurn, room.over(inTurn), strip);
  const auto wholeInTurn = std::count(whole.begin(), whole.end(), true);
  std::vector<std::optional<PlacedText>> packed;
  if (wholeInTurn < static_cast<std::ptrdiff_t>(strip.lines.size()))
    packed = PackedAbove(draw, room, strip, {});
  if (std::count_if(packed.begin(), packed.end(), [](const auto& p) { return p.has_value(); }) <=
      wholeInTurn) {
    // The room, over the drawing, takes in the names as it finds them.
    draw = std::move(inTurn);
    return whole;
  }
  return DrawPackedAbove(draw, room, strip, packed, {});
}

// The rows of the names below the lines' lower ends, running down to the
// page's edge: the first where the span's arrow heads reach below a
// name's own place just under them.
std::array<double, 2> NameRowsBelow(const PierStrip& strip) {
  const double own = strip.ya - 0.2 * strip.textHeight;
  return {own, std::min(own, strip.ya - strip.head / 2)};
}

// The names again below the lines' lower ends: a name standing whole above
// its line is the one cut or left out below where two cannot both stand
// whole. Whether each stands whole there.
std::vector<bool> PlaceNamesBelow(Canvas& draw, FreeRoom& room, const PierStrip& strip,
                                  const std::vector<bool>& wholeAbove) {
  std::vector<ChainName> below;
  std::vector<std::size_t> of;
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (strip.shown(j)) {
      below.push_back({strip.ds().FixSupportNames[j].Name, strip.xOf(j), {}, wholeAbove[j]});
      of.push_back(j);
    }
  const std::array<double, 2> ownRows = NameRowsBelow(strip);
  const std::vector<bool> stood = PlaceNameChain(
      draw, room, below,
      {{ownRows.begin(), ownRows.end()},
       strip.step,
       3,
       2,
       strip.gap,
       {draw.windowLeft(), strip.y1, draw.windowLeft() + std::abs(draw.windowWidth()), strip.y2},
       true,
       strip.shifts});
  std::vector<bool> whole(strip.supports(), false);
  for (std::size_t k = 0; k < of.size(); ++k) whole[of[k]] = stood[k];
  return whole;
}

// The spans' values. A span standing on its line has its glyphs just above
// it, the air of its font's line below them reaching across it, so that it
// also fits under the datum's dimension, or a row higher, clear of the
// arrow heads of a short span; further down it keeps the names' rows. A
// span too short for its value has it beside its ends, past the arrow
// heads, shifted along, or in the rows past, once every span has had the
// places over its own middle; with no clear room even so it is left out.
void PlaceSpanValues(Canvas& draw, const FreeRoom& room, const PierStrip& strip) {
  const double standing = strip.ya + 0.94 * draw.textHeight("A");
  const double pastHead = strip.head * std::cos(std::numbers::pi / 6) + strip.gap;
  const double yName = NameRowsBelow(strip)[1];
  const double step = strip.step;
  std::vector<DeclaredText> values;
  for (std::size_t j = 0; j + 1 < strip.spans(); ++j) {
    if (!strip.spanShown(j)) continue;
    const double xa = strip.xOf(j), xb = strip.xOf(j + 1);
    const double centre = (xa + xb) / 2;
    std::vector<TextSpot> middle = {{centre, strip.ya, AlignCentre, 0},
                                    {centre, standing, AlignCentre, 1},
                                    {centre, standing + step, AlignCentre, 2}};
    for (int row = 1; row < 3; ++row)
      middle.push_back({centre, yName - row * step, AlignCentre, row + 1});
    std::vector<TextSpot> beside;
    const double rows[] = {strip.ya, standing, yName - step, yName - 2 * step};
    for (int k = 0; k < 4; ++k) {
      beside.push_back({std::max(xa, xb) + pastHead, rows[k], AlignStart, k});
      beside.push_back({std::min(xa, xb) - pastHead, rows[k], AlignEnd, k});
    }
    beside.insert(beside.end(), middle.begin(), middle.end());
    DeclaredText value{
        formatNumberOrPlain(strip.ds().FixedSupports[j].Span, strip.ds().FigStepFmtLength), {}};
    PlaceTry aside{beside};
    aside.shifts = strip.shifts;
    aside.as = Placement::Further;
    aside.afterAll = true;
    PlaceTry past{{}, std::move(beside)};
    past.shifts = strip.shifts;
    past.as = Placement::Further;
    value.tries = {PlaceTry{std::move(middle)}, std::move(aside), std::move(past)};
    values.push_back(std::move(value));
  }
  PlaceDeclared(draw, room, values, step, strip.gap);
}

// Whether each support's name stands whole above its line and below it.
struct FrameNames {
  std::vector<bool> above, below;
};

// The names above the lines, below them and the spans' values, the names
// above packed with those giving way left out where any are given (none:
// as PlaceNamesAbove chooses).
FrameNames PlaceFrameTexts(Canvas& draw, FreeRoom& room, const PierStrip& strip,
                           const std::vector<bool>& givingWay) {
  FrameNames names;
  names.above = givingWay.empty()
                    ? PlaceNamesAbove(draw, room, strip)
                    : DrawPackedAbove(draw, room, strip, PackedAbove(draw, room, strip, givingWay),
                                      givingWay);
  names.below = PlaceNamesBelow(draw, room, strip, names.above);
  PlaceSpanValues(draw, room, strip);
  return names;
}

// Whether support j's name is shown and not blank.
bool Named(const PierStrip& strip, std::size_t j) {
  return strip.shown(j) && !strip.ds().FixSupportNames[j].Name.empty();
}

// How many names shown stand whole above or below their lines.
std::size_t NamesWhole(const PierStrip& strip, const FrameNames& names) {
  std::size_t count = 0;
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (Named(strip, j) && (names.above[j] || names.below[j])) ++count;
  return count;
}

// The names that may give way in the packed rows above, where names stand
// whole nowhere: those standing whole below their lines as well as above,
// each leaving room above for about one name as long. None where the
// names are not packed, or more are lost than may give way.
std::optional<std::vector<bool>> NamesGivingWay(const PierStrip& strip, const FrameNames& names) {
  if (strip.lines.size() > MostSupportsPacked) return std::nullopt;
  std::vector<bool> givingWay(strip.supports(), false);
  std::size_t lost = 0, giving = 0;
  for (std::size_t j = 0; j < strip.supports(); ++j) {
    if (!Named(strip, j)) continue;
    if (!names.above[j] && !names.below[j]) ++lost;
    givingWay[j] = names.above[j] && names.below[j];
    if (givingWay[j]) ++giving;
  }
  if (lost == 0 || lost > giving) return std::nullopt;
  return givingWay;
}

}  // namespace

void DrawStepPierLines(Canvas& draw, const StepFigureScope& scope, double x1, double y1, double x2,
                       double y2, double textHeight, std::span<const PageBox> drawnLater) {
  PierStrip strip{scope,
                  x1,
                  y1,
                  x2,
                  y2,
                  textHeight,
                  y1 + 0.05 * (y2 - y1),
                  y1 + 0.95 * (y2 - y1),
                  std::abs(draw.windowHeight()) / 150};
  draw.setFontSize(textHeight);
  draw.setTextAlign(AlignCentre);
  draw.setTextAngle(0);
  draw.setTextColor(Black);
  DrawPierMarks(draw, strip);

  // The texts: the names above the lines' upper ends, where there is room
  // for them, and again below the lower ends; then the spans, below their
  // lines or standing on them, clear of the own place of the datum's value,
  // which is written once the bands are drawn. A text its neighbours leave
  // no room takes a row further out or the side of its line, or breaks into
  // lines there; a name with no room at all is cut at its front. None is
  // drawn over another text or across a line: a copy of a name whole
  // elsewhere with no room even cut is left out, and any other text with
  // no room in the rows the figure has.
  FreeRoom own(draw);
  FreeRoom& room = scope.room != nullptr ? *scope.room : own;
  room.clearBounds();
  std::vector<PageBox> kept = scope.kept;
  if (auto value = DatumValueOf(draw, scope, x1, y1, x2, y2, textHeight)) {
    const TextSpot& place = value->spots.front();
    kept.push_back(TextBoxAt(draw, place.x, place.y, place.align, value->text));
  }
  kept.insert(kept.end(), drawnLater.begin(), drawnLater.end());
  room.keepClear(kept);
  draw.setFontSize(textHeight);
  draw.setTextAlign(AlignCentre);
  strip.gap = TextGap(draw);
  strip.step = TextRowStep(draw, 0);
  strip.shifts = ShiftsAcross(x2 - x1, strip.step);
  for (std::size_t j = 0; j < strip.supports(); ++j)
    if (strip.shown(j)) strip.lines.push_back(strip.xOf(j));
  strip.lines = MarksInOrder(std::move(strip.lines));

  // Placed on a copy of the drawing: where a name stands whole nowhere
  // while another stands whole both above and below its line, the rows
  // above are packed again with that one giving way, and the copy where
  // more names stand whole is kept.
  Canvas placed = draw;
  FreeRoom placedRoom = room.over(placed);
  const FrameNames names = PlaceFrameTexts(placed, placedRoom, strip, {});
  if (const std::optional<std::vector<bool>> givingWay = NamesGivingWay(strip, names)) {
    Canvas again = draw;
    FreeRoom againRoom = room.over(again);
    if (NamesWhole(strip, PlaceFrameTexts(again, againRoom, strip, *givingWay)) >
        NamesWhole(strip, names))
      placed = std::move(again);
  }
  // The room, over the drawing, takes in the texts as it finds them, left
  // with the bounds the names below left it.
  draw = std::move(placed);
  room.setBounds(placedRoom.area());
  room.keepClear(scope.kept);
}

void DrawStepDatumValue(Canvas& draw, const StepFigureScope& scope, double x1, double y1, double x2,
                        double y2, double textHeight) {
  const std::optional<DatumValue> value = DatumValueOf(draw, scope, x1, y1, x2, y2, textHeight);
  if (!value) return;
  FreeRoom own(draw);
  FreeRoom& room = scope.room != nullptr ? *scope.room : own;
  room.clearBounds();
  DeclaredText declared{value->text, value->spots};
  declared.rowsPast = true;
  declared.shifts = ShiftsAcross(x2 - x1, value->step);
  PlaceDeclared(draw, room, std::span(&declared, 1), value->step, TextGap(draw));
}

}  // namespace girvane
