// Painting speed of the drawing layer: a busy figure onto a 1600 x 1200
// image, as a window of that size shows it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "draw/canvas.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"

namespace {

// 50 000 lines in all directions and pen styles, 5 000 short texts.
void FillBusyFigure(girvane::Canvas& canvas, int lines = 50000, int texts = 5000) {
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  canvas.beginDrawing();
  for (int i = 0; i < lines; ++i) {
    // Every 50th line is dashed: 1000 of the default 50000.
    canvas.setPenStyle(i % 50 == 0 ? girvane::PenDash : girvane::PenSolid);
    // Multipliers 37 and 53 scatter the starting points across the 20000-unit window.
    double x = (i * 37) % 20000;
    double y = (i * 53) % 20000;
    // Each line reaches 200 to 499 units right and from 200 down to 199 up.
    canvas.drawLine(x, y, x + 200 + (i % 300), y + (i % 400) - 200);
  }
  // 1.5 percent of the window gives a font size of 300 units.
  canvas.setFontSize(0.015 * 20000);
  canvas.setTextAlign(girvane::AlignCentre);
  for (int i = 0; i < texts; ++i) {
    canvas.setCurrentX((i * 71) % 20000);
    canvas.setCurrentY((i * 89) % 20000);
    // Texts such as "0.250" or "4999.250" keep each label short.
    canvas.drawText(std::to_string(i) + ".250");
  }
  canvas.endDrawing();
}

void BM_PaintBusyFigure1600x1200(benchmark::State& state) {
  girvane::gui::QtTextMetrics metrics;
  girvane::Canvas canvas(metrics);
  FillBusyFigure(canvas);
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    // The image is cleared each iteration, so every paint starts on a blank image.
    image.fill(Qt::white);
    // The painter is created inside the loop, so its setup and finish are timed too.
    QPainter painter(&image);
    girvane::gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
}
BENCHMARK(BM_PaintBusyFigure1600x1200)->Unit(benchmark::kMillisecond);

void BM_PaintPart(benchmark::State& state) {
  girvane::gui::QtTextMetrics metrics;
  girvane::Canvas canvas(metrics);
  FillBusyFigure(canvas, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QImage image(1600, 1200, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    girvane::gui::PaintCanvas(painter, canvas, QRectF(0, 0, 1600, 1200));
  }
}
// One case paints lines only and the other texts only, separating their costs in the busy figure.
BENCHMARK(BM_PaintPart)->Args({50000, 0})->Args({0, 5000})->Unit(benchmark::kMillisecond);

}  // namespace
