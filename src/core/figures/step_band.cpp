#include "figures/step_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/figure_common.h"
#include "figures/step_triangle.h"
#include "figures/text_fit.h"
#include "model/maths.h"

namespace girvane {

namespace {

constexpr Rgb StageGrey = MakeRgb(192, 192, 192);
constexpr Rgb SupportBlue = MakeRgb(0, 0, 255);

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

void Dimension(Canvas& draw, double xa, double xb, double y, double head, double textSize,
               const std::string& label) {
  DrawArrow(draw, xa, y, xb, y, head, 1.0, ArrowOpen, ArrowOpen);
  draw.setCurrentX((xa + xb) / 2);
  draw.setCurrentY(y + textSize);
  draw.drawText(label);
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
  const double perMetre = (x2 - x1) / (scope.range.max - scope.range.min);
  double xa = scope.x(0, x1, x2);
  for (std::size_t i = 0; i < UsedRows(ds.StageCount, ds.StageData.size()); ++i) {
    const double step = ds.StageData[i].Interval * perMetre;
    const double next = ds.LaunchDirection == 0 ? xa - step : xa + step;
    const std::array<CanvasPoint, 4> corners{CanvasPoint{xa, yM}, CanvasPoint{next, yM},
                                             CanvasPoint{next, yL}, CanvasPoint{xa, yL}};
    draw.drawPolygon(FormatPointList(corners));
    xa = next;
  }
}

void DrawStepFixSupports(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                         double x2, double yT, Long s) {
  const DataSet& ds = scope.ds;
  const double bh = yT - yB;
  const double yM = (yB + yT) / 2;
  const double t = 0.065 * bh;
  for (std::size_t j = 0; j < UsedRows(ds.SupportCount, ds.FixSupportNames.size()); ++j) {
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
    if (At(ds.StepBlockOn, s - 1, b) == 1) {
      const double xs = x(start);
      const double xe = x(end);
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
    if (ds.Blocks[b].Kind != ds.Blocks[b + 1].Kind) continue;
    const double fj = KindFactor(ds.Blocks[b].Kind);
    DrawJointWave(draw, x(ends[b]), a, [&](double t) { return yM + dy * (1 + fj * t); });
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
  for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j) {
    if (At(ds.StepMoveOn, s - 1, j) != 1) continue;
    const double xc = scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2);
    draw.drawCircle(xc, yM + r, r);
    draw.setCurrentX(xc);
    draw.setCurrentY(yM - 0.5 * tc);
    draw.drawText(ds.MoveSupportNames[j].Name);
  }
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
  const double head = H / 180;
  const double yD = yB + 0.68 * bh;
  auto x = [&](double ground) { return scope.x(ground, x1, x2); };
  ThinBlackPen(draw);
  BlackText(draw, td, AlignCentre);
  const std::string& format = ds.FigStepFmtLength;

  const TipGapRecord tip = static_cast<std::size_t>(s - 1) < ds.StepTipGaps.size()
                               ? ds.StepTipGaps[static_cast<std::size_t>(s - 1)]
                               : TipGapRecord{};
  if (ds.FigStepShowDim == 1) {
    const double xt = x(tip.TipX);
    if (tip.GapLow != 0 || tip.GapHigh != 0) {
      ThinBlackPen(draw);
      draw.drawLine(xt, yM + 0.06 * bh, xt, yB + 0.7 * bh);
    }
    if (tip.GapLow != 0)
      Dimension(draw, xt, x(tip.TipX - tip.GapLow), yD, head, td,
                formatNumberOrPlain(tip.GapLow, format));
    if (tip.GapHigh != 0)
      Dimension(draw, xt, x(tip.TipX + tip.GapHigh), yD, head, td,
                formatNumberOrPlain(tip.GapHigh, format));
  }

  // The carriages in use, by their place on the girder, then from the
  // foremost one to the tip or to the first fixed support.
  if (ds.CarriageCount <= 0) return;
  std::vector<double> places;
  for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j)
    if (At(ds.StepMoveOn, s - 1, j) == 1) places.push_back(ds.MoveSupportNames[j].X);
  if (places.empty()) return;
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j)
      if (places[j] < places[i]) std::swap(places[i], places[j]);
  for (std::size_t i = 0; i + 1 < places.size(); ++i) {
    Dimension(draw, x(places[i] + step->Origin), x(places[i + 1] + step->Origin), yD, head, td,
              formatNumberOrPlain(places[i + 1] - places[i], format));
  }
  const double foremost = places.back() + step->Origin;
  const double end = ds.FirstSupportPos > tip.TipX ? tip.TipX : ds.FirstSupportPos;
  Dimension(draw, x(foremost), x(end), yD, head, td, formatNumberOrPlain(end - foremost, format));
}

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

  BlackText(draw, tr, AlignStart);
  draw.setCurrentY(yM - 0.7 * tr);
  for (std::size_t j = 0; j < supports; ++j) {
    const SupportReactRecord react = At(ds.StepReactData, s - 1, j);
    if (react.Acting != 1) continue;
    draw.setCurrentX(scope.x(ds.FixSupportNames[j].X, x1, x2));
    draw.drawText(" R=" + formatNumberOrPlain(react.Reaction, format) + "kN");
  }

  // The carriages' reactions go below their names, lower than the band's
  // own measure where a line of the names' font is taller than it allows.
  double yCarriage = yM - 1.4 * tr;
  if (ds.FigStepShowGirder == 1) {
    const double tc = std::min(9 * 20 * H / draw.controlHeight(), bh / 5);
    BlackText(draw, tc, AlignCentre);
    yCarriage = std::min(yCarriage, yM - 0.5 * tc - TextRowStep(draw, 0));
  }
  BlackText(draw, tr, AlignCentre);
  draw.setCurrentY(yCarriage);
  const std::size_t first = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  for (std::size_t j = 0; j < UsedRows(ds.CarriageCount, ds.MoveSupportNames.size()); ++j) {
    const SupportReactRecord react = At(ds.StepReactData, s - 1, first + j);
    if (react.Acting != 1) continue;
    draw.setCurrentX(scope.x(ds.MoveSupportNames[j].X + step->Origin, x1, x2));
    draw.drawText("R=" + formatNumberOrPlain(react.Reaction, format) + "kN");
  }
}

