/*
 * Turns the working records of the sub-panel checks into the stored web-check records, and clears
 * stored results. Each copy function takes one check record and the row's label. It scales lengths
 * from mm to m and stresses from N/mm² to kN/m², and copies the other values without scaling. The
 * plate-buckling fields go through one template, so the upper and lower records are filled the
 * same way. WebResultsShaped tests the shape of the three result arrays before anything indexes
 * them by row. The side resets clear one side of a row, then recompute AnyComputed from whatever
 * the other side still holds.
 */
#include "web/web_result_records.h"

#include <cstddef>

namespace girvane {
namespace {

// Lengths arrive in mm; for example 1200 mm times 1/1000 gives 1.2 m.
constexpr Double kToMetres = 1.0 / 1000;
// 1 N/mm² is 10⁶ N/m², which is 1000 kN/m², so 235 N/mm² is stored as 235000.
constexpr Double kToKiloNewtons = 1000;

Double Metres(Double mm) {
  return mm * kToMetres;
}

Double KnPerSquareMetre(Double nPerSquareMm) {
  return nPerSquareMm * kToKiloNewtons;
}

// The fields of the plate-buckling formula, which the upper and the lower
// detail records name alike.
template <typename Detail>
void CopySpecFields(const SpecCheckRecord& rec, const String& label, Detail& d) {
  // Only fields that both detail types name alike are set here; every other field of d keeps the
  // value the caller's default-constructed record gave it.
  d.Computed = rec.Computed;
  d.Label = label;
  d.A = Metres(rec.A);
  d.B = Metres(rec.B);
  d.T = Metres(rec.T);
  d.Alpha = rec.Alpha;
  d.Sigma1 = KnPerSquareMetre(rec.Sigma1);
  d.Sigma2 = KnPerSquareMetre(rec.Sigma2);
  d.Tau = KnPerSquareMetre(rec.Tau);
  d.Psi = rec.Psi;
  d.Eta = rec.Eta;
  d.SigmaE = KnPerSquareMetre(rec.SigmaE);
  d.KSigma = rec.KSigma;
  d.KTau = rec.KTau;
  d.ParamR = rec.ParamR;
  d.Nu = rec.Nu;
  d.NuB = rec.NuB;
  d.NuRatio = rec.NuRatio;
  d.OK = rec.OK;
}

}  // namespace

// The upper record takes only the shared fields, so it carries no Method and no web height.
WebUpperDetailRecord UpperDetailOf(const SpecCheckRecord& rec, const String& label) {
  WebUpperDetailRecord d;
  CopySpecFields(rec, label, d);
  return d;
}

WebLowerDetailRecord SpecLowerDetailOf(const SpecCheckRecord& rec, const String& label) {
  WebLowerDetailRecord d;
  CopySpecFields(rec, label, d);
  d.Method = 0;
  // The web height exists only on the lower record, so it is converted here after the shared copy
  // rather than in CopySpecFields.
  d.WebHeight = Metres(rec.WebHeight);
  return d;
}

Double CapShownFactor(Double value) {
  // Anything above 999.0 becomes the cap, so 1234.5 and also 999.5 are both stored as 999.999,
  // while 999.0 itself stays. A NaN fails the comparison and passes through unchanged.
  return value > 999.0 ? kWebShownFactorCap : value;
}

WebLowerDetailRecord DastLowerDetailOf(const DastCheckRecord& rec, const String& label) {
  WebLowerDetailRecord d;
  d.Computed = rec.Computed;
  d.Method = 1;
  d.Label = label;
  d.A = Metres(rec.A);
  d.B = Metres(rec.B);
  d.WebHeight = Metres(rec.WebHeight);
  d.T = Metres(rec.T);
  d.Grade = rec.Grade;
  d.SigmaF = KnPerSquareMetre(rec.SigmaF);
  d.Alpha = rec.Alpha;
  d.Y1 = Metres(rec.Y1);
  d.Y2 = Metres(rec.Y2);
  d.CY1 = Metres(rec.CY1);
  d.CY2 = Metres(rec.CY2);
  d.SigmaX1 = KnPerSquareMetre(rec.SigmaX1);
  d.SigmaX2 = KnPerSquareMetre(rec.SigmaX2);
  d.SigmaY1 = KnPerSquareMetre(rec.SigmaY1);
  d.SigmaY2 = KnPerSquareMetre(rec.SigmaY2);
  // Tau, Psi, SigmaE, KTau, NuRatio and OK go into the Dast-prefixed slots, so the plate-buckling
  // fields of the same lower record stay at their defaults. SpareA and SpareB go into the reserved
  // slots unscaled.
  d.DastTau = KnPerSquareMetre(rec.Tau);
  d.DastPsi = rec.Psi;
  d.PsiWeb = rec.PsiWeb;
  d.DastSigmaE = KnPerSquareMetre(rec.SigmaE);
  d.KSigmaX = rec.KSigmaX;
  d.DastReserved1 = rec.SpareA;
  d.KP1 = rec.KP1;
  d.KP2 = rec.KP2;
  d.DastKTau = rec.KTau;
  d.SigmaX1Ki = KnPerSquareMetre(rec.SigmaX1Ki);
  d.TauKi = KnPerSquareMetre(rec.TauKi);
  d.SigmaY1Ki = KnPerSquareMetre(rec.SigmaY1Ki);
  d.DastReserved2 = rec.SpareB;
  d.SigmaV0 = KnPerSquareMetre(rec.SigmaV0);
  d.SigmaVKi0 = KnPerSquareMetre(rec.SigmaVKi0);
  d.SigmaV = KnPerSquareMetre(rec.SigmaV);
  d.SigmaVKi = KnPerSquareMetre(rec.SigmaVKi);
  d.FTau = rec.FTau;
  d.LambdaV = rec.LambdaV;
  d.Kappa = rec.Kappa;
  d.VorhNuB = rec.VorhNuB;
  d.RatioKiX = rec.RatioKiX;
  d.RatioKiY = rec.RatioKiY;
  d.ErfNuBX = rec.ErfNuBX;
  d.ErfNuBY = rec.ErfNuBY;
  d.ErfNuBTau = rec.ErfNuBTau;
  d.ErfNuB = rec.ErfNuB;
  d.DastNuRatio = rec.NuRatio;
  d.DastOK = rec.OK;
  return d;
}

WebGuideSubRecord GuideSubOf(const GuideCheckRecord& rec, const String& label) {
  WebGuideSubRecord g;
  g.Computed = rec.Computed;
  g.Label = label;
  g.A = Metres(rec.A);
  g.B = Metres(rec.B);
  // CEff and ACr are lengths as well, so they are scaled like A and B.
  g.CEff = Metres(rec.CEff);
  g.WebHeight = Metres(rec.WebHeight);
  g.T = Metres(rec.T);
  g.Grade = rec.Grade;
  g.SigmaF = KnPerSquareMetre(rec.SigmaF);
  g.Alpha = rec.Alpha;
  g.Y1 = Metres(rec.Y1);
  g.Y2 = Metres(rec.Y2);
  g.SigmaX0 = KnPerSquareMetre(rec.SigmaX0);
  g.SigmaX1 = KnPerSquareMetre(rec.SigmaX1);
  g.SigmaP0 = KnPerSquareMetre(rec.SigmaP0);
  g.SigmaP1 = KnPerSquareMetre(rec.SigmaP1);
  g.SigmaC = KnPerSquareMetre(rec.SigmaC);
  g.SigmaB = KnPerSquareMetre(rec.SigmaB);
  g.Tau = KnPerSquareMetre(rec.Tau);
  g.ACr = Metres(rec.ACr);
  g.PsiP = rec.PsiP;
  g.EtaP = rec.EtaP;
  g.SigmaE = KnPerSquareMetre(rec.SigmaE);
  g.KP = rec.KP;
  g.KC = rec.KC;
  g.KB = rec.KB;
  g.KTau = rec.KTau;
  g.RP = rec.RP;
  g.RC = rec.RC;
  g.RB = rec.RB;
  g.RTau = rec.RTau;
  g.FactorP = rec.FactorP;
  g.FactorC = rec.FactorC;
  g.FactorB = rec.FactorB;
  g.FactorTau = rec.FactorTau;
  g.SigmaPCr = KnPerSquareMetre(rec.SigmaPCr);
  g.SigmaCCr = KnPerSquareMetre(rec.SigmaCCr);
  g.SigmaBCr = KnPerSquareMetre(rec.SigmaBCr);
  g.TauCr = KnPerSquareMetre(rec.TauCr);
  // Only SF and NuRatio are capped; Nu is copied as it comes.
  g.SF = CapShownFactor(rec.SF);
  g.Nu = rec.Nu;
  g.NuRatio = CapShownFactor(rec.NuRatio);
  g.OK = rec.OK;
  return g;
}

bool WebResultsShaped(const DataSet& ds) {
  // A count of zero or below is never shaped, so an empty panel table always reads as having no
  // results.
  if (ds.WebPanelCount <= 0) return false;
  const auto rows = static_cast<std::size_t>(ds.WebPanelCount);
  auto shaped = [rows](const auto& a) {
    // Extent 0 is the state, 1 the web and 2 the row. All three arrays must match the current
    // panel count; if that count changes, the results are unreadable until the arrays are made
    // again.
    return a.extent(0) == 2 && a.extent(1) == 2 && a.extent(2) == rows;
  };
  return shaped(ds.WebResultSum) && shaped(ds.WebResultDetail) && shaped(ds.WebResultGuide);
}

void ResetWebResultsOfState(DataSet& ds, Byte state) {
  // The row count is taken from WebResultSum alone and used for the other two arrays, so they must
  // share its third extent. The state index is not checked and must be 0 or 1.
  const std::size_t rows = ds.WebResultSum.extent(2);
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t web = 0; web < 2; ++web) {
      ds.WebResultSum(state, web, i) = {};
      ds.WebResultDetail(state, web, i) = {};
      ds.WebResultGuide(state, web, i) = {};
    }
  }
}

