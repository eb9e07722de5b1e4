// Speed of the members window's core: layout and read, and store, of a long
// girder.
#include <benchmark/benchmark.h>

#include "app/input/members_input.h"
#include "model/init.h"
#include "quiet_ui.h"

namespace {

using namespace girvane;

// Starts a new file, sizes it to the requested number of members, then fills them: the first 3
// members get kind 0, lengths cycle from 0.25 to 1.0 in steps of 0.125, and every 4th member gets
// a crossbeam.
DataSet LongGirder(int members) {
  DataSet ds;
  InitNewFile(ds);
  ds.InputStatus[1] = 1;
  ds.WeightPerMember = 1;
  ds.ConsiderHeight = 1;
  SetFrameCount(ds, members);
  for (int i = 0; i < members; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    m.Kind = i < 3 ? 0 : 2;
    m.Length = 0.25 + (i % 7) * 0.125;
    m.Stiffness = 0.05;
    m.Weight = 20;
    m.NodeName = "N" + std::to_string(i + 1);
    m.Crossbeam = i % 4 == 0;
  }
  return ds;
}

void BM_MembersLayoutAndRead3000(benchmark::State& state) {
  DataSet ds = LongGirder(3000);
  for (auto _ : state) {
    // A new sheet each iteration keeps the layout cost inside the timing.
    Sheet sheet;
    SetSpreadInFrame(ds, sheet);
    ReadInFrame(ds, sheet);
    benchmark::DoNotOptimize(sheet.text(FrameColLength, 3000));
  }
}
BENCHMARK(BM_MembersLayoutAndRead3000)->Unit(benchmark::kMillisecond);

// The sheet is laid out and read once, so the loop times only CloseInFrame, run again and again on
// the same data and sheet.
void BM_MembersStore3000(benchmark::State& state) {
  DataSet ds = LongGirder(3000);
  Sheet sheet;
  SetSpreadInFrame(ds, sheet);
  ReadInFrame(ds, sheet);
  testing::QuietUi ui;
  for (auto _ : state) benchmark::DoNotOptimize(CloseInFrame(ds, sheet, ui));
}
BENCHMARK(BM_MembersStore3000)->Unit(benchmark::kMillisecond);

}  // namespace
