#pragma once
// Thin lines set straight into a grid of device pixels. Thousands of long,
// steep polylines of one colour (every step's curve of a chart) cost a
// painter that walks down the page pixel by pixel far more than setting the
// same pixels in a small grid of bytes and laying the grid on the page once.
#include <span>
#include <vector>

#include "draw/point_list.h"

namespace girvane {

// A rectangle of device pixels; pixel (x, y) covers [x, x + 1) × [y, y + 1).
struct ThinLineMask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<unsigned char> pixels;  // row by row, 1 where a line passes
};

// An empty mask over the rectangle (a negative size is taken as none).
void ResetThinLineMask(ThinLineMask& mask, int left, int top, int width, int height);

// Sets the pixels of the mask that a line one pixel wide along the polyline
// passes, as a device draws its thinnest lines: along each line's longer
// axis one pixel a row or column, the one the line crosses at that row's or
// column's middle; a line too short to pass any middle sets the pixel it
// starts in. Lines with a point that
// is not a number are left out; pixels outside the mask are not set.
void StrokeThinPolyline(std::span<const CanvasPoint> points, ThinLineMask& mask);

}  // namespace girvane
