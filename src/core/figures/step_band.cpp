#include "figures/step_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/farther_place.h"
#include "figures/figure_common.h"
#include "figures/name_chain.h"
#include "figures/step_triangle.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/maths.h"

namespace girvane {

namespace {

constexpr Rgb StageGrey = MakeRgb(192, 192, 192);
constexpr Rgb SupportBlue = MakeRgb(0, 0, 255);
// Into how many lines a carriage's name over the girder may break.
constexpr int MostLinesAbove = 6;

// An entry of a (step, item) table, or 0 where the table does not reach.
template <typename T>
T At(const Array2<T>& table, Long s, std::size_t item) {
  if (s < 0 || static_cast<std::size_t>(s) >= table.rows() || item >= table.cols()) return T{};
  return table(static_cast<std::size_t>(s), item);
}

// The records of step s, or nullptr where the step arrays do not reach.
const StepRecord* Step(const DataSet& ds, Long s) {
  if (s < 1 || static_cast<std::size_t>(s) > ds.StepData.size()) return nullptr;
  return &ds.StepData[static_cast<std::size_t>(s - 1)];
}

void BlackText(Canvas& draw, double size, int align) {
  draw.setFontSize(size);
  draw.setTextAlign(align);
  draw.setTextAngle(0);
  draw.setTextColor(Black);
}

// Block depth by kind: launching nose, connection structure, main girder.
double KindFactor(Byte kind) {
  switch (kind) {
    case 0: return 0.5;
    case 1: return 0.8;
    default: return 1.0;
  }
}

// What a band's texts keep clear of: everything drawn, and the text column
// right of the drawing strip. Below, the band drawn before has all its
// texts and lines on the page, down to its middle line; above, the band
// still to come draws nothing lower than a little under its middle line.
PageBox BandBounds(const StepFigureScope& scope, const Canvas& draw, double x2, double yB,
                   double yT, Long s) {
  const double yM = (yB + yT) / 2;
  double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  if (s != scope.firstStep) top = std::min(top, yM + scope.pitch - 0.1 * (yT - yB));
  double bottom = std::min(yB - 0.1 * (yT - yB), yM - scope.pitch);
  // No band follows the page's last: its texts may reach down to the
  // frame's dimension line.
  if (s == scope.lastStep) bottom = std::min(bottom, scope.lastFloor);
  return {draw.windowLeft(), bottom, x2, top};
}

FreeRoom& BandRoom(const StepFigureScope& scope, const Canvas& draw, double x2, double yB,
                   double yT, Long s, std::optional<FreeRoom>& own) {
  FreeRoom& room = scope.room != nullptr ? *scope.room : own.emplace(draw);
  room.setBounds(BandBounds(scope, draw, x2, yB, yT, s));
  return room;
}

// How far a band's text may move along its rows where none of its own
// places is clear: a row's height at a time, up to half the strip's width.
Shifts BandShifts(double x1, double x2, double line) {
  return ShiftsAcross(x2 - x1, line);
}

// The reaction of carriage j in step s as the band writes it, or nothing
// where the band shows none: reactions off or not calculated for the step
// models, or the carriage not carrying.
std::string CarriageReaction(const StepFigureScope& scope, Long s, std::size_t j) {
  const DataSet& ds = scope.ds;
  if (ds.FigStepShowReact != 1 || ds.CalcDone[1] != 1 || !scope.forcesCurrent) return {};
  const std::size_t first = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  const SupportReactRecord react = At(ds.StepReactData, s - 1, first + j);
  if (react.Acting != 1) return {};
  return "R=" + formatNumberOrPlain(react.Reaction, ds.FigStepFmtReact) + "kN";
}

// Places for a text at x whose own place is centred at y: there, then
// beginning or ending at x, each also in the rows below, step apart.
std::vector<TextSpot> BesideOrBelow(double x, double y, double step, int rows, int own) {
  std::vector<TextSpot> spots;
  const int aligns[] = {own, own == AlignCentre ? AlignStart : AlignEnd,
                        own == AlignCentre ? AlignEnd : AlignCentre};
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k < 3; ++k) spots.push_back({x, y - row * step, aligns[k], row + (k > 0)});
  return spots;
}

// A carriage's reaction, tr high, centred below its name tc high (0: no
// name) hanging from half its height below the middle line yM: 1.4
// reaction heights below the middle line, or lower where a line of the
// name's font is taller than that leaves it; else beside or below.
void DrawCarriageReaction(Canvas& draw, const FreeRoom& room, const std::string& react, double xc,
                          double yM, double tc, double tr, double x1, double x2,
                          std::span<const double> wheels) {
  double y = yM - 1.4 * tr;
  if (tc > 0) {
    BlackText(draw, tc, AlignCentre);
    y = std::min(y, yM - 0.5 * tc - TextRowStep(draw, 0));
  }
  BlackText(draw, tr, AlignCentre);
  const double line = TextRowStep(draw, 0);
  DeclaredText declared{react, BesideOrBelow(xc, y, line, 6, AlignCentre)};
  declared.rowsPast = true;
  declared.shifts = NearestTo(BandShifts(x1, x2, line), wheels, xc);
  PlaceDeclared(draw, room, std::span(&declared, 1), line, TextGap(draw));
}

// A dimension of a band: its ends on the page and its value.
struct BandDimension {
  double xa, xb;
  std::string label;
};

// A band's dimensions, those whose both ends the strip shows: the tip's
// gaps, the carriages' spacing and the foremost carriage to the tip or to
// the first fixed support; and where the tip's line stands, if drawn.
struct BandDimensions {
  std::vector<BandDimension> dimensions;
  std::optional<double> tipLine;
};

BandDimensions StepBandDimensions(const StepFigureScope& scope, double x1, double x2, Long s) {
  const DataSet& ds = scope.ds;
  BandDimensions band;
  const StepRecord* step = Step(ds, s);
  if (step == nullptr) return band;
  auto x = [&](double ground) { return scope.x(ground, x1, x2); };
  const std::string& format = ds.FigStepFmtLength;
  const TipGapRecord tip = static_cast<std::size_t>(s - 1) < ds.StepTipGaps.size()
                               ? ds.StepTipGaps[static_cast<std::size_t>(s - 1)]
                               : TipGapRecord{};
  auto add = [&](double ga, double gb, double value) {
    if (scope.shows(ga) && scope.shows(gb))
      band.dimensions.push_back({x(ga), x(gb), formatNumberOrPlain(value, format)});
  };
  if (ds.FigStepShowDim == 1) {
    if ((tip.GapLow != 0 || tip.GapHigh != 0) && scope.shows(tip.TipX)) band.tipLine = x(tip.TipX);
    if (tip.GapLow != 0) add(tip.TipX, tip.TipX - tip.GapLow, tip.GapLow);
    if (tip.GapHigh != 0) add(tip.TipX, tip.TipX + tip.GapHigh, tip.GapHigh);
  }

  // The carriages in use, by their place on the girder.
  std::vector<double> places;
  if (ds.CarriageCount > 0)
    for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j)
      if (At(ds.StepMoveOn, s - 1, j) == 1) places.push_back(ds.MoveSupportNames[j].X);
  if (!places.empty()) {
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i + 1 < places.size(); ++i)
      add(places[i] + step->Origin, places[i + 1] + step->Origin, places[i + 1] - places[i]);
    const double foremost = places.back() + step->Origin;
    const double end = ds.FirstSupportPos > tip.TipX ? tip.TipX : ds.FirstSupportPos;
    add(foremost, end, end - foremost);
  }
  return band;
}

