#include "web/web_panel_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/step_forces.h"
#include "model/model_counts.h"
#include "model/webs_apart.h"
#include "section/check_locations.h"
#include "section/sect_check.h"
#include "section/steel_grade.h"
#include "web/web_check_texts.h"

namespace girvane {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

enum ForceCase : std::size_t { kMmax = 0, kMmin = 1, kSmax = 2, kSmin = 3, kRmax = 4 };

// The stress points of a web in a section result.
struct WebPoints {
  std::size_t Upper;
  std::size_t Lower;
  std::size_t Shear;
};

WebPoints PointsOf(Byte bridgeType, int web) {
  if (web == 1) return {11, 13, 12};
  if (bridgeType == 2) return {8, 10, 9};
  return {1, 2, 1};
}

// What one generation reads beside the row's own data.
struct Generation {
  Byte State = 0;
  Double FactorM = 1;
  Double FactorS = 1;
  bool Box = false;
};

Double Sigma(const SectResultRecord& r, std::size_t c, std::size_t point) {
  return r.Cases[c].Points[point].Sigma;
}

// Below this a stress in kN/m2 is the round-off of a moment that is zero,
// as at the girder's free ends: a millionth of a pascal, nine orders below
// any stress a web carries.
constexpr Double kRoundOffStress = 1e-6;

// A web edge's stress for the checks, compression positive. The round-off
// of a zero stress is zero: its sign would choose the check's branch and its
// ratio to another such residue the stress ratio ψ.
Double WebStress(const SectResultRecord& r, std::size_t c, std::size_t point, Double factorM) {
  const Double sigma = -Sigma(r, c, point) / factorM;
  return std::abs(sigma) < kRoundOffStress ? 0.0 : sigma;
}

Double AbsTau(const SectResultRecord& r, std::size_t c, std::size_t point) {
  return std::abs(r.Cases[c].Points[point].Tau);
}

Double WebHeightOf(const SectCaseResult& c, int web) {
  return web == 1 ? c.WebHeight2 : c.WebHeight;
}

// A stiffener count as the table stores it: a count a byte cannot hold stays
// unusable (above 2) instead of wrapping to a small number.
Byte StoredCount(Long rows) {
  return rows < 0 || rows > 255 ? Byte{255} : static_cast<Byte>(rows);
}

void FillUpperGeometry(WebPanelPartRecord& h, const SectResultRecord& r, int web) {
  const SectCaseResult& c = r.Cases[kMmax];
  h.UpperFlangeThick = c.ThickUpper;
  h.LowerFlangeThick = c.ThickLower;
  h.WebHeight = WebHeightOf(c, web);
  h.WebThick = c.WebThick;
  h.Grade = c.GradeWeb;
  h.YieldStress = GetYieldPoint(h.Grade, h.WebThick * 1000) * 1000;
  h.BearingWidth = 0;
}

// Each value from the Rmax case where it is above 0, else from the Mmin case;
// the grade and the thickness of the yield lookup follow the web height.
void FillLowerGeometry(WebPanelPartRecord& h, const SectResultRecord& r, int web,
                       Double bearingWidth) {
  const SectCaseResult& rmax = r.Cases[kRmax];
  const SectCaseResult& mmin = r.Cases[kMmin];
  auto pick = [](Double fromRmax, Double fromMmin) { return fromRmax > 0 ? fromRmax : fromMmin; };
  const bool heightFromRmax = WebHeightOf(rmax, web) > 0;
  h.WebHeight = pick(WebHeightOf(rmax, web), WebHeightOf(mmin, web));
  h.UpperFlangeThick = pick(rmax.ThickUpper, mmin.ThickUpper);
  h.LowerFlangeThick = pick(rmax.ThickLower, mmin.ThickLower);
  h.WebThick = pick(rmax.WebThick, mmin.WebThick);
  const SectCaseResult& source = heightFromRmax ? rmax : mmin;
  h.Grade = source.GradeWeb;
  h.YieldStress = GetYieldPoint(h.Grade, source.WebThick * 1000) * 1000;
  h.BearingWidth = bearingWidth;
}

void FillUpperForces(WebPanelPartRecord& h, const SectResultRecord& r, const WebPoints& pt,
                     const Generation& g, Byte forceMode) {
  h.SigmaU = WebStress(r, kMmax, pt.Upper, g.FactorM);
  h.SigmaL = WebStress(r, kMmax, pt.Lower, g.FactorM);
  const Double tau = forceMode == 1
                         ? std::max(AbsTau(r, kSmax, pt.Shear), AbsTau(r, kSmin, pt.Shear))
                         : AbsTau(r, kMmax, pt.Shear);
  h.Tau = tau / g.FactorS;
  h.Reaction = 0;
}

void FillLowerForces(WebPanelPartRecord& h, const SectResultRecord& r, const MaxForceRecord& e,
                     const WebPoints& pt, const Generation& g, Byte forceMode) {
  const Double reaction = e.Cases[kRmax].R;
  std::size_t c = kMmin;
  Double tau = 0;
  if (forceMode == 1) {
    c = e.Cases[kMmin].M >= e.Cases[kRmax].M ? kRmax : kMmin;
    tau = std::max(AbsTau(r, kSmax, pt.Shear), AbsTau(r, kSmin, pt.Shear));
    h.Reaction = reaction;
  } else {
    c = reaction > 0 ? kRmax : kMmin;
    tau = AbsTau(r, c, pt.Shear);
    h.Reaction = reaction > 0 ? reaction : 0;
  }
  h.SigmaU = WebStress(r, c, pt.Upper, g.FactorM);
  h.SigmaL = WebStress(r, c, pt.Lower, g.FactorM);
  h.Tau = tau / g.FactorS;
  // The two webs of a box share the roller reaction.
  if (g.Box) h.Reaction /= 2;
}

void FillStiffeners(WebPanelPartRecord& h, const HorizStiffRecord& rows, const DataSet& ds) {
  const Double height = h.WebHeight + (h.UpperEscape == 1 ? h.UpperFlangeThick : 0) +
                        (h.LowerEscape == 1 ? h.LowerFlangeThick : 0);
  for (std::size_t t = 0; t < 2; ++t) {
    h.HRowsUpper[t] = StoredCount(rows.UpperRows);
    h.HRowsLower[t] = StoredCount(rows.LowerRows);
    h.VStiffCount[t] = 0;
    h.PosUpper1[t] = h.PosLower1[t] = ds.HStiffPos1 * height;
    h.PosUpper21[t] = h.PosLower21[t] = ds.HStiffPos21 * height;
    h.PosUpper22[t] = h.PosLower22[t] = ds.HStiffPos22 * height;
  }
}

// One row of one web at member k, panel p and position j.
void FillRow(WebPanelRecord& row, const DataSet& ds, const Generation& g, Long k, Long p, Long j,
             Long group, int web) {
  const SectResultRecord& r = ds.SectResultPanel(g.State, At(k), At(p), At(j));
  const MaxForceRecord& e = ds.MaxForcePanel(At(k), At(p), At(j));
  const WebPoints pt = PointsOf(ds.BridgeType, web);
  const String label = WebPanelLabel(ds.Members[At(ds.MainGirderFirst + k)].NodeName, p, j);
  for (WebPanelPartRecord* h : {&row.Upper, &row.Lower}) {
    h->Label = label;
    h->Group = group;
    h->MemberNo = k;
    h->PanelNo = p;
    h->PanelWidth = ds.StiffPanels[At(k)].Widths[At(p)];
    h->UpperEscape = ds.ThickEscapeUpper;
    h->LowerEscape = ds.ThickEscapeLower;
  }
  FillUpperGeometry(row.Upper, r, web);
  FillLowerGeometry(row.Lower, r, web, ds.BearingWidth);
  FillUpperForces(row.Upper, r, pt, g, ds.UpperForceMode);
  FillLowerForces(row.Lower, r, e, pt, g, ds.LowerForceMode);
  const HorizStiffRecord& rows = ds.HorizStiffs(At(p), At(k));
  FillStiffeners(row.Upper, rows, ds);
  FillStiffeners(row.Lower, rows, ds);
}

Long StiffenerPanelCount(const DataSet& ds) {
  Long panels = 0;
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains && At(k) < ds.StiffPanels.size(); ++k)
    panels += std::max<Long>(ds.StiffPanels[At(k)].PanelCount, 0);
  return panels;
}

