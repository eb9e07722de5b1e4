// Speed of the model figure of the generated bridges whose figure takes
// longest to lay out among those the layout tests keep: girders of 38 to 58
// members with long node, section and block names, where the figure tries
// many places of its panels and strips before it takes one. Each printed
// as the generated layout test prints it (the seed's own calculation, model
// settings, paper and language), the model figure chapter alone, with the
// real fonts. The aim is a second at most a drawing on an idle machine.
//
// Measured 2026-12-15 on the shared 8-core machine (load 11 to 14, so
// the trials drawn side by side in threads found few cores free), three
// drawings each, wall time a drawing: seed 3094 10.4 s, 15900 12.3 s,
// 109 4.2 s before the strip numbers' reach was measured once a figure
// and the name packing kept its meeting places in flat tables; 10.8 s,
// 13.3 s and 4.6 s after, the same within the machine's noise; the
// process's processor time for the three, 186 s before, 156 s after.
// Where the time goes (seed 3094): some 86 trials draw 63 strips, 27 of
// which repack their names; each repacking searches 16,000 to 37,000
// moves, some 40% of the processor time, and gains come as late as the
// 20,000th move, so a shorter search would change the drawings.
// Processor time of every thread and peak size a drawing, the same
// drawings (checksums) before and after the upper strip's numbers were
// measured without a copy of the data set, the thread metrics kept their
// answers in a flat table and the packing bounded its lists of meeting
// places (load about 15): seed 3094 14.2 s and 873 MB before, 13.6 s and
// 290 MB after; 15900 18.3 s, 1138 MB and 15.7 s, 352 MB; 109 6.8 s,
// 412 MB and 6.4 s, 249 MB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

#include "document_checksum.h"
#include "draw/page_document.h"
#include "generated_bridge.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "model/report_settings.h"
#include "names_whole.h"
#include "peak_memory.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/report_driver.h"

namespace girvane::bench {
namespace {

// A seed and the settings its model figure is printed at in the layout
// test.
struct ModelFigureCase {
  std::uint64_t seed;
  Byte english;
  Byte carriages, weights, twoRows;
  Long paper;
  Byte landscape;
  Byte figureNumbers, chapterNumbers, headings;
};

constexpr ModelFigureCase kCases[] = {
    {3094, 0, 0, 0, 0, PaperA4, 1, 0, 0, 1},
    {15900, 0, 0, 1, 0, PaperA2, 1, 1, 1, 1},
    {109, 1, 1, 1, 1, PaperA4, 1, 1, 1, 0},
};

// The bridge of the case, calculated as the layout test calculates it (the
// reinforcement mode drawn from the seed as it draws it), with the case's
// settings.
DataSet CaseBridge(const ModelFigureCase& c) {
  DataSet ds = testing::GenerateBridge(c.seed).ds;
  std::mt19937_64 rng(c.seed * 7919 + 17);
  const int reinforceMode = std::uniform_int_distribution<int>(0, 1)(rng);
  const std::string failure = testing::CalculateGeneratedBridge(ds, reinforceMode);
  if (!failure.empty()) throw std::runtime_error("seed " + std::to_string(c.seed) + ": " + failure);
  ds.OutputStatus[0] = 1;
  ds.PrtEnglish = c.english;
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  ds.FigModelRatioH = 1.0;
  ds.FigModelShowName = 1;
  ds.FigModelShowCarriage = c.carriages;
  ds.FigModelShowWeight = c.weights;
  ds.PrtItems[ItemFigModel].PaperSize = c.paper;
  ds.PrtItems[ItemFigModel].Orientation = c.landscape;
  ds.PrtFigNo = c.figureNumbers;
  ds.PrtChapNo = c.chapterNumbers;
  ds.PrtChapHead = c.headings;
  return ds;
}

// Argument: the case's number in kCases.
void BM_ModelFigureGeneratedBridge(benchmark::State& state) {
  const ModelFigureCase& c = kCases[static_cast<std::size_t>(state.range(0))];
  DataSet ds = CaseBridge(c);
  AppState app;
  app.FigModelNodeTwoRows = c.twoRows;
  ReportChapters chapters;
  chapters.PrtFigModel = StandardChapters().PrtFigModel;
  gui::QtTextMetrics metrics;
  std::string checksum;
  std::size_t whole = 0, nowhere = 0;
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
  state.counters["names_whole"] = static_cast<double>(whole);
  state.counters["names_nowhere"] = static_cast<double>(nowhere);
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["before_MB"] = before;
  state.SetLabel("seed " + std::to_string(c.seed) + (c.english == 1 ? " English" : " Japanese") +
                 ", " + checksum);
}
BENCHMARK(BM_ModelFigureGeneratedBridge)
    ->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace girvane::bench
