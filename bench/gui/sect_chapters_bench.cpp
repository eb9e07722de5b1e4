// The section-check result chapters at report scale: the resisting moments
// and the stress list by node of the 1 km bench bridge (3000 main-girder
// members, about 1,000 pages each), built and written as PDF.
#include <benchmark/benchmark.h>

#include "../large_bridge.h"
#include "chapter_bench.h"
#include "model/init.h"
#include "platform/qt_text_metrics.h"
#include "report/sect_input_chapter.h"
#include "report/sect_result_chapters.h"

namespace {

using namespace girvane;

// All print flags are cleared first, so only the chapter and its two sub-items at offsets 1 and 5
// print; the offsets assume that layout of PrtItemIndex after the chapter's own item.
DataSet NodeChapters(PrtItemIndex chapter) {
  DataSet ds = bench::WithSectionResults();
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  ds.PrtItems[chapter].PrintFlag = 1;
  ds.PrtItems[chapter + 1].PrintFlag = 1;  // before reinforcement
  ds.PrtItems[chapter + 5].PrintFlag = 1;  // by node
  return ds;
}

// The true tells RunChapter to write the PDF as well as build the chapter, so each timed iteration
// includes the output.
void BuildAndWrite(benchmark::State& state, PrtItemIndex chapter,
                   void (*print)(ReportContext&, Byte&)) {
  bench::RunChapter(state, NodeChapters(chapter), true, print);
}

void BM_ResistMomentsByNodeToPdf(benchmark::State& state) {
  BuildAndWrite(state, ItemResistM, PrtTabResistM);
}
// Two fixed iterations, since each run builds about a thousand pages.
BENCHMARK(BM_ResistMomentsByNodeToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StressListByNodeToPdf(benchmark::State& state) {
  BuildAndWrite(state, ItemStress, PrtTabStress);
}
BENCHMARK(BM_StressListByNodeToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

namespace {

// A box girder of 300 main-girder sections of variable height, both states,
// 50 registrations in each rib table.
DataSet LargeBox() {
  DataSet ds;
  // The new-file defaults go in first so that only the fields set below differ from a fresh
  // project.
  InitNewFile(ds);
  ds.BridgeType = 2;
  ds.GirderHeightMode = 1.0;
  ds.CalcDone[3] = 1;
  ds.SectionCount = 300;
  // The table holds 301 default records; the loop names only the first 300, from BOX1 to BOX300,
  // all of kind 2.
  ds.Sections.assign(301, SectionRecord{});
  for (std::size_t k = 0; k < 300; ++k)
    ds.Sections[k] = SectionRecord{.Name = "BOX" + std::to_string(k + 1), .Kind = 2};
  ds.SectCheckData.resize(3, 601);
  // The storage walk gives every one of the 3 x 601 records the same plates: 1.2 m flanges 0.02
  // thick and 2.0 m webs 0.012 thick.
  for (SectCheckRecord& side : ds.SectCheckData.storage()) {
    side.GradeUpper = side.GradeLower = side.GradeWeb = 2;
    side.Bful = side.Bfur = 0.1;
    side.Bfu = side.Bfl = 1.2;
    side.Tfu = side.Tfl = 0.02;
    side.Hwl = side.Hwr = 2.0;
    side.Tw = 0.012;
  }
  // The longitudinal rib tables are only sized, so their records stay default, while each
  // transverse rib gets an end member and divisions.
  for (auto* table : {&ds.LRibsUpper, &ds.LRibsLower}) table->resize(3, 51);
  for (auto* table : {&ds.TRibsUpper, &ds.TRibsLower}) {
    table->resize(3, 51);
    for (TRibRecord& rib : table->storage()) rib = TRibRecord{.EndMember = 5, .Divisions = 6};
  }
  for (Byte state : {0, 1}) {
    ds.LRibCountUpper[state] = ds.LRibCountLower[state] = 50;
    ds.TRibCountUpper[state] = ds.TRibCountLower[state] = 50;
  }
  return ds;
}

void BM_EnglishBoxInputListing(benchmark::State& state) {
  const DataSet ds = LargeBox();
  gui::QtTextMetrics metrics;
  AppState app;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtInSectE(ctx, start);
    // The chapter is never ended with endDoc, so the count is of the pages laid out by the listing
    // alone.
    state.counters["pages"] = doc.pageCount();
  }
}
BENCHMARK(BM_EnglishBoxInputListing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
