// The sample project of examples/ with its results file, every item of the
// report to be printed, with the real fonts: the whole report built and
// written as PDF, and built alone, so that the share of the figures'
// placement and that of the PDF stay apart. Labelled with the document's
// checksum, so that a change meant only to make it faster shows it prints
// the same.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "document_checksum.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "quiet_ui.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "source_dir.h"

namespace {

using namespace girvane;

const DataSet& SampleWithResults() {
  static const DataSet ds = [] {
    DataSet d;
    testing::QuietUi ui;
    if (!OpenProjectFile(d, testing::SourcePath(testing::kSampleDataFile), ui))
      throw std::runtime_error("not opened: " + ui.lastMessage);
    const ResultsRead read = ReadResultFile(d, testing::SourcePath(testing::kSampleResultFile));
    if (read.error || read.mismatched) throw std::runtime_error("results not read");
    for (PrtItemRecord& item : d.PrtItems) item.PrintFlag = 1;
    return d;
  }();
  return ds;
}

// Argument 1 writes the PDF too.
void BM_SampleReport(benchmark::State& state) {
  const DataSet& ds = SampleWithResults();
  const bool write = state.range(0) == 1;
  AppState app;
  gui::QtTextMetrics metrics;
  double pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    if (write) {
      std::string pdf = gui::PdfBytes(doc);
      benchmark::DoNotOptimize(pdf.data());
    }
    pages = doc.pageCount();
    state.SetLabel("fnv1a " + bench::DocumentChecksum(doc));
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SampleReport)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