// The height of a band's dimension line and the length of its arrow heads.
double BandDimensionY(double yB, double yT) {
  return yB + 0.68 * (yT - yB);
}
double BandArrowHead(const Canvas& draw) {
  return std::abs(draw.windowHeight()) / 180;
}

}  // namespace

void DrawStepStage(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                   double yT) {
  const DataSet& ds = scope.ds;
  ThinBlackPen(draw);
  draw.setFillColor(StageGrey);
  draw.setFillStyle(FillSolid);
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double yL = yM - 0.05 * bh;
  // Each stretch cut at the strip's ends, one beyond them left out.
  double ga = 0;
  for (std::size_t i = 0; i < UsedRows(ds.StageCount, ds.StageData.size()); ++i) {
    const double interval = ds.StageData[i].Interval;
    const double gb = ds.LaunchDirection == 0 ? ga - interval : ga + interval;
    const double from = scope.clamp(ga), to = scope.clamp(gb);
    ga = gb;
    if (from == to && interval != 0) continue;
    const double xa = scope.x(from, x1, x2), xb = scope.x(to, x1, x2);
    const std::array<CanvasPoint, 4> corners{CanvasPoint{xa, yM}, CanvasPoint{xb, yM},
                                             CanvasPoint{xb, yL}, CanvasPoint{xa, yL}};
    draw.drawPolygon(FormatPointList(corners));
  }
}

