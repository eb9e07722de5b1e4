// Speed of the web-check detail window on a 1 km bridge (9000 positions,
// both states): opened, refreshed with both parts (18,000 pages and list
// entries), a header sort; and the reinforcement log of 100,000 entries laid
// out in the program's fonts.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QTreeView>

#include "../web_result_bridge.h"
#include "app/shell_context.h"
#include "draw/page_document.h"
#include "platform/page_preview_widget.h"
#include "platform/qt_text_metrics.h"
#include "quiet_ui.h"
#include "report/web_order_log.h"
#include "shell/main_window.h"
#include "views/web_detail_window.h"

namespace {

using namespace girvane;

// These are the same stubs as the table benchmarks: opening fails, reading results succeeds, and
// writing does nothing.
struct NoFiles : ProjectFiles {
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return true; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

// The window is declared last because it is constructed from the members above it.
struct Bench {
  DataSet ds = bench::WebResultBridge();
  AppState app;
  NoFiles files;
  testing::QuietUi ui;
  gui::MainWindow window{ds, app, files, &ui};

  Bench() {
    // Both states' web results are marked present and the web view is switched on before the
    // window is shown.
    ds.WebOutputStatus = {1, 1, 0};
    app.WebViewState = 1;
    window.resize(1400, 900);
    window.show();
  }
  // This shows the detail window and returns its widget; the qobject_cast yields null if the child
  // holds some other widget.
  gui::WebDetailWindow* open() {
    window.showWindow(gui::kWebDetailWindowId);
    return qobject_cast<gui::WebDetailWindow*>(
        window.childWindow(gui::kWebDetailWindowId)->widget());
  }
};

void BM_WebDetailWindowOpen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.open();
    benchmark::DoNotOptimize(b.window.childWindow(gui::kWebDetailWindowId)->grab());
    // The close and the deferred deletions stay untimed, so every timed open builds the window
    // anew.
    state.PauseTiming();
    b.window.childWindow(gui::kWebDetailWindowId)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WebDetailWindowOpen)->Unit(benchmark::kMillisecond);

void BM_WebDetailWindowRefresh(benchmark::State& state) {
  Bench b;
  gui::WebDetailWindow* w = b.open();
  for (auto _ : state) {
    // Each refresh is timed together with a grab, so the painting of the refreshed window counts
    // too.
    w->refresh();
    benchmark::DoNotOptimize(b.window.childWindow(gui::kWebDetailWindowId)->grab());
  }
  // Both counters read what the last refresh left.
  state.counters["entries"] = static_cast<double>(w->entries().size());
  state.counters["pages"] = w->preview()->pageCount();
}
BENCHMARK(BM_WebDetailWindowRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebDetailWindowHeaderSort(benchmark::State& state) {
  Bench b;
  gui::WebDetailWindow* w = b.open();
  // One untimed refresh fills the list, so every click sorts real entries.
  w->refresh();
  int column = 0;
  for (auto _ : state) {
    emit w->list()->header()->sectionClicked(column);
    // The column alternates between 0 and 1, so each emitted click sorts by a different column
    // than the last.
    column = 1 - column;
    // The viewport is repainted at once so the sorted list's painting falls inside the timing.
    w->list()->viewport()->repaint();
  }
}
BENCHMARK(BM_WebDetailWindowHeaderSort)->Unit(benchmark::kMillisecond);

void BM_WebOrderLogInProgramFonts(benchmark::State& state) {
  DataSet ds;
  // The count is set equal to the log's size.
  ds.WebOrderCount = 100000;
  ds.WebOrderLog.resize(100000);
  for (std::size_t j = 0; j < ds.WebOrderLog.size(); ++j) {
    WebOrderRecord& e = ds.WebOrderLog[j];
    // Six entries share each label and two share each row; for example j = 13 gives "N3(1)-L", row
    // 7, group 1, side 1 and governing 1.
    e.Label = "N" + std::to_string(j / 6 + 1) + "(1)-L";
    e.RowNo = static_cast<Long>(j / 2 + 1);
    e.GroupNo = static_cast<Long>(j / 60 + 1);
    e.Side = static_cast<Byte>(j % 2);
    e.Governing = static_cast<Long>(j % 3);
    e.Stiffener = "1H2V";
    e.SubExisting = {1.2, 1.5, 0.9, 0, 0};
    e.SubRequired = {1.35, 1.35, 1.35, 0, 0};
    e.SubOK = {0, 1, 0, 0, 0};
  }
  gui::QtTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    // Only the log is laid out, on an otherwise default dataset, into a new document each
    // iteration.
    PageDocument doc(metrics);
    PrtWebOrderLog(ds, doc);
    pages = doc.pageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_WebOrderLogInProgramFonts)->Unit(benchmark::kMillisecond);

}  // namespace
