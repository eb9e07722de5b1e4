// Speed of the web buckling check on a large bridge: building the web panel
// table, the check before reinforcement, and the automatic reinforcement.
//
// The synthetic bridge: 1 km of main girder in 3000 members of 1/3 m, one
// stiffener panel each (9000 rows), a plate girder whose web is 2.0 m high
// and 9 mm thick; its section results filled directly with a bending stress
// of 200 N/mm² at the web's edges, a shear of 100 N/mm² and a roller
// reaction of 2000 kN at every position, so every panel fails at every
// stiffening and the reinforcement runs every group to the end of its
// sequences ([4] on the lower side, one row on the upper side).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/dataset.h"
#include "quiet_ui.h"
#include "section/sect_check_alloc.h"
#include "web/web_check.h"
#include "web/web_panel_table.h"

namespace {

using namespace girvane;
using girvane::testing::QuietUi;

constexpr std::size_t kMembers = 3000;
constexpr double kLength = 1000;

void SetCases(MaxForceRecord& record, double x) {
  for (std::size_t c = 0; c < 5; ++c) {
    record.Cases[c].X = x;
    record.Cases[c].Step = 1;
    record.Cases[c].R = 2000;
  }
}

DataSet CheckedBridge() {
  DataSet ds;
  ds.BridgeType = 1;
  ds.MemberCount = static_cast<Long>(kMembers);
  ds.Members.assign(kMembers + 1, MemberRecord{});
  ds.StiffPanels.assign(kMembers + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, kMembers + 1);
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = static_cast<Long>(kMembers) - 1;
  ds.MaxForcePanel.resize(kMembers + 1, 1, 3);
  ds.SectResultPanel.resize(2, kMembers, 1, 3);
  const double length = kLength / kMembers;
  for (std::size_t k = 0; k < kMembers; ++k) {
    MemberRecord& m = ds.Members[k];
    m.Kind = 2;
    m.Length = length;
    m.XStart = length * static_cast<double>(k);
    m.XEnd = m.XStart + length;
    m.NodeName = std::to_string(k + 1);
    ds.StiffPanels[k].PanelCount = 1;
    ds.StiffPanels[k].Widths[0] = length;
    SetCases(ds.MaxForcePanel(k, 0, 0), m.XStart);
    SetCases(ds.MaxForcePanel(k, 0, 1), (m.XStart + m.XEnd) / 2);
    SetCases(ds.MaxForcePanel(k, 0, 2), m.XEnd);
    for (std::size_t j = 0; j < 3; ++j) {
      for (SectCaseResult& c : ds.SectResultPanel(0, k, 0, j).Cases) {
        c.GradeWeb = 1;
        c.ThickUpper = c.ThickLower = 0.03;
        c.WebHeight = 2.0;
        c.WebThick = 0.009;
        c.Points[1].Sigma = -200000;
        c.Points[2].Sigma = 200000;
        c.Points[1].Tau = 100000;
      }
    }
  }
  ds.Members[kMembers].NodeName = std::to_string(kMembers + 1);
  ds.SectCheckCounts[0] = SectCheckCountsOf(ds);
  ds.SectCheckFactors[0] = {1, 1.0, 1.0};
  ds.CalcDone[2] = 1;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  return ds;
}

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void BM_WebPanelTableAndCheck(benchmark::State& state) {
  const DataSet input = CheckedBridge();
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = input;
    QuietUi ui;
    state.ResumeTiming();
    if (!MakeWebPanelData(ds, ui) || !CalcWebCheck(ds, ui, 0))
      throw std::runtime_error("web check refused: " + ui.lastMessage);
    benchmark::DoNotOptimize(ds.WebResultSum.size());
    state.PauseTiming();
    ds = DataSet{};
    state.ResumeTiming();
  }
  state.counters["rows"] = 9000;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_WebPanelTableAndCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebAutoReinforce(benchmark::State& state) {
  DataSet input = CheckedBridge();
  QuietUi ui;
  if (!MakeWebPanelData(input, ui) || !CalcWebCheck(input, ui, 0))
    throw std::runtime_error("web check refused: " + ui.lastMessage);
  input.WebReinforceMode = 1.0;
  input.LowerAutoSequence = 3;
  Long entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DataSet ds = input;
    state.ResumeTiming();
    if (!CalcWebCheck(ds, ui, 1)) throw std::runtime_error("reinforcement failed");
    entries = ds.WebOrderCount;
    state.PauseTiming();
    ds = DataSet{};
    state.ResumeTiming();
  }
  state.counters["log_entries"] = static_cast<double>(entries);
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_WebAutoReinforce)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