void DrawStepFixSupports(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                         double x2, double yT, Long s) {
  const DataSet& ds = scope.ds;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double t = 0.065 * bh;
  for (std::size_t j = 0; j < UsedRows(ds.SupportCount, ds.FixSupportNames.size()); ++j) {
    if (!scope.shows(ds.FixSupportNames[j].X)) continue;
    const bool on = At(ds.StepFixOn, s - 1, j) == 1;
    DrawTriangle(draw, scope.x(ds.FixSupportNames[j].X, x1, x2), yM + t, t, t / 0.866, on ? 1 : 0,
                 on ? SupportBlue : Black);
  }
}

void DrawStepGirder(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                    double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (ds.FigStepShowGirder != 1 || step == nullptr) return;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double dy = 0.06 * bh;
  const double a = (x2 - x1) / 500;
  auto x = [&](double girder) { return scope.x(girder + step->Origin, x1, x2); };

  draw.setPenWidth(10.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  draw.setFillStyle(FillNone);
  const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
  std::vector<double> ends(blocks);
  double start = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const double end = start + ds.Blocks[b].Length;
    ends[b] = end;
    const double gs = scope.clamp(start + step->Origin), ge = scope.clamp(end + step->Origin);
    if (At(ds.StepBlockOn, s - 1, b) == 1 && (gs != ge || start == end)) {
      const double xs = scope.x(gs, x1, x2);
      const double xe = scope.x(ge, x1, x2);
      const double bottom = yM + dy;
      const double top = yM + (1 + KindFactor(ds.Blocks[b].Kind)) * dy;
      DrawBox(draw, xs, bottom, xe, top);
    }
    start = end;
  }

  // A wave across the depth where two blocks of one kind meet on the girder.
  draw.setPenWidth(0.0);
  for (std::size_t b = 0; b + 1 < blocks; ++b) {
    if (At(ds.StepBlockOn, s - 1, b) != 1 || At(ds.StepBlockOn, s - 1, b + 1) != 1) continue;
    // Only where the whole wave lies within the strip.
    const double xj = x(ends[b]);
    if (ds.Blocks[b].Kind != ds.Blocks[b + 1].Kind || !scope.shows(ends[b] + step->Origin) ||
        xj - a < std::min(x1, x2) || xj + a > std::max(x1, x2))
      continue;
    const double fj = KindFactor(ds.Blocks[b].Kind);
    DrawJointWave(draw, xj, a, [&](double t) { return yM + dy * (1 + fj * t); });
  }
}

