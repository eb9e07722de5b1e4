// Speed of the automatic-reinforcement log: 100,000 entries laid out into
// their pages.
#include <benchmark/benchmark.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "report/web_order_log.h"

namespace {

using namespace girvane;

// Each field cycles with the entry index j, so the log has varied labels, groups and verdicts at
// any length.
DataSet LongLog(Long entries) {
  DataSet ds;
  ds.BridgeType = 2;
  ds.WebHeightMode = 1;
  ds.WebOrderCount = entries;
  ds.WebOrderLog.resize(static_cast<std::size_t>(entries));
  for (Long j = 0; j < entries; ++j) {
    WebOrderRecord& e = ds.WebOrderLog[static_cast<std::size_t>(j)];
    // Six entries share a node number, and "LCR"[j % 3] appends one letter. For example, j = 7
    // gives "N2(1)-C".
    e.Label = "N" + std::to_string(j / 6 + 1) + "(1)-" + "LCR"[j % 3];
    e.RowNo = j / 2 + 1;
    e.GroupNo = j / 60 + 1;
    e.Side = static_cast<Byte>(j % 2);
    e.Web = static_cast<Byte>(j / 2 % 2);
    // Every seventh entry (j % 7 == 6) gets -1; the others get 0, 1 or 2.
    e.Governing = j % 7 == 6 ? -1 : j % 3;
    e.Stiffener = "1H2V";
    for (std::size_t k = 0; k < 5; ++k) {
      // The existing values cycle from 0.8 to 1.6 in steps of 0.1. Only 1.4, 1.5 and 1.6 exceed
      // the required 1.35, so three of every nine sub-values pass; for example, j = 0, k = 0 gives
      // 0.8, which fails.
      e.SubExisting[k] = 0.8 + 0.1 * static_cast<double>((j + static_cast<Long>(k)) % 9);
      e.SubRequired[k] = 1.35;
      e.SubOK[k] = e.SubExisting[k] > 1.35 ? 1 : 0;
    }
  }
  return ds;
}

void BM_WebOrderLogPages(benchmark::State& state) {
  const DataSet ds = LongLog(state.range(0));
  FixedTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    // A fresh document each run keeps pages from piling up across iterations.
    PageDocument doc(metrics);
    PrtWebOrderLog(ds, doc);
    pages = doc.pageCount();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_WebOrderLogPages)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
