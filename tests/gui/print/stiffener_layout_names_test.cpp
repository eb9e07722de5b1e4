// The web stiffener layout of a widened girder of some 80 nodes, each
// named with 40 full-width characters, drawn with our fonts' metrics in
// both states: the node names pack into their rows only when names move
// far along them and break into lines, and a pass along the rows finds
// room for every one. A search of moves over the same places, from the
// names placed one after another, left 8 of them out of each state's
// strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/node_rows.h"
#include "figures/sect_struct_figure.h"
#include "generated_bridge.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {
namespace {

// The names of the nodes the layout's main girder band shows: those at
// either end of a main-girder member.
std::vector<std::string> BandNodeNames(const DataSet& ds) {
  constexpr Byte MainGirderKind = 2;
  std::set<std::size_t> named;
  const std::size_t members =
      std::min(static_cast<std::size_t>(std::max<Long>(ds.MemberCount, 0)), ds.Members.size());
  for (std::size_t m = 0; m < members; ++m) {
    if (ds.Members[m].Kind != MainGirderKind) continue;
    named.insert(m);
    if (m + 1 < ds.Members.size()) named.insert(m + 1);
  }
  std::vector<std::string> names;
  for (std::size_t n : named) names.push_back(ds.Members[n].NodeName);
  return names;
}

TEST(StiffenerLayoutNames, EveryNodeNameOfACrowdedBandStandsWholeInBothStates) {
  constexpr std::uint64_t Seed = 261;
  DataSet ds = testing::GenerateWidenedBridge(Seed).ds;
  ASSERT_GE(ds.MemberCount + 1, 78);
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i)
    ds.Members[i].NodeName = testing::NumberedName("格点第", 40, i + 1, true);
  std::mt19937_64 random((1'000'000 + Seed) * 7919 + 17);
  ASSERT_EQ(testing::CalculateGeneratedBridge(ds, std::uniform_int_distribution<int>(0, 1)(random)),
            "");
  ds.OutputStatus[0] = 1;
  ds.FigModelShowName = 1;
  const std::vector<std::string> names = BandNodeNames(ds);
  ASSERT_GE(names.size(), 70u);
  QtTextMetrics metrics;
  for (Byte state : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(static_cast<int>(state));
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawSectStruct(canvas, ds, state, 0, 1));
    const std::vector<bool> whole = NamesStandingWhole(canvas, names);
    for (std::size_t n = 0; n < names.size(); ++n) EXPECT_TRUE(whole[n]) << names[n];
  }
}

}  // namespace
}  // namespace girvane::gui
