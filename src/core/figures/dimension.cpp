#include "figures/dimension.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/arrows.h"
#include "figures/text_fit.h"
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

  // Values above the line and labels below it, each row kept apart from its
  // neighbours.
  std::vector<RowLabel> values, names;
  double before = 0.0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    double after = before + lengths[i];
    double xa = xStart + before * scale;
    double xb = xStart + after * scale;
    DrawArrow(draw, xa, yLine, xb, yLine, headLength, 1.0, ArrowOpen, ArrowOpen);
    double ym = (yRef + yLine) / 2.0;
    draw.drawLine(xa, yFoot, xa, ym);
    draw.drawLine(xb, yFoot, xb, ym);
    double middle = (before + after) / 2.0 * scale + xStart;
    if (showLengths == 1)
      values.push_back({middle, yLine + a * (static_cast<double>(i % 2) + 1.3),
                        format ? applyNumberFormat(*format, lengths[i]) : formatPlain(lengths[i])});
    if (labelsShown)
      names.push_back({middle, ym - a, i < labels.size() ? labels[i] : std::string()});
    before = after;
  }
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  DrawLabelRow(draw, values, left, right);
  DrawLabelRow(draw, names, left, right);
}

}  // namespace girvane
