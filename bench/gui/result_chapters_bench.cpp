// The launching result chapters of the 1 km, 600-step bridge, with the real
// fonts: the reaction, tip-height, overturning and force-envelope (node part)
// chapters built and written as PDF (the report's target: 500 pages in 5 s),
// one of their pages painted (under 50 ms), and the beam model of every step
// (some 80,000 pages) built (under 30 s, under 200 bytes a printed line).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "../large_bridge.h"
#include "document_checksum.h"
#include "platform/page_output.h"
#include "platform/page_painter.h"
#include "platform/qt_text_metrics.h"
#include "report/beam_model_chapter.h"
#include "report/force_max_chapter.h"
#include "report/react_chapter.h"
#include "report/tip_height_chapter.h"
#include "report/turn_chapter.h"

namespace {

using namespace girvane;

DataSet ResultReport() {
  DataSet ds = bench::WithEnvelopes();
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  for (int item : {ItemTabReact, ItemTabDisp, ItemTabForceMax, ItemForceMaxNode, ItemTabTurn,
                   ItemTurnStep, ItemTurnForce})
    ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  return ds;
}

void BuildResultChapters(ReportContext& ctx) {
  Byte start = 0;
  PrtTabReact(ctx, start);
  start = 1;
  PrtTabDisp(ctx, start);
  PrtTabForceMax(ctx, start);
  PrtTabTurn(ctx, start);
  ctx.doc.endDoc();
}

void BM_ResultChaptersToPdf(benchmark::State& state) {
  const DataSet ds = ResultReport();
  AppState app;
  gui::QtTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    BuildResultChapters(ctx);
    std::string pdf = gui::PdfBytes(doc);
    benchmark::DoNotOptimize(pdf.data());
    pages = doc.pageCount();
    state.SetLabel("fnv1a " + bench::DocumentChecksum(doc));
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ResultChaptersToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResultChapterPagePaint(benchmark::State& state) {
  const DataSet ds = ResultReport();
  AppState app;
  gui::QtTextMetrics metrics;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  BuildResultChapters(ctx);
  QImage image(900, 1273, QImage::Format_RGB32);  // an A4 page fitted on a screen
  int page = 1;
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(900 / doc.page(page).width, 900 / doc.page(page).width);
    gui::PaintPage(painter, doc, page);
    page = page % doc.pageCount() + 1;
  }
}
BENCHMARK(BM_ResultChapterPagePaint)->Unit(benchmark::kMillisecond);

void BM_BeamModelChapter(benchmark::State& state) {
  const DataSet& ds = bench::WithForces();
  AppState app;
  gui::QtTextMetrics metrics;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtTabFrame(ctx, start);
    doc.endDoc();
    std::size_t lines = 0;
    for (int n = 1; n <= doc.pageCount(); ++n) lines += doc.page(n).items.size();
    state.counters["pages"] = doc.pageCount();
    state.counters["bytes_per_line"] =
        static_cast<double>(doc.memoryUse()) / static_cast<double>(lines);
    state.SetLabel("fnv1a " + bench::DocumentChecksum(doc));
  }
}
BENCHMARK(BM_BeamModelChapter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
