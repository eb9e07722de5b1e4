#include "figures/chart_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/farther_place.h"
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

// Lines of the font are a little taller than their glyphs: numbers up an
// axis may meet by this share of their height.
constexpr double RowOverlapOfNumbers = 0.04;

// A number of an axis: where it stands, its text, and how many steps its
// line lies from 0.
struct AxisNumber {
  double x, y;
  int align;
  std::string text;
  long steps;
};

// The numbers of one axis that every stride-th line from 0 carries, the
// least stride at which they stand clear of each other: along the
// horizontal axis a gap apart, up the vertical one each on its own line
// height.
std::vector<const AxisNumber*> EveryFew(const Canvas& draw, const std::vector<AxisNumber>& numbers,
                                        bool across, double gap) {
  std::vector<std::pair<PageBox, const AxisNumber*>> boxes;
  for (const AxisNumber& n : numbers)
    boxes.push_back({TextBoxAt(draw, n.x, n.y, n.align, n.text), &n});
  std::sort(boxes.begin(), boxes.end(), [&](const auto& a, const auto& b) {
    return across ? a.first.left < b.first.left : a.first.bottom < b.first.bottom;
  });
  for (long stride = 1;; ++stride) {
    std::vector<const AxisNumber*> chosen;
    const PageBox* last = nullptr;
    bool clear = true;
    for (const auto& [box, n] : boxes) {
      if (n->steps % stride != 0) continue;
      if (last != nullptr && !(last->left == box.left && last->top == box.top)) {
        const double height = std::min(box.top - box.bottom, last->top - last->bottom);
        clear = clear && (across ? box.left - last->right >= gap
                                 : box.bottom - last->top >= -RowOverlapOfNumbers * height);
      }
      last = &box;
      chosen.push_back(n);
    }
    if (clear || chosen.size() <= 1) return chosen;
  }
}

// The drawing above the strip at its bottom edge where the report writes
// the figure's caption (two lines of 2 % of the height): the axes' texts
// stay within it.
PageBox AboveCaptionStrip(Canvas& draw) {
  const double bottom = draw.windowTop() + draw.windowHeight();
  const double size = draw.fontSize();
  draw.setFontSize(0.02 * std::abs(draw.windowHeight()));
  const double strip = 2 * draw.textHeight("A");
  draw.setFontSize(size);
  return {draw.windowLeft(), std::min(bottom, draw.windowTop()) + strip,
          draw.windowLeft() + draw.windowWidth(), std::max(bottom, draw.windowTop())};
}

// Writes the numbers of the range, the vertical axis's first, and those of
// lines beyond the frame where they can be read (see DrawGraphAxis).
void WriteAxisNumbers(Canvas& draw, const ChartRect& plot, const std::vector<AxisNumber>& upright,
                      const std::vector<AxisNumber>& across,
                      const std::vector<AxisNumber>& beyond) {
  const double h = ChartTextHeight(draw);
  const double gap = TextGap(draw);
  const double ex = 1e-9 * std::abs(plot.right - plot.left);
  const double ey = 1e-9 * std::abs(plot.top - plot.bottom);
  FreeRoom numbered(draw, draw.items().size());
  std::vector<std::pair<const AxisNumber*, PlacedText>> written;
  auto write = [&](const std::vector<AxisNumber>& numbers, bool horizontal) {
    // The number at the frame's left corner begins at its line where the
    // vertical axis's numbers leave it no room centred: the others keep
    // their gap from it there.
    std::vector<AxisNumber> spaced = numbers;
    for (AxisNumber& number : spaced) {
      if (!horizontal || std::abs(number.x - plot.left) > ex) continue;
      TextSettings(draw, number.align, 0, h);
      if (!numbered.clear(TextBoxAt(draw, number.x, number.y, number.align, number.text), 0.0))
        number.align = AlignStart;
    }
    for (const AxisNumber* chosen : EveryFew(draw, spaced, horizontal, gap)) {
      const AxisNumber* number = &numbers[static_cast<std::size_t>(chosen - spaced.data())];
      TextSettings(draw, number->align, 0, h);
      // The line at 0 is passed by both runs: its number stands once.
      auto same = std::find_if(written.begin(), written.end(), [&](const auto& w) {
        return w.first->x == number->x && w.first->y == number->y && w.first->text == number->text;
      });
      if (same != written.end()) {
        DrawPlaced(draw, same->second);
        continue;
      }
      std::vector<TextSpot> spots = {{number->x, number->y, number->align, 0}};
      if (horizontal && std::abs(number->x - plot.left) <= ex)
        spots.push_back({number->x, number->y, AlignStart, 1});
      // At its line, else left out: the axis reads from its neighbours.
      DeclaredText declared{number->text, std::move(spots)};
      declared.mayLeaveOut = true;
      if (auto found = PlaceDeclared(draw, numbered, std::span(&declared, 1), h, 0.0).front().at)
        written.emplace_back(number, *found);
    }
  };
  write(upright, false);
  // Those along x stand below the plot: they keep out of the caption's strip.
  numbered.setBounds(AboveCaptionStrip(draw));
  write(across, true);
  numbered.clearBounds();

  // None above the frame: the margin there is the strip's on the force
  // chart, and the report's heading's on paper the figure fills.
  FreeRoom room(draw);
  for (const AxisNumber& number : beyond) {
    TextSettings(draw, number.align, 0, h);
    const PageBox box = TextBoxAt(draw, number.x, number.y, number.align, number.text);
    if (box.top > plot.top + h / 2 + ey) continue;
    DeclaredText declared{number.text, {{number.x, number.y, number.align, 0}}};
    declared.mayLeaveOut = true;
    PlaceDeclared(draw, room, std::span(&declared, 1), h, gap);
  }
}

