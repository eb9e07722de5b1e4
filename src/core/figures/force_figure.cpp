#include "figures/force_figure.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "figures/declared_placement.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "files/result_availability.h"
#include "section/sect_check_alloc.h"

namespace girvane {

namespace {

struct ResistList {
  const std::vector<ResistFigPoint>* points;
  Long count;
};

// The maximum and minimum curve of a force kind and state; none for any
// other combination.
std::optional<std::pair<ResistList, ResistList>> ResistLists(const DataSet& ds, Byte forceKind,
                                                             Byte state) {
  if (forceKind == ForceMoment && state == 0)
    return {
        {{&ds.ResistFigMmax, ds.ResistFigMmaxCount}, {&ds.ResistFigMmin, ds.ResistFigMminCount}}};
  if (forceKind == ForceMoment && state == 1)
    return {{{&ds.ResistFigMmaxReinf, ds.ResistFigMmaxReinfCount},
             {&ds.ResistFigMminReinf, ds.ResistFigMminReinfCount}}};
  if (forceKind == ForceShear && state == 0)
    return {
        {{&ds.ResistFigSmax, ds.ResistFigSmaxCount}, {&ds.ResistFigSmin, ds.ResistFigSminCount}}};
  if (forceKind == ForceShear && state == 1)
    return {{{&ds.ResistFigSmaxReinf, ds.ResistFigSmaxReinfCount},
             {&ds.ResistFigSminReinf, ds.ResistFigSminReinfCount}}};
  return std::nullopt;
}

// The resisting curves of a state are drawn only while its results are
// available.
bool ResistCurrent(const DataSet& ds, Byte state) {
  return RunAvailable(ds, SectRun(state));
}

std::string StepLabel(const DataSet& ds, std::size_t step) {
  const std::string& format = ds.FigStepFmtLength.empty() ? "0.000" : ds.FigStepFmtLength;
  const StepRecord& record = ds.StepData[step];
  return record.Name + "(" + formatNumberOrPlain(record.Feed, format) + "m)";
}

// The step's name and feed right-aligned under the plot's top-right
// corner, size points high, or where the section boundaries, node marks and
// strip texts (the items from overlays on, and every text) leave it room:
// further left or lower down, as far as the plot's foot, on one line or
// with the feed on a second. The grid and the curves may pass it; where
// the strip's texts leave it no room anywhere in the plot it is left out
// rather than drawn over them.
void DrawStepLabel(Canvas& draw, const DataSet& ds, const ChartRect& plot, std::size_t overlays,
                   const std::vector<PageBox>& kept, std::size_t step, double size) {
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setFontSize(size);
  FreeRoom room(draw, overlays);
  AddFrameLines(room, plot);
  room.keepClear(kept);
  const double row = TextRowStep(draw, 0);
  const double shift = (plot.right - plot.left) / 24;
  std::vector<TextSpot> spots;
  for (int down = 0; plot.top - size - (down + 1) * row >= plot.bottom; ++down)
    for (int left = 0; left < 24; ++left)
      spots.push_back(
          {plot.right - size - left * shift, plot.top - size - down * row, AlignEnd, down + left});
  // The nearer of the two forms, a second line counting as a row further.
  const std::string label = StepLabel(ds, step);
  const std::string& name = ds.StepData[step].Name;
  DeclaredText declared{label, {}};
  declared.mayLeaveOut = true;
  declared.tries.push_back({std::move(spots)});
  declared.tries.back().orBroken = true;
  declared.tries.back().head = name;
  declared.tries.back().tail = label.substr(name.size());
  PlaceDeclared(draw, room, std::span(&declared, 1), row, TextGap(draw));
}

}  // namespace

bool DrawGraphForce(Canvas& draw, DataSet& ds, Byte forceKind, Byte oneStep, Long stepNo,
                    const ForceFigureOverlay& overlay) {
  if (ds.OutputStatus[2] != 1 || ds.CalcDone[1] != 1) return false;
  if (!(ds.FigForceRatioH > 0)) ds.FigForceRatioH = 1.0;
  const double ratio = ds.FigForceRatioH;
  draw.setLogicalWindow(0, 20000, 20000 / ratio, -20000 / ratio);
  draw.setPageSize(ratio * 11520, 8640);
  draw.setViewMode(ViewWholePage);
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  // One point of the control's height in logical units.
  const double k = std::abs(draw.windowHeight() / draw.controlHeight()) * 20;
  draw.beginDrawing();
  const std::vector<PageBox> overlaid = overlay ? overlay(draw) : std::vector<PageBox>{};
  if (!ForcesShown(ds)) {
    DrawStaleChartNotice(draw);
    draw.endDrawing();
    return false;
  }

  const ChartRect plot{0.15 * W, 0.07 * H, 0.98 * W, 0.87 * H};
  const AxisRange x{ds.FigForceScaleX.Min, ds.FigForceScaleX.Max, ds.FigForceScaleX.Step};
  const bool moment = forceKind == ForceMoment;
  const AxisRange y = ScaleInUse(moment ? ds.FigForceScaleM : ds.FigForceScaleS);
  const char* title = ds.PrtEnglish == 1 ? (moment ? "Bend moment[kN･m]" : "Shear force[kN]")
                                         : (moment ? "曲げモーメント[kN･m]" : "せん断力[kN]");
  if (AxesDrawable(x, y)) DrawGraphAxis(draw, plot, x, "", 0, 0, y, title, 1, AxisDownward);

  const std::size_t curvesFrom = draw.items().size();
  if (x.max > x.min && y.max > y.min) {
    DrawGraphForceStep(draw, ds, plot, x.max, x.min, y.max, y.min, oneStep != 0 ? stepNo : 0,
                       forceKind);
    if (ds.FigForceShowResist == 1 && ResistCurrent(ds, 0))
      DrawForceLine(draw, ds, plot, x.max, x.min, y.max, y.min, forceKind, 0);
    if (ds.FigForceShowResistReinf == 1 && ResistCurrent(ds, 1))
      DrawForceLine(draw, ds, plot, x.max, x.min, y.max, y.min, forceKind, 1);
  }

  // The strip's texts keep clear of the outline and the node marks, which
  // are therefore drawn before it, and of the curves; the grid may pass
  // them.
  const std::size_t overlays = draw.items().size();
  if (ds.FigForceShowGirder == 1)
    DrawGraphGirder(draw, ds, {plot.left, 0.92 * H, plot.right, 0.94 * H}, x.max, x.min,
                    1.0 / ratio);
  if (ds.FigForceShowNode == 1) DrawGraphNode(draw, ds, plot, x.max, x.min, y.max, y.min);
  if (ds.FigForceShowSectDim == 1)
    DrawGraphSect(draw, ds, {plot.left, 0.07 * H, plot.right, 0.915 * H}, x.max, x.min,
                  StripPlot{plot, overlays, overlaid, curvesFrom, overlays});
  if (x.max > x.min && y.max > y.min && oneStep != 0 && stepNo > 0 &&
      static_cast<std::size_t>(stepNo) <= UsedRows(ds.StepCount, ds.StepData.size())) {
    // The text size the drawing leaves is the strip's, where it is drawn.
    const double left = draw.fontSize();
    DrawStepLabel(draw, ds, plot, overlays, overlaid, static_cast<std::size_t>(stepNo - 1), 11 * k);
    if (ds.FigForceShowSectDim == 1) draw.setFontSize(left);
  }
  draw.endDrawing();
  return true;
}

void DrawGraphForceStep(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax,
                        double xMin, double yMax, double yMin, Long stepNo, Byte forceKind) {
  if (std::abs(xMax - xMin) <= 1e-6 || std::abs(yMax - yMin) <= 1e-6) return;
  if (forceKind != ForceMoment && forceKind != ForceShear) return;
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepElemCounts.size(), ds.StepElemForces.rows()));
  std::size_t first = 0, last = steps;
  if (stepNo != 0) {
    if (stepNo < 0 || static_cast<std::size_t>(stepNo) > steps) return;
    first = static_cast<std::size_t>(stepNo - 1);
    last = first + 1;
  }
  const double L = plot.left, T = plot.top;
  const double sx = (plot.right - L) / (xMax - xMin);
  const double sy = (T - plot.bottom) / (yMax - yMin);
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  const bool moment = forceKind == ForceMoment;
  // Each step's diagram is drawn as connected lines, a point per element
  // end, which a figure of all steps needs (millions of elements) to stay
  // small. Two ends closer than a billionth of the plot are one node (the
  // moments of two elements at their common node differ in the last
  // digits); elsewhere a moment line starts afresh, while a shear line runs on
  // from the previous element's end to the next element's start (its jump at
  // a node) within the same connected line.
  const double joint = 1e-9 * (std::abs(plot.right - L) + std::abs(plot.bottom - T));
  const auto meets = [joint](CanvasPoint p, CanvasPoint q) {
    return std::abs(p.x - q.x) <= joint && std::abs(p.y - q.y) <= joint;
  };
  // The forces are stored step by step for each element, so a run of steps
  // is read element by element into their own point lists, which then go to
  // the drawing step after step: the drawing order stays by step and the
  // reads stay close together.
  constexpr std::size_t StepsPerRun = 32;
  struct StepLines {
    std::vector<CanvasPoint> points;
    std::vector<std::size_t> starts;  // where each connected line begins
  };
  // Room for the resisting curves, the outline, the strip and the node marks
  // that follow, so the lists are not copied to grow.
  const auto count = [](Long n) { return static_cast<std::size_t>(std::max<Long>(n, 0)); };
  draw.reserveLines(16 * (count(ds.SectionCount) + count(ds.BlockCount)) +
                    2 * count(ds.MemberCount) + 4096);
  std::vector<StepLines> runLines(std::min(StepsPerRun, last - first));
  std::vector<std::size_t> elements(runLines.size());
  for (std::size_t runFirst = first; runFirst < last; runFirst += StepsPerRun) {
    const std::size_t runSize = std::min(StepsPerRun, last - runFirst);
    std::size_t widest = 0;
    for (std::size_t k = 0; k < runSize; ++k) {
      elements[k] = UsedRows(ds.StepElemCounts[runFirst + k], ds.StepElemForces.cols());
      widest = std::max(widest, elements[k]);
      runLines[k].points.clear();
      runLines[k].starts.clear();
    }
    for (std::size_t e = 0; e < widest; ++e) {
      for (std::size_t k = 0; k < runSize; ++k) {
        if (e >= elements[k]) continue;
        const ElemForceRecord& f = ds.StepElemForces(runFirst + k, e);
        const CanvasPoint a{L + (f.X1 - xMin) * sx, T - ((moment ? f.M1 : f.S1) - yMin) * sy};
        const CanvasPoint b{L + (f.X2 - xMin) * sx, T - ((moment ? f.M2 : f.S2) - yMin) * sy};
        StepLines& lines = runLines[k];
        const bool joined = !lines.points.empty() && (!moment || meets(a, lines.points.back()));
        if (!joined) lines.starts.push_back(lines.points.size());
        if (!joined || !meets(a, lines.points.back())) lines.points.push_back(a);
        lines.points.push_back(b);
      }
    }
    for (std::size_t k = 0; k < runSize; ++k) {
      const StepLines& lines = runLines[k];
      for (std::size_t i = 0; i < lines.starts.size(); ++i) {
        const std::size_t from = lines.starts[i];
        const std::size_t to =
            i + 1 < lines.starts.size() ? lines.starts[i + 1] : lines.points.size();
        draw.drawPolyline(std::span(lines.points).subspan(from, to - from));
      }
    }
  }
}

void DrawForceLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin, Byte forceKind, Byte state) {
  const std::optional<PlotMapping> map = MapPlot(plot, xMax, xMin, yMax, yMin);
  if (!map) return;
  const auto lists = ResistLists(ds, forceKind, state);
  if (!lists) return;
  const Rgb failing = state == 0 ? MakeRgb(255, 0, 0) : MakeRgb(255, 0, 128);
  draw.setPenStyle(PenSolid);
  for (const ResistList& list : {lists->first, lists->second}) {
    const std::size_t n = UsedRows(list.count, list.points->size());
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const ResistFigPoint& a = (*list.points)[i];
      const ResistFigPoint& b = (*list.points)[i + 1];
      if (a.Value == 0 || b.Value == 0) continue;
      const bool passing = a.Flag != 0 && b.Flag != 0;
      draw.setPenWidth(passing ? 20.0 : 40.0);
      draw.setPenColor(passing ? MakeRgb(0, 0, 255) : failing);
      draw.drawLine(map->x(a.X), map->down(a.Value), map->x(b.X), map->down(b.Value));
    }
  }
}

}  // namespace girvane