void DrawStepCarriages(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                       double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (ds.FigStepShowGirder != 1 || step == nullptr) return;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double p = bh / 5;
  const double u = 20 * std::abs(draw.windowHeight()) / draw.controlHeight();
  const double tc = std::min(9 * u, p);
  const double r = 0.06 * bh / 2.1;
  ThinBlackPen(draw);
  draw.setFillColor(Black);
  draw.setFillStyle(FillSolid);
  BlackText(draw, tc, AlignCentre);
  std::vector<std::pair<double, std::size_t>> names;
  for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j) {
    if (At(ds.StepMoveOn, s - 1, j) != 1) continue;
    if (!scope.shows(ds.MoveSupportNames[j].X + step->Origin)) continue;
    const double xc = scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2);
    draw.drawCircle(xc, yM + r, r);
    names.push_back({xc, j});
  }
  // Each name under its wheel, its reaction below it. Where a name and its
  // neighbours or the marks leave each other no room there, the band's
  // names are set at the size of its other texts, each beside or below its
  // place or broken into lines, with its reaction under its last line; a
  // name with no room at all is cut at its front.
  const double H = std::abs(draw.windowHeight());
  const double tr = std::min(0.0144 * H, p);
  const double small = std::min(tc, tr);
  std::optional<FreeRoom> own;
  FreeRoom& room = BandRoom(scope, draw, x2, yB, yT, s, own);
  std::sort(names.begin(), names.end());
  std::vector<double> wheels;
  for (const auto& name : names) wheels.push_back(name.first);
  wheels = MarksInOrder(std::move(wheels));
  draw.setFontSize(tc);
  std::vector<PageBox> boxes;
  for (const auto& [xc, j] : names)
    boxes.push_back(TextBoxAt(draw, xc, yM - 0.5 * tc, AlignCentre, ds.MoveSupportNames[j].Name));
  bool fits = room.clear(boxes, TextGap(draw));
  for (std::size_t i = 0; fits && i < boxes.size(); ++i)
    for (std::size_t k = i + 1; fits && k < boxes.size(); ++k)
      fits = boxes[i].right + TextGap(draw) < boxes[k].left ||
             boxes[k].right + TextGap(draw) < boxes[i].left;
  std::set<std::string> unused;
  std::set<std::string>& whole = scope.wholeNames != nullptr ? *scope.wholeNames : unused;
  if (fits) {
    for (const auto& [xc, j] : names) whole.insert(ds.MoveSupportNames[j].Name);
    for (const auto& [xc, j] : names) {
      const std::string react = CarriageReaction(scope, s, j);
      draw.setFontSize(tc);
      WriteAt(draw, xc, yM - 0.5 * tc, ds.MoveSupportNames[j].Name);
      if (!react.empty()) DrawCarriageReaction(draw, room, react, xc, yM, tc, tr, x1, x2, wheels);
    }
    draw.setFontSize(tc);
    return;
  }
  draw.setFontSize(small);
  const bool together = small == tr;
  std::vector<ChainName> chain;
  for (const auto& [xc, j] : names)
    chain.push_back({ds.MoveSupportNames[j].Name, xc,
                     together ? CarriageReaction(scope, s, j) : std::string(),
                     whole.count(ds.MoveSupportNames[j].Name) > 0});
  const std::vector<bool> stood = PlaceNameChain(draw, room, chain,
                                                 {{yM - 0.5 * tc},
                                                  TextRowStep(draw, 0),
                                                  6,
                                                  6,
                                                  TextGap(draw),
                                                  BandBounds(scope, draw, x2, yB, yT, s),
                                                  false,
                                                  BandShifts(x1, x2, TextRowStep(draw, 0))});
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (stood[i]) whole.insert(chain[i].name);
  if (!together) {
    for (const auto& [xc, j] : names) {
      const std::string react = CarriageReaction(scope, s, j);
      if (!react.empty()) DrawCarriageReaction(draw, room, react, xc, yM, tc, tr, x1, x2, wheels);
    }
  }
  draw.setFontSize(tc);
}

