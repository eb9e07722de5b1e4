#pragma once
// One report chapter at report scale: built anew each iteration with the
// real fonts and, when asked, written as PDF. Counts the pages and their
// rate, and labels the run with the document's checksum.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "document_checksum.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"

namespace girvane::bench {

using ChapterPrinter = std::function<void(ReportContext&, Byte& start)>;

inline void RunChapter(benchmark::State& state, const DataSet& ds, bool write,
                       const ChapterPrinter& print) {
  AppState app;
  gui::QtTextMetrics metrics;
  double pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    print(ctx, start);
    doc.endDoc();
    if (write) {
      std::string pdf = gui::PdfBytes(doc);
      benchmark::DoNotOptimize(pdf.data());
    }
    pages = doc.pageCount();
    state.SetLabel("fnv1a " + DocumentChecksum(doc));
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] = benchmark::Counter(
      pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace girvane::bench
