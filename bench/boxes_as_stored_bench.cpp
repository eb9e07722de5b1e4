// What a box left costs: the window's boxes stored into a copy of the input
// and read back (ShowBoxesAsStored), on the large bridge with its section
// results, at the worst: every box typed, one that the close cannot take as
// shown (a modulus kept beyond its shown digits, a rib count 0 that ends
// the counts after it), so that each box is tried alone.
#include <benchmark/benchmark.h>

#include "app/input/basic_conditions_input.h"
#include "app/input/boxes_as_stored.h"
#include "app/input/section_conditions_input.h"
#include "app/input/web_conditions_input.h"
#include "app/shell_context.h"
#include "large_bridge.h"

namespace {

using namespace girvane;

struct NoFiles final : ProjectFiles {
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return false; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

void BM_ShowCondAsStoredLargeBridge(benchmark::State& state) {
  DataSet ds = bench::WithSectionResults();
  ds.ConsiderHeight = 1;
  ds.WeightConstant = 1;
  UnseenUi ui;
  UnseenHost host;
  CondControls typed;
  ReadInCond(ds, typed, ui, host);
  typed.constantWeight.take("2.345");
  typed.youngModulus.take("210000000.4");
  typed.turnSafetyFactor.take("1.234");
  typed.noseElevation.take("2.55555");
  typed.noseElevNode.take("2.5");
  for (auto _ : state) {
    CondControls c = typed;
    benchmark::DoNotOptimize(ShowCondAsStored(ds, c));
  }
}
BENCHMARK(BM_ShowCondAsStoredLargeBridge)->Unit(benchmark::kMillisecond);

void BM_ShowSectCondAsStoredLargeBridge(benchmark::State& state) {
  DataSet ds = bench::WithSectionResults();
  ds.ReinforceMode = 1;
  ds.RibCountSteps = {2, 2, 2};
  AppState app;
  ShellState shell;
  UnseenUi ui;
  UnseenHost host;
  NoFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  SectCondControls typed;
  ReadInSectCond(ctx, typed);
  typed.allowIncFactor.take("1.234");
  typed.unevenFactors[0].take("1.005");
  typed.unevenFactors[1].take("1.5");
  for (NumberEntry& e : typed.girderHeights) e.take("2759.87");
  typed.maxThickIG.take("12.6");
  typed.maxThickBG.take("40.4");
  typed.ribCountSteps[0].take("0");
  for (auto _ : state) {
    SectCondControls c = typed;
    benchmark::DoNotOptimize(ShowSectCondAsStored(ctx, c));
  }
}
BENCHMARK(BM_ShowSectCondAsStoredLargeBridge)->Unit(benchmark::kMillisecond);

void BM_ShowWebCondAsStoredLargeBridge(benchmark::State& state) {
  DataSet ds = bench::WithSectionResults();
  ds.LowerCheckMethod = 1;
  WebCondControls typed;
  ReadInWebCond(ds, typed);
  typed.bearingWidth.take("9.58");
  typed.allowIncFactor.take("1.23456");
  typed.guideSafetyFactor.take("1.23456");
  for (NumberEntry& e : typed.unevenFactors) e.take("0.0125");
  for (NumberEntry& e : typed.stiffenerHeights) e.take("0.1234");
  for (auto _ : state) {
    WebCondControls c = typed;
    benchmark::DoNotOptimize(ShowWebCondAsStored(ds, c));
  }
}
BENCHMARK(BM_ShowWebCondAsStoredLargeBridge)->Unit(benchmark::kMillisecond);

}  // namespace