void DrawStepCarriageNamesAbove(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                                double x2, double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (ds.FigStepShowGirder != 1 || step == nullptr || scope.wholeNames == nullptr) return;
  std::set<std::string>& whole = *scope.wholeNames;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double p = bh / 5;
  const double u = 20 * std::abs(draw.windowHeight()) / draw.controlHeight();
  const double H = std::abs(draw.windowHeight());
  std::vector<std::pair<double, std::size_t>> cut;
  std::vector<double> wheels;
  for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j) {
    if (At(ds.StepMoveOn, s - 1, j) != 1) continue;
    if (!scope.shows(ds.MoveSupportNames[j].X + step->Origin)) continue;
    const double xc = scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2);
    wheels.push_back(xc);
    const std::string& name = ds.MoveSupportNames[j].Name;
    if (!name.empty() && whole.count(name) == 0) cut.push_back({xc, j});
  }
  if (cut.empty()) return;
  wheels = MarksInOrder(std::move(wheels));
  // At the size the band's names took beside each other, in rows upwards
  // from just over the girder to the band above.
  BlackText(draw, std::min(std::min(9 * u, p), std::min(0.0144 * H, p)), AlignCentre);
  std::optional<FreeRoom> own;
  FreeRoom& room = BandRoom(scope, draw, x2, yB, yT, s, own);
  const PageBox bounds = BandBounds(scope, draw, x2, yB, yT, s);
  const double line = TextRowStep(draw, 0);
  const double lowest = yM + 0.12 * bh + draw.textHeight("A");
  const int rows = std::max(1, static_cast<int>((bounds.top - lowest) / line) + 1);
  // The rows under the wheels, from the row the band's names hang from
  // (half their own font's height under the middle line) down to the band
  // below: a name centred on its wheel, or, as the band's names there,
  // beginning or ending at it.
  const double tc = std::min(9 * u, p);
  const double under = yM - 0.5 * tc;
  const int rowsUnder = std::max(0, static_cast<int>((under - bounds.bottom) / line));
  // Whole in its rows or shifted along them; where those are taken, whole
  // in the rows under its wheel or shifted along them; else lost. The band
  // shows only its cut copy, so it is never left out as a copy of one
  // whole elsewhere.
  std::vector<DeclaredText> names;
  for (const auto& [xc, j] : cut) {
    names.push_back({ds.MoveSupportNames[j].Name, RowSpots(xc, lowest, AlignCentre, -line, rows)});
    for (int align : {AlignCentre, AlignStart, AlignEnd})
      for (int row = 0; row < rowsUnder; ++row)
        names.back().further.push_back(
            {xc, under - row * line, align, row + (align != AlignCentre ? 1 : 0)});
    names.back().maxLines = MostLinesAbove;
    names.back().shifts = NearestTo(BandShifts(x1, x2, line), wheels, xc);
  }
  const std::vector<DeclaredOutcome> placed = PlaceDeclared(draw, room, names, line, TextGap(draw));
  for (std::size_t k = 0; k < names.size(); ++k)
    if (placed[k].at) whole.insert(names[k].text);
}

void DrawStepDimensions(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                        double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (step == nullptr) return;
  const double H = std::abs(draw.windowHeight());
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double p = bh / 5;
  const double td = std::min(0.0144 * H, p);
  const double head = BandArrowHead(draw);
  const double yD = BandDimensionY(yB, yT);
  ThinBlackPen(draw);
  BlackText(draw, td, AlignCentre);

  const BandDimensions band = StepBandDimensions(scope, x1, x2, s);
  const std::vector<BandDimension>& dimensions = band.dimensions;
  if (band.tipLine) {
    ThinBlackPen(draw);
    draw.drawLine(*band.tipLine, yM + 0.06 * bh, *band.tipLine, yB + 0.7 * bh);
  }

  // The lines first; then each value on its line at the middle, or, where
  // the dimension is too short for it or it meets another, beside its ends
  // or a row higher.
  for (const BandDimension& d : dimensions)
    DrawArrow(draw, d.xa, yD, d.xb, yD, head, 1.0, ArrowOpen, ArrowOpen);
  std::optional<FreeRoom> own;
  const FreeRoom& room = BandRoom(scope, draw, x2, yB, yT, s, own);
  const double gap = TextGap(draw);
  const double line = TextRowStep(draw, 0);
  // Each whole at the first of its places, shifted along its rows, or in
  // the rows past; with no clear room even so it is left out.
  std::vector<DeclaredText> values;
  for (const BandDimension& d : dimensions) {
    const double middle = (d.xa + d.xb) / 2;
    const double low = std::min(d.xa, d.xb) - gap, high = std::max(d.xa, d.xb) + gap;
    std::vector<TextSpot> spots;
    for (int row = 0; row < 3; ++row) {
      const double y = yD + td + row * line;
      spots.push_back({middle, y, AlignCentre, row});
      spots.push_back({high, y, AlignStart, row + 1});
      spots.push_back({low, y, AlignEnd, row + 1});
    }
    values.push_back({d.label, std::move(spots)});
    values.back().rowsPast = true;
    values.back().shifts = BandShifts(x1, x2, line);
  }
  PlaceDeclared(draw, room, values, line, gap);
}

