/*
 * Checks one half of a row of the web panel table for one state and web. The half's record is
 * turned into check units with the non-uniformity factors applied, then split at its horizontal
 * stiffeners into at most three sub-panels. Each sub-panel goes to a buckling formula, and the
 * results fill the state's summary and detail records, plus the guideline record on the lower
 * side. The upper side always uses the specification check; the lower side chooses its formula
 * from the lower-side method and the half's reaction.
 */
#include "web/web_panel_checks.h"

#include <array>
#include <cstddef>
#include <string>

#include "web/panel_buckle_dast012.h"
#include "web/panel_buckle_guide.h"
#include "web/panel_buckle_spec.h"
#include "web/panel_in_mm.h"
#include "web/web_result_records.h"

namespace girvane {
namespace {

// Two stiffener rows at most (CommonInputUsable rejects more) give at most three sub-panels, so
// subs and the per-sub-panel result arrays are indexed 0 to 2 only.
constexpr std::size_t kMaxSubPanels = 3;

// One half of a row in the units of the checks (mm, N/mm², N), with the
// non-uniformity factors applied.
struct PanelInput : PanelInMm {
  Double Reaction = 0, SigmaF = 0;
  Byte Grade = 0;
};

PanelInput InputOf(const DataSet& ds, const WebPanelPartRecord& h, Byte state) {
  PanelInput in{PanelInMmOf(h, state, ds.UnevenFactorM, ds.UnevenFactorS)};
  // Scaled by 1000 into the checks' unit and by the reaction factor.
  in.Reaction = h.Reaction * 1000 * ds.UnevenFactorR;
  // Undoes the factor of 1000 with which the table generation stores the yield point.
  in.SigmaF = h.YieldStress / 1000;
  in.Grade = h.Grade;
  return in;
}

// The tests both sides share: factors set, a panel, at most two rows of
// horizontal stiffeners on each side, each with a position.
bool CommonInputUsable(const DataSet& ds, const PanelInput& in) {
  // Only a negative factor stops the row here; a factor of 0 passes this test.
  if (!(ds.UnevenFactorM >= 0 && ds.UnevenFactorS >= 0 && ds.UnevenFactorR >= 0)) return false;
  if (!(in.L > 0 && in.Hw > 0)) return false;
  // The table stores 255 for a stiffener count a byte cannot hold, so such a row stops here.
  if (in.NU > 2 || in.NL > 2) return false;
  if (in.NU == 1 && !(in.PU1 > 0)) return false;
  if (in.NU == 2 && !(in.PU21 > 0 && in.PU22 > 0)) return false;
  if (in.NL == 1 && !(in.PL1 > 0)) return false;
  if (in.NL == 2 && !(in.PL21 > 0 && in.PL22 > 0)) return false;
  return true;
}

// A sub-panel the formulas cannot take: no length, height or thickness.
bool Degenerate(Double a, Double b, Double t) {
  return !(a > 0 && b > 0 && t > 0);
}

String CountText(const char* letter, int count) {
  return letter + std::to_string(count);
}

// ---- Upper side ----------------------------------------------------------

struct UpperSubPanel {
  Double A = 0, Top = 0, Bottom = 0;
};

// A degenerate sub-panel is marked computed but failed, so it is shown as a failure rather than
// left blank.
void CheckUpperSubPanel(SpecCheckRecord& rec) {
  if (Degenerate(rec.A, rec.B, rec.T)) {
    rec.Computed = 1;
    rec.OK = 0;
    return;
  }
  CalcPanelBuckleSpec(rec);
}

}  // namespace

void CalcWebUpper(DataSet& ds, Byte state, Byte web, Long row) {
  const auto r = static_cast<std::size_t>(row);
  WebSumRecord& sum = ds.WebResultSum(state, web, r);
  WebDetailRecord& detail = ds.WebResultDetail(state, web, r);
  ResetUpperSide(sum, detail);
  const WebPanelPartRecord& half = ds.WebPanels(web, r).Upper;
  const PanelInput in = InputOf(ds, half, state);
  if (!CommonInputUsable(ds, in)) return;

  // The lowest upper-side stiffener ends the checked region at depth yB; the
  // web below belongs to the lower side.
  Double yB = in.Hw;
  // Lower-side positions are heights above the bottom flange, so this turns them into a depth from
  // the top: Hw 2000, PL1 400 and EL 0 give yB 1600.
  if (in.NL == 1) yB = in.Hw - in.PL1 + in.EL;
  if (in.NL == 2) yB = in.Hw - in.PL22 + in.EL;
  // Only the sub-panel that reaches yB is divided by the vertical stiffeners; those above it span
  // the whole length L. For example, L 3000 with NV 2 gives 1000.
  const Double shortA = in.L / (in.NV + 1);

  std::array<UpperSubPanel, kMaxSubPanels> subs{};
  if (in.NU == 0) {
    subs[0] = {shortA, 0, yB};
  } else if (in.NU == 1) {
    // Upper positions are measured from the top, less EU.
    const Double y1 = in.PU1 - in.EU;
    subs[0] = {in.L, 0, y1};
    subs[1] = {shortA, y1, yB};
  } else {
    const Double y1 = in.PU21 - in.EU;
    const Double y2 = in.PU22 - in.EU;
    subs[0] = {in.L, 0, y1};
    subs[1] = {in.L, y1, y2};
    subs[2] = {shortA, y2, yB};
  }
  // Linear from SigmaU at the top (y 0) to SigmaL at the bottom (y Hw): with 100 and -100, Hw 2000
  // and y 500, the result is 50.
  auto sigmaAt = [&in](Double y) { return in.SigmaU + (in.SigmaL - in.SigmaU) * y / in.Hw; };

  sum.UpperStiffText = CountText("H", in.NU);
  // Runs NU+1 times, once for each sub-panel filled above.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(in.NU); ++i) {
    SpecCheckRecord rec;
    rec.A = subs[i].A;
    rec.WebHeight = in.Hw;
    rec.B = subs[i].Bottom - subs[i].Top;
    rec.T = in.T;
    rec.AllowInc = ds.AllowIncFactor;
    rec.Sigma1 = sigmaAt(subs[i].Top);
    rec.Sigma2 = sigmaAt(subs[i].Bottom);
    rec.Tau = in.Tau;
    CheckUpperSubPanel(rec);

    sum.UpperComputed[i] = rec.Computed;
    sum.UpperNu[i] = rec.Nu;
    sum.UpperNuReq[i] = rec.NuB;
    // With no positive required factor, the ratio is 0 and the sub-panel counts as failed.
    const bool divisible = sum.UpperNuReq[i] > 0;
    sum.UpperRatio[i] = divisible ? sum.UpperNu[i] / sum.UpperNuReq[i] : 0;
    sum.UpperOK[i] = divisible ? rec.OK : Byte{0};
    detail.UpperSub[i] = UpperDetailOf(rec, half.Label);
  }
  sum.AnyComputed = AnyComputedOf(sum);
}

