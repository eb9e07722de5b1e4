#pragma once
// Lines and areas of a drawing measured against a rectangle, for texts that
// must keep clear of what a figure draws.
#include <span>

#include "draw/point_list.h"

namespace girvane {

// The length of the part of the segment from (x1, y1) to (x2, y2) that lies
// inside the rectangle left .. right by low .. high; 0 where it misses.
double SegmentLengthInBox(double x1, double y1, double x2, double y2, double left, double low,
                          double right, double high);

// Whether (x, y) lies inside the closed polygon through the corners.
bool PointInPolygon(std::span<const CanvasPoint> corners, double x, double y);

}  // namespace girvane
