// The five figure chapters of the 1 km, 3000-member, 600-step bridge with the
// real fonts and 10 steps a page (66 pages): built and written as PDF (the
// target is 5 s), and each kind of figure page painted as the preview shows it,
// 1200 pixels across (the target is 50 ms a page); the step figure with all 600 steps on one
// page painted too (time reported).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "../large_bridge.h"
#include "platform/page_output.h"
#include "platform/page_painter.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"

namespace {

using namespace girvane;

DataSet FigureReport(Long stepsPerPage) {
  DataSet ds = bench::WithForces();
  for (int k = 0; k <= 6; ++k) ds.OutputStatus[static_cast<std::size_t>(k)] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;
  ds.FigStepPerPage = stepsPerPage;
  ds.PrtFigNo = 1;
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  for (int item : {ItemFigModel, ItemFigStep, ItemFigForce, ItemFigReact, ItemFigDisp})
    ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  return ds;
}

// Argument 0 leaves the section-force chapter out: its two all-step
// figures hold most of the lines.
void BM_FigureChaptersToPdf(benchmark::State& state) {
  DataSet ds = FigureReport(10);
  ds.PrtItems[ItemFigForce].PrintFlag = static_cast<Byte>(state.range(0));
  AppState app;
  gui::QtTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    std::string pdf = gui::PdfBytes(doc);
    benchmark::DoNotOptimize(pdf.data());
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_FigureChaptersToPdf)
    ->ArgName("force")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same five chapters built, without the PDF file.
void BM_FigureChaptersBuilt(benchmark::State& state) {
  DataSet ds = FigureReport(10);
  AppState app;
  gui::QtTextMetrics metrics;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_FigureChaptersBuilt)->Unit(benchmark::kMillisecond)->Iterations(1);

// Paints page `page` of the report as the preview does, fitted into 1200
// pixels across.
void PaintPageOf(benchmark::State& state, Long stepsPerPage, int page) {
  DataSet ds = FigureReport(stepsPerPage);
  AppState app;
  gui::QtTextMetrics metrics;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  if (page < 0) page = doc.pageCount() + 1 + page;  // counted from the end
  const Page& shown = doc.page(page);
  const double scale = 1200.0 / shown.width;
  QImage image(1200, static_cast<int>(shown.height * scale), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    gui::PaintPage(painter, doc, page);
  }
  state.counters["page"] = page;
}

// The pages, from the end: tip height, reaction, shear, moment, the last
// step page; the model figure is page 1 and the first step page page 2.
void BM_PaintFigurePage(benchmark::State& state) {
  PaintPageOf(state, 10, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PaintFigurePage)
    ->ArgName("page")
    ->Arg(1)
    ->Arg(2)
    ->Arg(-5)
    ->Arg(-4)
    ->Arg(-3)
    ->Arg(-2)
    ->Arg(-1)
    ->Unit(benchmark::kMillisecond);

void BM_PaintStepPageOfAllSteps(benchmark::State& state) {
  PaintPageOf(state, 0, 2);
}
BENCHMARK(BM_PaintStepPageOfAllSteps)->Unit(benchmark::kMillisecond);

}  // namespace