// The section results of the state and the panel envelopes were made for the
// current main girder, its stiffener panels and girder type, and every array
// the generation reads holds every panel.
bool SourcesCurrent(const DataSet& ds, Byte state) {
  const ModelCounts& made = ds.SectCheckCounts[state];
  const ModelCounts now = ModelCountsOf(ds);
  if (made.MemberCount != now.MemberCount || made.PanelCount != now.PanelCount) return false;
  if (ds.SectCheckFactors[state].BridgeType != ds.BridgeType) return false;
  if (!PanelEnvelopesCurrent(ds)) return false;
  const Long mains = MainGirderMemberCount(ds);
  if (mains == 0) return true;
  if (ds.MainGirderFirst < 0 || At(ds.MainGirderFirst + mains) > ds.Members.size()) return false;
  if (ds.StiffPanels.size() < At(mains) || ds.HorizStiffs.cols() < At(mains)) return false;
  const auto& results = ds.SectResultPanel;
  if (results.extent(0) < 2 || results.extent(1) < At(mains) || results.extent(3) < 3) return false;
  for (Long k = 0; k < mains; ++k) {
    const Long count = ds.StiffPanels[At(k)].PanelCount;
    if (count < 0) return false;
    if (At(count) > results.extent(2) || At(count) > ds.HorizStiffs.rows()) return false;
    if (At(count) > ds.StiffPanels[At(k)].Widths.size()) return false;
  }
  return true;
}

}  // namespace

