#include "figures/react_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "figures/feed_chart.h"

namespace girvane {

namespace {

std::size_t CountOf(Long count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::size_t SupportNumbers(const DataSet& ds) {
  return CountOf(ds.SupportCount) + CountOf(ds.CarriageCount);
}

bool Shown(const DataSet& ds, std::size_t support) {
  return support < ds.ReactShowFlags.size() && ds.ReactShowFlags[support][0] == 1;
}

// The name of support number g: a fixed support's, else a carriage's; empty
// when the step results hold no such support.
const std::string& SupportName(const DataSet& ds, std::size_t g) {
  static const std::string none;
  const std::size_t fixed = CountOf(ds.SupportCount);
  if (g < fixed) return g < ds.FixSupportNames.size() ? ds.FixSupportNames[g].Name : none;
  const std::size_t j = g - fixed;
  return j < ds.MoveSupportNames.size() ? ds.MoveSupportNames[j].Name : none;
}

}  // namespace

bool DrawGraphReact(Canvas& draw, DataSet& ds) {
  if (ds.OutputStatus[3] != 1 || ds.CalcDone[1] != 1) return false;
  if (ds.TabReactFmtAmount.empty()) ds.TabReactFmtAmount = "0.0000";
  if (ds.TabReactFmtReact.empty()) ds.TabReactFmtReact = "0.0";
  if (!(ds.FigReactRatioH > 0)) ds.FigReactRatioH = 1.0;
  const std::optional<FeedChart> chart = BeginFeedChart(
      draw, ds, ds.FigReactRatioH, 0.9, ds.FigReactScaleX, ds.FigReactScaleY, "反力[kN]");
  if (!chart) return false;
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  DrawReactLegend(draw, ds, {0.91 * W, 0.08 * H, 0.97 * W, 0.9 * H});
  DrawReactLine(draw, ds, chart->plot, chart->x.max, chart->x.min, chart->y.max, chart->y.min);
  draw.endDrawing();
  return true;
}

void DrawReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band) {
  const double h = ChartTextHeight(draw);
  const double L = band.left, R = band.right, T = band.top;
  draw.setPenWidth(0.0);
  draw.setPenColor(Black);
  draw.setPenStyle(PenSolid);
  draw.setTextColor(Black);
  draw.setTextAlign(AlignStart);
  draw.setTextAngle(0);
  draw.setFontSize(h);
  const std::size_t n = SupportNumbers(ds);
  const double yb = T - h * (1.4 * static_cast<double>(n) + 0.4);
  draw.drawLine(L, T, R, T);
  draw.drawLine(R, T, R, yb);
  draw.drawLine(R, yb, L, yb);
  draw.drawLine(L, yb, L, T);
  double y = T - 0.9 * h;
  // Rows past the show flags stay empty.
  const std::size_t rows = std::min(n, ds.ReactShowFlags.size());
  for (std::size_t g = 0; g < rows; ++g, y -= 1.4 * h) {
    if (!Shown(ds, g)) continue;
    const Rgb colour = GetGraphColor(static_cast<long>(g));
    draw.setPenColor(colour);
    draw.setPenWidth(0.0);
    draw.drawLine(L + 0.2 * h, y, L + 1.8 * h, y);
    draw.setTextColor(colour);
    draw.setCurrentX(L + 2 * h);
    draw.setCurrentY(y + 0.5 * h);
    draw.drawText(SupportName(ds, g));
  }
}

void DrawReactLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin) {
  const std::optional<PlotMapping> map = MapPlot(plot, xMax, xMin, yMax, yMin);
  if (!map) return;
  draw.setPenWidth(15.0);
  draw.setPenStyle(PenSolid);
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepData.size(), ds.StepReactData.rows()));
  if (steps == 0) return;
  const std::size_t supports = std::min(SupportNumbers(ds), ds.StepReactData.cols());
  for (std::size_t g = 0; g < supports; ++g) {
    draw.setPenColor(GetGraphColor(static_cast<long>(g)));
    if (!Shown(ds, g)) continue;
    for (std::size_t j = 0; j + 1 < steps; ++j) {
      const SupportReactRecord& a = ds.StepReactData(j, g);
      const SupportReactRecord& b = ds.StepReactData(j + 1, g);
      if (a.Acting != 1 || b.Acting != 1) continue;
      draw.drawLine(map->x(ds.StepData[j].Feed), map->up(a.Reaction),
                    map->x(ds.StepData[j + 1].Feed), map->up(b.Reaction));
    }
  }
}

}  // namespace girvane
