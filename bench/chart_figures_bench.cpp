// Speed of the three result charts' display lists on the 1 km bench bridge
// (3000 members, about 600 steps of about 3000 elements): the section-force
// figure of all steps and of one step, moment and shear, the reaction and
// the tip-height figures. The force figure's display list is reported in
// items and in bytes held.
#include <benchmark/benchmark.h>

#include "draw/canvas.h"
#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/react_figure.h"
#include "large_bridge.h"

namespace girvane::bench {
namespace {

DataSet Charted() {
  DataSet ds = WithForces();
  ds.OutputStatus[2] = ds.OutputStatus[3] = ds.OutputStatus[4] = 1;
  ds.CalcDone[1] = 1;
  return ds;
}

double ListBytes(const Canvas& c) {
  std::size_t bytes =
      c.items().capacity() * sizeof(CanvasItem) + c.lines().capacity() * sizeof(CanvasLine) +
      c.texts().capacity() * sizeof(CanvasText) + c.polygons().capacity() * sizeof(CanvasPolygon) +
      c.polylines().capacity() * sizeof(CanvasPolyline);
  // The curves are polylines: their points are most of the list.
  for (const CanvasPolyline& l : c.polylines()) bytes += l.points.capacity() * sizeof(CanvasPoint);
  return static_cast<double>(bytes);
}

void BM_ForceFigureAllSteps(benchmark::State& state) {
  DataSet ds = Charted();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  const Byte kind = static_cast<Byte>(state.range(0));
  // A window draws again into the canvas it has: the lists keep their room.
  DrawGraphForce(canvas, ds, kind, 0, 0);
  for (auto _ : state) benchmark::DoNotOptimize(DrawGraphForce(canvas, ds, kind, 0, 0));
  state.counters["steps"] = static_cast<double>(ds.StepCount);
  state.counters["items"] = static_cast<double>(canvas.items().size());
  state.counters["MB"] = ListBytes(canvas) / 1e6;
}
BENCHMARK(BM_ForceFigureAllSteps)->Arg(ForceMoment)->Arg(ForceShear)->Unit(benchmark::kMillisecond);

void BM_ForceFigureOneStep(benchmark::State& state) {
  DataSet ds = Charted();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  const Long step = ds.StepCount / 2;
  for (auto _ : state) benchmark::DoNotOptimize(DrawGraphForce(canvas, ds, ForceMoment, 1, step));
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
// The first drawing of a window: a fresh canvas whose lists grow as it draws.
void BM_ForceFigureFirstDrawing(benchmark::State& state) {
  DataSet ds = Charted();
  FixedTextMetrics metrics;
  for (auto _ : state) {
    Canvas canvas(metrics);
    benchmark::DoNotOptimize(DrawGraphForce(canvas, ds, ForceMoment, 0, 0));
  }
}
BENCHMARK(BM_ForceFigureFirstDrawing)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ForceFigureOneStep)->Unit(benchmark::kMillisecond);

void BM_ReactFigure(benchmark::State& state) {
  DataSet ds = Charted();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  for (auto _ : state) benchmark::DoNotOptimize(DrawGraphReact(canvas, ds));
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_ReactFigure)->Unit(benchmark::kMillisecond);

void BM_DispFigure(benchmark::State& state) {
  DataSet ds = Charted();
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  for (auto _ : state) benchmark::DoNotOptimize(DrawGraphDisp(canvas, ds));
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_DispFigure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace girvane::bench
