// The step figure of the 1 km, 600-step bridge with the real fonts: a page
// of 10 steps built (under 5 ms) and painted at 1600 x 1200 (under 50 ms);
// all steps on one page built (under 100 ms) and painted (under 300 ms);
// the batch print of the pages of 10 steps into a PDF file (under 10 s).
// The label of a figure built is the drawing's checksum.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "../large_bridge.h"
#include "document_checksum.h"
#include "draw/canvas.h"
#include "figures/figure_page.h"
#include "figures/step_figure.h"
#include "figures/step_figure_pages.h"
#include "model/report_settings.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"
#include "views/figure_page_print.h"

namespace {

using namespace girvane;

// The window's drawing control at 1600 x 1200 pixels of 96 dpi.
constexpr double ControlWidthTwips = 1600 * 15.0;
constexpr double ControlHeightTwips = 1200 * 15.0;

DataSet Steps(Long perPage) {
  DataSet ds = bench::WithForces();
  ds.FigStepPerPage = perPage;
  return ds;
}

void Build(benchmark::State& state, Long first, Long last) {
  DataSet ds = Steps(last - first + 1);
  gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  canvas.setControlSize(ControlWidthTwips, ControlHeightTwips);
  // The window draws again into the canvas it keeps; its first drawing is
  // timed apart (FreshCanvas).
  DrawStepFigure(canvas, ds, first, last);
  for (auto _ : state) benchmark::DoNotOptimize(DrawStepFigure(canvas, ds, first, last));
  state.counters["items"] = static_cast<double>(canvas.items().size());
  state.counters["steps"] = static_cast<double>(ds.StepCount);
  state.SetLabel("drawing " + bench::CanvasChecksum(canvas));
}

void BM_StepFigureAllStepsBuiltFreshCanvas(benchmark::State& state) {
  DataSet ds = Steps(0);
  gui::QtTextMetrics metrics;
  for (auto _ : state) {
    Canvas canvas(metrics);
    canvas.setControlSize(ControlWidthTwips, ControlHeightTwips);
    benchmark::DoNotOptimize(DrawStepFigure(canvas, ds, 1, ds.StepCount));
    state.PauseTiming();
    canvas = Canvas(metrics);
    state.ResumeTiming();
  }
}

void Paint(benchmark::State& state, Long first, Long last) {
  DataSet ds = Steps(last - first + 1);
  gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  canvas.setControlSize(ControlWidthTwips, ControlHeightTwips);
  DrawStepFigure(canvas, ds, first, last);
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
}

void BM_StepFigurePageOf10Built(benchmark::State& state) {
  Build(state, 291, 300);
}
void BM_StepFigurePageOf10Painted(benchmark::State& state) {
  Paint(state, 291, 300);
}
void BM_StepFigureAllStepsBuilt(benchmark::State& state) {
  Build(state, 1, bench::WithForces().StepCount);
}
void BM_StepFigureAllStepsPainted(benchmark::State& state) {
  Paint(state, 1, bench::WithForces().StepCount);
}

void BM_StepFigureBatchPrintToPdf(benchmark::State& state) {
  DataSet ds = Steps(10);
  gui::QtTextMetrics metrics;
  const std::vector<StepPageRange> ranges = StepFigBatchRanges(ds);
  QTemporaryDir folder;
  const gui::FigurePaper paper{9, 1, FigurePlacementMode(ItemFigStep)};
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("steps.pdf"));
    Canvas page(metrics);
    page.setControlSize(ControlWidthTwips, ControlHeightTwips);
    gui::PrintFigurePages(printer, paper, static_cast<int>(ranges.size()),
                          [&](int i) -> const Canvas& {
                            const StepPageRange& range = ranges[static_cast<std::size_t>(i)];
                            DrawStepFigure(page, ds, range.first, range.last);
                            return page;
                          });
  }
  state.counters["pages"] = static_cast<double>(ranges.size());
}

BENCHMARK(BM_StepFigurePageOf10Built)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepFigurePageOf10Painted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepFigureAllStepsBuilt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StepFigureAllStepsBuiltFreshCanvas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepFigureAllStepsPainted)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StepFigureBatchPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
