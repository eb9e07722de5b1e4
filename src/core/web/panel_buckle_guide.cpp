/*
 * Checks a web sub-panel under a roller reaction, edge normal stress and shear, either by
 * guideline edition or by the handbook with a fixed divisor and allowIncFactor. Both entry points
 * run fillStresses first and stop as failed without a yield point. They then run fillSlenderness,
 * which zeroes every value of a term that does not act. Each then sets a critical stress per
 * acting term and combines the stress-to-critical ratios into a safety factor compared with the
 * required one. The record carries inputs and results alike.
 */
#include "web/panel_buckle_guide.h"

#include <cmath>

#include "model/maths.h"
#include "section/steel_grade.h"
#include "web/buckle_coefficients.h"

namespace girvane {

namespace {

// Which stresses act on the sub-panel, each with its slenderness R computed.
struct ActingTerms {
  bool patch = false;
  bool compression = false;
  bool bending = false;
  bool shear = false;
};

// Stresses, bearing width and effective length; false when the sub-panel has
// no yield point, and then nothing further is computed.
bool fillStresses(GuideCheckRecord& rec) {
  // With both SigmaF and Grade at 0, SigmaF stays 0, and the function then reports no yield point.
  if (rec.SigmaF == 0.0 && rec.Grade != 0) rec.SigmaF = GetYieldPoint(rec.Grade, rec.T);

  const Double h = rec.WebHeight;
  const Double gradient = rec.SigmaFar - rec.SigmaLoaded;
  // Example: SigmaLoaded −100, SigmaFar 100, h 1000, Y1 200, Y2 600 gives s1 = −60 and s2 = 20, so
  // SigmaX0 = 20 and SigmaX1 = −60.
  const Double s1 = rec.SigmaLoaded + gradient * rec.Y1 / h;
  const Double s2 = rec.SigmaLoaded + gradient * rec.Y2 / h;
  rec.SigmaX0 = s2 > s1 ? s2 : s1;
  rec.SigmaX1 = s2 > s1 ? s1 : s2;

  if (rec.SigmaX0 <= 0.0 && rec.SigmaX1 <= 0.0) {
    rec.SigmaB = 0.0;
    rec.SigmaC = 0.0;
  } else {
    // In that example SigmaB = 40 and SigmaC = −20, which is clamped to 0, so only bending acts.
    rec.SigmaB = (rec.SigmaX0 - rec.SigmaX1) / 2.0;
    rec.SigmaC = (rec.SigmaX0 + rec.SigmaX1) / 2.0;
    if (rec.SigmaC <= 0.0) rec.SigmaC = 0.0;
  }

  rec.Alpha = rec.A / rec.B;
  rec.SigmaE = EulerPlateStress(rec.T, rec.B);

  // A FlangeMode other than 0 or 1 leaves CEff as the record held it.
  if (rec.FlangeMode == 0) {
    rec.CEff = rec.C;
  } else if (rec.FlangeMode == 1) {
    rec.CEff = rec.C + 2.0 * rec.LowerFlangeThick;
  }
  const Double c = rec.CEff;

  const Double bearingStress = rec.Reaction / (c * rec.T);
  // The bearing stress falls linearly with the distance from the loaded edge, reaching 0 at Y = h.
  rec.SigmaP0 = (1.0 - rec.Y1 / h) * bearingStress;
  rec.SigmaP1 = (1.0 - rec.Y2 / h) * bearingStress;

  const Double b = rec.B;
  // The two formulas meet at b = c, where both give 2.1c.
  rec.ACr = b > c ? 1.5 * b + 0.6 * c : 0.1 * b * b / c + b + c;
  // The stresses above are kept in the record even when the check then fails for want of a yield
  // point.
  return rec.SigmaF > 0.0;
}

// Buckling coefficients and slenderness of every acting term; the critical
// stress of a term that does not act is 0.
ActingTerms fillSlenderness(GuideCheckRecord& rec) {
  ActingTerms acting;
  const Double sigmaF = rec.SigmaF;
  const Double sigmaE = rec.SigmaE;

  // A term that does not act keeps a critical stress of 0, so termRatio gives 0 for it and it
  // drops out of the interaction.
  if (rec.SigmaP0 > 0.0) {
    const Double aEff = Min2(rec.A, rec.ACr);  // no longer than the sub-panel
    const Double c = rec.CEff;
    const Double psiP = rec.SigmaP1 / rec.SigmaP0;
    rec.PsiP = psiP;
    const Double onePlus = psiP + 1.0;
    // Example: uniform bearing stress (ψP = 1) gives 5/8 = 0.625; ψP = 0 gives 1.
    rec.EtaP = (psiP * psiP + 3.0 * psiP + 1.0) / (onePlus * onePlus * onePlus);
    const Double shape = rec.B / aEff;
    rec.KP = (2.4 * shape * shape + 0.8) * (c / aEff + aEff / c) * rec.EtaP;
    rec.RP = std::sqrt(sigmaF / (rec.KP * sigmaE));
    acting.patch = true;
  } else {
    rec.PsiP = rec.EtaP = rec.KP = rec.RP = rec.SigmaPCr = 0.0;
  }

  if (rec.SigmaC > 0.0) {
    // Uniform compression takes kσ at ψ = 1 and bending takes it at ψ = −1.
    rec.KC = BuckleCoefSigma(1.0, rec.Alpha);
    rec.RC = std::sqrt(sigmaF / (rec.KC * sigmaE));
    acting.compression = true;
  } else {
    rec.KC = rec.RC = rec.SigmaCCr = 0.0;
  }

  if (rec.SigmaB > 0.0) {
    rec.KB = BuckleCoefSigma(-1.0, rec.Alpha);
    rec.RB = std::sqrt(sigmaF / (rec.KB * sigmaE));
    acting.bending = true;
  } else {
    rec.KB = rec.RB = rec.SigmaBCr = 0.0;
  }

  if (rec.Tau > 0.0) {
    rec.KTau = BuckleCoefTau(rec.Alpha);
    rec.RTau = std::sqrt(sigmaF / (rec.KTau * sigmaE));
    acting.shear = true;
  } else {
    rec.KTau = rec.RTau = rec.TauCr = 0.0;
  }
  return acting;
}

// stress / critical stress, 0 when the critical stress is not positive.
Double termRatio(Double stress, Double critical) {
  return critical > 0.0 ? stress / critical : 0.0;
}

struct TermRatios {
  Double patch, compression, bending, shear;
};

TermRatios termRatios(const GuideCheckRecord& rec) {
  return {termRatio(rec.SigmaP0, rec.SigmaPCr), termRatio(rec.SigmaC, rec.SigmaCCr),
          termRatio(rec.SigmaB, rec.SigmaBCr), termRatio(rec.Tau, rec.TauCr)};
}

void markNothingActs(GuideCheckRecord& rec) {
  rec.SF = 0.0;
  rec.Nu = 0.0;
  rec.NuRatio = 0.0;
  rec.Computed = 0;
  rec.OK = 1;
}

// A sub-panel without a yield point (a grade left empty) cannot be shown safe;
// it must not pass as unloaded.
void markFailed(GuideCheckRecord& rec, Double requiredFactor) {
  rec.SF = 0.0;
  rec.Nu = requiredFactor;
  rec.NuRatio = 0.0;
  rec.OK = 0;
  rec.Computed = 1;
}

// Critical stress of the guideline: factor·σF up to the limit of R, beyond it
// 0.84·(r0/R)^exponent·σF. Stores the factor used.
Double guideCritical(Double r, Double limit, Double lowFactor, Double r0, Double exponent,
                     Double yield, Double& factor) {
  // factor records the branch taken: lowFactor up to the limit, 0.84 beyond it.
  if (r <= limit) {
    factor = lowFactor;
    return lowFactor * yield;
  }
  factor = 0.84;
  return 0.84 * std::pow(r0 / r, exponent) * yield;
}

Double handbookCritical(Double r, Double limit, Double exponent, Double yield, Double divisor) {
  // At r = limit both branches give yield/divisor, so the curve has no step.
  if (r <= limit) return yield / divisor;
  return std::pow(limit / r, exponent) * yield / divisor;
}

}  // namespace

void CalcPanelBuckleGuide(GuideCheckRecord& rec, Byte edition) {
  if (!fillStresses(rec)) {
    markFailed(rec, rec.NuRequired);
    return;
  }
  const ActingTerms acting = fillSlenderness(rec);
  const Double sigmaF = rec.SigmaF;
  // With any other edition, bending and shear keep a critical stress of 0 and drop out, and SF and
  // Nu stay as the record held them.
  const bool known = edition == kGuideEdition2001 || edition == kGuideEdition2012;

  // Example: RP = 1.0 gives 0.84·0.7^0.8·σF ≈ 0.63·σF.
  if (acting.patch) rec.SigmaPCr = guideCritical(rec.RP, 0.63, 0.92, 0.7, 0.8, sigmaF, rec.FactorP);
  if (acting.compression) {
    rec.SigmaCCr = guideCritical(rec.RC, 0.63, 0.92, 0.7, 0.8, sigmaF, rec.FactorC);
  }
  if (acting.bending && known) {
    const Double low = edition == kGuideEdition2001 ? 1.0 : 0.92;
    rec.SigmaBCr = guideCritical(rec.RB, 0.89, low, 1.0, 0.8, sigmaF, rec.FactorB);
  }
  if (acting.shear && known) {
    const Double root3 = std::sqrt(3.0);
    // The 2001 edition lowers the shear yield to 0.92·σF/√3 and uses the limit 0.35 instead of
    // 0.45.
    const Double tauY = edition == kGuideEdition2001 ? 0.92 * sigmaF / root3 : sigmaF / root3;
    const Double limit = edition == kGuideEdition2001 ? 0.35 : 0.45;
    rec.TauCr = guideCritical(rec.RTau, limit, 0.92, 0.6, 0.32, tauY, rec.FactorTau);
  }

  const TermRatios r = termRatios(rec);
  // Patch and compression combine as a root sum of squares, while bending and shear add as
  // squares. Example: 0.3, 0.4, 0.2, 0.1 gives 0.5 + 0.04 + 0.01 = 0.55, so SF ≈ 1.82.
  const Double d = std::sqrt(r.patch * r.patch + r.compression * r.compression) +
                   r.bending * r.bending + r.shear * r.shear;
  // d is 0 only when every ratio is 0; the sub-panel then passes with Computed 0.
  if (d <= 0.0) {
    markNothingActs(rec);
    return;
  }
  if (known) {
    rec.SF = 1.0 / d;
    rec.Nu = rec.NuRequired;
  }
  // A required factor that is not positive cannot be met by any margin.
  rec.NuRatio = rec.Nu > 0.0 ? rec.SF / rec.Nu : 0.0;
  // A ratio of exactly 1 passes.
  rec.OK = rec.NuRatio >= 1.0 ? 1 : 0;
  rec.Computed = 1;
}

void CalcPanelBuckleHandbook(GuideCheckRecord& rec, Double allowIncFactor) {
  if (!fillStresses(rec)) {
    // A failed handbook check reports a required factor of 1.
    markFailed(rec, 1.0);
    return;
  }
  const ActingTerms acting = fillSlenderness(rec);
  const Double sigmaF = rec.SigmaF;
  constexpr Double kDivisor = 1.1;

  if (acting.patch) rec.SigmaPCr = handbookCritical(rec.RP, 0.7, 0.8, sigmaF, kDivisor);
  if (acting.compression) rec.SigmaCCr = handbookCritical(rec.RC, 0.7, 0.86, sigmaF, kDivisor);
  if (acting.bending) rec.SigmaBCr = handbookCritical(rec.RB, 1.0, 0.72, sigmaF, kDivisor);
  if (acting.shear) {
    const Double tauY = sigmaF / std::sqrt(3.0);
    // Shear uses the divisor 1.01 where the other terms use 1.1.
    rec.TauCr = handbookCritical(rec.RTau, 0.6, 0.32, tauY, 1.01);
  }

  // Example: allowIncFactor 1.0 gives γ = 1.7; compression enters linearly while the other terms
  // enter squared.
  const Double gamma = 1.7 / allowIncFactor;
  const TermRatios r = termRatios(rec);
  const Double gp = gamma * r.patch;
  const Double gb = gamma * r.bending;
  const Double gt = gamma * r.shear;
  // Example: γ = 1.7, patch 0.2, compression 0.3, others 0 gives 0.1156 + 0.51 = 0.6256, so
  // NuRatio ≈ 1.60 and the sub-panel passes.
  const Double d = gp * gp + gamma * r.compression + gb * gb + gt * gt;
  if (d <= 0.0) {
    markNothingActs(rec);
    return;
  }
  // SF holds the interaction sum itself rather than its reciprocal, which NuRatio takes against a
  // required factor of 1.
  rec.SF = d;
  rec.Nu = 1.0;
  rec.NuRatio = 1.0 / d;
  rec.OK = rec.NuRatio >= 1.0 ? 1 : 0;
  rec.Computed = 1;
}

}  // namespace girvane
