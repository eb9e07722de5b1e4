/*
 * Spaces and shrinks figure texts to suit the current font. TextRowStep widens a row step only
 * where a line of "A", with air added, is taller than the step. DrawTextWithin and DrawLabelRow
 * lower the font size only for their own drawing and then restore it, so the caller's font is
 * unchanged. DrawLabelRow groups labels by row and sorts each row by x. Each label then takes the
 * smallest scale that the edges and its neighbours demand, and is drawn at that scale.
 */
#include "figures/text_fit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace girvane {

namespace {

// Air between two rows and between two neighbouring texts, as a share of
// what they take.
constexpr double RowAir = 1.05;
constexpr double Gap = 0.92;

}  // namespace

double TextRowStep(const Canvas& draw, double step) {
  return std::max(step, RowAir * draw.textHeight("A"));
}

double TextWidthAlongY(const Canvas& draw, std::string_view text) {
  // Width in x units times twips per x unit gives twips; divided by twips per y unit, it gives y
  // units.
  return draw.textWidth(text) * draw.twipsPerUnitX() / draw.twipsPerUnitY();
}

void DrawTextWithin(Canvas& draw, std::string_view text, double room) {
  const double width = draw.textWidth(text);
  const double size = draw.fontSize();
  // A room of zero or less draws the text at full size rather than shrinking it to nothing.
  if (!(width > room) || !(room > 0)) {
    draw.drawText(text);
    return;
  }
  draw.setFontSize(size * room / width);
  draw.drawText(text);
  draw.setFontSize(size);
}

void DrawLabelRow(Canvas& draw, std::span<const RowLabel> labels, double left, double right) {
  const double size = draw.fontSize();
  std::vector<double> widths(labels.size()), scale(labels.size(), 1.0);
  std::map<double, std::vector<std::size_t>> rows;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].text.empty()) continue;
    widths[i] = draw.textWidth(labels[i].text);
    rows[labels[i].row.value_or(labels[i].y)].push_back(i);
  }
  for (auto& [y, row] : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].x < labels[b].x; });
    for (std::size_t k = 0; k < row.size(); ++k) {
      const std::size_t i = row[k];
      const double half = widths[i] / 2;
      if (!(half > 0)) continue;
      // Against the edges: the first and last only, shrunk alone.
      if (k == 0 && labels[i].x - half < left)
        scale[i] = std::min(scale[i], std::max(labels[i].x - left, 0.0) / half);
      if (k + 1 == row.size() && labels[i].x + half > right)
        scale[i] = std::min(scale[i], std::max(right - labels[i].x, 0.0) / half);
      if (k + 1 == row.size()) continue;
      // Against the next: both shrink alike until they keep a gap.
      const std::size_t j = row[k + 1];
      // Labels at x 10 and 20, 8 and 12 wide: room 9.2, needed 10, so both scale to 0.92.
      const double room = Gap * (labels[j].x - labels[i].x);
      const double needed = half + widths[j] / 2;
      if (needed > room) {
        const double f = std::max(room, 0.0) / needed;
        scale[i] = std::min(scale[i], f);
        scale[j] = std::min(scale[j], f);
      }
    }
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    draw.setFontSize(size * scale[i]);
    draw.setCurrentX(labels[i].x);
    draw.setCurrentY(labels[i].y);
    draw.drawText(labels[i].text);
  }
  draw.setFontSize(size);
}

}  // namespace girvane
