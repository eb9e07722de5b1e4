#pragma once
// The frame the reaction and tip-height figures share: both plot a value
// over the launch amount on a landscape page whose width follows the
// figure's ratio.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "draw/canvas.h"
#include "figures/chart_frame.h"
#include "model/dataset.h"

namespace girvane {

struct FeedChart {
  ChartRect plot;
  AxisRange x;
  AxisRange y;
};

// Sets the page up and begins the drawing: a logical window 40000/3 × ratio
// wide and 10000 high with y upwards, on a page of 11520 × ratio by 8640
// twips. While the section forces do not belong to the input the drawing
// holds only the stale-results message and is ended, and there is no chart.
// Else the plot from 0.12 to plotRight of the width and 0.08 to 0.9 of the
// height, with the scales in use, its axes drawn when they may be ("送り量[m]"
// across, yTitle upwards); the drawing stays open for the curves. The
// title across keeps clear of caption, the caption the report writes into
// the figure when it prints figure numbers (none where empty).
std::optional<FeedChart> BeginFeedChart(Canvas& draw, const DataSet& ds, double ratio,
                                        double plotRight, const AxisScaleRecord& scaleX,
                                        const AxisScaleRecord& scaleY, std::string_view yTitle,
                                        const std::string& caption = "");

// The same with the plot's right edge (logical x) decided on the page once
// it is set up, before the axes are drawn.
std::optional<FeedChart> BeginFeedChart(Canvas& draw, const DataSet& ds, double ratio,
                                        const std::function<double(Canvas&)>& plotRight,
                                        const AxisScaleRecord& scaleX,
                                        const AxisScaleRecord& scaleY, std::string_view yTitle,
                                        const std::string& caption = "");

}  // namespace girvane
