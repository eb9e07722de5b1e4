// The web buckling list (chapter "３．２") at report scale: both lists of the
// 1 km bridge's web results (9000 check positions, about 950 pages), built
// with the real fonts, then written as PDF. Targets: built in 0.5 s, written
// at 100 pages a second or faster.
#include <benchmark/benchmark.h>

#include <string>

#include "../web_result_bridge.h"
#include "document_checksum.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/web_buckle_chapter.h"

namespace {

using namespace girvane;

// Argument 0: built only; 1: built and written as PDF.
void BM_WebBuckleList(benchmark::State& state) {
  DataSet ds = bench::WebResultBridge();
  ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleAfter].PrintFlag = 1;
  const bool write = state.range(0) != 0;
  AppState app;
  gui::QtTextMetrics metrics;
  double pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtTabWebBuckle(ctx, start);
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
BENCHMARK(BM_WebBuckleList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