// The heights the curves drawn as items from up to to take in the plot, as
// upright lines that a text in a row they cross cannot pass: the plot cut
// into narrow columns, on each column's edges a line from the lowest to the
// highest point of the curves in the columns either side. A text over two
// columns or more meets an edge whose line holds every curve beside it; a
// row between two curves is closed too, and a text narrower than a column
// (none is) could slip between two lines.
std::vector<std::array<double, 4>> CurveColumns(const Canvas& draw, const ChartRect& plot,
                                                std::size_t from, std::size_t to) {
  constexpr int Columns = 1000;
  const double left = std::min(plot.left, plot.right);
  const double width = std::abs(plot.right - plot.left);
  if (!(width > 0) || from >= to) return {};
  const double column = width / Columns;
  std::vector<double> low(Columns, HUGE_VAL), high(Columns, -HUGE_VAL);
  auto segment = [&](CanvasPoint a, CanvasPoint b) {
    if (a.x > b.x) std::swap(a, b);
    if (!(b.x >= left && a.x <= left + width)) return;
    const int first =
        std::clamp(static_cast<int>(std::floor((a.x - left) / column)), 0, Columns - 1);
    const int last =
        std::clamp(static_cast<int>(std::floor((b.x - left) / column)), 0, Columns - 1);
    for (int k = first; k <= last; ++k) {
      // The segment's heights at its ends over column k.
      double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
      if (b.x > a.x) {
        auto at = [&](double x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
        y0 = at(std::clamp(left + k * column, a.x, b.x));
        y1 = at(std::clamp(left + (k + 1) * column, a.x, b.x));
      }
      const auto kk = static_cast<std::size_t>(k);
      low[kk] = std::min({low[kk], y0, y1});
      high[kk] = std::max({high[kk], y0, y1});
    }
  };
  const std::vector<CanvasItem>& items = draw.items();
  for (std::size_t i = from; i < std::min(to, items.size()); ++i) {
    const CanvasItem& item = items[i];
    if (item.kind == CanvasItemKind::Line) {
      const CanvasLine& l = draw.lines()[item.index];
      segment({l.x1, l.y1}, {l.x2, l.y2});
    } else if (item.kind == CanvasItemKind::Polyline) {
      const std::vector<CanvasPoint>& p = draw.polylines()[item.index].points;
      for (std::size_t j = 0; j + 1 < p.size(); ++j) segment(p[j], p[j + 1]);
    }
  }
  // A flat curve still closes its row: its line is given a little length.
  const double reach = 1e-6 * std::abs(plot.top - plot.bottom);
  std::vector<std::array<double, 4>> lines;
  for (std::size_t e = 0; e <= low.size(); ++e) {
    double from = HUGE_VAL, to = -HUGE_VAL;
    for (std::size_t k : {e - 1, e})
      if (k < low.size()) from = std::min(from, low[k]), to = std::max(to, high[k]);
    if (!(from <= to)) continue;
    const double x = left + static_cast<double>(e) * column;
    lines.push_back({x, from - reach, x, to + reach});
  }
  return lines;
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

namespace {

// The vertical axis's title, reading downwards from the height of top, in
// the turned font (set): at x, else a line's height further left at a
// time as far as the page goes. What of it lies where texts may stand is
// kept clear of the texts and lines there.
DeclaredText YAxisTitle(const Canvas& draw, const FreeRoom& room, std::string_view text, double x,
                        double top, double h) {
  const double y = top - TextWidthAlongY(draw, text);
  const double across = draw.textHeight(text) * draw.twipsPerUnitY() / draw.twipsPerUnitX();
  const double step = TextRowStep(draw, h) * draw.twipsPerUnitY() / draw.twipsPerUnitX();
  const PageBox area = room.area();
  DeclaredText title{std::string(text)};
  for (int k = 0;; ++k) {
    const double at = x - k * step;
    title.places.push_back({at, y, AlignEnd, k});
    if (at - across < area.left || !(step > 0)) break;
  }
  title.turnedBoxes = [=](const TextSpot& spot) {
    const PageBox on{std::max(spot.x - across, area.left), std::max(y, area.bottom),
                     std::min(spot.x, area.right), std::min(top, area.top)};
    if (!(on.right > on.left && on.top > on.bottom)) return std::vector<PageBox>();
    return std::vector<PageBox>{on};
  };
  return title;
}

// The numbers of the grid lines, gathered as the lines are drawn: those of
// the horizontal axis, those up the vertical one, and those whose lines lie
// beyond the frame.
struct GridNumbers {
  std::vector<AxisNumber> across, upright, beyond;
};

// The frame around the plot, in the axes' pen.
void DrawFrame(Canvas& draw, const ChartRect& plot) {
  const double L = plot.left, B = plot.bottom, R = plot.right, T = plot.top;
  draw.setPenWidth(ControlTwipsToX(draw, 15));
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
  draw.drawLine(L, B, R, B);
  draw.drawLine(R, B, R, T);
  draw.drawLine(L, T, R, T);
  draw.drawLine(L, B, L, T);
}

// The vertical grid lines of the horizontal axis within the frame, from 0
// up to its upper end and down to its lower end, and their numbers centred
// under the frame: those of the upward run where numbers is 1, of the
// downward run where numbersBelowZero is.
void DrawVerticalGrid(Canvas& draw, const ChartRect& plot, const AxisRange& x, Byte numbers,
                      Byte numbersBelowZero, GridNumbers& written) {
  const double h = ChartTextHeight(draw);
  const std::string_view format = ChartNumberFormat(x.step);
  const double L = plot.left, B = plot.bottom, R = plot.right, T = plot.top;
  const double sx = (R - L) / (x.max - x.min);
  const double ex = 1e-9 * std::abs(R - L);
  ThinBlackPen(draw);
  auto vertical = [&](Byte withNumbers) {
    return [&, withNumbers](double v) {
      const double at = L + (v - x.min) * sx;
      const bool outside = at < L - ex || at > R + ex;
      if (!outside) draw.drawLine(at, B, at, T);
      if (withNumbers != 1) return;
      AxisNumber number{at, B - 0.2 * h, AlignCentre, formatNumberOrPlain(v, format),
                        std::lround(v / x.step)};
      (outside ? written.beyond : written.across).push_back(std::move(number));
    };
  };
  CountedRun(x.max, x.step, vertical(numbers));
  CountedRun(x.min, -x.step, vertical(numbersBelowZero));
}

// The horizontal grid lines of the vertical axis within the frame, its
// values growing upwards or downwards as direction says, from 0 both ways,
// and where numbers is 1 their numbers ending left of the frame.
void DrawHorizontalGrid(Canvas& draw, const ChartRect& plot, const AxisRange& y, Byte numbers,
                        Byte direction, GridNumbers& written) {
  const double h = ChartTextHeight(draw);
  const std::string_view format = ChartNumberFormat(y.step);
  const double L = plot.left, B = plot.bottom, R = plot.right, T = plot.top;
  const double sy = (T - B) / (y.max - y.min);
  const double ey = 1e-9 * std::abs(T - B);
  ThinBlackPen(draw);
  auto horizontal = [&](double v) {
    const double at = direction == AxisDownward ? T - (v - y.min) * sy : B + (v - y.min) * sy;
    const bool outside = at < B - ey || at > T + ey;
    if (!outside) draw.drawLine(L, at, R, at);
    if (numbers != 1) return;
    AxisNumber number{L - 0.25 * h, at + h / 2, AlignEnd, formatNumberOrPlain(v, format) + " ",
                      std::lround(v / y.step)};
    (outside ? written.beyond : written.upright).push_back(std::move(number));
  };
  CountedRun(y.max, y.step, horizontal);
  CountedRun(y.min, -y.step, horizontal);
}

// Where the axes' titles go: the room the numbers leave above the
// caption's strip, the height of the charts' texts, the step between their
// rows and the gap beside them, as the numbers left the font.
struct TitleRoom {
  const FreeRoom& room;
  double h, row, gap;
};

// The horizontal axis's title under the frame's right end, in the first of
// three rows above the caption's strip that the numbers leave it. A
// chart's first row reaches into the strip where the font's lines are
// taller than the numbers' rows leave room for: there it stands in that
// row, towards the left where the numbers take its place or the caption
// does (which begins at the middle, where a wide legend brings the frame's
// right end), keeping clear of captionBoxes. With no clear room even so it
// is left out rather than drawn over them.
void PlaceXAxisTitle(Canvas& draw, const TitleRoom& at, const ChartRect& plot,
                     std::string_view text, std::span<const PageBox> captionBoxes) {
  const FreeRoom& room = at.room;
  const double h = at.h, row = at.row, gap = at.gap;
  const double L = plot.left, B = plot.bottom, R = plot.right;
  TextSettings(draw, AlignEnd, 0, h);
  const std::vector<TextSpot> rows = RowSpots(R - h, B - 1.5 * h, AlignEnd, row, 3);
  DeclaredText title{std::string(text), rows};
  const bool intoStrip = !FindDeclared(draw, room, title, row, gap).at;
  if (intoStrip) {
    title.places.resize(1);
    title.shifts = ShiftsAcross(2 * (R - L), h);
    title.shifts.least = L;
    title.shifts.most = R - h;
  }
  FreeRoom onPage(draw);
  onPage.keepClear(std::vector<PageBox>(captionBoxes.begin(), captionBoxes.end()));
  PlaceDeclared(draw, intoStrip ? onPage : room, std::span(&title, 1), row, gap);
}

// The vertical axis's title reading downwards, beginning at the height of
// the top edge: its length runs along y, so it is measured in y units.
// Where the numbers up the side reach it, a line's height further left, as
// far as the page goes (YAxisTitle); with no clear room even so it is left
// out rather than drawn over them.
void PlaceYAxisTitle(Canvas& draw, const TitleRoom& at, const ChartRect& plot,
                     std::string_view text) {
  TextSettings(draw, AlignEnd, -900, at.h);
  DeclaredText title = YAxisTitle(draw, at.room, text, plot.left - 5 * at.h, plot.top, at.h);
  PlaceDeclared(draw, at.room, std::span(&title, 1), at.row, at.gap);
}

}  // namespace

void DrawGraphAxis(Canvas& draw, const ChartRect& plot, const AxisRange& x, std::string_view xTitle,
                   Byte numbersBelowZero, Byte /*reserved*/, const AxisRange& y,
                   std::string_view yTitle, Byte numbers, Byte direction,
                   std::span<const PageBox> captionBoxes) {
  DrawFrame(draw, plot);
  // The numbers after all the lines. Those of the range stand at their
  // lines, every line's or, where a step is too small for its numbers,
  // every second line's (or third's, ...) from 0, and where they lie on no
  // number written before them, the vertical axis's first: the horizontal
  // axis's centred under their lines or, at the frame's corner where a
  // number of the vertical axis leaves no room, beginning at their line. A
  // number whose line lies beyond the frame (the runs start at 0, which may
  // lie outside the range) stands only beside or below the frame, inside
  // the figure and clear of every other text and line, after them; such a
  // line itself is not drawn: the grid stays within its frame, off the axis
  // numbers, the titles and the caption below.
  GridNumbers written;
  DrawVerticalGrid(draw, plot, x, numbers, numbersBelowZero, written);
  DrawHorizontalGrid(draw, plot, y, numbers, direction, written);
  TextSettings(draw, AlignCentre, 0, ChartTextHeight(draw));
  WriteAxisNumbers(draw, plot, written.upright, written.across, written.beyond);
  // The titles keep out of the caption's strip, clear of the numbers.
  FreeRoom room(draw);
  room.setBounds(AboveCaptionStrip(draw));
  const double h = ChartTextHeight(draw);
  const TitleRoom titles{room, h, TextRowStep(draw, h), TextGap(draw)};
  if (!xTitle.empty()) PlaceXAxisTitle(draw, titles, plot, xTitle, captionBoxes);
  if (!yTitle.empty()) PlaceYAxisTitle(draw, titles, plot, yTitle);
  // Unturned again, for what the chart and the report's caption write next.
  draw.setTextAngle(0);
}

void DrawGraphSect(Canvas& draw, const DataSet& ds, const ChartRect& band, double xMax, double xMin,
                   const std::optional<StripPlot>& below) {
  if (std::abs(xMax - xMin) <= 1e-6) return;
  const double H = std::abs(draw.windowHeight());
  const double h = ChartTextHeight(draw);
  const double L = band.left, B = band.bottom, T = band.top;
  const double sx = (band.right - L) / (xMax - xMin);
  const double head = H / 150;
  const std::string format = ds.FigStepFmtLength.empty() ? "0.000" : ds.FigStepFmtLength;
  const double yA = B + 0.98 * (T - B);
  ThinBlackPen(draw);
  TextSettings(draw, AlignCentre, 0, h);
  // Every section's lines before any text, so that each text keeps clear of
  // all of them.
  struct Column {
    double x1, x2;
    std::string name, length;
  };
  std::vector<Column> columns;
  const std::size_t n = UsedRows(ds.SectionCount, ds.Sections.size());
  for (std::size_t i = 0; i < n; ++i) {
    const SectionRecord& section = ds.Sections[i];
    if (section.Kind != 2) continue;
    draw.setPenStyle(PenDot);
    const double x1 = L + (section.XStart - xMin) * sx;
    const double x2 = L + (section.XEnd - xMin) * sx;
    draw.drawLine(x1, B, x1, T);
    draw.drawLine(x2, B, x2, T);
    DrawArrow(draw, x1, yA, x2, yA, head, 1.0, ArrowOpen, ArrowOpen);
    columns.push_back({x1, x2, section.Name.empty() ? "S" + std::to_string(i + 1) : section.Name,
                       formatNumberOrPlain(section.Length, format)});
  }

  // The name above the arrow and the length below it, where they fit
  // between their section's boundaries. Else in a row above the strip (and
  // above what stands over it, the girder outline), or broken into lines
  // inside the plot under its top edge, row under row down to its middle,
  // where the chart's grid lines may pass them but no curve: within their section's columns,
  // carried up to the page's top, while that can be; beside them only where it cannot. Texts keep
  // their size; a name is cut at its front only where nothing else is left, and a text with no
  // clear room even so is left out.
  const std::size_t firstMark = below ? below->firstMark : 0;
  FreeRoom room(draw, firstMark);
  const double pageTop = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  // A long name broken into lines under the plot's top edge reaches down
  // towards the report's caption: it stays above the caption's strip.
  room.setBounds(AboveCaptionStrip(draw));
  if (below) {
    AddFrameLines(room, below->plot);
    room.keepClear(below->kept);
    // No name in a row of the plot that a curve crosses: read through it,
    // the curve would take its characters apart.
    for (const auto& [x1, y1, x2, y2] :
         CurveColumns(draw, below->plot, below->curvesFrom, below->curvesTo))
      room.addLine(x1, y1, x2, y2);
  }
  // The same room, and the sections' columns carried up to the page's top.
  FreeRoom within = room;
  for (const Column& c : columns) {
    within.addLine(c.x1, T, c.x1, pageTop);
    within.addLine(c.x2, T, c.x2, pageTop);
  }
  const double step = TextRowStep(draw, 0);
  const double gap = TextGap(draw);
  // A text's own place takes it on one line; the others may break it.
  auto elsewhere = [&](double x) {
    std::vector<TextSpot> out;
    int rank = 1;
    for (double y = yA + h + step; y <= pageTop; y += step)
      out.push_back({x, y, AlignCentre, rank++});
    // Under the plot's top edge, row under row down to its middle, where
    // the grid may pass, in the rows no curve crosses.
    if (below)
      for (double y = below->plot.top - 0.2 * h;
           y - h >= (below->plot.top + below->plot.bottom) / 2; y -= step)
        out.push_back({x, y, AlignCentre, rank++});
    return out;
  };
  // Spots shifted along their rows either way, the nearer first, after
  // them.
  constexpr int ShiftsEachWay = 24;
  const double shiftAcross = (band.right - L) / ShiftsEachWay;
  auto withShifts = [&](std::vector<TextSpot> spots) {
    const std::size_t centred = spots.size();
    for (int k = 1; k <= ShiftsEachWay; ++k)
      for (std::size_t i = 0; i < centred; ++i)
        for (double side : {-1.0, 1.0})
          spots.push_back({spots[i].x + side * k * shiftAcross, spots[i].y, AlignCentre,
                           spots[i].rank + static_cast<int>(centred) * k});
    return spots;
  };
  // Past the plot's middle, row under row down to its foot.
  auto furtherDown = [&](double x, int rank) {
    std::vector<TextSpot> rows;
    if (!below) return rows;
    for (double y = (below->plot.top + below->plot.bottom) / 2 - 0.2 * h;
         y - h >= below->plot.bottom; y -= step)
      rows.push_back({x, y, AlignCentre, rank++});
    return withShifts(std::move(rows));
  };
  // Whole in its column: at its own place on one line, else in the rows
  // above the strip or under the plot's top edge, broken into lines. Else
  // beside its column, nearer first, in those rows; then in the rows
  // further down the plot, past its middle to its foot, in its column and
  // beside it: the room a text the upper rows leave none finds there before
  // it is cut, for the section forces' page shows each name once. Then
  // whole at its own place or those rows broken into lines, or in the rows
  // past them; a name cut at its front last. A text with no clear room even
  // so is left out rather than drawn over another or across a line, which
  // could not be read.
  auto declare = [&](const std::string& text, double x, double own, int lines, bool name) {
    const std::vector<TextSpot> others = elsewhere(x);
    DeclaredText declared{text, {}};
    PlaceTry at{{{x, own, AlignCentre, 0}}};
    at.room = &within;
    PlaceTry inColumn{others};
    inColumn.maxLines = lines;
    inColumn.room = &within;
    PlaceTry beside{{}};
    beside.madeWhenReached = [&withShifts, others] { return withShifts(others); };
    beside.maxLines = lines;
    beside.as = Placement::Further;
    PlaceTry down{{}};
    // Ranked past every place beside the column.
    const int besideCount = static_cast<int>(others.size()) * (1 + 2 * ShiftsEachWay);
    down.madeWhenReached = [&furtherDown, x, besideCount] { return furtherDown(x, besideCount); };
    down.maxLines = lines;
    down.as = Placement::Further;
    std::vector<TextSpot> last = others;
    last.insert(last.begin(), at.spots.front());
    PlaceTry again{last};
    again.maxLines = lines;
    again.as = Placement::Further;
    PlaceTry past{{}, last};
    past.maxLines = lines;
    past.as = Placement::Further;
    declared.tries = {at, inColumn, beside, down, again, past};
    if (name) {
      PlaceTry cut{last};
      cut.cut = true;
      cut.as = Placement::Further;
      PlaceTry cutPast{{}, last};
      cutPast.cut = true;
      cutPast.as = Placement::Further;
      declared.tries.push_back(std::move(cut));
      declared.tries.push_back(std::move(cutPast));
    }
    return declared;
  };
  constexpr int MostLines = 16;
  std::vector<DeclaredText> texts;
  for (const Column& c : columns)
    texts.push_back(declare(c.name, (c.x1 + c.x2) / 2, yA + h, MostLines, true));
  for (const Column& c : columns)
    texts.push_back(declare(c.length, (c.x1 + c.x2) / 2, yA - 0.1 * h, 1, false));
  PlaceDeclared(draw, room, texts, step, gap);
}

void AddFrameLines(FreeRoom& room, const ChartRect& plot) {
  room.addLine(plot.left, plot.bottom, plot.right, plot.bottom);
  room.addLine(plot.right, plot.bottom, plot.right, plot.top);
  room.addLine(plot.right, plot.top, plot.left, plot.top);
  room.addLine(plot.left, plot.top, plot.left, plot.bottom);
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
