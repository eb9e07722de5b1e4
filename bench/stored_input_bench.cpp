// What a refusable close costs besides its store: the input kept before the
// store runs (and put back when it refuses), on the large bridge with every
// launching result, where copying the whole project would copy hundreds of
// megabytes of section forces. To be read beside the stores' own benchmarks
// (BM_MembersStore3000, BM_StiffenersStore3000).
#include <benchmark/benchmark.h>

#include "app/input/stored_input.h"
#include "large_bridge.h"

namespace {

using namespace girvane;

void BM_KeepStoredInputLargeBridge(benchmark::State& state) {
  const DataSet& ds = bench::WithEnvelopes();
  for (auto _ : state) {
    StoredInput kept = KeepStoredInput(ds);
    benchmark::DoNotOptimize(kept.girder.Members.data());
  }
}
BENCHMARK(BM_KeepStoredInputLargeBridge)->Unit(benchmark::kMillisecond);

void BM_KeepAndPutBackStoredInputLargeBridge(benchmark::State& state) {
  DataSet ds = bench::WithEnvelopes();
  for (auto _ : state) {
    StoredInput kept = KeepStoredInput(ds);
    PutBackStoredInput(ds, std::move(kept));
    benchmark::DoNotOptimize(ds.Members.data());
  }
}
BENCHMARK(BM_KeepAndPutBackStoredInputLargeBridge)->Unit(benchmark::kMillisecond);

}  // namespace
