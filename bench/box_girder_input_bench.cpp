// Speed of the box-girder window's core (layout and read, store of 3000
// sections with 1000 runs per flange) and of the rib-run check on the shared
// 1 km bridge.
#include <benchmark/benchmark.h>

#include "app/input/box_girder_input.h"
#include "large_bridge.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "section/lrib_runs.h"

namespace {

using namespace girvane;

// Runs per flange side; AddRuns fills this many on each of the two filled sides of both flanges.
constexpr int kRuns = 1000;

void AddRuns(DataSet& ds, Long lastNode) {
  // Three side rows are sized but only rows 0 and 1 are filled below; the third side keeps a count
  // of 0.
  for (auto* lists : {&ds.LRibsUpper, &ds.LRibsLower}) lists->resize(3, kRuns + 1);
  ds.LRibMaxUpper = ds.LRibMaxLower = kRuns;
  ds.LRibCountUpper = ds.LRibCountLower = {kRuns, kRuns, 0};
  for (auto* lists : {&ds.LRibsUpper, &ds.LRibsLower})
    for (std::size_t s = 0; s < 2; ++s)
      for (std::size_t k = 0; k < kRuns; ++k) {
        LRibRecord& run = (*lists)(s, k);
        // End nodes rise with k and the last run (k = 999) ends exactly at lastNode; with
        // MainGirderFirst 0 and lastNode 3001 the first run ends at node 4.
        run.EndNode = static_cast<Long>(ds.MainGirderFirst + 2 +
                                        (k + 1) * (lastNode - ds.MainGirderFirst - 2) / kRuns);
        // Rib counts cycle 0 to 4, so one run in five has no ribs.
        run.RibCount = static_cast<Long>(k % 5);
      }
}

DataSet ManyBoxSections(int sections) {
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = 2;
  ds.GirderHeightMode = 1.0;
  ds.WebHeightMode = 1;
  ds.MemberCount = 3000;
  // One record more than MemberCount.
  ds.Members.assign(3001, MemberRecord{});
  ds.SectionCount = sections;
  ds.Sections.assign(static_cast<std::size_t>(sections) + 1, SectionRecord{});
  for (int i = 0; i < sections; ++i) {
    ds.Sections[static_cast<std::size_t>(i)].Name = "S" + std::to_string(i + 1);
    ds.Sections[static_cast<std::size_t>(i)].Kind = 2;
  }
  // Sizes the check data from SectionCount, so it must follow that assignment.
  SizeSectCheckData(ds);
  // Each section has two side columns, each with two rows of check data.
  for (std::size_t side = 0; side < 2 * static_cast<std::size_t>(sections); ++side)
    for (std::size_t s = 0; s < 2; ++s) {
      SectCheckRecord& r = ds.SectCheckData(s, side);
      r.GradeUpper = r.GradeLower = r.GradeWeb = 2;
      r.Bful = r.Bfur = 0.25;
      r.Bfu = r.Bfl = 1.2;
      r.Bfll = r.Bflr = 0.1;
      r.Tfu = 0.02;
      r.Tfl = 0.025;
      r.Hwl = r.Hwr = 1.5;
      r.Tw = 0.012;
      r.Hru = r.Hrl = 0.2;
      r.Tru = r.Trl = 0.015;
    }
  // AddRuns reads MainGirderFirst, so this must be set before the call below.
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = 2999;
  AddRuns(ds, 3001);
  return ds;
}

// refs holds pointers into this same object, so a copied or moved Grids would still point at the
// original sheets.
struct Grids {
  Sheet main;
  std::array<Sheet, 2> lribs, tribs;
  BoxGirderGrids refs{&main, {&lribs[0], &lribs[1]}, {&tribs[0], &tribs[1]}};
  BoxGirderCounts counts;
};

// A fresh Grids each iteration puts sheet layout, rib reset and read all inside the timing.
void BM_BoxGirderLayoutAndRead3000(benchmark::State& state) {
  DataSet ds = ManyBoxSections(3000);
  for (auto _ : state) {
    Grids g;
    SetSpreadInSectBG(ds, g.main);
    ResetSpreadInSectBGRib(ds, g.refs, 1);
    ReadInSectBG(ds, g.refs, g.counts, 1);
    // Reading one cell of the filled sheet gives the loop a result the optimizer must keep.
    benchmark::DoNotOptimize(g.main.text(BGColBfu, 6000));
  }
}
BENCHMARK(BM_BoxGirderLayoutAndRead3000)->Unit(benchmark::kMillisecond);

// Layout and read happen once outside the loop, so only the store into ds is timed.
void BM_BoxGirderStore3000(benchmark::State& state) {
  DataSet ds = ManyBoxSections(3000);
  Grids g;
  SetSpreadInSectBG(ds, g.main);
  ResetSpreadInSectBGRib(ds, g.refs, 1);
  ReadInSectBG(ds, g.refs, g.counts, 1);
  for (auto _ : state) benchmark::DoNotOptimize(WriteInSectBG(ds, g.refs, g.counts, 1));
}
BENCHMARK(BM_BoxGirderStore3000)->Unit(benchmark::kMillisecond);

void BM_LRibCheckOnTheLargeBridge(benchmark::State& state) {
  DataSet ds = bench::Input();
  // lastNode is the girder's last node plus 2, as 3001 is 2999 plus 2 above.
  AddRuns(ds, ds.MainGirderLast + 2);
  bench::QuietUi ui;
  for (auto _ : state) benchmark::DoNotOptimize(CheckLRibInput(ds, ui));
  // Checked once more after timing, so a run whose input was rejected is marked failed instead of
  // reporting the time of a rejection.
  if (!CheckLRibInput(ds, ui)) state.SkipWithError("the runs do not fit the bridge");
}
BENCHMARK(BM_LRibCheckOnTheLargeBridge)->Unit(benchmark::kMillisecond);

}  // namespace
