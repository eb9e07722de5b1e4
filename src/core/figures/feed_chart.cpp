/*
 * Sets up the launch-amount chart that the reaction and tip-height figures share, and draws its
 * axes. The overload taking a fraction turns it into a function of the page, so both paths run
 * through one body. That body fixes the window and page first, begins the drawing, and returns no
 * chart (with the drawing ended) when the section forces are stale. Otherwise it leaves the
 * drawing open for the caller's curves.
 */
#include "figures/feed_chart.h"

#include <cmath>
#include <vector>

#include "figures/figure_caption.h"
#include "files/result_availability.h"

namespace girvane {

std::optional<FeedChart> BeginFeedChart(Canvas& draw, const DataSet& ds, double ratio,
                                        double plotRight, const AxisScaleRecord& scaleX,
                                        const AxisScaleRecord& scaleY, std::string_view yTitle,
                                        const std::string& caption) {
  // The fraction is scaled by the width only after the page is set up, so that the window's width
  // follows ratio.
  return BeginFeedChart(
      draw, ds, ratio,
      [plotRight](Canvas& page) { return plotRight * std::abs(page.windowWidth()); }, scaleX,
      scaleY, yTitle, caption);
}

std::optional<FeedChart> BeginFeedChart(Canvas& draw, const DataSet& ds, double ratio,
                                        const std::function<double(Canvas&)>& plotRight,
                                        const AxisScaleRecord& scaleX,
                                        const AxisScaleRecord& scaleY, std::string_view yTitle,
                                        const std::string& caption) {
  // With ratio 1.5 this makes a window 20000 wide on a page of 17280 × 8640.
  draw.setLogicalWindow(0, 40000.0 / 3 * ratio, 10000, -10000);
  draw.setPageSize(ratio * 11520, 8640);
  draw.setViewMode(ViewWholePage);
  // Taken as absolute values because the height is negative with y upwards.
  const double W = std::abs(draw.windowWidth());
  const double H = std::abs(draw.windowHeight());
  draw.beginDrawing();
  if (!ForcesShown(ds)) {
    DrawStaleChartNotice(draw);
    draw.endDrawing();
    return std::nullopt;
  }
  // plotRight runs here, after the window is set, so it can measure texts on the final page.
  const FeedChart chart{
      {0.12 * W, 0.08 * H, plotRight(draw), 0.9 * H}, ScaleInUse(scaleX), ScaleInUse(scaleY)};
  std::vector<PageBox> captionBoxes;
  // The caption's box goes to the axes so the title across keeps clear of it.
  if (!caption.empty()) captionBoxes.push_back(FigureCaptionBox(draw, FigureCaption{caption}));
  if (AxesDrawable(chart.x, chart.y))
    DrawGraphAxis(draw, chart.plot, chart.x, "送り量[m]", 1, 0, chart.y, yTitle, 1, AxisUpward,
                  captionBoxes);
  return chart;
}

}  // namespace girvane
