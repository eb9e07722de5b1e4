// Whole reports with the real fonts, every item to be printed: built and
// written as PDF, and built alone, so that the share of the figures'
// placement and that of the PDF stay apart; and the sample's figures
// alone. The sample project of examples/ with its results file, and the
// project of 3000 fixed supports (tests/core/files/fixtures), calculated
// once, whose step figures crowd their names and values and whose PDF
// holds some 700 pages. Labelled with the document's checksum, so that a
// change meant only to make them faster shows they print the same.
#include <benchmark/benchmark.h>

#include "../report_projects.h"
#include "chapter_bench.h"
#include "report/report_driver.h"

namespace {

using namespace girvane;

// The whole report as the print menu makes it.
void WholeReport(ReportContext& ctx, Byte&) {
  MakePrintDoc(ctx, StandardChapters());
}

// Argument 1 writes the PDF too.
void BM_SampleReport(benchmark::State& state) {
  bench::RunChapter(state, bench::SampleWithResults(), state.range(0) == 1, WholeReport);
}
BENCHMARK(BM_SampleReport)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sample's five figure chapters alone (model, step, section force,
// reaction, tip height), as the figures' own share of its report.
void BM_SampleFigures(benchmark::State& state) {
  static const DataSet figures = [] {
    DataSet ds = bench::SampleWithResults();
    for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 0;
    for (int item : {ItemFigModel, ItemFigStep, ItemFigForce, ItemFigReact, ItemFigDisp})
      ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
    return ds;
  }();
  bench::RunChapter(state, figures, false, WholeReport);
}
BENCHMARK(BM_SampleFigures)->Unit(benchmark::kMillisecond);

void BM_ThreeThousandSupportsReport(benchmark::State& state) {
  bench::RunChapter(state, bench::ThreeThousandSupports(), state.range(0) == 1, WholeReport);
}
BENCHMARK(BM_ThreeThousandSupportsReport)
    ->ArgName("pdf")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
