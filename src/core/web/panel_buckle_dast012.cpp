#include "web/panel_buckle_dast012.h"

#include <cmath>
#include <utility>

#include "section/steel_grade.h"
#include "web/buckle_coefficients.h"
#include "web/patch_buckle_coefficients.h"

namespace girvane {

namespace {

// Stands for a patch load that cannot buckle the sub-panel.
constexpr Double kNoPatchBuckling = 1e100;

struct LoadSpread {
  Double sigmaY;  // vertical stress at the distance d from the loaded edge
  Double width;   // width c(y) over which that stress carries the load
};

// The roller load spreads into the web like a strip load on a plate of height
// H; at the distance d the stress falls and the carrying width grows so that
// σy·c(y) keeps the part (1 − d/H) of the load.
LoadSpread spreadAt(Double d, Double h, Double c, Double sigma0) {
  if (d <= 0.0) return {sigma0, c};
  const Double pi = BucklePi();
  const Double a1 = 2.0 * std::atan(c / (2.0 * d));
  const Double a2 = -2.0 * std::atan(c / (4.0 * h - 2.0 * d));
  const Double a3 = 4.0 * c * d / (c * c + 4.0 * d * d);
  const Double far = 4.0 * h - 2.0 * d;
  const Double a4 = -4.0 * c * (2.0 * h - d) / (c * c + far * far);
  const Double sigmaY = (a1 + a2 + a3 + a4) * sigma0 / pi;
  const Double width = sigmaY > 1e-6 ? (1.0 - d / h) * (sigma0 / sigmaY) * c : 0.0;
  return {sigmaY, width};
}

void markFailed(DastCheckRecord& rec) {
  rec.VorhNuB0 = 0.0;
  rec.VorhNuB = 0.0;
  rec.NuRatio0 = 0.0;
  rec.NuRatio = 0.0;
  rec.OK = 0;
  rec.Computed = 1;
}

// Required safety factors for σx, σy and τ by load case and the web's stress
// ratio; an unknown load case leaves them as they are.
void setBaseRequiredFactors(DastCheckRecord& rec) {
  static constexpr Double kBase[3][3] = {
      {1.32, 1.50, 1.32}, {1.16, 1.32, 1.16}, {1.02, 1.16, 1.02}};
  static constexpr Double kPsiSlope[3] = {0.09, 0.08, 0.07};
  if (rec.LoadCase > 2) return;
  const auto& base = kBase[rec.LoadCase];
  rec.ErfNuBX =
      rec.PsiWeb <= -1.0 ? base[0] : base[0] + kPsiSlope[rec.LoadCase] * (1.0 + rec.PsiWeb);
  rec.ErfNuBY = base[1];
  rec.ErfNuBTau = base[2];
}

}  // namespace

Double DastReductionFactor(Double lambda) {
  if (lambda <= 0.7) return 1.0;
  if (lambda < 1.291) return 1.474 - 0.677 * lambda;
  return 1.0 / (lambda * lambda);
}

namespace {

void CheckSubPanel(DastCheckRecord& rec, Byte dastAllowInc, Double allowIncFactor) {
  if (rec.SigmaF == 0.0 && rec.Grade != 0) rec.SigmaF = GetYieldPoint(rec.Grade, rec.T);
  const Double sigmaF = rec.SigmaF;

  const Double h = rec.WebHeight;
  const Double gradient = rec.SigmaFar - rec.SigmaLoaded;
  rec.SigmaX1 = rec.SigmaLoaded + gradient * rec.Y1 / h;
  rec.SigmaX2 = rec.SigmaLoaded + gradient * rec.Y2 / h;

  // Without a yield point (a grade left empty) nothing can be said of the
  // sub-panel's strength; it must not pass as unloaded.
  if (!(sigmaF > 0.0)) {
    markFailed(rec);
    return;
  }

  if (rec.SigmaX1 <= 0.0 && rec.SigmaX2 <= 0.0) {
    if (rec.TensionMode == 0) {
      rec.Computed = 2;
      return;
    }
    if (rec.TensionMode == 1) {
      rec.SigmaX1 = 0.001;
      rec.SigmaX2 = 0.001;
    }
  }
  if (rec.SigmaX2 > rec.SigmaX1) std::swap(rec.SigmaX1, rec.SigmaX2);
  const Double sx1 = rec.SigmaX1;

  const Double alpha = rec.A / rec.B;
  rec.Alpha = alpha;

  if (rec.SigmaLoaded > rec.SigmaFar) {
    if (rec.SigmaLoaded == 0.0) rec.SigmaLoaded = 0.001;
    rec.PsiWeb = rec.SigmaFar / rec.SigmaLoaded;
  } else {
    if (rec.SigmaFar == 0.0) rec.SigmaFar = 0.001;
    rec.PsiWeb = rec.SigmaLoaded / rec.SigmaFar;
  }

  const Double psi = rec.SigmaX2 / sx1;
  rec.Psi = psi;
  const Double sigmaE = EulerPlateStress(rec.T, rec.B);
  rec.SigmaE = sigmaE;
  rec.KSigmaX = BuckleCoefSigma(psi, alpha);

  Double d1 = 0.0, d2 = 0.0, spreadHeight = 0.0;
  if (rec.FlangeMode == 0) {
    d1 = rec.Y1;
    d2 = rec.Y2;
    spreadHeight = h;
  } else if (rec.FlangeMode == 1) {
    d1 = rec.Y1 + rec.LowerFlangeThick;
    d2 = rec.Y2 + rec.LowerFlangeThick;
    spreadHeight = h + rec.LowerFlangeThick;
  }

  const Double sigma0 = rec.Reaction / (rec.T * rec.C);
  const LoadSpread near = spreadAt(d1, spreadHeight, rec.C, sigma0);
  const LoadSpread far = spreadAt(d2, spreadHeight, rec.C, sigma0);
  rec.SigmaY1 = near.sigmaY;
  rec.CY1 = near.width;
  rec.SigmaY2 = far.sigmaY;
  rec.CY2 = far.width;

  rec.KP1 = PatchBuckleCoefPoly(alpha, rec.CY1 / rec.A);
  rec.KP2 = PatchBuckleCoefPoly(alpha, rec.CY2 / rec.A);
  rec.KTau = BuckleCoefTau(alpha);

  rec.SigmaX1Ki = rec.KSigmaX * sigmaE;

  rec.P1 = rec.SigmaY1 * rec.CY1 * rec.T;
  rec.P2 = rec.SigmaY2 * rec.CY2 * rec.T;
  rec.P1Ki = rec.KP1 * sigmaE * rec.A * rec.T;
  rec.P2Ki = rec.KP2 * sigmaE * rec.A * rec.T;

  // The coefficient fit turns negative for long panels under wide loads; a
  // patch load that meets no positive critical load cannot be shown safe.
  const bool patchLoaded = rec.P1 > 0.0;
  if (patchLoaded && (rec.P1Ki <= 0.0 || (rec.P2 > 0.0 && rec.P2Ki <= 0.0))) {
    rec.PKi = 0.0;
    markFailed(rec);
    return;
  }
  if (rec.P1 > 0.0 && rec.P2 > 0.0) {
    rec.PKi = 1.0 / (rec.P2 / (rec.P2Ki * rec.P1) + 1.0 / rec.P1Ki);
  } else {
    rec.PKi = rec.P1Ki;
  }
  // Without a patch load on the sub-panel its critical stress only shows in the
  // results; one that is not positive would divide zero by zero later.
  if (patchLoaded || (rec.CY1 > 0.0 && rec.PKi > 0.0)) {
    rec.SigmaY1Ki = rec.PKi / (rec.T * rec.CY1);
  } else {
    rec.SigmaY1Ki = kNoPatchBuckling;
  }

  rec.TauKi = rec.KTau * sigmaE;

  const Double tau = rec.Tau;
  const Double sy1 = rec.SigmaY1;
  rec.SigmaV0 = std::sqrt(sx1 * sx1 + 3.0 * tau * tau);
  rec.SigmaV = std::sqrt(sy1 * sy1 + sx1 * sx1 - sy1 * sx1 + 3.0 * tau * tau);

  const Double shearPart = tau / rec.TauKi;
  const Double bendPart = (3.0 - psi) * sx1 / (4.0 * rec.SigmaX1Ki);
  const Double q = (psi + 1.0) * sx1 / (4.0 * rec.SigmaX1Ki) +
                   std::sqrt(shearPart * shearPart + bendPart * bendPart);
  rec.SigmaVKi0 = rec.SigmaV0 / q;

  rec.FTau = tau * rec.KSigmaX / (sx1 * rec.KTau);

  const Double lambda0 = std::sqrt(sigmaF / rec.SigmaVKi0);
  rec.VorhNuB0 = DastReductionFactor(lambda0) * sigmaF / rec.SigmaV0;

  const Double yr = sy1 / rec.SigmaY1Ki;
  const Double fTau = rec.FTau;
  Double l = 0.0;
  if (fTau > 1.0) {
    const Double cross = (2.0 - 1.0 / fTau) * yr / 4.0;
    l = (1.0 / fTau + 2.0) * yr / 4.0 + std::sqrt(q * q + cross * cross);
  } else {
    const Double cross = fTau * yr / 4.0;
    l = (4.0 - fTau) * yr / 4.0 + std::sqrt(q * q + cross * cross);
  }
  rec.SigmaVKi = rec.SigmaV / l;

  rec.LambdaV = std::sqrt(sigmaF / rec.SigmaVKi);
  rec.Kappa = DastReductionFactor(rec.LambdaV);
  rec.VorhNuB = rec.Kappa * sigmaF / rec.SigmaV;

  setBaseRequiredFactors(rec);

  rec.RatioKiX = 1.0 / (alpha * alpha * rec.KSigmaX);
  rec.RatioKiY = sigmaE / rec.SigmaY1Ki;
  if (rec.RatioKiX >= 0.5) {
    const Double k = PatchBuckleCoefTable(rec.SigmaX1Ki / sigmaF);
    rec.ErfNuBX = rec.ErfNuBX * (1.0 + (2.0 * rec.RatioKiX - 1.0) * k);
  }
  if (rec.RatioKiY >= 0.5) {
    const Double k = PatchBuckleCoefTable(rec.SigmaY1Ki / sigmaF);
    rec.ErfNuBY = rec.ErfNuBY * (1.0 + (2.0 * rec.RatioKiY - 1.0) * k);
  }

  const Double x = sx1 / rec.SigmaX1Ki;
  const Double z = tau / rec.TauKi;
  const Double xr = x / rec.ErfNuBX;
  const Double yrr = yr / rec.ErfNuBY;
  const Double zr = z / rec.ErfNuBTau;
  rec.ErfNuB0 = std::sqrt((z * z + x * x) / (zr * zr + xr * xr));
  rec.ErfNuB = std::sqrt((yr * yr + x * x + z * z) / (yrr * yrr + xr * xr + zr * zr));
  if (dastAllowInc == 1) {
    rec.ErfNuB0 /= allowIncFactor;
    rec.ErfNuB /= allowIncFactor;
  }

  rec.NuRatio0 = rec.VorhNuB0 / rec.ErfNuB0;
  rec.NuRatio = rec.VorhNuB / rec.ErfNuB;
  rec.OK = rec.NuRatio > 1.0 ? 1 : 0;
  rec.Computed = 1;
}

// Every value the check writes, as the results and the log take them.
bool AllOutputsReal(const DastCheckRecord& r) {
  const Double outputs[] = {
      r.SigmaF,   r.SigmaLoaded, r.SigmaFar,  r.SigmaX1,   r.SigmaX2,  r.SigmaY1,   r.SigmaY2,
      r.CY1,      r.CY2,         r.Alpha,     r.PsiWeb,    r.Psi,      r.SigmaE,    r.KSigmaX,
      r.KP1,      r.KP2,         r.KTau,      r.P1,        r.P2,       r.P1Ki,      r.P2Ki,
      r.PKi,      r.SigmaX1Ki,   r.SigmaY1Ki, r.TauKi,     r.SigmaV0,  r.SigmaVKi0, r.SigmaV,
      r.SigmaVKi, r.FTau,        r.LambdaV,   r.Kappa,     r.VorhNuB0, r.VorhNuB,   r.RatioKiX,
      r.RatioKiY, r.ErfNuBX,     r.ErfNuBY,   r.ErfNuBTau, r.ErfNuB0,  r.ErfNuB,    r.NuRatio0,
      r.NuRatio};
  for (const Double v : outputs)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

void CalcPanelBuckleDast012(DastCheckRecord& rec, Byte dastAllowInc, Double allowIncFactor) {
  const DastCheckRecord input = rec;
  CheckSubPanel(rec, dastAllowInc, allowIncFactor);
  // With the tensile stresses kept, a sub-panel without compression has no
  // compressed edge to refer its stress ratio and buckling stress to; where
  // the formulas then give no real value it is checked as a sub-panel
  // without compression usually is, for shear and the patch load alone.
  const bool tensionOnly = rec.SigmaX1 <= 0.0 && rec.SigmaX2 <= 0.0;
  if (input.TensionMode != 2 || rec.Computed != 1 || !tensionOnly || AllOutputsReal(rec)) return;
  rec = input;
  rec.TensionMode = 1;
  CheckSubPanel(rec, dastAllowInc, allowIncFactor);
  rec.TensionMode = input.TensionMode;
  rec.SpareA = 1.0;
}

}  // namespace girvane
