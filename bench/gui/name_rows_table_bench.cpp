// Cost of the figures whose node names fill rows along the girder, over a
// table of girders: 20, 40, 60 and 80 nodes × node names of 4, 12, 20, 30
// and 40 full-width characters, plate and box girders. The model figure
// is printed as its chapter (A4 landscape and A3 portrait, model ratio 1,
// node labels in two rows, Japanese or English); the rib sheet (box
// girders) and the web stiffener layout are drawn on sheets of their own,
// both states, as their windows draw them. Real fonts.
//
// Each cell is one drawing; the time reported as CPU is the processor
// time of the whole process (every thread) and peak_MB its peak resident
// size over the drawing (on Linux; elsewhere since the process began),
// before_MB what the process held as the drawing began (the program, the
// cell's calculated bridge), so run one cell a process for the size of
// that cell alone:
//   girvane_gui_bench --benchmark_filter='^BM_ModelFigureTable/40/30/1/0/0/'
// The aim is under a second and under 200 MB a cell.
//
// The girders are generated bridges (the layout tests' generator) whose
// node count is nearest the one asked for, among the first seeds of both
// families, calculated as the layout test calculates them, with every node
// renamed to a name of the length asked for, the names differing at their
// end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "document_checksum.h"
#include "draw/canvas.h"
#include "draw/page_document.h"
#include "figures/lrib_figure.h"
#include "figures/sect_struct_figure.h"
#include "files/open_project.h"
#include "generated_bridge.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "model/report_settings.h"
#include "names_whole.h"
#include "peak_memory.h"
#include "platform/qt_text_metrics.h"
#include "quiet_ui.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "source_dir.h"

