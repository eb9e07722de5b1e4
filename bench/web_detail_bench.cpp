// Speed of the web-check detail pages on a 1 km bridge: both parts of 9000
// positions of one state, 18,000 pages; the lower parts of 9000 positions
// checked by DASt-Richtlinie 012 and by the erection guideline, three
// sub-panels each; and the report's detail chapter with both states, 36,000
// pages (target: 5,000 pages a second, under 8 KB a page).
#include <benchmark/benchmark.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "report/web_detail_chapter.h"
#include "report/web_detail_pages.h"
#include "web_result_bridge.h"

namespace {

using namespace girvane;

// Builds the selected pages into a new document on each run.
void BuildPages(benchmark::State& state, const DataSet& ds, const WebDetailSelection& selection) {
  FixedTextMetrics metrics;
  int pages = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReadPrintWebDetail(ds, selection, doc, 0, 0);
    pages = doc.pageCount();
    bytes = doc.memoryUse();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_page"] = pages > 0 ? static_cast<double>(bytes) / pages : 0;
}

// Both parts of every position of one state: 18,000 pages.
void BM_WebDetailPages(benchmark::State& state) {
  BuildPages(state, bench::SharedWebResultBridge(), {true, true, 1, 0, false});
}
BENCHMARK(BM_WebDetailPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bridge after reinforcement with every lower part checked under a roller
// by DASt-Richtlinie 012 (method 0) or by the 2012 guideline (method 2).
DataSet LowerPartsBridge(Byte method) {
  DataSet ds = bench::SharedWebResultBridge();
  ds.WebCheckMethod[1] = method;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.WebPanelCount); ++i) {
    ds.WebPanels(0, i).Lower.Reaction = 2000;
    WebDetailRecord& d = ds.WebResultDetail(1, 0, i);
    WebGuideRecord& g = ds.WebResultGuide(1, 0, i);
    for (std::size_t k = 0; k < 3; ++k) {
      WebLowerDetailRecord& l = d.LowerSub[k];
      l.Method = 1;
      l.Grade = 2;
      l.SigmaF = 315000;
      l.CY1 = 0.5 + 0.1 * static_cast<double>(k);
      l.CY2 = l.CY1 + 0.4;
      l.SigmaX1 = 123456;
      l.SigmaX2 = -61728;
      l.DastPsi = -0.5;
      l.SigmaY1 = 45678;
      l.SigmaY2 = 12345;
      l.DastTau = 67890;
      l.DastSigmaE = 43210;
      l.KSigmaX = 23.9;
      l.KP1 = 1.2345;
      l.KP2 = 0.98765;
      l.DastKTau = 5.34;
      l.SigmaX1Ki = 1032719;
      l.TauKi = 230731;
      l.SigmaY1Ki = 345678;
      l.SigmaV0 = 150000;
      l.SigmaVKi0 = 300000;
      l.SigmaV = 160000;
      l.SigmaVKi = 280005;
      l.FTau = 0.4567;
      l.LambdaV = 1.0712;
      l.Kappa = 0.8123;
      l.RatioKiX = 0.12345;
      l.RatioKiY = 0.5;
      l.ErfNuBX = 1.3;
      l.ErfNuBY = 1.32;
      l.ErfNuBTau = 1.25;
      l.VorhNuB = l.Nu;
      l.ErfNuB = 1.5;
      WebGuideSubRecord& s = g.GuideSub[k];
      s.Computed = l.Computed;
      s.A = l.A;
      s.B = l.B;
      s.T = l.T;
      s.Grade = 2;
      s.SigmaF = 315000;
      s.Alpha = l.Alpha;
      s.CEff = 0.54;
      s.SigmaX0 = 123456;
      s.SigmaX1 = -61728;
      s.SigmaC = 30864;
      s.SigmaB = 92592;
      s.SigmaP0 = 45678;
      s.SigmaP1 = 12345;
      s.Tau = 67890;
      s.SigmaE = 43210;
      s.ACr = 0.75;
      s.PsiP = 0.27;
      s.EtaP = 0.61;
      s.KP = 1.2345;
      s.KC = 4.0;
      s.KB = 23.9;
      s.KTau = 5.34;
      s.RP = 0.7;
      s.RC = 0.8;
      s.RB = 0.9;
      s.RTau = 1.0;
      s.SigmaPCr = 234567;
      s.SigmaCCr = 123000;
      s.SigmaBCr = 345678;
      s.TauCr = 135791;
      s.SF = l.Nu;
      s.Nu = 1.35;
      s.OK = l.DastOK;
    }
  }
  return ds;
}

// 9000 lower-part pages of each kind of check.
void BM_WebDetailDastPages(benchmark::State& state) {
  BuildPages(state, LowerPartsBridge(0), {false, true, 1, 0, false});
}
BENCHMARK(BM_WebDetailDastPages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebDetailGuidePages(benchmark::State& state) {
  BuildPages(state, LowerPartsBridge(2), {false, true, 1, 0, false});
}
BENCHMARK(BM_WebDetailGuidePages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The report's chapter "３．３" with both states: 36,000 pages.
void BM_WebDetailChapter(benchmark::State& state) {
  DataSet ds = bench::SharedWebResultBridge();
  ds.PrtItems[ItemWebDetail].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailBefore].PrintFlag = 1;
  ds.PrtItems[ItemWebDetailAfter].PrintFlag = 1;
  FixedTextMetrics metrics;
  AppState app;
  int pages = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtWebDetail(ctx, start);
    doc.endDoc();
    pages = doc.pageCount();
    bytes = doc.memoryUse();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_page"] = pages > 0 ? static_cast<double>(bytes) / pages : 0;
}
BENCHMARK(BM_WebDetailChapter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