void DrawStepLabels(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double,
                    double yT, Long s) {
  const DataSet& ds = scope.ds;
  const StepRecord* step = Step(ds, s);
  if (step == nullptr) return;
  const double H = std::abs(draw.windowHeight());
  const double p = (yT - yB) / 5;
  const double size = std::min(0.016 * H, p);
  BlackText(draw, size, AlignStart);
  // The lines are p apart: a font whose line is taller is set smaller.
  if (const double line = TextRowStep(draw, 0); line > p) draw.setFontSize(size * p / line);
  draw.setCurrentX(x1);
  // The column ends at the page's edge; a longer text shrinks to it.
  const double room = draw.windowLeft() + std::abs(draw.windowWidth()) - x1;
  double y = yT;
  draw.setCurrentY(y);
  if (ds.FigStepShowName == 1) DrawTextWithin(draw, step->Name, room);
  y -= p;
  draw.setCurrentY(y);
  if (ds.FigStepShowAmount == 1) {
    const std::string label = ds.PrtEnglish == 0 ? "  送り量" : "Launching";
    DrawTextWithin(draw,
                   label + formatNumberOrPlain(step->Feed, ds.FigStepFmtLength) + "m(" +
                       formatNumberOrPlain(step->Advance, ds.FigStepFmtLength) + "m)",
                   room);
  }
  if (ds.FigStepShowState == 1) {
    for (const std::string* text : {&step->Remark, &step->Text2, &step->Text3}) {
      y -= p;
      draw.setCurrentY(y);
      DrawTextWithin(draw, *text + "  ", room);
    }
  }
}

}  // namespace girvane
