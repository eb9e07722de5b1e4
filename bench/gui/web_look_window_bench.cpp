// Speed of the web-check list window on a 1 km bridge (9000 positions, both
// states): opened and painted, in both modes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>

#include "../web_result_bridge.h"
#include "app/shell_context.h"
#include "quiet_ui.h"
#include "shell/main_window.h"

namespace {

using namespace girvane;

// These stubs keep the window off disk: no project opens and results reads succeed without
// reading.
struct NoFiles : ProjectFiles {
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return true; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

void BM_WebLookWindowOpenAndPaint(benchmark::State& state) {
  DataSet ds = bench::WebResultBridge();
  ds.WebOutputStatus = {1, 1, 0};
  // The argument chooses the list's mode: 0 lists every position, 1 only the worst.
  ds.TabWebLookWorstOnly = static_cast<Byte>(state.range(0));
  AppState app;
  app.WebViewState = 1;
  NoFiles files;
  testing::QuietUi ui;
  gui::MainWindow window{ds, app, files, &ui};
  window.resize(1400, 900);
  window.show();
  for (auto _ : state) {
    window.showWindow("frmOutTabWebLook");
    QMdiSubWindow* child = window.childWindow("frmOutTabWebLook");
    benchmark::DoNotOptimize(child->grab());
    // The close and the deferred deletions are untimed so that each timed open builds a new
    // window.
    state.PauseTiming();
    child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
// It runs once for each mode.
BENCHMARK(BM_WebLookWindowOpenAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
