// Speed of the step input assist's core on a long manual step table: 600
// rows of block lists over 100 block groups, read into the grid (layout and
// lists to states) and written back (grid to canonical lists), where the
// write first reads every row's list to find none the step generation
// refuses; and a table refused in its last row only, which the write reads
// whole before it writes nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "app/input/step_assist_input.h"
#include "model/init.h"
#include "quiet_ui.h"

namespace {

using namespace girvane;

constexpr int kRows = 600;
constexpr int kGroups = 100;

// Every row adds the next group and removes the one added 50 rows before,
// so rows hold additions and deletions and about half the states are on.
DataSet LongStepTable() {
  DataSet ds;
  InitNewFile(ds);
  ds.BlockCount = kGroups;
  ds.GroupCount = kGroups;
  ds.Blocks.resize(kGroups + 1);
  for (int g = 0; g < kGroups; ++g) ds.Blocks[static_cast<std::size_t>(g)].Group = g + 1;
  ds.StepInCount = kRows;
  ds.StepInData.resize(kRows + 1);
  for (int i = 1; i < kRows; ++i) {
    const int added = i % kGroups + 1;
    const int removed = (i + 50) % kGroups + 1;
    ds.StepInData[static_cast<std::size_t>(i)].BlockList =
        "D" + std::to_string(removed) + ",A" + std::to_string(added);
  }
  return ds;
}

void BM_StepAssistRead600x100(benchmark::State& state) {
  const DataSet ds = LongStepTable();
  testing::QuietUi ui;
  for (auto _ : state) {
    Sheet sheet;
    std::string caption;
    benchmark::DoNotOptimize(ReadInStepManual2(ds, StepAssistBlocks, sheet, ui, caption));
  }
}
BENCHMARK(BM_StepAssistRead600x100)->Unit(benchmark::kMillisecond);

void BM_StepAssistWrite600x100(benchmark::State& state) {
  DataSet ds = LongStepTable();
  testing::QuietUi ui;
  Sheet sheet;
  std::string caption;
  ReadInStepManual2(ds, StepAssistBlocks, sheet, ui, caption);
  for (auto _ : state) {
    WriteInStepManual2(ds, StepAssistBlocks, sheet);
    benchmark::DoNotOptimize(ds.StepInData[kRows - 1].BlockList);
  }
}
BENCHMARK(BM_StepAssistWrite600x100)->Unit(benchmark::kMillisecond);

void BM_StepAssistWriteRefusedInLastRow600x100(benchmark::State& state) {
  DataSet ds = LongStepTable();
  ds.StepInData[kRows - 1].BlockList += ",D1,A2,3,4,5,6,7,8,9,10";
  testing::QuietUi ui;
  Sheet sheet;
  std::string caption;
  ReadInStepManual2(ds, StepAssistBlocks, sheet, ui, caption);
  for (auto _ : state) {
    WriteInStepManual2(ds, StepAssistBlocks, sheet);
    benchmark::DoNotOptimize(ds.StepInData[kRows - 1].BlockList);
  }
}
BENCHMARK(BM_StepAssistWriteRefusedInLastRow600x100)->Unit(benchmark::kMillisecond);

}  // namespace
