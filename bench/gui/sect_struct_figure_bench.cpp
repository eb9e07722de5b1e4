// The web stiffener layout figure of the web-check bench bridge (1 km, 3000
// main-girder members of one panel, 9000 table rows), with the stiffeners of
// both states after the automatic reinforcement: the display list built
// (under 20 ms) and painted at 1600 x 1200 pixels (under 150 ms), with the
// real fonts.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "../web_bench_bridge.h"
#include "draw/canvas.h"
#include "figures/sect_struct_figure.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"
#include "quiet_ui.h"
#include "web/web_check.h"
#include "web/web_panel_table.h"

namespace {

using namespace girvane;

const DataSet& ReinforcedBridge() {
  static const DataSet bridge = [] {
    DataSet ds = bench::CheckedWebBridge();
    testing::QuietUi ui;
    ds.WebReinforceMode = 1.0;
    if (!MakeWebPanelData(ds, ui) || !CalcWebCheck(ds, ui, 0) || !CalcWebCheck(ds, ui, 1))
      throw std::runtime_error("web check refused: " + ui.lastMessage);
    ds.InputStatus[1] = 1;
    return ds;
  }();
  return bridge;
}

void BM_SectStructFigureBuilt(benchmark::State& state) {
  DataSet ds = ReinforcedBridge();
  gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  canvas.setControlSize(1600 * 15.0, 1200 * 15.0);
  for (auto _ : state) benchmark::DoNotOptimize(DrawSectStruct(canvas, ds, 1, 0, 1));
  state.counters["items"] = static_cast<double>(canvas.items().size());
}

void BM_SectStructFigurePainted(benchmark::State& state) {
  DataSet ds = ReinforcedBridge();
  gui::QtTextMetrics metrics;
  Canvas canvas(metrics);
  canvas.setControlSize(1600 * 15.0, 1200 * 15.0);
  DrawSectStruct(canvas, ds, 1, 0, 1);
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
}

BENCHMARK(BM_SectStructFigureBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectStructFigurePainted)->Unit(benchmark::kMillisecond);

}  // namespace
