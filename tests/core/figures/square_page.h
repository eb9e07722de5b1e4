#pragma once
// The page the placement tests draw on.
#include "draw/canvas.h"
#include "draw/text_metrics.h"

namespace girvane::testing {

// A square page of 10000 units a side, one twip each, y upwards; texts 100
// high in fixed metrics: a half-width character 50 wide, a full-width one
// 100, a line 100 high.
inline Canvas SquarePage(const TextMetrics& metrics) {
  Canvas c(metrics);
  c.setLogicalWindow(0, 10000, 10000, -10000);
  c.setPageSize(10000, 10000);
  c.beginDrawing();
  c.setFontSize(100);
  return c;
}

}  // namespace girvane::testing
