// The launching input listing of the 1 km bridge (3000 members with their
// stiffeners): the chapter built with the real fonts and written as PDF.
// pages_per_second is the figure to watch: the report is to print 500 pages
// in 5 s, so 100 pages a second or more.
#include <benchmark/benchmark.h>

#include <string>

#include "../large_bridge.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/input_listing.h"

namespace {

void BM_InputListingToPdf(benchmark::State& state) {
  using namespace girvane;
  const DataSet& ds = bench::Input();
  AppState app;
  gui::QtTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtInData(ctx, start);
    doc.endDoc();
    std::string pdf = gui::PdfBytes(doc);
    benchmark::DoNotOptimize(pdf.data());
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InputListingToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
