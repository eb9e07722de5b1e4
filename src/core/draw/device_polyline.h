#pragma once
// Lines on their way to a device, in the device's own units (one unit a
// pixel): runs of connected lines gathered into polylines, and polylines cut
// down to what a device of that resolution can show. A figure of millions of
// short lines reaches the screen or a PDF file as a few hundred polylines of
// at most four points a pixel column.
#include <span>
#include <vector>

#include "draw/point_list.h"

namespace girvane {

// Gathers lines that follow one another into one polyline. A line joins
// when one of its ends meets the polyline's last point (to within the
// tolerance, so ends that differ only by rounding still meet); a line that
// only retraces the joint just passed (the zero-length connectors of a chart
// between two elements) adds nothing and is taken without a point; while the
// polyline is a single line, a line meeting its first point is put before
// it.
class LineChain {
 public:
  explicit LineChain(double tolerance) : tolerance_(tolerance) {}

  // Takes the line into the polyline and says so; false, leaving the
  // polyline as it was, when the line does not continue it. An empty chain
  // takes any line.
  bool add(CanvasPoint a, CanvasPoint b);

  const std::vector<CanvasPoint>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  void clear() { points_.clear(); }

 private:
  bool near(CanvasPoint p, CanvasPoint q) const;
  void append(CanvasPoint p);

  double tolerance_;
  std::vector<CanvasPoint> points_;
  CanvasPoint joint_{};  // where the last line taken began
};

// The polyline as a device with pixels `pixel` units wide shows it: every
// run of consecutive points inside one pixel column ([n, n + 1) × pixel
// along x) keeps only its first, lowest, highest and last point, in their
// order, so each column keeps its extremes and the line its ends and the
// way it enters and leaves each column. out is replaced.
void ReduceToPixelColumns(std::span<const CanvasPoint> points, double pixel,
                          std::vector<CanvasPoint>& out);

// The polyline without the points that lie within tolerance of the line
// between the points kept on either side of them (Douglas and Peucker):
// every point dropped stays within tolerance of the line drawn, the ends
// are kept. For a device that writes each point out, where a straight run of
// many short lines costs as many points. out is replaced.
void SimplifyWithin(std::span<const CanvasPoint> points, double tolerance,
                    std::vector<CanvasPoint>& out);

// Every point put on whole pixels, and a point that then repeats the one
// before it dropped (a device that writes its coordinates out writes a
// whole number short).
void RoundToPixels(std::vector<CanvasPoint>& points, double pixel);

}  // namespace girvane