namespace {

// Sets tries to the runs of places of a support's reaction hanging from y
// beside its line at x, rows line apart: whole right of it, or "R=" over
// the value a space in, else whole or so left of it, a form costing a row
// more each in that order, in six rows; then those rows shifted along; then
// the rows past. The runs come in the same order for every support: those
// tries holds already are set anew in place, so that a band of many
// supports makes them once.
void SetReactionTries(std::vector<PlaceTry>& tries, const std::string& value, double x, double y,
                      double space, double gap, double line, const Shifts& shifts) {
  struct Form {
    const char* text;
    bool valueBelow;
    double x;
    int align, cost;
  };
  const Form forms[] = {{"", false, x, AlignStart, 0},
                        {"R=", true, x + space, AlignStart, 1},
                        {"", false, x - gap, AlignEnd, 2},
                        {"R=", true, x - gap, AlignEnd, 3}};
  constexpr int Rows = 6;
  tries.reserve(4 * Rows + 3);
  std::size_t made = 0;
  auto next = [&]() -> PlaceTry& {
    if (made == tries.size()) tries.emplace_back();
    return tries[made++];
  };
  for (int cost = 0; cost < Rows + 3; ++cost)
    for (const Form& form : forms) {
      const int row = cost - form.cost;
      if (row < 0 || row >= Rows) continue;
      PlaceTry& at = next();
      at.spots.assign(1, {form.x, y - row * line, form.align, 0});
      at.form = form.text;
      at.formBelow = form.valueBelow ? value : std::string();
    }
  for (bool formed : {false, true}) {
    PlaceTry& shifted = next();
    shifted.spots = RowSpots(x, y, AlignStart, line, Rows);
    shifted.shifts = shifts;
    shifted.form = formed ? "R=" : "";
    shifted.formBelow = formed ? value : std::string();
  }
  PlaceTry& past = next();
  past.rowsPastOf = RowSpots(x, y, AlignStart, line, Rows);
  past.shifts = shifts;
  past.as = Placement::Further;
  tries.resize(made);
}

}  // namespace

void DrawStepReactions(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                       double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (ds.FigStepShowReact != 1 || ds.CalcDone[1] != 1 || step == nullptr) return;
  if (!scope.forcesCurrent) return;
  const double H = std::abs(draw.windowHeight());
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double tr = std::min(0.0144 * H, bh / 5);
  ThinBlackPen(draw);
  const std::string& format = ds.FigStepFmtReact;
  const std::size_t supports = UsedRows(ds.SupportCount, ds.FixSupportNames.size());

  // Each beside its support's centre line, or its carriage's name; one that
  // would lie on another text or a line takes the other side or a row
  // below.
  BlackText(draw, tr, AlignStart);
  std::optional<FreeRoom> own;
  const FreeRoom& room = BandRoom(scope, draw, x2, yB, yT, s, own);
  const double gap = TextGap(draw);
  const double line = TextRowStep(draw, 0);
  std::vector<double> lines;
  for (std::size_t j = 0; j < supports; ++j)
    lines.push_back(scope.x(ds.FixSupportNames[j].X, x1, x2));
  lines = MarksInOrder(std::move(lines));
  const double space = draw.textWidth(" ");
  const Shifts shifts = BandShifts(x1, x2, line);
  DeclaredText declared{"", {}};
  for (std::size_t j = 0; j < supports; ++j) {
    const SupportReactRecord react = At(ds.StepReactData, s - 1, j);
    if (react.Acting != 1 || !scope.shows(ds.FixSupportNames[j].X)) continue;
    const double xs = scope.x(ds.FixSupportNames[j].X, x1, x2);
    const std::string value = formatNumberOrPlain(react.Reaction, format) + "kN";
    // Right of its line, where the next line stands closer than the text
    // is wide "R=" over the value between them, before its left, where the
    // carriages' names find more room; each also rows lower. Where its
    // line's sides hold it in no row, the rows shifted along, whole or "R="
    // over its value; else in the rows further down the band, or not at
    // all rather than over another text.
    declared.text = " R=" + value;
    SetReactionTries(declared.tries, value, xs, yM - 0.7 * tr, space, gap, line,
                     NearestTo(shifts, lines, xs));
    PlaceDeclared(draw, room, std::span(&declared, 1), line, gap);
  }

  // With the girder the carriages' reactions go with their names.
  if (ds.FigStepShowGirder == 1) return;
  const std::size_t carriages = UsedRows(ds.CarriageCount, ds.MoveSupportNames.size());
  std::vector<double> wheels;
  for (std::size_t j = 0; j < carriages; ++j)
    if (!CarriageReaction(scope, s, j).empty())
      wheels.push_back(scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2));
  wheels = MarksInOrder(std::move(wheels));
  for (std::size_t j = 0; j < carriages; ++j) {
    const std::string react = CarriageReaction(scope, s, j);
    if (react.empty() || !scope.shows(ds.MoveSupportNames[j].X + step->Origin)) continue;
    const double xc = scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2);
    DrawCarriageReaction(draw, room, react, xc, yM, 0, tr, x1, x2, wheels);
  }
}

