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

// The same 3000 segments, their lengths standing aside where their rows
// leave them no clear place, up to ten rows above those: nearly every
// length has none, and each is tried at every shift along its rows and
// the rows above them, the worst the search aside meets.
void BM_DimensionChainValuesAside(benchmark::State& state) {
  girvane::FixedTextMetrics metrics;
  girvane::DisplaySettings settings;
  std::vector<double> lengths(3000);
  for (std::size_t i = 0; i < lengths.size(); ++i)
    lengths[i] = 0.3 + 0.01 * static_cast<double>(i % 7);
  girvane::Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, 20000, -20000);
  canvas.setPageSize(11520, 8640);
  girvane::DimensionChain chain{3000, 19000, 14400, 13600, 14600, {}, lengths, 0, 1, 15200};
  chain.valuesAsideTop = 15200 + 10 * 300;
  for (auto _ : state) {
    canvas.beginDrawing();
    girvane::DrawDimensionLines(canvas, settings, chain);
    benchmark::DoNotOptimize(girvane::DrawDimensionTexts(canvas, settings, chain));
    canvas.endDrawing();
    benchmark::DoNotOptimize(canvas.items().data());
  }
  state.SetItemsProcessed(state.iterations() * 3000);
  state.counters["texts"] = static_cast<double>(canvas.texts().size());
}
BENCHMARK(BM_DimensionChainValuesAside)->Unit(benchmark::kMillisecond);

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
