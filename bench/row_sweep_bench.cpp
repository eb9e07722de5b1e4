// Speed of the pass that packs names along their rows, at its worst: names
// of 40 characters at nodes closer than a tenth of a name's width, each
// with every shape of 1 to 20 lines in 7 rows and 13 shifts along its row
// (1 820 places, as a long name of the stiffener layout has), the pass run
// to the rows' end (no early stop), for the 80 nodes of the figures' table
// and the 3 000 of the long bridge, carrying 1, 4 and 16 packings. The
// weight each leaves out is reported beside: carrying more packings is not
// always better, for the packings ranked best so far may all share a start
// that leaves the names further along less room.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "figures/row_sweep.h"

namespace girvane::bench {
namespace {

constexpr double NameWidth = 200;  // a name of 40 characters on one line
constexpr double NodeApart = 15;
constexpr double Step = 5;  // a row's height, and a shift along it
constexpr int Shapes = 20, Ranks = 7, Shifts = 6;

// The places of the name at node n: every shape at every rank and shift,
// the lines of a shape of k lines each NameWidth / k wide, centred.
void PlacesOf(std::size_t n, std::vector<LineSpan>& spans, NameToSweep& name) {
  const double x = NodeApart * static_cast<double>(n);
  spans.clear();
  std::vector<std::pair<std::size_t, std::uint32_t>> at;  // first span, count
  std::vector<int> rows;
  for (int lines = 1; lines <= Shapes; ++lines) {
    const double half = NameWidth / lines / 2;
    for (int rank = 0; rank < Ranks; ++rank)
      for (int k = -Shifts; k <= Shifts; ++k) {
        at.push_back({spans.size(), static_cast<std::uint32_t>(lines)});
        rows.push_back(rank);
        for (int i = 0; i < lines; ++i) spans.push_back({x + k * Step - half, x + k * Step + half});
      }
  }
  name.weight = 1;
  for (std::size_t p = 0; p < at.size(); ++p)
    name.places.push_back({spans.data() + at[p].first, at[p].second, rows[p]});
}

void BM_SweepAlongRows(benchmark::State& state) {
  const std::size_t names = static_cast<std::size_t>(state.range(0));
  const std::size_t width = static_cast<std::size_t>(state.range(1));
  std::vector<double> leftOf(names);
  for (std::size_t n = 0; n < names; ++n)
    leftOf[n] = NodeApart * static_cast<double>(n) - NameWidth / 2 - Shifts * Step;
  std::vector<LineSpan> spans;
  std::size_t leftOut = 0;
  for (auto _ : state) {
    const RowSweep sweep = SweepAlongRows(
        names, leftOf, [&](std::size_t n, NameToSweep& name) { PlacesOf(n, spans, name); }, 1.0,
        width, std::numeric_limits<std::size_t>::max());
    leftOut = sweep.leftOut;
    benchmark::DoNotOptimize(sweep.taken.data());
  }
  state.counters["left_out"] = static_cast<double>(leftOut);
}
BENCHMARK(BM_SweepAlongRows)->ArgsProduct({{80, 3000}, {1, 4, 16}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace girvane::bench
