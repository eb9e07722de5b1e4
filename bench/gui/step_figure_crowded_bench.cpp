// The step chapter of bridges crowded with carriages, with the real fonts:
// generated bridges of 12 to 16 carriages a metre or a few apart, named
// with 30 to 40 characters, beside 15 fixed supports or more (the layout
// test's crowded-step seeds), every page printed at a few steps a page on
// A2 landscape. Their names, too many to stand whole under the wheels, are
// cut there; each whole copy is looked for over the girder and, where the
// rows there are taken, in every row under the wheels down to the band
// below, most of them in vain: the search for a cut name's whole copy at
// its worst. Arguments: the seed of the family and the steps a page.
// Labelled with a checksum of every page's drawing.
#include <benchmark/benchmark.h>

#include "document_checksum.h"
#include "generated_bridge.h"
#include "model/app_state.h"
#include "model/report_settings.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace {

using namespace girvane;

void BM_StepFigureCrowdedCarriages(benchmark::State& state) {
  DataSet ds = testing::GenerateCrowdedStepBridge(static_cast<std::uint64_t>(state.range(0))).ds;
  testing::ScriptedUi quiet;
  testing::RunSampleCommands(ds, quiet, {CalcCommand::Step, CalcCommand::Force});
  if (ds.CalcDone[1] != 1) {
    state.SkipWithError("the bridge's section forces were not calculated");
    return;
  }
  ds.FigStepPerPage = static_cast<Long>(state.range(1));
  for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 0;
  PrtItemRecord& step = ds.PrtItems[ItemFigStep];
  step.PrintFlag = 1;
  step.PaperSize = PaperA2;
  step.Orientation = 1;
  AppState app;
  gui::QtTextMetrics metrics;
  double pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    pages = doc.pageCount();
    state.PauseTiming();
    bench::Fnv1a drawings;
    for (const PagePicture& picture : doc.pictures())
      drawings.text(bench::CanvasChecksum(*picture.canvas));
    state.SetLabel("drawings " + std::to_string(drawings.hash()));
    state.ResumeTiming();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_StepFigureCrowdedCarriages)
    ->ArgNames({"seed", "per_page"})
    ->Args({8, 8})
    ->Args({2, 8})
    ->Args({5, 5})
    ->Args({12, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace
