// Speed of the web panel table window's grids on the web-check bench bridge
// (9000 rows): setting up and reading the six sheets, storing them, and one
// copy of a stiffener count to its group.
#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>

#include "app/input/web_panels_input.h"
#include "draw/sheet.h"
#include "quiet_ui.h"
#include "web/web_panel_table.h"
#include "web_bench_bridge.h"

namespace {

using namespace girvane;

// MakeWebPanelData runs once here; a refusal throws with the UI's last message rather than timing
// an empty table.
DataSet TableBridge() {
  DataSet ds = bench::CheckedWebBridge();
  girvane::testing::QuietUi ui;
  if (!MakeWebPanelData(ds, ui)) throw std::runtime_error("no table: " + ui.lastMessage);
  ds.WebSameCountInGroup = 1;
  return ds;
}

// The sheets plus a pointer array into them for the calls that take WebPanelSheets. Because the
// pointers aim at this object's own array, it must stay where it was built.
struct Sheets {
  Sheets() {
    for (std::size_t i = 0; i < sheets.size(); ++i) ptrs[i] = &sheets[i];
    DesignWebPanelSheets(ptrs);
  }
  std::array<Sheet, WebPanelTabs> sheets;
  WebPanelSheets ptrs{};
};

void BM_WebPanelSheetsSetUpAndRead(benchmark::State& state) {
  DataSet ds = TableBridge();
  for (auto _ : state) {
    state.PauseTiming();
    // Building the sheets, including their layout design, happens with the clock paused, so only
    // ReadInWebCond2 is timed; the reset is paused too.
    auto sheets = std::make_unique<Sheets>();
    state.ResumeTiming();
    ReadInWebCond2(ds, 0, sheets->ptrs);
    benchmark::DoNotOptimize(sheets->sheets[0].rowCount());
    state.PauseTiming();
    sheets.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(ds.WebPanelCount);
}
BENCHMARK(BM_WebPanelSheetsSetUpAndRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebPanelSheetsStore(benchmark::State& state) {
  DataSet ds = TableBridge();
  Sheets sheets;
  ReadInWebCond2(ds, 0, sheets.ptrs);
  // The current panel count is passed as the store's count text, so each store keeps the table
  // size unchanged.
  const std::string count = std::to_string(ds.WebPanelCount);
  for (auto _ : state) {
    if (!WriteInWebCond2(ds, 0, count, sheets.ptrs)) throw std::runtime_error("not stored");
  }
}
BENCHMARK(BM_WebPanelSheetsStore)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WebPanelGroupCopy(benchmark::State& state) {
  DataSet ds = TableBridge();
  Sheets sheets;
  ReadInWebCond2(ds, 0, sheets.ptrs);
  girvane::testing::QuietUi ui;
  // WebPanelHeadingRows + 1 is the first data row; 4500 rows further on is the middle of the
  // 9000-row table.
  const int row = WebPanelHeadingRows + 1 + 4500;
  int value = 0;
  for (auto _ : state) {
    sheets.sheets[0].enter(WebColUpperCounts, row, std::to_string(value), ui);
    if (!CopyCountToGroup(ds, sheets.ptrs, 0, WebColUpperCounts, row))
      throw std::runtime_error("no copy");
    // The value alternates between 0 and 1, so every entry changes the cell before the copy runs.
    value = 1 - value;
  }
}
BENCHMARK(BM_WebPanelGroupCopy)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
