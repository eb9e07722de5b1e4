// The web buckling list (chapter "３．２") at report scale: both lists of the
// 1 km bridge's web results (9000 check positions, about 950 pages), built
// with the real fonts, then written as PDF. Targets: built in 0.5 s, written
// at 100 pages a second or faster.
#include <benchmark/benchmark.h>

#include "../web_result_bridge.h"
#include "chapter_bench.h"
#include "report/web_buckle_chapter.h"

namespace {

using namespace girvane;

// Argument 0: built only; 1: built and written as PDF.
void BM_WebBuckleList(benchmark::State& state) {
  DataSet ds = bench::WebResultBridge();
  ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebBuckleAfter].PrintFlag = 1;
  bench::RunChapter(state, ds, state.range(0) != 0, PrtTabWebBuckle);
}
BENCHMARK(BM_WebBuckleList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
