// Speed of the stiffener window's core: layout and read, store, and the
// members shown as stored after a change, of a long main girder (grids of
// 3002 and 6002 rows).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/input/stiffeners_input.h"
#include "model/derive_girder.h"
#include "model/init.h"
#include "quiet_ui.h"

namespace {

using namespace girvane;

DataSet LongMainGirder(int members) {
  DataSet ds;
  InitNewFile(ds);
  ds.InputStatus[1] = 1;
  ds.MemberCount = members;
  SizeMemberArrays(ds);
  for (int i = 0; i <= members; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    m.Kind = 2;
    m.Length = i == members ? 0 : 10;
    m.NodeName = "N" + std::to_string(i + 1);
  }
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  for (int k = 0; k < members; ++k) {
    StiffPanelRecord& r = ds.StiffPanels[static_cast<std::size_t>(k)];
    r.PanelCount = 4;
    r.Widths = {2, 3, 2.5, 2.5};  // unequal: every cell is shown
    ds.HorizStiffs(0, static_cast<std::size_t>(k)).UpperRows = 1;
  }
  return ds;
}

void BM_StiffenersLayoutAndRead3000(benchmark::State& state) {
  const DataSet ds = LongMainGirder(3000);
  for (auto _ : state) {
    Sheet widths;
    Sheet rows;
    SetSpreadInStiff(ds, widths, rows);
    ReadInStiff(ds, widths, rows);
    benchmark::DoNotOptimize(widths.text(Stiff1ColFirstWidth, 3002));
  }
}
BENCHMARK(BM_StiffenersLayoutAndRead3000)->Unit(benchmark::kMillisecond);

void BM_StiffenersStore3000(benchmark::State& state) {
  DataSet ds = LongMainGirder(3000);
  Sheet widths;
  Sheet rows;
  SetSpreadInStiff(ds, widths, rows);
  ReadInStiff(ds, widths, rows);
  testing::QuietUi ui;
  for (auto _ : state) benchmark::DoNotOptimize(WriteInStiff(ds, widths, rows, ui));
}
BENCHMARK(BM_StiffenersStore3000)->Unit(benchmark::kMillisecond);

// A column pasted down the whole run: every member stored and shown again
// as the close would keep it.
void BM_StiffenersShownAsStored3000(benchmark::State& state) {
  const DataSet ds = LongMainGirder(3000);
  Sheet widths;
  Sheet rows;
  SetSpreadInStiff(ds, widths, rows);
  ReadInStiff(ds, widths, rows);
  std::vector<int> records(3000);
  for (int k = 0; k < 3000; ++k) records[static_cast<std::size_t>(k)] = k;
  StiffShares shares;
  for (auto _ : state)
    benchmark::DoNotOptimize(ShowStiffAsStored(ds, widths, rows, records, shares));
}
BENCHMARK(BM_StiffenersShownAsStored3000)->Unit(benchmark::kMillisecond);

}  // namespace