namespace {

// ---- Lower side ----------------------------------------------------------

enum class LowerMethod { Spec, Dast, Guide2001, Guide2012, Handbook, None };

// For method 0 the reaction is the table's value before the reaction factor; any value above 0
// selects the DASt check.
LowerMethod LowerMethodOf(Byte checkMethod, Double tableReaction) {
  switch (checkMethod) {
    case 0: return tableReaction > 0 ? LowerMethod::Dast : LowerMethod::Spec;
    case 1: return LowerMethod::Guide2001;
    case 2: return LowerMethod::Guide2012;
    case 3: return LowerMethod::Handbook;
    default: return LowerMethod::None;
  }
}

struct LowerSubPanel {
  Double Y1 = 0, Y2 = 0;
};

struct SumEntry {
  Byte Computed = 0;
  Double Nu = 0, NuReq = 0, Divisor = 0, Dividend = 0;
  Byte OK = 0;
};

// The cap is applied to the shown factor and ratio only, after OK has been decided from the
// uncapped ratio.
void StoreLowerSum(WebSumRecord& sum, std::size_t i, const SumEntry& e, bool capped) {
  sum.LowerComputed[i] = e.Computed;
  sum.LowerNu[i] = e.Nu;
  sum.LowerNuReq[i] = e.NuReq;
  const bool divisible = e.Divisor > 0;
  sum.LowerRatio[i] = divisible ? e.Dividend / e.Divisor : 0;
  sum.LowerOK[i] = divisible ? e.OK : Byte{0};
  if (capped) {
    sum.LowerNu[i] = CapShownFactor(sum.LowerNu[i]);
    sum.LowerRatio[i] = CapShownFactor(sum.LowerRatio[i]);
  }
}

void CheckSpec(const DataSet& ds, const PanelInput& in, const LowerSubPanel& s, Double a,
               WebSumRecord& sum, WebLowerDetailRecord& slot, std::size_t i, const String& label) {
  // Measured from the bottom: z 0 gives SigmaL and z Hw gives SigmaU, the reverse of the upper
  // side.
  auto sigmaAt = [&in](Double z) { return in.SigmaL + (in.SigmaU - in.SigmaL) * z / in.Hw; };
  SpecCheckRecord rec;
  rec.A = a;
  rec.WebHeight = in.Hw;
  rec.B = s.Y2 - s.Y1;
  rec.T = in.T;
  rec.AllowInc = ds.AllowIncFactor;
  rec.Sigma1 = sigmaAt(s.Y1);
  rec.Sigma2 = sigmaAt(s.Y2);
  rec.Tau = in.Tau;
  if (Degenerate(rec.A, rec.B, rec.T)) {
    rec.Computed = 1;
    rec.OK = 0;
  } else {
    CalcPanelBuckleSpec(rec);
  }
  // The ratio is existing over required, Nu/NuB.
  StoreLowerSum(sum, i, {rec.Computed, rec.Nu, rec.NuB, rec.NuB, rec.Nu, rec.OK}, false);
  slot = SpecLowerDetailOf(rec, label);
}

void CheckDast(const DataSet& ds, const PanelInput& in, const LowerSubPanel& s, Double a,
               WebSumRecord& sum, WebLowerDetailRecord& slot, std::size_t i, const String& label) {
  DastCheckRecord rec;
  rec.LoadCase = ds.AllowLoadCase;
  rec.TensionMode = ds.LowerTensionCheck;
  rec.FlangeMode = ds.LowerFlangeInReaction;
  rec.A = a;
  rec.B = s.Y2 - s.Y1;
  rec.WebHeight = in.Hw;
  rec.T = in.T;
  rec.UpperFlangeThick = in.TU;
  rec.LowerFlangeThick = in.TL;
  rec.Y1 = s.Y1;
  rec.Y2 = s.Y2;
  rec.C = in.C;
  rec.Grade = in.Grade;
  rec.SigmaF = in.SigmaF;
  rec.SigmaLoaded = in.SigmaL;
  rec.SigmaFar = in.SigmaU;
  rec.Tau = in.Tau;
  rec.Reaction = in.Reaction;
  if (Degenerate(rec.A, rec.B, rec.T)) {
    rec.Computed = 1;
    rec.OK = 0;
  } else {
    CalcPanelBuckleDast012(rec, ds.DastAllowInc, ds.AllowIncFactor);
  }
  // The ratio is VorhNuB/ErfNuB, existing over required.
  StoreLowerSum(sum, i, {rec.Computed, rec.VorhNuB, rec.ErfNuB, rec.ErfNuB, rec.VorhNuB, rec.OK},
                false);
  slot = DastLowerDetailOf(rec, label);
}

void CheckGuide(const DataSet& ds, const PanelInput& in, const LowerSubPanel& s, Double a,
                LowerMethod method, WebSumRecord& sum, WebGuideSubRecord& slot, std::size_t i,
                const String& label) {
  GuideCheckRecord rec;
  rec.FlangeMode = ds.LowerFlangeInReaction;
  rec.NuRequired = ds.GuideSafetyFactor;
  rec.A = a;
  rec.B = s.Y2 - s.Y1;
  rec.C = in.C;
  rec.WebHeight = in.Hw;
  rec.T = in.T;
  rec.UpperFlangeThick = in.TU;
  rec.LowerFlangeThick = in.TL;
  rec.Grade = in.Grade;
  rec.SigmaF = in.SigmaF;
  rec.SigmaLoaded = in.SigmaL;
  rec.SigmaFar = in.SigmaU;
  rec.Y1 = s.Y1;
  rec.Y2 = s.Y2;
  rec.Reaction = in.Reaction;
  rec.Tau = in.Tau;
  const bool handbook = method == LowerMethod::Handbook;
  if (Degenerate(rec.A, rec.B, rec.T)) {
    rec.Computed = 1;
    rec.OK = 0;
  } else if (handbook) {
    CalcPanelBuckleHandbook(rec, ds.AllowIncFactor);
  } else {
    CalcPanelBuckleGuide(rec,
                         method == LowerMethod::Guide2001 ? kGuideEdition2001 : kGuideEdition2012);
  }
  // The handbook's existing value is an interaction sum: its ratio is the
  // reciprocal.
  const SumEntry entry = handbook ? SumEntry{rec.Computed, rec.SF, rec.Nu, rec.SF, 1.0, rec.OK}
                                  : SumEntry{rec.Computed, rec.SF, rec.Nu, rec.Nu, rec.SF, rec.OK};
  // For a guideline edition the ratio is SF/Nu, so SF 2.4 against Nu 2.0 gives 1.2; for the
  // handbook, SF 0.8 gives 1.25.
  StoreLowerSum(sum, i, entry, true);
  slot = GuideSubOf(rec, label);
}

}  // namespace

