// The envelopes of a bridge launched over many steps: the steps are searched
// in runs on several threads and positions that look at the same places share
// one search, yet every position must hold what a search of its own over all
// steps finds, bit for bit.
#include <gtest/gtest.h>

#include <string>

#include "analysis/envelopes.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "even_bridge.h"
#include "model/dataset.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// 120 m of girder in 240 members of 0.5 m, each member in two stiffener
// panels (0.2 and 0.3 m); 24 sections of 5 m and 12 blocks of 10 m; piers
// every 15 m from 120 m behind the launching point to 120 m ahead of it; a
// carriage under the rear end carrying a counterweight; launched over 120 m
// in steps of 1.3 m stopping over every pier: nearly a hundred steps.
DataSet LaunchedBridge() {
  testing::EvenBridgeSpec spec;
  spec.Members = 240;
  spec.Length = 120;
  spec.Stiffness = [](int j) { return 0.3 + 0.1 * (j % 3); };
  spec.Weight = [](int j) { return 15.0 + j % 4; };
  spec.CrossbeamEvery = 10;
  spec.Sections = 24;
  spec.Blocks = 12;
  spec.PierSpacing = 15;
  spec.CounterWeight = 300;
  spec.Pitch = 1.3;
  spec.PierDistance = 0.5;
  spec.PanelWidths = {0.2, 0.3};
  return testing::EvenBridge(spec);
}

// A force case of a position against the search of its own: equal, unless
// the configuration of the largest roller reaction took its place.
void ExpectOwnSearch(const DataSet& ds, const MaxForceRecord& record, const char* side,
                     Double xLeft, Double xRight, const std::string& where) {
  const char* quantities[] = {"M", "M", "S", "S"};
  const char* extremes[] = {"X", "N", "X", "N"};
  const MaxForceCase& reaction = record.Cases[4];
  for (int slot = 0; slot < 4; ++slot) {
    const MaxForceCase& got = record.Cases[slot];
    const StepValueAt own =
        SumMaxForceAt(ds, side, quantities[slot], extremes[slot], xLeft, xRight);
    if (reaction.Step > 0 && got == reaction) {
      // The reaction's configuration, which goes at least as far.
      const double ownValue = slot < 2 ? own.M : own.S;
      const double taken = slot < 2 ? got.M : got.S;
      EXPECT_TRUE(slot % 2 == 0 ? taken >= ownValue : taken <= ownValue) << where << " " << slot;
      continue;
    }
    const Double place = side[0] == 'L' ? xLeft : side[0] == 'R' ? xRight : own.XFound;
    EXPECT_TRUE(got.M == own.M && got.S == own.S && got.X == place && got.R == own.R &&
                got.Step == own.StepNo)
        << where << " slot " << slot << ": " << got.M << " " << own.M << ", " << got.S << " "
        << own.S << ", step " << got.Step << " " << own.StepNo;
  }
}

TEST(SumMaxForce, EveryPositionHoldsWhatItsOwnSearchFinds) {
  DataSet ds = LaunchedBridge();
  ScriptedUi ui;
  ASSERT_TRUE(CalcStepMain(ds, ui));
  ASSERT_GT(ds.StepCount, 64);  // runs of steps for several threads
  ASSERT_TRUE(CalcStepForce(ds, ui).Ok);
  ASSERT_TRUE(SumMaxForce(ds, ui));

  const char* lcr[] = {"L", "C", "R"};
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.SectionCount); ++i) {
    const SectionRecord& s = ds.Sections[i];
    for (std::size_t p = 0; p < 3; ++p)
      ExpectOwnSearch(ds, ds.MaxForceSect(i, p), lcr[p], s.XStart, s.XEnd, "section");
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.BlockCount); ++i) {
    const BlockRecord& b = ds.Blocks[i];
    ExpectOwnSearch(ds, ds.MaxForceBlock(i, 0), "L", b.XStart, b.XEnd, "block");
    ExpectOwnSearch(ds, ds.MaxForceBlock(i, 1), "R", b.XStart, b.XEnd, "block");
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.MemberCount); i += 7) {
    const MemberRecord& m = ds.Members[i];
    for (std::size_t p = 0; p < 3; ++p)
      ExpectOwnSearch(ds, ds.MaxForceNode(i, p), lcr[p], m.XStart, m.XEnd, "member");
  }
  const auto mains = static_cast<std::size_t>(ds.MainGirderLast - ds.MainGirderFirst + 1);
  ASSERT_GT(mains, 200u);
  for (std::size_t i = 0; i < mains; i += 11) {
    const Double x0 = ds.Members[static_cast<std::size_t>(ds.MainGirderFirst) + i].XStart;
    for (std::size_t p = 0; p < 3; ++p) {
      ExpectOwnSearch(ds, ds.MaxForcePanel(i, 0, p), lcr[p], x0, x0 + 0.2, "panel 0");
      ExpectOwnSearch(ds, ds.MaxForcePanel(i, 1, p), lcr[p], x0 + 0.2, x0 + 0.2 + 0.3, "panel 1");
    }
  }
  // Positions at the same place find the same cases: a section's left end is
  // its first member's.
  EXPECT_EQ(ds.MaxForceSect(1, 0).Cases, ds.MaxForceNode(10, 0).Cases);
}

}  // namespace
}  // namespace girvane
