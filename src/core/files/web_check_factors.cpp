#include "files/web_check_factors.h"

#include <algorithm>
#include <cmath>

namespace girvane {
namespace {

// Collects the ratios of recorded values to the table values they were made
// from; the factor in force stays unless no ratio agrees with it.
class FactorFinder {
 public:
  explicit FactorFinder(Double current) : current_(current) {}
  void add(Double recorded, Double table) {
    if (table == 0) return;
    const Double ratio = recorded / table;
    if (!std::isfinite(ratio)) return;
    if (std::abs(ratio - current_) <= 1e-9 * std::max(1.0, std::abs(current_))) {
      agreed_ = true;
    } else if (!found_) {
      found_ = true;
      first_ = ratio;
    }
  }
  Double factor() const { return agreed_ || !found_ ? current_ : first_; }

 private:
  Double current_;
  bool agreed_ = false;
  bool found_ = false;
  Double first_ = 0;
};

// A sub-panel the formulas took: with length, height and thickness.
template <typename Record>
bool Plate(const Record& r) {
  return r.A > 0 && r.B > 0 && r.T > 0;
}

bool Near(Double a, Double b) {
  return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

struct Finders {
  FactorFinder m, s, r;
};

// The upper side's first sub-panel starts at the top flange: its first
// stress is the upper edge stress, whichever order the check put the two in,
// while that edge is the more compressed one.
void AddUpper(Finders& f, const WebPanelPartRecord& half, const WebUpperDetailRecord& first) {
  if (half.SigmaU > 0 && half.SigmaU >= half.SigmaL) f.m.add(first.Sigma1, half.SigmaU);
  f.s.add(first.Tau, half.Tau);
}

// The lower side's first sub-panel starts at the bottom flange, under the
// roller: its first stress is the lower edge stress while that edge is the
// more compressed one, and its bearing stress there carries the whole
// reaction over the bearing width it records.
void AddLower(Finders& f, const WebPanelPartRecord& half, Byte method,
              const WebLowerDetailRecord& d, const WebGuideSubRecord& g) {
  const bool lowerEdge = half.SigmaL > 0 && half.SigmaL >= half.SigmaU;
  if (method >= 1 && method <= 3) {
    f.s.add(g.Tau, half.Tau);
    if (!Plate(g)) return;
    if (lowerEdge) f.m.add(g.SigmaX0, half.SigmaL);
    if (g.CEff > 0) f.r.add(g.SigmaP0 * g.CEff * g.T, half.Reaction);
    return;
  }
  if (d.Method == 1) {
    f.s.add(d.DastTau, half.Tau);
    if (!Plate(d)) return;
    if (lowerEdge) f.m.add(d.SigmaX1, half.SigmaL);
    // Spread from the bearing's own width: the load stands on the web's edge.
    if (d.CY1 > 0 && Near(d.CY1, half.BearingWidth))
      f.r.add(d.SigmaY1 * d.CY1 * d.T, half.Reaction);
    return;
  }
  f.s.add(d.Tau, half.Tau);
  if (lowerEdge) f.m.add(d.Sigma1, half.SigmaL);
}

}  // namespace

WebCheckApplied WebFactorsOfRecords(const DataSet& ds, Byte state) {
  WebCheckApplied applied{ds.UnevenFactorM, ds.UnevenFactorS, ds.UnevenFactorR,
                          ds.LowerFlangeInReaction};
  auto shaped = [state](const auto& a) { return a.extent(0) > state; };
  if (state > 1 || !shaped(ds.WebResultSum) || !shaped(ds.WebResultDetail)) return applied;
  const bool guide = shaped(ds.WebResultGuide);
  const std::size_t webs = std::min<std::size_t>(
      {ds.WebResultSum.extent(1), ds.WebResultDetail.extent(1), ds.WebPanels.rows(), 2});
  const std::size_t rows =
      std::min({ds.WebResultSum.extent(2), ds.WebResultDetail.extent(2), ds.WebPanels.cols()});
  const Byte method = ds.WebCheckMethod[state];
  Finders f{FactorFinder(applied.UnevenFactorM), FactorFinder(applied.UnevenFactorS),
            FactorFinder(applied.UnevenFactorR)};
  const WebGuideSubRecord none{};
  for (std::size_t row = 0; row < rows; ++row)
    for (std::size_t web = 0; web < webs; ++web) {
      const WebSumRecord& sum = ds.WebResultSum(state, web, row);
      const WebDetailRecord& detail = ds.WebResultDetail(state, web, row);
      const WebPanelRecord& panel = ds.WebPanels(web, row);
      // Only a side the check reached wrote its records.
      if (!sum.UpperStiffText.empty()) AddUpper(f, panel.Upper, detail.UpperSub[0]);
      if (sum.LowerStiffText.empty()) continue;
      const bool guideHeld =
          guide && ds.WebResultGuide.extent(1) > web && ds.WebResultGuide.extent(2) > row;
      const bool byGuide = method >= 1 && method <= 3;
      if (byGuide && !guideHeld) continue;
      AddLower(f, panel.Lower, method, detail.LowerSub[0],
               byGuide ? ds.WebResultGuide(state, web, row).GuideSub[0] : none);
    }
  applied.UnevenFactorM = f.m.factor();
  applied.UnevenFactorS = f.s.factor();
  applied.UnevenFactorR = f.r.factor();
  return applied;
}

}  // namespace girvane
