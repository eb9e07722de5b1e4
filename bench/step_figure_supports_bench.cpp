// Speed of the step figure where many fixed supports crowd the rows of their
// names and spans, drawn with fixed text metrics: a page of one step over n
// supports evenly 0.2 m apart (their names and spans have room for a few
// only, so nearly every text searches its rows, shifted along them, for a
// clear place), whose time should grow about as n; and the whole report of
// the project file of 3000 fixed supports (tests/core/files/fixtures),
// calculated once.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/step_model.h"
#include "draw/canvas.h"
#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "figures/step_figure.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "model/model_counts.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "report_projects.h"

namespace girvane::bench {
namespace {

// One step of a 40 m girder on n fixed supports named "P1" .. "Pn" (or
// with a name so long, "P1" and x's), 0.2 m apart from -0.1 n m, their
// spans between them, carrying nothing.
DataSet CrowdedSupports(std::size_t n, std::size_t nameLength = 0) {
  DataSet ds;
  const double first = -0.1 * static_cast<double>(n);
  ds.FigStepXMin = first - 10;
  ds.FigStepXMax = -first + 10;
  ds.SupportCount = static_cast<Long>(n);
  ds.FirstSupportPos = first;
  ds.FixedSupports.assign(n + 1, FixedSupportRecord{});
  ds.FixSupportNames.assign(n + 1, {});
  for (std::size_t j = 0; j < n; ++j) {
    ds.FixedSupports[j].Name = "P" + std::to_string(j + 1);
    if (ds.FixedSupports[j].Name.size() < nameLength)
      ds.FixedSupports[j].Name.append(nameLength - ds.FixedSupports[j].Name.size(), 'x');
    ds.FixedSupports[j].Span = j + 1 < n ? 0.2 : 0;
    ds.FixSupportNames[j] = {ds.FixedSupports[j].Name, first + 0.2 * static_cast<double>(j)};
  }
  ds.StageCount = 1;
  ds.StageData.assign(2, StageRecord{});
  ds.StageData[0].Interval = 10;
  ds.BlockCount = 1;
  ds.Blocks.assign(2, BlockRecord{});
  ds.Blocks[0].Kind = 2;
  ds.Blocks[0].Length = 40;
  ds.StepCount = 1;
  ds.StepData.assign(2, StepRecord{});
  ds.StepData[0].Name = "STEP-1";
  ds.StepTipGaps.assign(2, TipGapRecord{});
  ds.StepElemCounts.assign(2, 0);
  ds.StepPointLoadCounts.assign(2, 0);
  ds.StepSupportCounts.assign(2, 0);
  ds.StepElems.resize(2, 2);
  ds.StepElemShapes.resize(2, 2);
  ds.StepPointLoads.resize(2, 2);
  ds.StepBlockOn.resize(2, 2);
  ds.StepBlockOn(0, 0) = 1;
  ds.StepFixOn.resize(2, n + 1);
  ds.StepMoveOn.resize(2, 1);
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.CalcDone[0] = 1;
  return ds;
}

void BM_StepFigureCrowdedSupports(benchmark::State& state) {
  DataSet ds = CrowdedSupports(static_cast<std::size_t>(state.range(0)));
  FixedTextMetrics metrics;
  for (auto _ : state) {
    Canvas canvas(metrics);
    benchmark::DoNotOptimize(DrawStepFigure(canvas, ds, 1, 1));
    state.counters["texts"] = static_cast<double>(canvas.texts().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StepFigureCrowdedSupports)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The most supports whose names above their lines are packed, each name
// as long as a support's name may be: every name searches the packed rows
// for one, two and three lines.
void BM_StepFigurePackedLongNames(benchmark::State& state) {
  DataSet ds = CrowdedSupports(48, 40);
  FixedTextMetrics metrics;
  for (auto _ : state) {
    Canvas canvas(metrics);
    benchmark::DoNotOptimize(DrawStepFigure(canvas, ds, 1, 1));
    state.counters["texts"] = static_cast<double>(canvas.texts().size());
  }
}
BENCHMARK(BM_StepFigurePackedLongNames)->Unit(benchmark::kMillisecond);

void BM_ReportOfThreeThousandSupports(benchmark::State& state) {
  const DataSet& ds = ThreeThousandSupports();
  FixedTextMetrics metrics;
  AppState app;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    state.counters["pages"] = doc.pageCount();
  }
}
BENCHMARK(BM_ReportOfThreeThousandSupports)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace girvane::bench
