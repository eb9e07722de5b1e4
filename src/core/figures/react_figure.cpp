#include "figures/react_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "figures/feed_chart.h"
#include "figures/figure_caption.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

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
  const double legendLeft = 0.91, legendRight = 0.97, top = 0.9;
  ReactLegendLayout legend;
  const std::optional<FeedChart> chart = BeginFeedChart(
      draw, ds, ds.FigReactRatioH,
      [&](Canvas& page) {
        const double W = std::abs(page.windowWidth());
        const double H = std::abs(page.windowHeight());
        legend = LayOutReactLegend(page, ds, {legendLeft * W, 0.08 * H, legendRight * W, top * H},
                                   0.9 * W);
        return legend.plotRight;
      },
      ds.FigReactScaleX, ds.FigReactScaleY, "反力[kN]", ds.PrtItems[ItemFigReact].Caption);
  if (!chart) return false;
  const double H = std::abs(draw.windowHeight());
  DrawReactLegend(draw, ds, {legend.left, 0.08 * H, legend.right, top * H}, legend);
  DrawReactLine(draw, ds, chart->plot, chart->x.max, chart->x.min, chart->y.max, chart->y.min);
  draw.endDrawing();
  return true;
}

namespace {

// The legend's rows first..last as tall as their names' lines, with the
// box's margin: the first line on the row's pitch of 1.4 text heights, each
// further line a line of the font.
double ColumnHeight(const std::vector<std::vector<std::string>>& names, std::size_t first,
                    std::size_t last, double h, double line) {
  double height = h * (1.4 * static_cast<double>(last - first) + 0.4);
  for (std::size_t g = first; g < last; ++g)
    if (names[g].size() > 1) height += line * static_cast<double>(names[g].size() - 1);
  return height;
}

// The ends of at most columns columns the rows fill in turn from top, each
// with as many rows as keep above bottom.
std::vector<std::size_t> FillColumns(const std::vector<std::vector<std::string>>& names,
                                     std::size_t columns, double top, double bottom, double h,
                                     double line) {
  std::vector<std::size_t> ends;
  std::size_t first = 0;
  while (first < names.size() && ends.size() < columns) {
    std::size_t last = first;
    while (last < names.size() && top - ColumnHeight(names, first, last + 1, h, line) >= bottom)
      ++last;
    if (last == first) break;  // a row taller than the whole column
    ends.push_back(last);
    first = last;
  }
  return ends;
}

// What the widest box's single column could not hold: the rows in columns
// side by side, each a row's line mark and the widest name wide, the box
// widening left up to widestBox and the names wrapping to their columns
// where it must stop; as few columns as hold every row above the caption's
// strip. Where no number of columns holds them all, the one that holds the
// most is kept and the rows with no room are left out: a name drawn past
// the page or over the caption is worse than one not drawn.
void LayOutLegendColumns(Canvas& draw, const DataSet& ds, const ChartRect& band, double bottom,
                         double widestBox, double widest, ReactLegendLayout& layout) {
  const double h = draw.fontSize();
  const double line = TextRowStep(draw, 0);
  const double W = std::abs(draw.windowWidth());
  const double lead = 2.2 * h;
  const double edge = draw.windowLeft() + W - 0.005 * W;
  const double low = std::max(bottom, FigureCaptionTop(draw, FigureCaption{}));
  const std::size_t rows = SupportNumbers(ds);
  const std::size_t n = std::min(rows, ds.ReactShowFlags.size());
  std::size_t mostPlaced = 0;
  for (std::size_t columns = 1; columns <= std::max<std::size_t>(rows, 1); ++columns) {
    const double width =
        std::min(widestBox,
                 std::max(band.right - band.left, static_cast<double>(columns) * (lead + widest)));
    const double room = width / static_cast<double>(columns) - lead + 1e-9 * W;
    std::vector<std::vector<std::string>> names(rows);
    bool whole = true;
    for (std::size_t g = 0; g < n && whole; ++g) {
      if (!Shown(ds, g)) continue;
      names[g] = WrapText(draw, SupportName(ds, g), room);
      for (const std::string& part : names[g]) whole = whole && draw.textWidth(part) <= room;
    }
    // Columns too narrow for a character: more of them are narrower still.
    if (!whole) break;
    std::vector<std::size_t> ends = FillColumns(names, columns, band.top, low, h, line);
    const std::size_t placed = ends.empty() ? 0 : ends.back();
    if (placed > mostPlaced || layout.columnEnds.empty()) {
      mostPlaced = placed;
      layout.right = std::max(band.right, std::min(edge, band.left + width));
      layout.left = layout.right - width;
      layout.columnWidth = width / static_cast<double>(columns);
      layout.names = std::move(names);
      layout.height = 0;
      for (std::size_t c = 0; c < ends.size(); ++c)
        layout.height = std::max(
            layout.height, ColumnHeight(layout.names, c == 0 ? 0 : ends[c - 1], ends[c], h, line));
      layout.columnEnds = std::move(ends);
    }
    if (placed == rows) break;
  }
}

}  // namespace

