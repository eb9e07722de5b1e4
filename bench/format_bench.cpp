// Formatting speed of the display formats that fill the result tables.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "model/number_format.h"

namespace {

std::vector<double> sampleValues() {
  std::vector<double> values;
  // Values run from about -61728 to 61606 with both signs and fractional parts; k = 500 gives 0.5.
  for (int k = 0; k < 1000; ++k) values.push_back((k - 500) * 123.4567 + k * 0.001);
  return values;
}

// formatNumber gets the format as text on every call, so any per-call parsing is timed;
// BM_FormatParsedOnce measures the cost without it.
void formatWith(benchmark::State& state, std::string_view format) {
  const std::vector<double> values = sampleValues();
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(girvane::formatNumber(v, format));
  }
  // Items are counted per value formatted, not per iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void BM_FormatFixed3(benchmark::State& state) {
  formatWith(state, "0.000");
}
void BM_FormatGrouped(benchmark::State& state) {
  formatWith(state, "#,##0");
}
void BM_FormatExponent(benchmark::State& state) {
  formatWith(state, "0.000E+00");
}
void BM_FormatPlain(benchmark::State& state) {
  formatWith(state, "");
}

void BM_FormatParsedOnce(benchmark::State& state) {
  const std::vector<double> values = sampleValues();
  // Parsed once outside the loop; the dereference relies on the parse succeeding.
  const girvane::NumberFormat format = *girvane::parseNumberFormat("0.0000");
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(girvane::applyNumberFormat(format, v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

}  // namespace

BENCHMARK(BM_FormatFixed3);
BENCHMARK(BM_FormatGrouped);
BENCHMARK(BM_FormatExponent);
BENCHMARK(BM_FormatPlain);
BENCHMARK(BM_FormatParsedOnce);