void CalcWebLower(DataSet& ds, Byte state, Byte web, Long row) {
  const auto r = static_cast<std::size_t>(row);
  WebSumRecord& sum = ds.WebResultSum(state, web, r);
  WebDetailRecord& detail = ds.WebResultDetail(state, web, r);
  WebGuideRecord& guide = ds.WebResultGuide(state, web, r);
  ResetLowerSide(sum, detail, guide);
  const WebPanelPartRecord& half = ds.WebPanels(web, r).Lower;
  const PanelInput in = InputOf(ds, half, state);
  // The lower side also needs a positive bearing width C and web thickness T, since the roller
  // load spreads over C.
  if (!CommonInputUsable(ds, in) || !(in.C > 0 && in.T > 0)) return;

  // The lowest upper-side stiffener ends the region at height zT; the
  // vertical stiffeners run from the bottom flange up to it.
  Double zT = in.Hw;
  // The height of the lowest upper-side stiffener above the bottom: Hw 2000, PU1 500 and EU 0 give
  // zT 1500.
  if (in.NU == 1) zT = in.Hw - in.PU1 + in.EU;
  if (in.NU == 2) zT = in.Hw - in.PU22 + in.EU;
  // Every lower sub-panel uses the shortened length, because the vertical stiffeners run up to zT.
  const Double a = in.L / (in.NV + 1);

  std::array<LowerSubPanel, kMaxSubPanels> subs{};
  if (in.NL == 0) {
    subs[0] = {0, zT};
  } else if (in.NL == 1) {
    const Double z1 = in.PL1 - in.EL;
    subs[0] = {0, z1};
    subs[1] = {z1, zT};
  } else {
    const Double z1 = in.PL21 - in.EL;
    const Double z2 = in.PL22 - in.EL;
    subs[0] = {0, z1};
    subs[1] = {z1, z2};
    subs[2] = {z2, zT};
  }

  sum.LowerStiffText = CountText("H", in.NL);
  // With no vertical stiffeners the text stays empty rather than showing V0.
  sum.VertStiffText = in.NV > 0 ? CountText("V", in.NV) : String();
  const LowerMethod method = LowerMethodOf(ds.LowerCheckMethod, half.Reaction);
  // A method outside 0 to 3 still leaves the stiffener texts set but no sub-panel results.
  if (method == LowerMethod::None) return;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(in.NL); ++i) {
    switch (method) {
      case LowerMethod::Spec:
        CheckSpec(ds, in, subs[i], a, sum, detail.LowerSub[i], i, half.Label);
        break;
      case LowerMethod::Dast:
        CheckDast(ds, in, subs[i], a, sum, detail.LowerSub[i], i, half.Label);
        break;
      // Guideline and handbook results go to the guideline record, not the detail record.
      default: CheckGuide(ds, in, subs[i], a, method, sum, guide.GuideSub[i], i, half.Label); break;
    }
  }
  sum.AnyComputed = AnyComputedOf(sum);
}

}  // namespace girvane
