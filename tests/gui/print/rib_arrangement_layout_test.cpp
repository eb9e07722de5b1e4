// The longitudinal-rib arrangement of crowded generated box girders, with
// our fonts' metrics: names of up to 40 characters at every node and
// section, sections and members of a few metres beside long ones, at the
// height ratios and node rows their seeds printed them with. Every text
// stands whole at its figure's size, clear of the other texts and of the
// figure's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "figures/lrib_figure.h"
#include "files/open_project.h"
#include "generated_bridge.h"
#include "gui/print/figure_text_sizes.h"
#include "gui/print/text_boxes.h"
#include "platform/qt_text_metrics.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane::gui {
namespace {

using testing::AppendFaults;
using testing::CanvasMarks;
using testing::CanvasTextBoxes;
using testing::CutFaults;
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

// The rib sizes of the main girder's sections in a state, upper and lower,
// as the sheet writes them: height and thickness in whole millimetres.
std::multiset<std::string> RibSizes(const DataSet& ds, int state) {
  auto size = [](Double height, Double thickness) {
    return std::to_string(std::lround(height * 1000)) + " x " +
           std::to_string(std::lround(thickness * 1000));
  };
  std::multiset<std::string> sizes;
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s) {
    if (ds.Sections[s].Kind != 2) continue;
    const SectCheckRecord& left = ds.SectCheckData(static_cast<std::size_t>(state), 2 * s);
    sizes.insert(size(left.Hru, left.Tru));
    sizes.insert(size(left.Hrl, left.Trl));
  }
  return sizes;
}

// The faults of a sheet drawn for a state: texts over each other, crossed by
// its lines, smaller than its rows set them, a rib size of a section
// missing, or a name cut; with names given, a name cut passes where the
// same name stands whole on the sheet.
std::vector<std::string> SheetFaults(const QtTextMetrics& metrics, DataSet& ds, Byte twoRows,
                                     int state, const std::vector<std::string>* names = nullptr) {
  Canvas canvas(metrics);
  if (!DrawSectBGLRib(canvas, ds, twoRows, state)) return {"nothing drawn"};
  const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, metrics);
  std::vector<std::string> faults = LayoutFaults(boxes);
  AppendFaults(faults, MarkFaults(boxes, CanvasMarks(canvas, false)));
  AppendFaults(faults, SizeFaults(boxes, testing::RibArrangementSmallest(canvas, ds) *
                                             canvas.twipsPerUnitY()));
  std::multiset<std::string> drawn;
  for (const TextBox& box : boxes) drawn.insert(box.text);
  for (const std::string& size : RibSizes(ds, state))
    if (drawn.count(size) < RibSizes(ds, state).count(size))
      faults.push_back("size missing: \"" + size + "\"");
  if (names != nullptr) {
    int allowed = 0;
    AppendFaults(faults,
                 CutFaults(boxes, *names, std::numeric_limits<std::size_t>::max(), allowed));
  } else {
    for (const TextBox& box : boxes)
      if (box.text.find("…") != std::string::npos) faults.push_back("cut: \"" + box.text + "\"");
  }
  return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& fault : faults) out += "\n  " + fault;
  return out;
}

TEST(RibArrangementLayout, CrowdedBridgesKeepEveryTextWholeApartAndClear) {
  QtTextMetrics metrics;
  for (const CrowdedRibBridge& bridge : kBridges) {
    SCOPED_TRACE("seed " + std::to_string(bridge.seed) + ": " + bridge.shows);
    DataSet ds = girvane::testing::GenerateBridge(bridge.seed).ds;
    ASSERT_EQ(ds.BridgeType, 2);
    ds.FigModelRatioH = bridge.ratio;
    ds.FigModelShowName = 1;
    for (int state : {0, 1}) {
      const std::vector<std::string> faults = SheetFaults(metrics, ds, bridge.twoRows, state);
      EXPECT_TRUE(faults.empty()) << "state " << state + 1 << ", " << faults.size()
                                  << " faults:" << Listed(faults);
    }
  }
}

// Box girders as users save them: sections of 0.5 m and 1.5 m between
// sections of 6 to 12 m, whose neighbouring sections' rib sizes ("200 x 16",
// "180 x 15") stood over each other in both size rows; and a girder of 70
// nodes, whose member lengths of 2 m, 2.5 m and 3 m stood over each other
// in the node intervals' chain. Both states, node labels in one row and in
// two, at the model ratio 1 the files hold and at 2; every section's sizes
// drawn, and a node or section name cut only where it stands whole on the
// sheet as well.
TEST(RibArrangementLayout, ProjectsOfShortSectionsAndManyNodesKeepEveryTextApart) {
  struct Project {
    const char* file;
    const char* shows;
  };
  const Project projects[] = {
      {"box_short_sections.gsv", "0.5 m sections between long ones"},
      {"seventy_nodes_box.gsv", "70 nodes of 2 to 3 m members"},
  };
  QtTextMetrics metrics;
  for (const Project& project : projects) {
    DataSet ds;
    girvane::testing::ScriptedUi ui;
    ASSERT_TRUE(OpenProjectFile(
        ds, girvane::testing::SourcePath(std::string("tests/gui/print/fixtures/") + project.file),
        ui))
        << project.file;
    ASSERT_EQ(ds.BridgeType, 2);
    std::vector<std::string> names;
    for (std::size_t n = 0; n <= static_cast<std::size_t>(ds.MemberCount); ++n)
      names.push_back(ds.Members[n].NodeName);
    for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
      names.push_back(ds.Sections[s].Name);
    for (double ratio : {1.0, 2.0})
      for (Byte twoRows : {Byte{0}, Byte{1}})
        for (int state : {0, 1}) {
          SCOPED_TRACE(std::string(project.file) + ": " + project.shows + ", ratio " +
                       std::to_string(ratio) + ", node rows " + std::to_string(twoRows + 1) +
                       ", state " + std::to_string(state + 1));
          ds.FigModelRatioH = ratio;
          const std::vector<std::string> faults = SheetFaults(metrics, ds, twoRows, state, &names);
          EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Listed(faults);
        }
  }
}

}  // namespace
}  // namespace girvane::gui