namespace girvane::bench {
namespace {

// The seed among the first of either family whose girder, of the kind
// asked for, has the node count nearest nodes (the widened family's from
// kWidened on).
constexpr std::uint64_t kWidened = 1'000'000;

std::uint64_t SeedNearest(int nodes, bool box) {
  static std::map<std::pair<int, bool>, std::uint64_t> found;
  const auto key = std::pair{nodes, box};
  if (auto at = found.find(key); at != found.end()) return at->second;
  std::uint64_t best = 0;
  int bestOff = 1 << 30;
  auto consider = [&](std::uint64_t seed) {
    const DataSet ds = seed > kWidened ? testing::GenerateWidenedBridge(seed - kWidened).ds
                                       : testing::GenerateBridge(seed).ds;
    if ((ds.BridgeType == 2) != box) return;
    const int off = std::abs(static_cast<int>(ds.MemberCount + 1) - nodes);
    if (off < bestOff) {
      bestOff = off;
      best = seed;
    }
  };
  for (std::uint64_t seed = 1; seed <= 300 && bestOff > 0; ++seed) consider(seed);
  for (std::uint64_t seed = kWidened + 1; seed <= kWidened + 300 && bestOff > 0; ++seed)
    consider(seed);
  found[key] = best;
  return best;
}

// The calculated girder of the cell, its node names of so many characters.
// Made afresh for each cell and drawn from where it was made: a copy kept
// beside it would double what the process holds before the drawing (a
// calculated girder of 80 nodes holds over 100 MB of results), and the
// drawings may write to the data set they read.
DataSet TableBridge(int nodes, int characters, bool box) {
  const std::uint64_t seed = SeedNearest(nodes, box);
  DataSet ds = seed > kWidened ? testing::GenerateWidenedBridge(seed - kWidened).ds
                               : testing::GenerateBridge(seed).ds;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i)
    ds.Members[i].NodeName =
        testing::NumberedName("格点第", static_cast<std::size_t>(characters), i + 1, true);
  std::mt19937_64 rng(seed * 7919 + 17);
  const std::string failure =
      testing::CalculateGeneratedBridge(ds, std::uniform_int_distribution<int>(0, 1)(rng));
  if (!failure.empty()) throw std::runtime_error("seed " + std::to_string(seed) + ": " + failure);
  ds.OutputStatus[0] = 1;
  ds.FigModelRatioH = 1.0;
  ds.FigModelShowName = 1;
  return ds;
}

std::string CellLabel(const DataSet& ds, int characters) {
  return std::to_string(ds.MemberCount + 1) + " nodes, names of " + std::to_string(characters) +
         (ds.BridgeType == 2 ? ", box" : ", plate");
}

// Arguments: nodes, name length, box (0 or 1), paper (0 A4 landscape, 1 A3
// portrait), English (0 or 1).
void BM_ModelFigureTable(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(1));
  DataSet ds = TableBridge(static_cast<int>(state.range(0)), characters, state.range(2) == 1);
  const bool a3 = state.range(3) == 1;
  AppState app;
  app.FigModelNodeTwoRows = 1;
  ReportChapters chapters;
  chapters.PrtFigModel = StandardChapters().PrtFigModel;
  gui::QtTextMetrics metrics;
  std::string checksum;
  std::size_t whole = 0, nowhere = 0;
  ds.PrtEnglish = static_cast<Byte>(state.range(4));
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  ds.PrtItems[ItemFigModel].PaperSize = a3 ? PaperA3 : PaperA4;
  ds.PrtItems[ItemFigModel].Orientation = a3 ? 0 : 1;
  ForgetPeak();
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, chapters);
    checksum = PrintedChecksum(doc);
    whole = NamesWhole(doc, NodeNames(ds));
    state.PauseTiming();
    nowhere = NamesWholeNowhere(doc, ds);
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["before_MB"] = before;
  state.counters["names_whole"] = static_cast<double>(whole);
  state.counters["names_nowhere"] = static_cast<double>(nowhere);
  state.SetLabel(CellLabel(ds, characters) + (a3 ? ", A3 portrait" : ", A4 landscape") +
                 (state.range(4) == 1 ? ", English" : ", Japanese") + ", " + checksum);
}
BENCHMARK(BM_ModelFigureTable)
    ->ArgsProduct({{20, 40, 60, 80}, {4, 12, 20, 30, 40}, {0, 1}, {0, 1}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Arguments: nodes, name length, box (0 or 1), sheet (0 the web stiffener
// layout, 1 the rib sheet, box girders only); both states drawn.
void BM_NameSheetTable(benchmark::State& state) {
  const int characters = static_cast<int>(state.range(1));
  const bool box = state.range(2) == 1;
  const bool ribs = state.range(3) == 1;
  DataSet ds = TableBridge(static_cast<int>(state.range(0)), characters, box);
  gui::QtTextMetrics metrics;
  std::string checksum;
  std::size_t whole = 0;
  ForgetPeak();
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    checksum.clear();
    whole = 0;
    for (Byte s : {Byte{0}, Byte{1}}) {
      Canvas canvas(metrics);
      benchmark::DoNotOptimize(ribs ? DrawSectBGLRib(canvas, ds, 1, s)
                                    : DrawSectStruct(canvas, ds, s, 0, 1));
      checksum += " " + CanvasTextsChecksum(canvas);
      whole += NamesWhole(canvas, NodeNames(ds));
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["before_MB"] = before;
  state.counters["names_whole"] = static_cast<double>(whole);
  state.SetLabel(CellLabel(ds, characters) + (ribs ? ", rib sheet" : ", stiffener layout") +
                 checksum);
}
// The rib sheet is a box girder's alone.
void NameSheetCells(benchmark::internal::Benchmark* b) {
  for (int nodes : {20, 40, 60, 80})
    for (int characters : {4, 12, 20, 30, 40})
      for (int box : {0, 1})
        for (int ribs = 0; ribs <= box; ++ribs) b->Args({nodes, characters, box, ribs});
}
BENCHMARK(BM_NameSheetTable)
    ->Apply(NameSheetCells)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The project files kept for their layouts (../shared/cases/layout beside
// the checkout): each one's model figure chapter at the file's own paper,
// node labels in one row and in two, Japanese and English, and its sheets
// of node names, both states. Arguments: the file's number, the figure (0
// the model figure, 1 the web stiffener layout, 2 the rib sheet, which a
// plate girder's file has not), node rows (0 one, 1 two), English (0 or 1,
// the model figure's alone).
constexpr const char* kCaseFiles[] = {
    "3000-supports.gsv",           "box-short-sections.gsv",   "seventy-nodes-box.gsv",
    "seventy-nodes.gsv",           "three-bents-close.gsv",    "web-detail-a2.gsv",
    "x-range-ends-at-support.gsv", "yard-support-near-a1.gsv",
};

void BM_LayoutCaseFile(benchmark::State& state) {
  const std::string file = kCaseFiles[state.range(0)];
  DataSet project;
  testing::QuietUi ui;
  if (!OpenProjectFile(project, testing::SourcePath("../shared/cases/layout/" + file), ui)) {
    state.SkipWithError(("cannot open " + file).c_str());
    return;
  }
  const int figure = static_cast<int>(state.range(1));
  const Byte rows = static_cast<Byte>(state.range(2));
  if (figure == 2 && project.BridgeType != 2) {
    state.SkipWithError("the rib sheet is a box girder's");
    return;
  }
  gui::QtTextMetrics metrics;
  AppState app;
  app.FigModelNodeTwoRows = rows;
  ReportChapters chapters;
  chapters.PrtFigModel = StandardChapters().PrtFigModel;
  std::string checksum;
  DataSet& ds = project;
  if (figure == 0) {
    ds.OutputStatus[0] = 1;
    ds.PrtEnglish = static_cast<Byte>(state.range(3));
    for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  }
  std::size_t whole = 0, nowhere = 0;
  ForgetPeak();
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    checksum.clear();
    whole = 0;
    if (figure == 0) {
      PageDocument doc(metrics);
      ReportContext ctx(ds, app, doc);
      MakePrintDoc(ctx, chapters);
      checksum = " " + PrintedChecksum(doc);
      whole = NamesWhole(doc, NodeNames(ds));
      state.PauseTiming();
      nowhere = NamesWholeNowhere(doc, ds);
      state.ResumeTiming();
    } else {
      for (Byte s : {Byte{0}, Byte{1}}) {
        Canvas canvas(metrics);
        benchmark::DoNotOptimize(figure == 2 ? DrawSectBGLRib(canvas, ds, rows, s)
                                             : DrawSectStruct(canvas, ds, s, 0, rows));
        checksum += " " + CanvasTextsChecksum(canvas);
        whole += NamesWhole(canvas, NodeNames(ds));
      }
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["before_MB"] = before;
  state.counters["names_whole"] = static_cast<double>(whole);
  if (figure == 0) state.counters["names_nowhere"] = static_cast<double>(nowhere);
  state.SetLabel(file +
                 (figure == 0   ? ", model figure"
                  : figure == 1 ? ", stiffener layout"
                                : ", rib sheet") +
                 checksum);
}
// The sheets are drawn in one language.
void CaseFileCells(benchmark::internal::Benchmark* b) {
  for (int file = 0; file < static_cast<int>(std::size(kCaseFiles)); ++file)
    for (int figure : {0, 1, 2})
      for (int rows : {0, 1})
        for (int english = 0; english <= (figure == 0 ? 1 : 0); ++english)
          b->Args({file, figure, rows, english});
}
BENCHMARK(BM_LayoutCaseFile)
    ->Apply(CaseFileCells)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace girvane::bench