String WebPanelLabel(const String& nodeName, Long panel, Long position) {
  static constexpr const char* kPositions[] = {"L", "C", "R"};
  return nodeName + "(" + std::to_string(panel + 1) + ")-" + kPositions[At(position) % 3];
}

std::string_view WebPanelDataRefusal(const DataSet& ds) {
  const Byte state = ds.WebStressState;
  if (state > 1 || ds.CalcDone[state == 1 ? 3 : 2] != 1)
    return state == 1 ? kWebStressReinforcedMissingText : kWebStressMissingText;
  const SectCheckApplied& applied = ds.SectCheckFactors[state];
  if (!(ds.UnevenFactorM > 0) || !(applied.UnevenFactorM > 0)) return kWebFactorMText;
  if (!(ds.UnevenFactorS > 0) || !(applied.UnevenFactorS > 0)) return kWebFactorSText;
  if (!SourcesCurrent(ds, state)) return kStaleResultsText;
  if (StiffenerPanelCount(ds) <= 0) return kWebNoPanelText;
  return "";
}

bool MakeWebPanelData(DataSet& ds, Ui& ui) {
  const std::string_view refusal = WebPanelDataRefusal(ds);
  if (!refusal.empty()) {
    if (refusal == kWebNoPanelText) ds.WebPanelCount = 0;
    ui.message(refusal, kWebCheckErrorTitle, Icon::Error);
    return false;
  }
  Generation g;
  g.State = ds.WebStressState;
  g.FactorM = ds.SectCheckFactors[g.State].UnevenFactorM;
  g.FactorS = ds.SectCheckFactors[g.State].UnevenFactorS;
  g.Box = ds.BridgeType == 2;
  const bool rightWeb = WebsApart(ds);

  const Long rows = 3 * StiffenerPanelCount(ds);
  ds.WebPanelCount = rows;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(rows) + 1);
  ds.WebSameCountInGroup = 1;

  const Long mains = MainGirderMemberCount(ds);
  Long group = 0;
  Long n = 0;
  for (Long k = 0; k < mains; ++k) {
    for (Long p = 0; p < ds.StiffPanels[At(k)].PanelCount; ++p) {
      ++group;
      for (Long j = 0; j < 3; ++j, ++n) {
        FillRow(ds.WebPanels(0, At(n)), ds, g, k, p, j, group, 0);
        if (rightWeb) FillRow(ds.WebPanels(1, At(n)), ds, g, k, p, j, 0, 1);
      }
    }
  }

  const Long groups = ds.WebPanels(0, At(rows) - 1).Upper.Group;
  ds.WebGroupMax = groups;
  if (rightWeb) {
    const Long offset = ds.WebSameStiffening == 0 ? groups : 0;
    for (Long i = 0; i < rows; ++i) {
      const WebPanelRecord& left = ds.WebPanels(0, At(i));
      WebPanelRecord& right = ds.WebPanels(1, At(i));
      right.Upper.Group = left.Upper.Group + offset;
      right.Lower.Group = left.Lower.Group + offset;
    }
    ds.WebGroupMax = groups + offset;
  }
  return true;
}

}  // namespace girvane
