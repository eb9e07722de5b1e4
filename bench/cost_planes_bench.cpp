// Speed of one move of the name packing search's choice, at its worst: the
// most places a name keeps (5 000) or as many as a long name of the model
// figure has (314 on average), the sets of 20 and of 80 names near it (a
// few of them just placed, so heavy), each set holding a place in 5 or in
// 70, summed as bit planes, and the place chosen with its draws of chance.
// The costs are dense, as in a crowded strip: no place is free, so the
// choice runs to the last place.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "figures/cost_planes.h"

namespace girvane::bench {
namespace {

void BM_CostPlanesMove(benchmark::State& state) {
  const auto places = static_cast<std::size_t>(state.range(0));
  const auto near = static_cast<std::size_t>(state.range(1));
  const auto oneIn = static_cast<unsigned>(state.range(2));
  std::mt19937_64 rng(2026);
  const std::size_t words = CostPlanes::WordsFor(places);
  std::vector<std::uint64_t> sets(near * words);
  std::vector<bool> heavy(near);
  for (std::size_t s = 0; s < near; ++s) {
    heavy[s] = s % 16 == 0;
    for (std::size_t p = 0; p < places; ++p)
      if (rng() % oneIn == 0) sets[s * words + p / 64] |= std::uint64_t{1} << (p % 64);
  }
  // Every place lies on one name at least.
  for (std::size_t p = 0; p < places; ++p) sets[p / 64] |= std::uint64_t{1} << (p % 64);
  std::size_t mostHeavy = 0;
  for (bool h : heavy) mostHeavy += h ? 1 : 0;
  MinimalStandardChance chance;
  CostPlanes planes;
  for (auto _ : state) {
    planes.reset(places, mostHeavy, near - mostHeavy);
    for (std::size_t s = 0; s < near; ++s) planes.add(sets.data() + s * words, heavy[s]);
    benchmark::DoNotOptimize(planes.choose(chance));
  }
  state.SetLabel(std::to_string(places) + " places, " + std::to_string(near) +
                 " names near, a place in " + std::to_string(oneIn));
}
BENCHMARK(BM_CostPlanesMove)
    ->ArgsProduct({{314, 5000}, {20, 80}, {5, 70}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace girvane::bench
