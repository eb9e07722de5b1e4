// The model figure's trial layouts are drawn side by side in threads and
// share what earlier trials drew: a figure drawn again, from the same data
// set, is the same drawing to the bit, whichever trial finished first.
#include <gtest/gtest.h>

#include <cstdint>

#include "draw/canvas.h"
#include "draw/canvas_fingerprint.h"
#include "figures/model_figure.h"
#include "generated_bridge.h"

namespace girvane {
namespace {

// Generated girders of many members with long names, whose figures try
// many places of their panels and strips, in both node-label layouts.
TEST(ModelFigureTrials, DrawnAgainTheFigureIsTheSameDrawing) {
  const FixedTextMetrics metrics;
  for (std::uint64_t seed : {35})
    for (Byte twoRows : {Byte{0}, Byte{1}}) {
      const DataSet bridge = testing::GenerateBridge(seed).ds;
      std::string first;
      for (int drawing = 0; drawing < 2; ++drawing) {
        DataSet ds = bridge;
        Canvas canvas(metrics);
        ASSERT_TRUE(DrawModelFigure(canvas, ds, twoRows));
        std::string print = Fingerprint().add(canvas).take();
        if (drawing == 0)
          first = std::move(print);
        else
          EXPECT_TRUE(print == first) << "seed " << seed << ", node rows " << twoRows + 1;
      }
    }
}

}  // namespace
}  // namespace girvane