ReactLegendLayout LayOutReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band,
                                    double plotRight) {
  const double size = draw.fontSize();
  const double h = ChartTextHeight(draw);
  draw.setFontSize(h);
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  const double line = TextRowStep(draw, 0);
  // Room for a name: from 2 text heights into the box to a fifth of one
  // before its right side.
  const double lead = 2.2 * h;
  const std::size_t n = std::min(SupportNumbers(ds), ds.ReactShowFlags.size());
  double widest = 0;
  for (std::size_t g = 0; g < n; ++g)
    if (Shown(ds, g)) widest = std::max(widest, draw.textWidth(SupportName(ds, g)));
  ReactLegendLayout layout{band.left, band.right, plotRight, {}, 0, 0, {}};
  const double edge = draw.windowLeft() + W - 0.005 * W;
  layout.right = std::max(band.right, std::min(edge, band.left + lead + widest));
  // Wider than the page's edge allows: the box takes room from the plot, as
  // little as lets its rows stay on the page. A box so wide that it reaches
  // over the caption the report writes in (from the page's middle) keeps
  // above it, or its rows go into columns, which do.
  const double bottom = draw.windowTop() + draw.windowHeight() + 0.01 * H;
  const double widestBox = 0.6 * W;
  const std::string& captionText = ds.PrtItems[ItemFigReact].Caption;
  const bool captioned = !captionText.empty();
  const PageBox caption =
      captioned ? FigureCaptionBox(draw, FigureCaption{captionText}) : PageBox{};
  const double gap = TextGap(draw);
  auto fits = [&] {
    const double low = band.top - layout.height;
    return low >= bottom &&
           (!captioned || low >= caption.top + gap || layout.left >= caption.right + gap);
  };
  for (double width = layout.right - band.left;; width += h) {
    const double box = std::min(width, widestBox);
    layout.left = layout.right - box;
    layout.names.assign(SupportNumbers(ds), {});
    // A name as wide as the room fits it, whatever the last digits of the
    // sums say.
    const double room = box - lead + 1e-9 * W;
    for (std::size_t g = 0; g < n; ++g)
      if (Shown(ds, g)) layout.names[g] = WrapText(draw, SupportName(ds, g), room);
    layout.height = ColumnHeight(layout.names, 0, layout.names.size(), h, line);
    if (width >= widestBox || fits()) break;
  }
  if (fits()) {
    layout.columnWidth = layout.right - layout.left;
    layout.columnEnds = {layout.names.size()};
  } else {
    LayOutLegendColumns(draw, ds, band, bottom, widestBox, widest, layout);
  }
  // A box that reaches down past the plot's bottom edge passes the numbers
  // below it: the last of them, centred on the plot's right edge, keeps
  // clear of the box's side.
  double air = band.left - plotRight;
  if (band.top - layout.height < band.bottom) {
    const AxisRange x = ScaleInUse(ds.FigReactScaleX);
    const std::string_view format = ChartNumberFormat(x.step);
    double widestEnd = 0;
    for (double end : {x.min, x.max})
      widestEnd = std::max(widestEnd, draw.textWidth(formatNumberOrPlain(end, format)));
    air = std::max(air, widestEnd / 2 + TextGap(draw));
  }
  layout.plotRight = std::min(plotRight, layout.left - air);
  draw.setFontSize(size);
  return layout;
}

void DrawReactLegend(Canvas& draw, const DataSet& ds, const ChartRect& band,
                     const ReactLegendLayout& layout) {
  const double h = ChartTextHeight(draw);
  const double L = band.left, R = band.right, T = band.top;
  draw.setPenWidth(0.0);
  draw.setPenColor(Black);
  draw.setPenStyle(PenSolid);
  draw.setTextColor(Black);
  draw.setTextAlign(AlignStart);
  draw.setTextAngle(0);
  draw.setFontSize(h);
  const double line = TextRowStep(draw, 0);
  const double yb = T - layout.height;
  draw.drawLine(L, T, R, T);
  draw.drawLine(R, T, R, yb);
  draw.drawLine(R, yb, L, yb);
  draw.drawLine(L, yb, L, T);
  // Rows past the show flags stay empty; rows past the last column have no
  // room and are left out.
  const std::size_t rows = std::min(SupportNumbers(ds), ds.ReactShowFlags.size());
  std::size_t g = 0;
  for (std::size_t column = 0; column < layout.columnEnds.size(); ++column) {
    const double left = L + static_cast<double>(column) * layout.columnWidth;
    double y = T - 0.9 * h;
    for (; g < layout.columnEnds[column]; ++g, y -= 1.4 * h) {
      if (g >= rows || !Shown(ds, g)) continue;
      const Rgb colour = GetGraphColor(static_cast<long>(g));
      draw.setPenColor(colour);
      draw.setPenWidth(0.0);
      draw.drawLine(left + 0.2 * h, y, left + 1.8 * h, y);
      draw.setTextColor(colour);
      draw.setCurrentX(left + 2 * h);
      const std::vector<std::string> whole{SupportName(ds, g)};
      const std::vector<std::string>& lines =
          g < layout.names.size() && !layout.names[g].empty() ? layout.names[g] : whole;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) y -= line;
        draw.setCurrentY(y + 0.5 * h);
        draw.drawText(lines[k]);
      }
    }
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
