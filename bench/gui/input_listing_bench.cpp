// The launching input listing of the 1 km bridge (3000 members with their
// stiffeners): the chapter built with the real fonts and written as PDF.
// pages_per_s is the figure to watch: the report is to print 500 pages in
// 5 s, so 100 pages a second or more.
#include <benchmark/benchmark.h>

#include "../large_bridge.h"
#include "chapter_bench.h"
#include "report/input_listing.h"

namespace {

void BM_InputListingToPdf(benchmark::State& state) {
  using namespace girvane;
  bench::RunChapter(state, bench::Input(), true, PrtInData);
}
BENCHMARK(BM_InputListingToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