namespace {

// A line of a step's labels: its text, where it begins and the top of its
// row.
struct StepLabelLine {
  std::string text;
  double x = 0, y = 0;
};

// The lines of a step's labels in the column right of its band, those its
// switches show, in their font (set): its name, its feed and its states,
// a fifth of the band apart from its top down. A line begins at x1, or,
// where its row meets what the band draws past the strip's end (a
// triangle, a wheel, a dimension's arrow head, the tip's line), clear of
// that.
std::vector<StepLabelLine> StepLabelLines(Canvas& draw, const DataSet& ds, const StepRecord& step,
                                          double x1, std::span<const StepLabelReach> reaches,
                                          double yB, double yT) {
  const double H = std::abs(draw.windowHeight());
  const double p = (yT - yB) / 5;
  BlackText(draw, std::min(0.016 * H, p), AlignStart);
  const double height = draw.textHeight("A");
  auto at = [&](std::string text, double y) {
    double x = x1;
    for (const StepLabelReach& reach : reaches)
      if (y > reach.low && y - height < reach.high) x = std::max(x, reach.x);
    return StepLabelLine{std::move(text), x, y};
  };
  std::vector<StepLabelLine> lines;
  if (ds.FigStepShowName == 1) lines.push_back(at(step.Name, yT));
  if (ds.FigStepShowAmount == 1) {
    const std::string label = ds.PrtEnglish == 0 ? "  送り量" : "Launching";
    lines.push_back(at(label + formatNumberOrPlain(step.Feed, ds.FigStepFmtLength) + "m(" +
                           formatNumberOrPlain(step.Advance, ds.FigStepFmtLength) + "m)",
                       yT - p));
  }
  if (ds.FigStepShowState == 1) {
    double y = yT - p;
    for (const std::string* text : {&step.Remark, &step.Text2, &step.Text3}) {
      y -= p;
      lines.push_back(at(*text + "  ", y));
    }
  }
  // A line too long for the column at its size (a feed of many digits in
  // English) breaks before its bracket, its end taking the next row, and
  // the lines below it move down into the rows the step leaves blank:
  // shrunk to the page's edge it would fall below the figure's size.
  const double right = draw.windowLeft() + std::abs(draw.windowWidth());
  auto blank = [](const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const StepLabelLine& line = lines[i];
    if (blank(line.text) || !(draw.textWidth(line.text) > right - line.x)) continue;
    const std::size_t cut = line.text.rfind('(');
    std::size_t lastBlank = lines.size();
    for (std::size_t j = lines.size(); j-- > i + 1;)
      if (blank(lines[j].text)) {
        lastBlank = j;
        break;
      }
    if (cut == std::string::npos || cut == 0 || lastBlank == lines.size()) continue;
    const std::string head = line.text.substr(0, cut), tail = line.text.substr(cut);
    for (std::size_t k = lastBlank; k > i + 1; --k) lines[k] = at(lines[k - 1].text, lines[k].y);
    lines[i + 1] = at(tail, lines[i + 1].y);
    lines[i] = at(head, lines[i].y);
  }
  return lines;
}

}  // namespace

