#include "figures/dimension.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/number_format.h"

namespace girvane {

void DrawDimension(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                   double yLine, double yFoot, double yRef, std::span<const std::string> labels,
                   std::span<const double> lengths, int showLabels, int showLengths) {
  draw.setPenWidth(0.0);
  draw.setPenColor(Black);
  double height = std::abs(draw.windowHeight());
  draw.setFontSize(0.014 * height);
  draw.setTextAlign(AlignCentre);

  double total = 0.0;
  for (double length : lengths) total += length;
  if (lengths.empty() || !(total > 0)) return;
  double scale = (xEnd - xStart) / total;
  double ratio = settings.FigModelRatioH > 0 ? settings.FigModelRatioH : 1.0;
  double headLength = height / 150.0 / ratio;
  double a = TextRowStep(draw, draw.textWidth("A"));
  std::optional<NumberFormat> format = parseNumberFormat(settings.FigModelFmtDim);
  bool labelsShown = showLabels == 1 && settings.FigModelShowName == 1;

  // All lines first, so that every text keeps clear of all of them.
  struct Segment {
    double xa, xb, middle;
  };
  std::vector<Segment> segments;
  double before = 0.0;
  const double ym = (yRef + yLine) / 2.0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    double after = before + lengths[i];
    double xa = xStart + before * scale;
    double xb = xStart + after * scale;
    DrawArrow(draw, xa, yLine, xb, yLine, headLength, 1.0, ArrowOpen, ArrowOpen);
    draw.drawLine(xa, yFoot, xa, ym);
    draw.drawLine(xb, yFoot, xb, ym);
    segments.push_back({xa, xb, (before + after) / 2.0 * scale + xStart});
    before = after;
  }

  // Values above the line, by turns on its first and second row, taking the
  // other row or one above where their own is taken; they stay as far above
  // the line as its extension lines reach below it, where the next chain
  // begins. Labels below the line between the extension lines; a label
  // wider than its segment stands beside it, or a row lower, or breaks into
  // lines.
  FreeRoom room(draw);
  const double gap = TextGap(draw);
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  const double reach = std::abs(yLine - yFoot);
  if (showLengths == 1) {
    room.setBounds({left, yLine, right, yLine + reach});
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const double own = static_cast<double>(i % 2) + 1.3;
      const double other = static_cast<double>((i + 1) % 2) + 1.3;
      const double x = segments[i].middle;
      const std::vector<TextSpot> spots = {{x, yLine + a * own, AlignCentre, 0},
                                           {x, yLine + a * other, AlignCentre, 1},
                                           {x, yLine + a * 3.3, AlignCentre, 2}};
      PlaceText(draw, room,
                format ? applyNumberFormat(*format, lengths[i]) : formatPlain(lengths[i]), spots, a,
                1, gap);
    }
  }
  if (labelsShown) {
    // The chains below were drawn before: the labels may reach down to
    // their values.
    room.setBounds(
        {left, std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight()), right, ym});
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const std::string label = i < labels.size() ? labels[i] : std::string();
      const Segment& seg = segments[i];
      const std::vector<TextSpot> spots = {{seg.middle, ym - a, AlignCentre, 0},
                                           {seg.middle, ym - 2 * a, AlignCentre, 1},
                                           {std::max(seg.xa, seg.xb) + gap, ym - a, AlignStart, 1},
                                           {std::min(seg.xa, seg.xb) - gap, ym - a, AlignEnd, 1}};
      if (label.empty()) {
        DrawPlaced(draw, {{label}, spots.front(), a});
        continue;
      }
      PlaceName(draw, room, label, spots, a, 3, gap);
    }
  }
}

}  // namespace girvane
