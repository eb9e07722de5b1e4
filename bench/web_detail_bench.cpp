// Speed of the web-check detail pages on a 1 km bridge: both parts of 9000
// positions of one state, 18,000 pages.
#include <benchmark/benchmark.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "report/web_detail_pages.h"
#include "web_result_bridge.h"

namespace {

using namespace girvane;

// Both parts of every position of one state: 18,000 pages.
void BM_WebDetailPages(benchmark::State& state) {
  const DataSet& ds = bench::SharedWebResultBridge();
  FixedTextMetrics metrics;
  int pages = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReadPrintWebDetail(ds, WebDetailSelection{true, true, 1, 0, false}, doc, 0, 0);
    pages = doc.pageCount();
    bytes = doc.memoryUse();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_page"] = pages > 0 ? static_cast<double>(bytes) / pages : 0;
}
BENCHMARK(BM_WebDetailPages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
