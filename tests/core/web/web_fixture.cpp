/*
 * Builds DataSet inputs for the web tests. CheckedPanelGirder turns per-member panel widths into a
 * section model whose panels, envelopes and section results are set up as if checked once before
 * reinforcement. HandTable skips all that and fills a web panel table directly with identical
 * halves, sizing the result arrays and stored count to match.
 */
#include "core/web/web_fixture.h"

#include <cstddef>
#include <string>

#include "core/section/section_fixture.h"
#include "section/sect_check_alloc.h"

namespace girvane::testing {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

DataSet CheckedPanelGirder(const std::vector<std::vector<Double>>& panelWidths, Byte bridgeType,
                           int firstNode) {
  // A member's length is the sum of its panel widths: widths {1.5, 1.5} give 3.0.
  std::vector<LengthSpec> lengths;
  for (const auto& widths : panelWidths) {
    Double length = 0;
    for (Double w : widths) length += w;
    lengths.push_back({2, length});
  }
  DataSet ds = SectionModel(lengths, lengths, lengths);
  for (std::size_t k = 0; k < panelWidths.size(); ++k)
    SetPanels(ds, static_cast<Long>(k), panelWidths[k]);
  // Node names count up from firstNode in member order: firstNode 4 and three members give 4, 5
  // and 6.
  for (std::size_t m = 0; m < ds.Members.size(); ++m)
    ds.Members[m].NodeName = std::to_string(firstNode + static_cast<int>(m));
  FillEnvelopes(ds, 1);
  AllocSectCheck(ds);
  ds.BridgeType = bridgeType;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.CalcDone = {1, 1, 1, 0, 0, 0, 0};
  ds.SectCheckFactors[0] = {bridgeType, 1.0, 1.0};
  // Runs after AllocSectCheck, so every case of the records that call leaves in SectResultPanel
  // gets the same web geometry.
  for (SectResultRecord& r : ds.SectResultPanel.storage()) {
    for (SectCaseResult& c : r.Cases) {
      c.GradeWeb = 1;
      c.ThickUpper = 0.02;
      c.ThickLower = 0.03;
      c.WebHeight = 2.0;
      c.WebHeight2 = 2.2;
      c.WebThick = 0.012;
    }
  }
  return ds;
}

SectCaseResult& PanelResult(DataSet& ds, Long k, Long p, Long j, int c) {
  return ds.SectResultPanel(0, At(k), At(p), At(j)).Cases[At(c)];
}

WebPanelPartRecord PlainHalf() {
  WebPanelPartRecord h;
  h.Label = "4(1)-L";
  h.Group = 1;
  h.UpperFlangeThick = 0.02;
  h.LowerFlangeThick = 0.02;
  h.WebHeight = 2.0;
  h.PanelWidth = 1.5;
  h.WebThick = 0.012;
  h.BearingWidth = 0.5;
  h.YieldStress = 235000;
  h.Grade = 1;
  return h;
}

DataSet HandTable(const WebPanelPartRecord& half, Long rows, Byte lowerMethod) {
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.LowerCheckMethod = lowerMethod;
  ds.WebPanelCount = rows;
  // Only webs 0 and 1 are filled. The extra column beyond rows is the width the "table array too
  // short" refusal exceeds by raising WebPanelCount to 5.
  ds.WebPanels = Array2<WebPanelRecord>(3, At(rows) + 1);
  for (Long i = 0; i < rows; ++i)
    for (std::size_t web = 0; web < 2; ++web) ds.WebPanels(web, At(i)) = {half, half};
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(rows));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(rows));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(rows));
  // The count the "more rows since" refusal compares a later WebPanelCount with.
  ds.WebCheckCounts[0].WebPanelCount = rows;
  return ds;
}

}  // namespace girvane::testing
