// Painting the three result charts of the 1 km bench bridge at 1600 x 1200
// pixels: the section-force figure of all steps (moment and shear), the
// reaction and the tip-height figures; the label is the drawing's checksum.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "../large_bridge.h"
#include "document_checksum.h"
#include "draw/canvas.h"
#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/react_figure.h"
#include "model/model_counts.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"

namespace {

using girvane::Canvas;
using girvane::DataSet;

// The results as the runs leave them: done, for the model they were made
// for; else the charts draw only their notice of results gone stale.
DataSet Charted() {
  DataSet ds = girvane::bench::WithForces();
  ds.OutputStatus[2] = ds.OutputStatus[3] = ds.OutputStatus[4] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;
  ds.StepModelCounts = girvane::ModelCountsOf(ds);
  ds.ForceCounts = ds.StepModelCounts;
  return ds;
}

void Paint(benchmark::State& state, const Canvas& canvas) {
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    girvane::gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
  state.SetLabel("drawing " + girvane::bench::CanvasChecksum(canvas));
}

void BM_PaintForceFigureAllSteps(benchmark::State& state) {
  DataSet ds = Charted();
  girvane::gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  girvane::DrawGraphForce(canvas, ds, static_cast<girvane::Byte>(state.range(0)), 0, 0);
  Paint(state, canvas);
}
BENCHMARK(BM_PaintForceFigureAllSteps)
    ->Arg(girvane::ForceMoment)
    ->Arg(girvane::ForceShear)
    ->Unit(benchmark::kMillisecond);

void BM_PaintReactFigure(benchmark::State& state) {
  DataSet ds = Charted();
  girvane::gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  girvane::DrawGraphReact(canvas, ds);
  Paint(state, canvas);
}
BENCHMARK(BM_PaintReactFigure)->Unit(benchmark::kMillisecond);

void BM_PaintDispFigure(benchmark::State& state) {
  DataSet ds = Charted();
  girvane::gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  girvane::DrawGraphDisp(canvas, ds);
  Paint(state, canvas);
}
BENCHMARK(BM_PaintDispFigure)->Unit(benchmark::kMillisecond);

}  // namespace
