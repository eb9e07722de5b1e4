// The longitudinal-rib arrangement of crowded generated box girders, with
// our fonts' metrics: names of up to 40 characters at every node and
// section, sections and members of a few metres beside long ones, at the
// height ratios and node rows their seeds printed them with. Every text
// stands whole at its figure's size, clear of the other texts and of the
// figure's lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "figures/lrib_figure.h"
#include "generated_bridge.h"
#include "gui/print/figure_text_sizes.h"
#include "gui/print/text_boxes.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {
namespace {

using testing::AppendFaults;
using testing::CanvasMarks;
using testing::CanvasTextBoxes;
using testing::LayoutFaults;
using testing::MarkFaults;
using testing::SizeFaults;
using testing::TextBox;

struct CrowdedRibBridge {
  std::uint64_t seed;
  double ratio;
  Byte twoRows;
  const char* shows;
};

// Each drew, before, names cut at their front, texts over each other or a
// size crossed by an extension line.
const CrowdedRibBridge kBridges[] = {
    {65, 1.0, 0, "40 nodes of long names, section names over narrow sections"},
    {93, 1.0, 1, "node names needing more rows than the figure gave"},
    {177, 1.0, 0, "a 0.5 m section at the end: its sizes crossed by the lower row's line"},
    {18, 2.0, 0, "node names needing more rows at a taller ratio"},
    {22, 1.0, 1, "stiffener divisions of short members over each other"},
    {147, 1.0, 1, "section names of 40 characters over 2 m sections"},
    {151, 1.0, 0, "a lower section name left without the row a trial found for it"},
    {163, 1.0, 0, "section names beside the wrong section, the last one cut"},
    {132, 1.0, 0, "node names cut and over node numbers"},
};

TEST(RibArrangementLayout, CrowdedBridgesKeepEveryTextWholeApartAndClear) {
  QtTextMetrics metrics;
  for (const CrowdedRibBridge& bridge : kBridges) {
    SCOPED_TRACE("seed " + std::to_string(bridge.seed) + ": " + bridge.shows);
    DataSet ds = girvane::testing::GenerateBridge(bridge.seed).ds;
    ASSERT_EQ(ds.BridgeType, 2);
    ds.FigModelRatioH = bridge.ratio;
    ds.FigModelShowName = 1;
    for (int state : {0, 1}) {
      Canvas canvas(metrics);
      ASSERT_TRUE(DrawSectBGLRib(canvas, ds, bridge.twoRows, state));
      const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, metrics);
      std::vector<std::string> faults = LayoutFaults(boxes);
      AppendFaults(faults, MarkFaults(boxes, CanvasMarks(canvas, false)));
      AppendFaults(faults, SizeFaults(boxes, testing::RibArrangementSmallest(canvas, ds) *
                                                 canvas.twipsPerUnitY()));
      for (const TextBox& box : boxes)
        if (box.text.find("…") != std::string::npos) faults.push_back("cut: \"" + box.text + "\"");
      EXPECT_TRUE(faults.empty()) << "state " << state + 1 << ", " << faults.size()
                                  << " faults, first: " << faults.front();
    }
  }
}

}  // namespace
}  // namespace girvane::gui
