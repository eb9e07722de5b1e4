// Speed of recording figures into a Canvas: a long dimension chain, as the
// model figure of a long bridge draws it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/dimension.h"

namespace {

// 3000 segments over a 20000-unit window, lengths and labels as a 1 km
// bridge of 3000 members gives them.
void BM_DimensionChain3000(benchmark::State& state) {
  girvane::FixedTextMetrics metrics;
  girvane::DisplaySettings settings;
  std::vector<double> lengths(3000);
  std::vector<std::string> labels(3000);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    lengths[i] = 0.3 + 0.01 * static_cast<double>(i % 7);
    labels[i] = "S" + std::to_string(i + 1);
  }
  girvane::Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  for (auto _ : state) {
    canvas.beginDrawing();
    girvane::DrawDimension(canvas, settings, 3000, 19000, 14400, 13600, 14600, labels, lengths, 1,
                           1);
    canvas.endDrawing();
    benchmark::DoNotOptimize(canvas.items().data());
  }
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_DimensionChain3000)->Unit(benchmark::kMillisecond);

// 300 segments as crowded, each labelled with a name of 40 characters:
// every label is cut, so that each order of the labels is tried.
void BM_DimensionChainLongNames(benchmark::State& state) {
  girvane::FixedTextMetrics metrics;
  girvane::DisplaySettings settings;
  std::vector<double> lengths(300);
  std::vector<std::string> labels(300);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    lengths[i] = 0.3 + 0.01 * static_cast<double>(i % 7);
    labels[i] = "S" + std::to_string(i + 1);
    labels[i].append(40 - labels[i].size(), 'x');
  }
  girvane::Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  for (auto _ : state) {
    canvas.beginDrawing();
    girvane::DrawDimension(canvas, settings, 3000, 19000, 14400, 13600, 14600, labels, lengths, 1,
                           1);
    canvas.endDrawing();
    benchmark::DoNotOptimize(canvas.items().data());
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_DimensionChainLongNames)->Unit(benchmark::kMillisecond);

}  // namespace
