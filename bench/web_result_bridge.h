#pragma once
// A 1 km bridge's web-check results for the benchmarks of the result views:
// 9000 positions (3000 stiffener panels of L, C and R) of a web 2.0 m high
// and 9 mm thick, checked before and after reinforcement. Before
// reinforcement every part has one sub-panel, after it the upper part two and
// the lower part three; a third of the sub-panels fail, every third lower
// part is checked under a roller by DASt-Richtlinie 012. The records are
// filled directly: the views read them, they do not check them.
#include <string>

#include "model/dataset.h"

namespace girvane::bench {

inline DataSet WebResultBridge(Long rows = 9000) {
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.WebPanelCount = rows;
  const auto n = static_cast<std::size_t>(rows);
  ds.WebPanels = Array2<WebPanelRecord>(3, n + 1);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, n);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, n);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, n);
  const char* const lcr[] = {"L", "C", "R"};
  for (std::size_t i = 0; i < n; ++i) {
    WebPanelRecord& panel = ds.WebPanels(0, i);
    const std::string label = "N" + std::to_string(i / 3 + 1) + "(1)-" + lcr[i % 3];
    for (WebPanelPartRecord* h : {&panel.Upper, &panel.Lower}) {
      h->Label = label;
      h->WebHeight = 2.0;
      h->PanelWidth = 1.0 / 3;
      h->WebThick = 0.009;
      h->UpperFlangeThick = 0.02;
      h->LowerFlangeThick = 0.03;
      h->BearingWidth = 0.5;
      h->SigmaU = 200000;
      h->SigmaL = -200000;
      h->Tau = 100000;
      h->Reaction = i % 3 == 0 ? 2000 : 0;
      h->HRowsUpper = {0, 1};
      h->HRowsLower = {0, 2};
      h->VStiffCount = {0, 1};
      h->PosUpper1 = {0, 0.4};
      h->PosLower21 = {0, 0.3};
      h->PosLower22 = {0, 0.7};
    }
    for (Byte state : {0, 1}) {
      WebSumRecord& sum = ds.WebResultSum(state, 0, i);
      WebDetailRecord& d = ds.WebResultDetail(state, 0, i);
      sum.AnyComputed = 1;
      sum.UpperStiffText = state == 0 ? "H0" : "H1";
      sum.LowerStiffText = state == 0 ? "H0" : "H2";
      sum.VertStiffText = state == 0 ? "" : "V1";
      const std::size_t upper = state == 0 ? 1 : 2;
      const std::size_t lower = state == 0 ? 1 : 3;
      for (std::size_t k = 0; k < 3; ++k) {
        const double ratio = 0.6 + 0.2 * static_cast<double>((i + k) % 5);
        const Byte ok = ratio > 1 ? 1 : 0;
        if (k < upper) {
          sum.UpperComputed[k] = 1;
          sum.UpperNu[k] = 1.5 * ratio;
          sum.UpperNuReq[k] = 1.5;
          sum.UpperRatio[k] = ratio;
          sum.UpperOK[k] = ok;
          WebUpperDetailRecord& u = d.UpperSub[k];
          u.Computed = 1;
          u.Label = label;
          u.A = 1.0 / 3;
          u.B = 2.0 / static_cast<double>(upper);
          u.T = 0.009;
          u.Alpha = u.A / u.B;
          u.Sigma1 = 200000;
          u.Sigma2 = -200000;
          u.Tau = 100000;
          u.Psi = -1;
          u.Eta = 0.5;
          u.SigmaE = 150000;
          u.KSigma = 23.9;
          u.KTau = 5.34;
          u.ParamR = 1.0;
          u.Nu = sum.UpperNu[k];
          u.NuB = 1.5;
          u.OK = ok;
        }
        if (k < lower) {
          sum.LowerComputed[k] = 1;
          sum.LowerNu[k] = 1.5 * ratio;
          sum.LowerNuReq[k] = 1.5;
          sum.LowerRatio[k] = ratio;
          sum.LowerOK[k] = ok;
          WebLowerDetailRecord& l = d.LowerSub[k];
          l.Computed = 1;
          l.Method = i % 3 == 0 ? 1 : 0;
          l.Label = label;
          l.A = 1.0 / 3;
          l.B = 2.0 / static_cast<double>(lower);
          l.T = 0.009;
          l.Alpha = l.A / l.B;
          l.Sigma1 = 200000;
          l.Sigma2 = 100000;
          l.Tau = 100000;
          l.Psi = 0.5;
          l.Eta = 0.5;
          l.SigmaE = 150000;
          l.KSigma = 5.0;
          l.KTau = 5.34;
          l.ParamR = 0.85;
          l.Nu = sum.LowerNu[k];
          l.NuB = 1.5;
          l.OK = ok;
          l.DastOK = ok;
        }
      }
    }
  }
  ds.CalcDone[4] = ds.CalcDone[5] = 1;
  ds.WebCheckCounts[0].WebPanelCount = rows;
  ds.WebCheckCounts[1].WebPanelCount = rows;
  return ds;
}

// One bridge for every benchmark of the run: its records take some hundred
// megabytes.
inline const DataSet& SharedWebResultBridge() {
  static const DataSet ds = WebResultBridge();
  return ds;
}

}  // namespace girvane::bench
