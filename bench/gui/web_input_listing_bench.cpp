// The web-check input listing at report scale: the panel table of the web
// bench bridge (9000 check positions, about 1,000 pages; as a box girder
// whose two webs are listed apart about 2,000), built with the real fonts,
// then written as PDF. Targets: built in 0.5 s (1 s apart), written at 100
// pages a second or faster.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "../web_bench_bridge.h"
#include "document_checksum.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "quiet_ui.h"
#include "report/web_input_chapter.h"
#include "web/web_panel_table.h"

namespace {

using namespace girvane;

// The bridge with its panel table; apart: listed as a box girder whose webs
// differ in height, the right web a copy of the left one.
DataSet ListedBridge(bool apart) {
  DataSet ds = bench::CheckedWebBridge();
  girvane::testing::QuietUi ui;
  if (!MakeWebPanelData(ds, ui)) throw std::runtime_error("no web panel table");
  if (apart) {
    ds.BridgeType = 2;
    ds.WebHeightMode = 1;
    for (std::size_t i = 0; i < ds.WebPanels.cols(); ++i) ds.WebPanels(1, i) = ds.WebPanels(0, i);
  }
  return ds;
}

void Listing(benchmark::State& state, bool apart) {
  const DataSet ds = ListedBridge(apart);
  const bool write = state.range(0) != 0;
  AppState app;
  gui::QtTextMetrics metrics;
  double pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtInWeb(ctx, start);
    doc.endDoc();
    if (write) {
      std::string pdf = gui::PdfBytes(doc);
      benchmark::DoNotOptimize(pdf.data());
    }
    pages = doc.pageCount();
    state.SetLabel("fnv1a " + bench::DocumentChecksum(doc));
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] = benchmark::Counter(
      pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Argument 0: built only; 1: built and written as PDF.
void BM_WebInputListing(benchmark::State& state) {
  Listing(state, false);
}
BENCHMARK(BM_WebInputListing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebInputListingWebsApart(benchmark::State& state) {
  Listing(state, true);
}
BENCHMARK(BM_WebInputListingWebsApart)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
