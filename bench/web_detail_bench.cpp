// Speed of the web-check detail pages on a 1 km bridge: both parts of 9000
// positions of one state, 18,000 pages; and the report's detail chapter with
// both states, 36,000 pages (target: 5,000 pages a second, under 8 KB a page).
#include <benchmark/benchmark.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "report/web_detail_chapter.h"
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

// The report's chapter "３．３" with both states: 36,000 pages.
void BM_WebDetailChapter(benchmark::State& state) {
  DataSet ds = bench::SharedWebResultBridge();
  ds.PrtItems[ItemWebDetail].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailAfter].PrintFlag = 1;
  FixedTextMetrics metrics;
  AppState app;
  int pages = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtWebDetail(ctx, start);
    doc.endDoc();
    pages = doc.pageCount();
    bytes = doc.memoryUse();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_page"] = pages > 0 ? static_cast<double>(bytes) / pages : 0;
}
BENCHMARK(BM_WebDetailChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
