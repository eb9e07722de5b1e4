#include "figures/chart_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

namespace girvane {

namespace {

// v from 0 towards end by step, while the counter has not passed end; the
// counter grows by repeated addition, as a counted loop does.
template <typename Visit>
void CountedRun(double end, double step, Visit visit) {
  int drawn = 0;
  for (double v = 0; step > 0 ? v <= end : v >= end; v += step) {
    visit(v);
    if (++drawn >= MaxGridLines) return;
  }
}

void TextSettings(Canvas& draw, int align, int angle, double size) {
  draw.setTextColor(Black);
  draw.setTextAlign(align);
  draw.setTextAngle(angle);
  draw.setFontSize(size);
}

// Height of a piece of girder of this kind as a part of the band.
double KindHeight(Byte kind) {
  switch (kind) {
    case 0: return 0.5;
    case 1: return 0.8;
    case 2: return 1.0;
    default: return 0.0;
  }
}

}  // namespace

double ChartTextHeight(const Canvas& draw) {
  return 0.016 * std::abs(draw.windowHeight());
}

std::string_view ChartNumberFormat(double step) {
  return step >= 1 ? "0" : "0.0";
}

double ControlTwipsToX(const Canvas& draw, double twips) {
  double control = draw.controlWidth();
  return control > 0 ? std::abs(draw.windowWidth()) / control * twips : 0.0;
}

std::optional<PlotMapping> MapPlot(const ChartRect& plot, double xMax, double xMin, double yMax,
                                   double yMin) {
  if (std::abs(xMax - xMin) <= 1e-6 || std::abs(yMax - yMin) <= 1e-6) return std::nullopt;
  return PlotMapping{plot, xMin, yMin, (plot.right - plot.left) / (xMax - xMin),
                     (plot.top - plot.bottom) / (yMax - yMin)};
}

bool AxesDrawable(const AxisRange& x, const AxisRange& y) {
  return x.max > x.min && y.max > y.min && x.step != 0 && y.step != 0;
}

bool RangesUsable(const AxisRange& x, const AxisRange& y) {
  return std::abs(x.max - x.min) > 1e-6 && std::abs(y.max - y.min) > 1e-6;
}

void DrawGraphAxis(Canvas& draw, const ChartRect& plot, const AxisRange& x, std::string_view xTitle,
                   Byte numbersBelowZero, Byte /*reserved*/, const AxisRange& y,
                   std::string_view yTitle, Byte numbers, Byte direction) {
  const double h = ChartTextHeight(draw);
  const std::string_view xFormat = ChartNumberFormat(x.step);
  const std::string_view yFormat = ChartNumberFormat(y.step);
  const double L = plot.left, B = plot.bottom, R = plot.right, T = plot.top;
  const double sx = (R - L) / (x.max - x.min);
  const double sy = (T - B) / (y.max - y.min);

  draw.setPenWidth(ControlTwipsToX(draw, 15));
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  draw.drawLine(L, B, R, B);
  draw.drawLine(R, B, R, T);
  draw.drawLine(L, T, R, T);
  draw.drawLine(L, B, L, T);

  ThinBlackPen(draw);
  struct Number {
    double at;
    std::string text;
    bool zero;
  };
  std::vector<Number> xNumbers;
  auto vertical = [&](Byte withNumbers) {
    return [&, withNumbers](double v) {
      const double at = L + (v - x.min) * sx;
      draw.drawLine(at, B, at, T);
      if (withNumbers == 1) xNumbers.push_back({at, formatNumberOrPlain(v, xFormat), v == 0});
    };
  };
  CountedRun(x.max, x.step, vertical(numbers));
  CountedRun(x.min, -x.step, vertical(numbersBelowZero));

  ThinBlackPen(draw);
  TextSettings(draw, AlignEnd, 0, h);
  auto horizontal = [&](double v) {
    const double at = direction == AxisDownward ? T - (v - y.min) * sy : B + (v - y.min) * sy;
    draw.drawLine(L, at, R, at);
    if (numbers == 1)
      WriteAt(draw, L - 0.25 * h, at + h / 2, formatNumberOrPlain(v, yFormat) + " ");
  };
  CountedRun(y.max, y.step, horizontal);
  CountedRun(y.min, -y.step, horizontal);

  // The numbers along x, after those up the side: each below its grid line
  // where it lies clear of its neighbours and of the side's numbers at the
  // corner, else a row lower, so that a scale finer than its numbers are
  // wide keeps them apart at their size. The rows stay above the strip at
  // the drawing's bottom edge where the report writes the figure's caption
  // (two lines of 2 % of the height); a number no row has room for is left
  // out, its grid line kept. The title follows below them.
  TextSettings(draw, AlignCentre, 0, h);
  FreeRoom room(draw);
  {
    const double bottom = draw.windowTop() + draw.windowHeight();
    const double size = draw.fontSize();
    draw.setFontSize(0.02 * std::abs(draw.windowHeight()));
    const double strip = 2 * draw.textHeight("A");
    draw.setFontSize(size);
    room.setBounds({draw.windowLeft(), std::min(bottom, draw.windowTop()) + strip,
                    draw.windowLeft() + draw.windowWidth(), std::max(bottom, draw.windowTop())});
  }
  const double row = TextRowStep(draw, h);
  const double gap = TextGap(draw);
  // From left to right, so that numbers too close for one row take turns
  // in two.
  std::stable_sort(xNumbers.begin(), xNumbers.end(),
                   [](const Number& a, const Number& b) { return a.at < b.at; });
  std::optional<TextSpot> zero;
  for (const Number& number : xNumbers) {
    // The line at 0, drawn by both runs, has its number twice at one place.
    if (number.zero && zero) {
      WriteAt(draw, zero->x, zero->y, number.text);
      continue;
    }
    std::vector<TextSpot> spots = RowSpots(number.at, B - 0.2 * h, AlignCentre, row, 3);
    // The number at the plot's left edge may begin at the edge instead, clear
    // of the side's numbers at the corner, before it takes a lower row.
    if (std::abs(number.at - L) <= 1e-9 * std::abs(R - L)) {
      for (TextSpot& spot : spots) ++spot.rank;
      spots.insert(spots.begin() + 1, TextSpot{L, B - 0.2 * h, AlignStart, 1});
    }
    const std::optional<PlacedText> taken = FindPlace(draw, room, number.text, spots, row, 1, gap);
    if (!taken) continue;
    DrawPlaced(draw, *taken);
    if (number.zero) zero = taken->spot;
  }
  room.clearBounds();
  if (!xTitle.empty()) {
    TextSettings(draw, AlignEnd, 0, h);
    PlaceText(draw, room, xTitle, RowSpots(R - h, B - 1.5 * h, AlignEnd, row, 3), row, 1, gap);
  }
  if (!yTitle.empty()) {
    // Reading downwards, beginning at the height of the top edge: its length
    // runs along y, so it is measured in y units.
    TextSettings(draw, AlignEnd, -900, h);
    WriteAt(draw, L - 5 * h, T - TextWidthAlongY(draw, yTitle), yTitle);
  }
  // Unturned again, for what the chart and the report's caption write next.
  draw.setTextAngle(0);
}

void DrawGraphSect(Canvas& draw, const DataSet& ds, const ChartRect& band, double xMax,
                   double xMin) {
  if (std::abs(xMax - xMin) <= 1e-6) return;
  const double H = std::abs(draw.windowHeight());
  const double h = ChartTextHeight(draw);
  const double L = band.left, B = band.bottom, T = band.top;
  const double sx = (band.right - L) / (xMax - xMin);
  const double head = H / 150;
  const std::string format = ds.FigStepFmtLength.empty() ? "0.000" : ds.FigStepFmtLength;
  ThinBlackPen(draw);
  TextSettings(draw, AlignCentre, 0, h);
  const std::size_t n = UsedRows(ds.SectionCount, ds.Sections.size());
  for (std::size_t i = 0; i < n; ++i) {
    const SectionRecord& section = ds.Sections[i];
    if (section.Kind != 2) continue;
    draw.setPenStyle(PenDot);
    const double x1 = L + (section.XStart - xMin) * sx;
    const double x2 = L + (section.XEnd - xMin) * sx;
    draw.drawLine(x1, B, x1, T);
    draw.drawLine(x2, B, x2, T);
    const double yA = B + 0.98 * (T - B);
    DrawArrow(draw, x1, yA, x2, yA, head, 1.0, ArrowOpen, ArrowOpen);
    const std::string name = section.Name.empty() ? "S" + std::to_string(i + 1) : section.Name;
    WriteAt(draw, (x1 + x2) / 2, yA + h, name);
    WriteAt(draw, (x1 + x2) / 2, yA - 0.1 * h, formatNumberOrPlain(section.Length, format));
  }
}

void DrawGraphNode(Canvas& draw, const DataSet& ds, const ChartRect& plot, double xMax, double xMin,
                   double yMax, double yMin) {
  if (std::abs(xMax - xMin) <= 1e-6 || std::abs(yMax - yMin) <= 1e-6) return;
  const double L = plot.left, B = plot.bottom, T = plot.top;
  const double sx = (plot.right - L) / (xMax - xMin);
  const double sy = (T - B) / (yMax - yMin);
  const double y0 = T + yMin * sy;
  const double d = 0.01 * (T - B);
  ThinBlackPen(draw);
  const std::size_t n = UsedRows(ds.MemberCount, ds.Members.size());
  for (std::size_t i = 0; i < n; ++i) {
    const MemberRecord& member = ds.Members[i];
    if (member.Kind > 2) continue;
    const double xs = L + (member.XStart - xMin) * sx;
    const double xe = L + (member.XEnd - xMin) * sx;
    if (i > 0) draw.drawLine(xs, y0 + d, xs, y0 - d);
    if (i + 1 != n) draw.drawLine(xe, y0 + d, xe, y0 - d);
  }
}

void DrawGraphGirder(Canvas& draw, const DataSet& ds, const ChartRect& band, double xMax,
                     double xMin, double waveFactor) {
  if (std::abs(xMax - xMin) <= 1e-6) return;
  const double L = band.left, B = band.bottom, R = band.right;
  const double sx = (R - L) / (xMax - xMin);
  const double sy = band.top - B;
  const double heavy = ControlTwipsToX(draw, 20);
  ThinBlackPen(draw);
  auto at = [&](double v) { return L + (v - xMin) * sx; };

  const std::size_t sections = UsedRows(ds.SectionCount, ds.Sections.size());
  double x = 0;
  for (std::size_t i = 0; i < sections; ++i) {
    const SectionRecord& section = ds.Sections[i];
    const double x1 = at(x);
    x += section.Length;
    const double x2 = at(x);
    const double top = B + KindHeight(section.Kind) * sy;
    draw.setPenWidth(heavy);
    draw.drawLine(x1, B, x2, B);
    draw.drawLine(x1, top, x2, top);
    draw.setPenWidth(i + 1 == sections ? heavy : 0.0);
    draw.drawLine(x2, B, x2, top);
    draw.setPenWidth(i == 0 ? heavy : 0.0);
    draw.drawLine(x1, B, x1, top);
  }

  draw.setPenWidth(0.0);
  const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
  x = 0;
  for (std::size_t i = 0; i < blocks; ++i) {
    const BlockRecord& block = ds.Blocks[i];
    const double top = B + KindHeight(block.Kind) * sy;
    const double x1 = at(x);
    x += block.Length;
    const double x2 = at(x);
    draw.drawLine(x1, B, x1, top);
    draw.drawLine(x2, B, x2, top);
  }

  const double a = (R - L) / 250 * waveFactor;
  double joint = 0;
  for (std::size_t i = 0; i + 1 < blocks; ++i) {
    joint += ds.Blocks[i].Length;
    const Byte kind = ds.Blocks[i].Kind;
    if (kind != ds.Blocks[i + 1].Kind || kind > 2) continue;
    const double g = KindHeight(kind) * sy;
    DrawJointWave(draw, at(joint), a, [&](double t) { return B + t * g; });
  }
}

Rgb GetGraphColor(long n) {
  static constexpr Rgb Palette[13] = {{0, 0, 0},    {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                      {255, 0, 0},  {255, 0, 255}, {255, 255, 0}, {0, 0, 128},
                                      {0, 128, 0},  {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
                                      {128, 128, 0}};
  const long r = n % 13;
  return r < 0 ? Black : Palette[r];
}

}  // namespace girvane