Byte AnyComputedOf(const WebSumRecord& sum) {
  // Slot i of the upper and lower arrays is checked together, and only the value 1 counts as
  // computed.
  for (std::size_t i = 0; i < sum.UpperComputed.size(); ++i)
    if (sum.UpperComputed[i] == 1 || sum.LowerComputed[i] == 1) return 1;
  return 0;
}

void ResetUpperSide(WebSumRecord& sum, WebDetailRecord& detail) {
  sum.UpperStiffText.clear();
  sum.UpperComputed = {};
  sum.UpperNu = {};
  sum.UpperNuReq = {};
  sum.UpperRatio = {};
  sum.UpperOK = {};
  // This recomputation must follow the clearing above: done first, it would keep the stale upper
  // flags. Afterwards it reflects the lower side alone.
  sum.AnyComputed = AnyComputedOf(sum);
  detail.UpperSub = {};
}

// The lower side also owns the vertical-stiffener text and the guideline sub-panels, so those are
// cleared with it.
void ResetLowerSide(WebSumRecord& sum, WebDetailRecord& detail, WebGuideRecord& guide) {
  sum.LowerStiffText.clear();
  sum.VertStiffText.clear();
  sum.LowerComputed = {};
  sum.LowerNu = {};
  sum.LowerNuReq = {};
  sum.LowerRatio = {};
  sum.LowerOK = {};
  // As on the upper side, this runs after the clearing, so only upper slots can keep AnyComputed
  // at 1.
  sum.AnyComputed = AnyComputedOf(sum);
  detail.LowerSub = {};
  guide.GuideSub = {};
}

}  // namespace girvane
