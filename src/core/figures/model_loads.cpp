#include "figures/model_loads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "draw/point_list.h"
#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/dimension.h"
#include "figures/figure_common.h"
#include "figures/model_girder.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

namespace girvane {

std::size_t DrawWeightRow(Canvas& draw, const DisplaySettings& settings, double x0, double y0,
                          double x1, double y1, double scale, std::span<const double> lengths,
                          std::span<const double> values, int showValues, double invRatio,
                          std::optional<double> valuesTop) {
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  double width = std::abs(draw.windowWidth());
  double height = std::abs(draw.windowHeight());
  double ty = height * 20.0 / draw.controlHeight();
  double pw = width * 20.0 / draw.controlWidth() * invRatio;

  std::size_t count = std::min(lengths.size(), values.size());
  double total = 0.0;
  double largest = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    total += lengths[i];
    largest = std::max(largest, values[i]);
  }
  if (!(total > 0) || !(largest > 0)) return 0;
  double sx = (x1 - x0) / total;
  double sy = (y1 - y0) / largest * scale;

  double before = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    double xa = x0 + sx * before;
    double xb = xa + sx * lengths[i];
    double yt = y0 + sy * values[i];
    draw.setPenWidth(pw);
    draw.setFillColor(Black);
    draw.setFillStyle(FillHatch);
    const CanvasPoint bar[] = {{xa, y0}, {xb, y0}, {xb, yt}, {xa, yt}};
    draw.drawPolygon(FormatPointList(bar));
    draw.setPenWidth(0.0);
    draw.setFillStyle(FillSolid);
    draw.drawLine(xa, y0, xa, y0 - 0.5 * (y1 - y0));
    draw.drawLine(xb, y0, xb, y0 - 0.5 * (y1 - y0));
    before += lengths[i];
  }

  draw.setFontSize(0.016 * height);
  draw.setTextAlign(AlignCentre);
  if (showValues != 1) return 0;
  const double step = TextRowStep(draw, ty * 10.0);
  // By turns on the lower and the upper line above the row's top, taking
  // the other line or one higher where their own is taken; repeated values
  // of short members stand apart, each in a line of its own where needed.
  const FreeRoom room(draw);
  const double level = y0 + (y1 - y0) * scale;
  std::vector<LineValue> placed;
  before = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double xa = x0 + sx * before;
    const double xb = xa + sx * lengths[i];
    placed.push_back({(xa + xb) / 2.0, formatNumberOrPlain(values[i], settings.FigModelFmtWeight)});
    before += lengths[i];
  }
  return PlaceValuesApart(draw, room, placed, level, step, 1.2,
                          valuesTop.value_or(level + step * 3.2), TextGap(draw));
}

void DrawCounterWeights(Canvas& draw, const DataSet& ds, double x0, double y0, double x1, double y1,
                        std::span<const Long> nodes, std::span<const std::string> names,
                        std::span<const double> weights, int showValues) {
  draw.setPenColor(Black);
  draw.setPenWidth(0.0);
  double height = std::abs(draw.windowHeight());
  draw.setFontSize(0.016 * height);
  draw.setTextAlign(AlignCentre);
  if (!(ds.MemberTotalLength > 0)) return;
  double sx = (x1 - x0) / ds.MemberTotalLength;
  double headLength = height / 150.0;
  double angleFactor = ds.FigModelRatioH > 0 ? 1.0 / ds.FigModelRatioH : 1.0;
  double ta = TextRowStep(draw, draw.textWidth("A"));

  // The weights on their line above the arrows, then the names on theirs
  // above the weights; a text its neighbours leave no room there takes a
  // line higher up, or breaks into lines.
  std::size_t count = std::min({nodes.size(), names.size(), weights.size()});
  struct Label {
    double x;
    std::size_t i;
  };
  std::vector<Label> labels;
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<double> position = NodePosition(ds, nodes[i]);
    if (!position) continue;
    double x = x0 + sx * *position;
    DrawArrow(draw, x, y1, x, y0, headLength, angleFactor, ArrowNone, ArrowOpen);
    labels.push_back({x, i});
  }
  if (showValues != 1) return;
  std::stable_sort(labels.begin(), labels.end(),
                   [](const Label& a, const Label& b) { return a.x < b.x; });
  const FreeRoom room(draw);
  const double gap = TextGap(draw);
  // A weight with no clear row of its four takes one of the six further
  // up, else it is left out rather than drawn over its neighbour.
  std::vector<DeclaredText> values;
  for (const Label& label : labels) {
    const std::vector<TextSpot> rows = RowSpots(label.x, y1 + 1.1 * ta, AlignCentre, -ta, 10);
    values.push_back({formatNumberOrPlain(weights[label.i], ds.FigModelFmtWeight) + "kN",
                      {rows.begin(), rows.begin() + 4}});
    values.back().further.assign(rows.begin() + 4, rows.end());
  }
  double highest = y1 + 1.1 * ta;
  for (const DeclaredOutcome& value : PlaceDeclared(draw, room, values, ta, gap))
    if (value.at) highest = std::max(highest, value.at->spot.y);
  if (ds.FigModelShowName != 1) return;
  // Each name centred over its arrow, or beginning or ending there where
  // its neighbour or the figure's edge leaves it no room centred, whole or
  // broken into lines, else cut at its front; one with no clear room even
  // cut is left out, never drawn over another text.
  std::vector<DeclaredText> named;
  for (const Label& label : labels) {
    std::vector<TextSpot> spots = RowSpots(label.x, highest + 1.1 * ta, AlignCentre, -ta, 10);
    for (const int align : {AlignStart, AlignEnd})
      for (TextSpot spot : RowSpots(label.x, highest + 1.1 * ta, align, -ta, 10)) {
        ++spot.rank;
        spots.push_back(spot);
      }
    named.push_back({names[label.i] + "=", std::move(spots)});
    named.back().maxLines = 8;
    named.back().mayCut = true;
  }
  PlaceDeclared(draw, room, named, ta, gap);
}

}  // namespace girvane