std::vector<StepLabelReach> StepLabelColumn(Canvas& draw, const StepFigureScope& scope, double x1,
                                            double yB, double x2, double yT, Long s) {
  const DataSet& ds = scope.ds;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  BlackText(draw, std::min(0.016 * std::abs(draw.windowHeight()), bh / 5), AlignStart);
  const double gap = TextGap(draw);
  std::vector<StepLabelReach> reaches;
  // A stretch of rows whose marks reach within a gap of the column's start.
  auto reach = [&](double low, double high, double right) {
    if (right + gap > x2) reaches.push_back({low, high, right + gap});
  };
  // As DrawStepFixSupports and DrawStepCarriages draw them: a triangle
  // 0.065 of the band high, its base that over 0.866 wide; a wheel round on
  // the page, its radius in y units.
  const double marksTop = yM + 0.065 * bh;
  const double halfBase = 0.065 * bh / 0.866 / 2;
  const double wheel = 0.06 * bh / 2.1 * draw.twipsPerUnitY() / draw.twipsPerUnitX();
  double marks = x2;
  for (std::size_t j = 0; j < UsedRows(ds.SupportCount, ds.FixSupportNames.size()); ++j)
    if (scope.shows(ds.FixSupportNames[j].X))
      marks = std::max(marks, scope.x(ds.FixSupportNames[j].X, x1, x2) + halfBase);
  const StepRecord* step = Step(ds, s);
  if (ds.FigStepShowGirder == 1 && step != nullptr)
    for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j) {
      const double ground = ds.MoveSupportNames[j].X + step->Origin;
      if (At(ds.StepMoveOn, s - 1, j) == 1 && scope.shows(ground))
        marks = std::max(marks, scope.x(ground, x1, x2) + wheel);
    }
  if (marks > x2) reach(yM, marksTop, marks);
  // As DrawStepDimensions draws them: the lines with their open heads, and
  // the tip's line from over the marks up to the dimensions. The heads
  // point inwards from both ends, so that those of a dimension shorter than
  // a head reach past its right end.
  const BandDimensions band = StepBandDimensions(scope, x1, x2, s);
  const double yD = BandDimensionY(yB, yT), head = BandArrowHead(draw);
  const double headAlong = head * std::cos(std::numbers::pi / 6);
  for (const BandDimension& d : band.dimensions)
    reach(yD - head / 2, yD + head / 2, std::max({d.xa, d.xb, std::min(d.xa, d.xb) + headAlong}));
  if (band.tipLine) reach(yM + 0.06 * bh, yB + 0.7 * bh, *band.tipLine);
  return reaches;
}

void DrawStepLabels(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                    std::span<const StepLabelReach> reaches, double yT, Long s) {
  const StepRecord* step = Step(scope.ds, s);
  if (step == nullptr) return;
  // The column ends at the page's edge; a longer text shrinks to it.
  const double right = draw.windowLeft() + std::abs(draw.windowWidth());
  for (const StepLabelLine& line : StepLabelLines(draw, scope.ds, *step, x1, reaches, yB, yT)) {
    draw.setCurrentX(line.x);
    draw.setCurrentY(line.y);
    DrawTextWithin(draw, line.text, right - line.x);
  }
}

std::vector<PageBox> StepLabelBoxes(Canvas& draw, const StepFigureScope& scope, double x1,
                                    std::span<const StepLabelReach> reaches, double yB, double yT,
                                    Long s) {
  std::vector<PageBox> boxes;
  const StepRecord* step = Step(scope.ds, s);
  if (step == nullptr) return boxes;
  const double right = draw.windowLeft() + std::abs(draw.windowWidth());
  for (const StepLabelLine& line : StepLabelLines(draw, scope.ds, *step, x1, reaches, yB, yT)) {
    if (line.text.find_first_not_of(' ') == std::string::npos) continue;
    PageBox box = TextBoxAt(draw, line.x, line.y, AlignStart, line.text);
    box.right = std::min(box.right, right);
    boxes.push_back(box);
  }
  return boxes;
}

}  // namespace girvane
