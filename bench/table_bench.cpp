// Speed of the result tables' sheets on the large bridge of large_bridge.h.
#include <benchmark/benchmark.h>

#include "large_bridge.h"
#include "tables/disp_table.h"
#include "tables/max_force_table.h"
#include "tables/ng_search.h"
#include "tables/react_table.h"
#include "tables/sect_tables.h"
#include "tables/turn_table.h"

namespace {

using namespace girvane;
using namespace girvane::bench;

// The project is made before the clock runs.
template <typename Build>
void Measure(benchmark::State& state, const DataSet& (*project)(), Build build) {
  // The lambdas below call the same accessor again inside the timed loop; this first call is the
  // one that makes the project.
  project();
  // One sheet is handed to every build, so each iteration builds into the sheet the previous one
  // left behind.
  Sheet sheet;
  for (auto _ : state) {
    build(sheet);
    benchmark::DoNotOptimize(sheet.rowCount());
  }
  // This is the row count after the last build, which gives each table's time a size to be read
  // against.
  state.counters["rows"] = sheet.rowCount();
}

void BM_ReactTableSheet(benchmark::State& state) {
  Measure(state, WithForces, [](Sheet& s) { BuildReactTable(s, WithForces(), kUnitFactorSI); });
}

void BM_DispTableSheet(benchmark::State& state) {
  Measure(state, WithForces, [](Sheet& s) { BuildDispTable(s, WithForces()); });
}

void BM_TurnTableSheet(benchmark::State& state) {
  Measure(state, WithEnvelopes, [](Sheet& s) { BuildTurnTable(s, WithEnvelopes(), 1); });
}

void BM_MaxForceTableSheet(benchmark::State& state) {
  // Benchmark arguments are integers, so the location kind arrives as range(0) and is cast back;
  // the registrations pass kNodes or kPanels.
  const auto kind = static_cast<LocationKind>(state.range(0));
  Measure(state, WithEnvelopes, [kind](Sheet& s) { BuildMaxForceTable(s, WithEnvelopes(), kind); });
}

void BM_SectResistTableSheet(benchmark::State& state) {
  const auto kind = static_cast<LocationKind>(state.range(0));
  Measure(state, WithSectionResults,
          [kind](Sheet& s) { BuildSectResistTable(s, WithSectionResults(), 0, kind); });
}

void BM_SectStressTableSheet(benchmark::State& state) {
  const auto kind = static_cast<LocationKind>(state.range(0));
  Measure(state, WithSectionResults,
          [kind](Sheet& s) { BuildSectStressTable(s, WithSectionResults(), 0, kind); });
}

void BM_NgSearch(benchmark::State& state) {
  Sheet sheet;
  // The sheet is built once, outside the timing; only the search is measured.
  BuildSectStressTable(sheet, WithSectionResults(), 0, LocationKind::Panels);
  int active = kStressFirstRow;
  for (auto _ : state) {
    // Each search starts from the row the previous one found, so the loop walks from NG to NG.
    // value_or keeps the current row when nothing is found, and the next call starts from the same
    // place.
    active = NextNgRow(sheet, kStressVerdictCol, kStressFirstRow, active).value_or(active);
    benchmark::DoNotOptimize(active);
  }
  state.counters["rows"] = sheet.rowCount();
}

// Once through every NG row of the sheet: the longest search wraps.
void BM_NgSearchWithoutNg(benchmark::State& state) {
  Sheet sheet;
  BuildSectStressTable(sheet, WithSectionResults(), 0, LocationKind::Panels);
  // With every verdict cell blank, no row can match, so each call from row 10 must scan the whole
  // column before it gives up.
  for (int row = kStressFirstRow; row <= sheet.rowCount(); ++row)
    sheet.setText(kStressVerdictCol, row, "");
  for (auto _ : state)
    benchmark::DoNotOptimize(NextNgRow(sheet, kStressVerdictCol, kStressFirstRow, 10));
  state.counters["rows"] = sheet.rowCount();
}

// Arg takes integers, so the enum values are converted here and cast back inside the benchmarks.
constexpr int kNodes = static_cast<int>(LocationKind::Nodes);
constexpr int kPanels = static_cast<int>(LocationKind::Panels);

BENCHMARK(BM_ReactTableSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispTableSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnTableSheet)->Unit(benchmark::kMillisecond);
// This runs once per location kind, nodes and panels.
BENCHMARK(BM_MaxForceTableSheet)->Arg(kNodes)->Arg(kPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectResistTableSheet)->Arg(kNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectStressTableSheet)->Arg(kPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NgSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NgSearchWithoutNg)->Unit(benchmark::kMillisecond);

}  // namespace
