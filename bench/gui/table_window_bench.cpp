// Speed of the result-table windows on the large bridge of large_bridge.h:
// a window opened and painted, and its table printed to a PDF file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../large_bridge.h"
#include "app/shell_context.h"
#include "platform/sheet_printer.h"
#include "shell/main_window.h"
#include "tables/react_table.h"
#include "views/launch_table_windows.h"
#include "views/react_table_window.h"
#include "views/sect_table_window.h"

namespace {

using namespace girvane;
using namespace girvane::bench;

// Project files the benchmarks never touch.
struct NoFiles : ProjectFiles {
  // No project opens, every results read reports success without reading, and writing or saving
  // the folder does nothing, so the window can run without touching disk.
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return true; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

// The members are declared in this order because the window is built from ds, app, files and ui;
// putting window earlier would hand it members not yet constructed.
struct Shell {
  DataSet ds = WithSectionResults();
  AppState app;
  NoFiles files;
  QuietUi ui;
  gui::MainWindow window{ds, app, files, &ui};
  Shell() {
    // The output flags are set after the window is built but before it is shown, and the window is
    // sized and shown so that grab paints at a real size.
    for (std::size_t item : {5, 6, 7, 8}) ds.OutputStatus[item] = 1;
    ds.SectOutputStatus = {1, 1, 0};
    window.resize(1400, 900);
    window.show();
  }
};

void BM_ReactTableWindowOpenAndPaint(benchmark::State& state) {
  Shell shell;
  for (auto _ : state) {
    // The open flag is set again in every iteration before the window is shown.
    shell.app.OutputFormOpen[5] = 1;
    shell.window.showWindow("frmOutTabReact");
    QMdiSubWindow* child = shell.window.childWindow("frmOutTabReact");
    benchmark::DoNotOptimize(child->grab());
    // Closing the window and delivering the deferred deletions happen outside the timing, so that
    // every timed iteration opens a fresh window.
    state.PauseTiming();
    child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

// A kind picked in an open window: the table built again and painted.
template <typename Window>
void KindSwitch(benchmark::State& state, const char* id, int kind) {
  Shell shell;
  shell.window.showWindow(id);
  QMdiSubWindow* child = shell.window.childWindow(id);
  auto* table = qobject_cast<Window*>(child->widget());
  // Each iteration first switches to kind 0 untimed, so the timed click always changes the kind
  // and the table is built again from the other kind.
  for (auto _ : state) {
    state.PauseTiming();
    table->kindOption(0)->click();
    state.ResumeTiming();
    table->kindOption(kind)->click();
    benchmark::DoNotOptimize(child->grab());
  }
  // The row count is read from the last kind built.
  state.counters["rows"] = table->sheet().rowCount();
}

// Kind 3 is the panel view and kind 2 the node view, as the benchmark names pair them.
void BM_MaxForceWindowPanels(benchmark::State& state) {
  KindSwitch<gui::MaxForceTableWindow>(state, "frmOutTabMaxForce", 3);
}
void BM_MaxForceWindowNodes(benchmark::State& state) {
  KindSwitch<gui::MaxForceTableWindow>(state, "frmOutTabMaxForce", 2);
}
void BM_SectStressWindowPanels(benchmark::State& state) {
  KindSwitch<gui::SectTableWindow>(state, "frmOutTabSectStress", 3);
}
void BM_SectResistWindowNodes(benchmark::State& state) {
  KindSwitch<gui::SectTableWindow>(state, "frmOutTabSectResist", 2);
}

void BM_ReactTablePrintToPdf(benchmark::State& state) {
  const DataSet& ds = WithForces();
  Sheet sheet;
  // The sheet is built once; only the printing is timed, and each iteration's new printer writes
  // over the same file.
  BuildReactTable(sheet, ds, kUnitFactorSI);
  QTemporaryDir folder;
  gui::SheetPrintSettings settings;
  settings.header = "/l反力/n";
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("react.pdf"));
    pages = gui::PrintSheet(sheet, printer, settings).pages;
  }
  state.counters["pages"] = pages;
}

// All of these use fixed iteration counts, since each opens or prints a full window of the large
// bridge.
BENCHMARK(BM_ReactTableWindowOpenAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MaxForceWindowPanels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MaxForceWindowNodes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SectStressWindowPanels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SectResistWindowNodes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReactTablePrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
