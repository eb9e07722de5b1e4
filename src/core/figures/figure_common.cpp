/*
 * Holds the helpers the figures share for outlines, texts, the joint wave and the stale-results
 * page; they draw with whatever pen and text settings the caller has left.
 */
#include "figures/figure_common.h"

#include <array>
#include <cmath>
#include <optional>

#include "analysis/step_forces.h"
#include "model/number_format.h"

namespace girvane {

double MainGirderLength(const DataSet& ds) {
  double length = 0.0;
  // Only the counted rows are summed, and never more than the vector holds.
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    if (ds.Members[i].Kind == 2) length += ds.Members[i].Length;
  return length;
}

void WriteAt(Canvas& draw, double x, double y, std::string_view text) {
  draw.setCurrentX(x);
  draw.setCurrentY(y);
  draw.drawText(text);
}

void ThinBlackPen(Canvas& draw) {
  draw.setPenWidth(0.0);
  draw.setPenStyle(PenSolid);
  draw.setPenColor(Black);
}

void DrawBox(Canvas& draw, double left, double bottom, double right, double top) {
  draw.drawLine(left, bottom, right, bottom);
  draw.drawLine(right, bottom, right, top);
  draw.drawLine(right, top, left, top);
  draw.drawLine(left, top, left, bottom);
}

void DrawJointWave(Canvas& draw, double x, double reach, const std::function<double(double)>& yAt,
                   double swing) {
  // Eight strokes between nine samples at t = k/8. For example, k = 2 gives t = 0.25 and the full
  // offset swing·reach.
  static constexpr std::array<double, 9> Wave{0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7, 0};
  for (std::size_t k = 0; k + 1 < Wave.size(); ++k) {
    const double t1 = static_cast<double>(k) / 8;
    const double t2 = static_cast<double>(k + 1) / 8;
    draw.drawLine(x + swing * Wave[k] * reach, yAt(t1), x + swing * Wave[k + 1] * reach, yAt(t2));
  }
}

void DrawStaleChartNotice(Canvas& draw) {
  // The message is 3 % of the window's height.
  const double size = 0.03 * std::abs(draw.windowHeight());
  draw.setTextColor(Black);
  draw.setTextAlign(AlignCentre);
  draw.setTextAngle(0);
  draw.setFontSize(size);
  // Placed at the window's horizontal middle and half the font size off its vertical middle.
  WriteAt(draw, draw.windowLeft() + draw.windowWidth() / 2,
          draw.windowTop() + draw.windowHeight() / 2 + size / 2, kStaleResultsText);
}

}  // namespace girvane
