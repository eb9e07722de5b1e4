/*
 * Turns the stresses stored at each stress point into verdicts. Judge walks every check case of a
 * state through ForEachCheckCase. For each present case it runs JudgePoint on each point (4, or 16
 * for box girders), which picks the signed allowable, the resisting moment and shear, and the
 * combined ratio. It then condenses the points into the case summary with SummariseFourPoints or
 * SummariseBox. Cases with a zero divisor are gathered into the returned error text, and the three
 * public entry points differ only in the girder kind they pass down.
 */
#include "section/sect_judge.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "model/maths.h"
#include "section/sect_check_walk.h"

namespace girvane {
namespace {

// Chooses the compressive allowable in JudgePoint, the shear resistance formula, the number of
// points judged and the summary rule.
enum class Girder { General, Plate, Box };

// Below this shear ratio the resisting moment is not reduced.
constexpr Double kShearRatioUnreduced = 0.45;

// A ratio of the rule; a zero divisor marks the point as undefined.
Double Ratio(Double value, Double allowable, bool& undefined) {
  // A zero divisor sets the caller's flag and yields 0, so evaluation continues and the flag
  // collects over several ratios.
  if (allowable == 0.0) {
    undefined = true;
    return 0.0;
  }
  return value / allowable;
}

// Judges one point; false when a ratio of the rule has no value.
bool JudgePoint(StressPointResult& p, Double inertia, Girder girder, bool shearAsStored) {
  // Zero stress counts as tension. Compressive allowables are stored positive and negated here, so
  // SigmaAllow carries the sign of the stress; plate and box girders first take the smaller of the
  // compressive and local-buckling values.
  if (p.Sigma >= 0.0) {
    p.SigmaAllow = p.SigmaAllowTension;
  } else {
    p.SigmaAllow =
        girder == Girder::General ? -p.SigmaAllowComp : -Min2(p.SigmaAllowComp, p.SigmaAllowLocal);
  }
  p.ResistMoment = CalcResistMoment(inertia, p.PosY, p.SigmaAllow, p.Tau, p.TauAllow);
  p.ResistShear = girder == Girder::Box ? CalcResistShearBG(p.ShearCoef, p.TauAllow)
                                        : CalcResistShear(p.ShearCoef, p.TauAllow);
  bool undefined = false;
  // The normal ratio divides by the tensile allowable whatever the stress sign; e.g. σ = -150, σta
  // = 140, τ = 60, τa = 80 gives 1.148 + 0.5625 = 1.71, above the 1.2 limit.
  const Double normal = Ratio(p.Sigma, p.SigmaAllowTension, undefined);
  const Double shear = Ratio(p.Tau, p.TauAllow, undefined);
  p.CombinedRatio = normal * normal + shear * shear;
  const bool normalOk = std::abs(p.Sigma) <= std::abs(p.SigmaAllow);
  // With shearAsStored a negative TauAllow can never pass; otherwise its magnitude is compared.
  const bool shearOk =
      shearAsStored ? std::abs(p.Tau) <= p.TauAllow : std::abs(p.Tau) <= std::abs(p.TauAllow);
  const bool combinedOk = p.CombinedRatio <= kCombinedRatioLimit;
  // An undefined ratio fails the point even when every other test passes.
  p.Ok = (normalOk && shearOk && combinedOk && !undefined) ? 1 : 0;
  return !undefined;
}

// Points 0 and 3 are the upper and lower fibres and point 1 supplies the web shear; with
// webRatioOnly the case ratio ignores the two fibre points.
void SummariseFourPoints(SectCaseResult& r, bool webRatioOnly) {
  const auto& p = r.Points;
  r.SigmaUpper = p[0].Sigma;
  r.SigmaAllowUpper = p[0].SigmaAllow;
  r.SigmaLower = p[3].Sigma;
  r.SigmaAllowLower = p[3].SigmaAllow;
  r.TauWeb = p[1].Tau;
  r.TauAllowWeb = p[1].TauAllow;
  r.RatioMax = webRatioOnly ? Max2(p[1].CombinedRatio, p[2].CombinedRatio)
                            : Max4(p[0].CombinedRatio, p[1].CombinedRatio, p[2].CombinedRatio,
                                   p[3].CombinedRatio);
}

// The governing point of a group: the largest ratio value(k) / allowable(k),
// the later one of equal ratios.
template <typename Value, typename Allow>
void Govern(const SectCaseResult& r, std::initializer_list<std::size_t> points, Double& value,
            Double& allowable, bool magnitude, bool& undefined, Value valueOf, Allow allowOf) {
  for (std::size_t k : points) {
    const Double v = valueOf(r.Points[k]), a = allowOf(r.Points[k]);
    // The running ratio is recomputed from value and allowable on each pass; the seeds (0 over
    // ±1e99) make it 0, so any point with a non-negative ratio replaces the seed. Ratio runs
    // before the zero test so that a zero allowable still marks the case undefined while that
    // point is skipped.
    Double stored = value / allowable;
    Double candidate = Ratio(v, a, undefined);
    if (a == 0.0) continue;
    // Shear competes by magnitude, the two normal groups by signed ratio.
    if (magnitude) {
      stored = std::abs(stored);
      candidate = std::abs(candidate);
    }
    if (!(stored > candidate)) {
      value = v;
      allowable = a;
    }
  }
}

// Upper flange group is points 0 to 3 and 14, lower flange 4 to 7 and 15, webs 8 to 13; the case
// ratio is the largest over all 16 points.
bool SummariseBox(SectCaseResult& r) {
  bool undefined = false;
  const auto sigma = [](const StressPointResult& p) { return p.Sigma; };
  const auto sigmaAllow = [](const StressPointResult& p) { return p.SigmaAllow; };
  const auto tau = [](const StressPointResult& p) { return p.Tau; };
  const auto tauAllow = [](const StressPointResult& p) { return p.TauAllow; };
  r.SigmaUpper = 0.0;
  r.SigmaAllowUpper = 1e99;
  Govern(r, {0, 1, 2, 3, 14}, r.SigmaUpper, r.SigmaAllowUpper, false, undefined, sigma, sigmaAllow);
  r.SigmaLower = 0.0;
  r.SigmaAllowLower = -1e99;
  Govern(r, {4, 5, 6, 7, 15}, r.SigmaLower, r.SigmaAllowLower, false, undefined, sigma, sigmaAllow);
  r.TauWeb = 0.0;
  r.TauAllowWeb = 1e99;
  Govern(r, {8, 9, 10, 11, 12, 13}, r.TauWeb, r.TauAllowWeb, true, undefined, tau, tauAllow);
  r.RatioMax = r.Points[0].CombinedRatio;
  for (std::size_t k = 1; k < 16; ++k) r.RatioMax = Max2(r.RatioMax, r.Points[k].CombinedRatio);
  return !undefined;
}

String Judge(DataSet& ds, Byte state, Girder girder) {
  String errors;
  ForEachCheckCase(ds, state, [&](CheckCase& one) {
    SectCaseResult& r = one.Result;
    // A case without data passes and is otherwise left untouched.
    if (r.Present != 1) {
      r.Ok = 1;
      return;
    }
    const bool atPanel = one.At.Family == CheckFamily::Panel;
    // General sections keep the shear test against the allowable as stored
    // (and the web-only ratio) at sections, blocks and nodes.
    const bool generalOffPanel = girder == Girder::General && !atPanel;
    const std::size_t points = girder == Girder::Box ? 16 : 4;
    bool defined = true;
    bool ok = true;
    for (std::size_t k = 0; k < points; ++k) {
      // JudgePoint is called before the && so every point is judged even after an undefined one.
      defined = JudgePoint(r.Points[k], r.Inertia, girder, generalOffPanel) && defined;
      ok = ok && r.Points[k].Ok == 1;
    }
    if (girder == Girder::Box) {
      defined = SummariseBox(r) && defined;
    } else {
      SummariseFourPoints(r, generalOffPanel);
    }
    // The case flag reflects the point verdicts only; an undefined box summary shows up solely in
    // the error text.
    r.Ok = ok ? 1 : 0;
    if (!defined) errors += " " + CheckPositionCode(one.At) + "_" + std::to_string(one.Case);
  });
  return errors.empty() ? String{} : "ErrZeroAllow" + errors;
}

}  // namespace

Double CalcResistMoment(Double inertia, Double posY, Double sigmaAllow, Double tau,
                        Double tauAllow) {
  // With τ/τa = 0.6 the factor is sqrt(1.2 - 0.36) = 0.917; once r² reaches 1.2 (r about 1.095)
  // the point resists no moment. A non-positive tauAllow leaves the factor at 1.
  Double factor = 1.0;
  if (tauAllow > 0.0) {
    const Double r = std::abs(tau) / tauAllow;
    if (r > kShearRatioUnreduced) {
      factor = r * r >= kCombinedRatioLimit ? 0.0 : std::sqrt(kCombinedRatioLimit - r * r);
    }
  }
  // The negated comparison also returns 0 for a NaN position.
  if (!(std::abs(posY) > 0.0)) return 0.0;
  return inertia * sigmaAllow / posY * factor;
}

Double CalcResistShear(Double shearCoef, Double tauAllow) {
  return shearCoef * tauAllow;
}

Double CalcResistShearBG(Double shearCoef, Double tauAllow) {
  // shearCoef is stress per unit force, so the allowable over it is a force; e.g. 80 / 0.002 =
  // 40000.
  if (shearCoef > 0.0) return tauAllow / shearCoef;
  return tauAllow >= 0.0 ? 1e100 : -1e100;
}

String CalcSectJudgeOG(DataSet& ds, Byte state) {
  return Judge(ds, state, Girder::General);
}

String CalcSectJudgeIG(DataSet& ds, Byte state) {
  return Judge(ds, state, Girder::Plate);
}

String CalcSectJudgeBG(DataSet& ds, Byte state) {
  return Judge(ds, state, Girder::Box);
}

}  // namespace girvane
