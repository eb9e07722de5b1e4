#include "figures/disp_figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "figures/declared_placement.h"
#include "figures/farther_place.h"
#include "figures/feed_chart.h"
#include "figures/figure_common.h"
#include "figures/step_triangle.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/number_format.h"

namespace girvane {

namespace {

constexpr double NoteSize = 0.017 * 10000;
constexpr const char* NoteFont = "ＭＳ ゴシック";
// The widest note, which decides on which side of its pier the notes stand.
constexpr const char* NoteSample = "先端変位：000000";

// A height in m as whole mm, fitted into the notes' field.
std::string NoteValue(double metres, const char* field) {
  std::string text = formatNumberOrPlain(metres * 1000, "0");
  std::optional<std::string> fitted = formatText(text, field);
  return fitted ? *fitted : text;
}

}  // namespace

const char* DispNoteField(double d) {
  if (d < 10) return "@@";
  if (d < 100) return "@@@";
  if (d < 1000) return "@@@@";
  if (d < 10000) return "@@@@@";
  if (d <= 100000) return "@@@@@@";
  return "";
}

bool DrawGraphDisp(Canvas& draw, DataSet& ds) {
  if (ds.CalcDone[1] != 1 || ds.OutputStatus[4] != 1) return false;
  if (ds.TabDispFmtAmount.empty()) ds.TabDispFmtAmount = "0.0000";
  if (ds.TabDispFmtHeight.empty()) ds.TabDispFmtHeight = "0.0";
  if (!(ds.FigDispRatioSpare > 0)) ds.FigDispRatioSpare = 1.0;
  if (!(ds.FigDispRatioH > 0)) ds.FigDispRatioH = 1.0;
  const std::optional<FeedChart> chart =
      BeginFeedChart(draw, ds, ds.FigDispRatioH, 0.97, ds.FigDispScaleX, ds.FigDispScaleY,
                     "高さ[mm]", ds.PrtItems[ItemFigDisp].Caption);
  if (!chart) return false;
  const AxisRange& x = chart->x;
  const AxisRange& y = chart->y;
  if (ds.FigDispShowNote == 1) DrawDispInfo(draw, ds, chart->plot, x.max, x.min, y.max, y.min);
  DrawDispLine(draw, ds, chart->plot, x.max, x.min, y.max, y.min);
  draw.endDrawing();
  return true;
}

void DrawDispLine(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                  double yMax, double yMin) {
  const std::optional<PlotMapping> map = MapPlot(plot, xMax, xMin, yMax, yMin);
  if (!map) return;
  draw.setPenWidth(10.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(MakeRgb(255, 0, 0));
  if (ds.TipHeightData.cols() == 0) return;
  const std::size_t steps =
      UsedRows(ds.StepCount, std::min(ds.StepData.size(), ds.TipHeightData.rows()));
  auto point = [&](std::size_t i) {
    return CanvasPoint{map->x(ds.StepData[i].Feed), map->up(1000 * ds.TipHeightData(i, 0))};
  };
  for (std::size_t i = 0; i + 1 < steps; ++i) {
    const CanvasPoint a = point(i), b = point(i + 1);
    draw.drawLine(a.x, a.y, b.x, b.y);
  }
}

namespace {

// A pier whose texts the figure writes: its row and where its top stands.
struct DispPier {
  std::size_t i;
  double px, py;
};

// Where the texts of a figure stand: the plot, one point of the control's
// height in logical units, and the piers whose texts it writes.
struct DispTexts {
  const DataSet& ds;
  const char* field;
  double L, B, R, T;
  double p;
  std::vector<DispPier> piers = {};
};

// Every pier's triangle and line, so that the names and notes keep clear
// of all of them: the piers whose texts stand on the page.
std::vector<DispPier> DrawDispPiers(Canvas& draw, const DispTexts& at, const PlotMapping& map,
                                    double xMin) {
  const DataSet& ds = at.ds;
  const std::size_t piers = UsedRows(
      ds.SupportCount,
      std::min({ds.FixSupportNames.size(), ds.TipReachData.size(), ds.FixedSupports.size()}));
  // A pier whose line stands beyond the figure's right edge (a scale
  // narrower than the launch) has no texts: they would stand off the page.
  const double pageRight = draw.windowLeft() + std::abs(draw.windowWidth());
  std::vector<DispPier> drawn;
  for (std::size_t i = 0; i < piers; ++i) {
    const double a = ds.FixSupportNames[i].X - ds.StepStart;
    if (a <= xMin) continue;
    const double px = map.x(a);
    const double py = map.up(1000 * ds.FixedSupports[i].Height);
    // The triangle within the plot's heights, cut at its bottom edge where
    // it hangs below it (the tip of a like triangle); a top beyond them (a
    // scale narrower than the piers) has none: below the plot it would
    // stand on the axis's numbers or the caption. Likewise the tip of a
    // like triangle where the pier stands so near the frame's left or right
    // edge that the triangle would reach past it onto the axis's numbers.
    if (py >= at.B && py <= at.T) {
      const double halfWidthPerDepth = 0.5 / 0.866;
      double depth = std::min({14 * at.p, py - at.B, (px - at.L) / halfWidthPerDepth});
      if (px <= at.R) depth = std::min(depth, (at.R - px) / halfWidthPerDepth);
      DrawTriangle(draw, px, py, depth, depth / 0.866, 0, Black);
    }
    draw.setPenWidth(0.0);
    draw.setPenColor(Black);
    draw.setPenStyle(PenDot);
    draw.drawLine(px, at.B, px, at.T);
    if (px <= pageRight) drawn.push_back({i, px, py});
  }
  return drawn;
}

// A pier's three notes at the top of the plot, on the side of its line the
// sample note leaves room on; where they would meet another pier's, on the
// other side or lower down, in the notes' font (set).
DeclaredText PierNotes(const Canvas& draw, const DispTexts& at, const DispPier& pier, double line,
                       double gap) {
  const TipReachRecord& reach = at.ds.TipReachData[pier.i];
  DeclaredText notes;
  notes.lines = {"先端高さ：" + NoteValue(reach.TipHeight, at.field) + "mm",
                 "橋脚高さ：" + NoteValue(reach.SupportHeight, at.field) + "mm",
                 "　 差 　：" + NoteValue(reach.Diff, at.field) + "mm"};
  const int own = pier.px + draw.textWidth(NoteSample) < at.R ? AlignStart : AlignEnd;
  const int other = own == AlignStart ? AlignEnd : AlignStart;
  const double top = at.T - 0.3 * NoteSize;
  // Rows down to the plot's bottom edge: piers a step or two apart stack
  // their notes a block below another's.
  const int rows = std::clamp(static_cast<int>((top - at.B) / line) - 2, 6, 200);
  for (int row = 0; row < rows; ++row) {
    notes.places.push_back({pier.px, top - row * line, own, row});
    notes.places.push_back({pier.px, top - row * line, other, row + 1});
  }
  // Where its lines stand too close for the notes on either side, beside
  // the plot's edges or another pier's line, nearest first.
  std::vector<double> anchors = {at.L, at.R};
  for (const DispPier& next : at.piers) anchors.push_back(next.px);
  std::sort(anchors.begin(), anchors.end(),
            [&](double a, double b) { return std::abs(a - pier.px) < std::abs(b - pier.px); });
  for (int row = 0; row < rows; ++row)
    for (const double x : anchors)
      for (const int align : {AlignStart, AlignEnd})
        notes.places.push_back(
            {x + (align == AlignStart ? gap : -gap), top - row * line, align, 2 * rows + row});
  // Where piers crowd the plot, along its rows a 24th of its width at a
  // time further from the line, every row at each; notes with no clear
  // room even so are left out rather than drawn over another pier's notes
  // or across its line.
  const double shift = (at.R - at.L) / 24;
  for (int k = 1; k <= 24; ++k)
    for (int row = 0; row < rows; ++row)
      for (const double side : {1.0, -1.0})
        for (const int align : {AlignStart, AlignEnd}) {
          const double x = pier.px + side * k * shift;
          if (x > at.L && x < at.R) notes.further.push_back({x, top - row * line, align, k});
        }
  return notes;
}

// A pier's name inside the plot, right of its triangle, broken into lines
// where the next pier leaves it too little room (down to a character a
// line for piers a step apart: the name stands whole, never cut where it
// stands nowhere else), or left of the triangle, or lower down; a pier
// near the plot's bottom edge has its name raised as far as its lines
// need. A pier whose top lies beyond the plot (a scale narrower than its
// height) has its name at its line inside the plot: from the top edge
// down, or from the bottom edge up.
DeclaredText PierName(const DispTexts& at, const DispPier& pier, double name, double nameGap) {
  constexpr int kNameLines = 40;
  const double side = 14 * at.p / 0.866;
  double y = pier.py - 0.3 * NoteSize;
  double rows = name;
  if (pier.py > at.T) {
    y = at.T - 0.3 * NoteSize;
  } else if (pier.py < at.B) {
    y = at.B + name;
    rows = -name;
  }
  std::vector<TextSpot> spots;
  for (int row = 0; row < 8; ++row) {
    spots.push_back({pier.px + side, y - row * rows, AlignStart, row});
    spots.push_back({pier.px - side, y - row * rows, AlignEnd, row + 1});
  }
  for (int row = 1; row <= kNameLines; ++row) {
    spots.push_back({pier.px + side, y + row * rows, AlignStart, row + 1});
    spots.push_back({pier.px - side, y + row * rows, AlignEnd, row + 2});
  }
  // Piers a step or two apart leave no room beside the triangles: along
  // the pier's own line below its triangle, or above it.
  if (pier.py >= at.B && pier.py <= at.T) {
    const double under = pier.py - 14 * at.p - 0.3 * NoteSize;
    for (int row = 0; row <= kNameLines; ++row)
      for (const int align : {AlignStart, AlignEnd}) {
        const double x = pier.px + (align == AlignStart ? nameGap : -nameGap);
        spots.push_back({x, under - row * name, align, row + 2});
        spots.push_back({x, pier.py + (row + 1) * name, align, row + 3});
      }
  }
  // Where none of these holds it whole, whole farther along their rows
  // before it is cut; a name with no clear room anywhere even cut is left
  // out rather than drawn over another text or across a line.
  DeclaredText declared{at.ds.FixSupportNames[pier.i].Name, std::move(spots)};
  declared.rowsPast = true;
  declared.maxLines = kNameLines;
  declared.shifts = ShiftsAcross(at.R - at.L, 4 * name);
  declared.mayCut = true;
  return declared;
}

}  // namespace

void DrawDispInfo(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                  double yMax, double yMin) {
  const std::optional<PlotMapping> map = MapPlot(plot, xMax, xMin, yMax, yMin);
  if (!map) return;
  DispTexts at{ds,
               DispNoteField(yMax - yMin),
               plot.left,
               plot.bottom,
               plot.right,
               plot.top,
               std::abs(draw.windowHeight()) / (draw.controlHeight() / 20)};
  // Every pier's triangle and line first, so that the names and notes keep
  // clear of all of them, and of the plot's frame; the grid lines drawn
  // before them and the curve drawn after may pass the texts.
  FreeRoom room(draw, draw.items().size());
  AddFrameLines(room, plot);
  at.piers = DrawDispPiers(draw, at, *map, xMin);

  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setFontSize(NoteSize);
  draw.setFontName(NoteFont);
  const double line = TextRowStep(draw, NoteSize);
  const double gap = TextGap(draw);
  std::vector<DeclaredText> notes;
  for (const DispPier& pier : at.piers) notes.push_back(PierNotes(draw, at, pier, line, gap));
  PlaceDeclared(draw, room, notes, line, gap);

  draw.setFontName(CanvasInitialFont);
  const double name = TextRowStep(draw, 0);
  const double nameGap = TextGap(draw);
  room.setBounds({at.L, at.B, at.R, at.T});
  std::vector<DeclaredText> names;
  for (const DispPier& pier : at.piers) names.push_back(PierName(at, pier, name, nameGap));
  PlaceDeclared(draw, room, names, name, nameGap);
}

}  // namespace girvane
