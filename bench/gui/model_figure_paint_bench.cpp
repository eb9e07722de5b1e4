// Painting the model figure of a long bridge (1 km, 3000 members, 3000
// sections, 100 blocks, names shown) at 1600 x 1200 pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "../long_bridge.h"
#include "draw/canvas.h"
#include "figures/model_figure.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"

namespace {

void BM_PaintModelFigureLongBridge(benchmark::State& state) {
  girvane::DataSet ds = girvane::bench::LongBridge();
  girvane::gui::QtTextMetrics metrics;
  girvane::Canvas canvas(metrics);
  girvane::DrawModelFigure(canvas, ds, 1);
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    girvane::gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_PaintModelFigureLongBridge)->Unit(benchmark::kMillisecond);

}  // namespace
