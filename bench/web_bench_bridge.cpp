/*
 * Builds the bridge declared in web_bench_bridge.h. Every per-member array is sized for the 3000
 * members plus one end node. Each member gets a main-girder kind, one stiffener panel spanning the
 * whole member, and max-force records at its start, middle and end. Its section results at those
 * three positions are filled with fixed values. Last come the counts and flags that a web check
 * reads, so MakeWebPanelData can run on the result directly.
 */
#include "web_bench_bridge.h"

#include <cstddef>
#include <string>

#include "model/model_counts.h"

namespace girvane::bench {

namespace {

// 1000 m over 3000 members gives members of 1/3 m.
constexpr std::size_t kMembers = 3000;
constexpr double kLength = 1000;

void SetCases(MaxForceRecord& record, double x) {
  // Only the first five cases are set. Each gets the same position, step 1 and a reaction of 2000,
  // the header's 2000 kN.
  for (std::size_t c = 0; c < 5; ++c) {
    record.Cases[c].X = x;
    record.Cases[c].Step = 1;
    record.Cases[c].R = 2000;
  }
}

}  // namespace

DataSet CheckedWebBridge() {
  DataSet ds;
  ds.BridgeType = 1;
  ds.MemberCount = static_cast<Long>(kMembers);
  // There is one entry per node, kMembers + 1. The last entry is the end node, which only gets its
  // name further down.
  ds.Members.assign(kMembers + 1, MemberRecord{});
  ds.StiffPanels.assign(kMembers + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, kMembers + 1);
  ds.MainGirderFirst = 0;
  // The range is inclusive: members 0 to 2999.
  ds.MainGirderLast = static_cast<Long>(kMembers) - 1;
  ds.MaxForcePanel.resize(kMembers + 1, 1, 3);
  ds.SectResultPanel.resize(2, kMembers, 1, 3);
  // For example, member 3 has XStart = 3 × 0.3333 = 1.0 and XEnd = 1.3333, so its middle position
  // is 1.1667.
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
    // The third index 0, 1 or 2 is the member's start, middle or end.
    SetCases(ds.MaxForcePanel(k, 0, 0), m.XStart);
    SetCases(ds.MaxForcePanel(k, 0, 1), (m.XStart + m.XEnd) / 2);
    SetCases(ds.MaxForcePanel(k, 0, 2), m.XEnd);
    for (std::size_t j = 0; j < 3; ++j) {
      for (SectCaseResult& c : ds.SectResultPanel(0, k, 0, j).Cases) {
        c.GradeWeb = 1;
        c.ThickUpper = c.ThickLower = 0.03;
        c.WebHeight = 2.0;
        c.WebThick = 0.009;
        // Stresses are in kN/m²: 200000 is the header's 200 N/mm², with one point in compression
        // and the other in tension.
        c.Points[1].Sigma = -200000;
        c.Points[2].Sigma = 200000;
        c.Points[1].Tau = 100000;
      }
    }
  }
  ds.Members[kMembers].NodeName = std::to_string(kMembers + 1);
  // The counts are taken after every array has been sized, so they describe the filled arrays.
  ds.SectCheckCounts[0] = ModelCountsOf(ds);
  ds.SectCheckFactors[0] = {1, 1.0, 1.0};
  ds.CalcDone[2] = 1;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  return ds;
}

}  // namespace girvane::bench
