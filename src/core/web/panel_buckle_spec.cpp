#include "web/panel_buckle_spec.h"

#include <cmath>
#include <utility>

#include "web/buckle_coefficients.h"

namespace girvane {

namespace {

// Stresses of smaller magnitude count as zero.
constexpr Double kStressZero = 0.001;

void checkShearOnly(SpecCheckRecord& rec) {
  rec.Alpha = rec.A / rec.B;
  rec.Psi = 0.0;
  rec.Eta = 0.0;
  rec.KSigma = 0.0;
  rec.SigmaE = EulerPlateStress(rec.T, rec.B);
  rec.KTau = BuckleCoefTau(rec.Alpha);
  rec.SigmaCr = 0.0;
  rec.TauCr = rec.SigmaE * rec.KTau;
  rec.ParamR = 1.0;
  rec.NuB = 1.25;
  rec.Nu = rec.SigmaE * rec.KTau / rec.Tau;
  rec.NuRatio = rec.Nu / 1.25;
}

void checkWithNormalStress(SpecCheckRecord& rec) {
  const Double psi = rec.Sigma2 / rec.Sigma1;
  const Double eta = rec.Tau / rec.Sigma1;
  rec.Alpha = rec.A / rec.B;
  rec.Psi = psi;
  rec.Eta = eta;
  rec.SigmaE = EulerPlateStress(rec.T, rec.B);
  rec.KSigma = BuckleCoefSigma(psi, rec.Alpha);
  rec.KTau = BuckleCoefTau(rec.Alpha);
  rec.SigmaCr = rec.SigmaE * rec.KSigma;
  rec.TauCr = rec.SigmaE * rec.KTau;

  rec.NuB = 1.25 + (0.15 * psi + 0.3) * std::exp(-4.3 * eta);
  if (rec.NuB < 1.25) rec.NuB = 1.25;

  // The parameter grows without bound as ψ falls below −1 while kσ stays at
  // its ψ = −1 value, which would let a panel with a deep tension zone pass at
  // any stress. Beyond pure bending it is held at its pure-bending value.
  rec.ParamR = psi < -1.0 ? 1.0 : 0.9 - 0.1 * psi;

  const Double r425 = 425.0 * rec.ParamR;
  const Double d = rec.Sigma1 / (r425 * r425);
  const Double b1 = (psi + 1.0) / (4.0 * rec.KSigma);
  const Double shearTerm = eta / rec.KTau;
  const Double bendTerm = (3.0 - psi) / (4.0 * rec.KSigma);
  const Double s = std::sqrt(shearTerm * shearTerm + bendTerm * bendTerm);
  const Double slenderness = rec.T / rec.B;
  rec.Nu = slenderness * slenderness / ((s + b1) * d / rec.AllowInc);
  rec.NuRatio = rec.Nu / rec.NuB;
}

}  // namespace

void CalcPanelBuckleSpec(SpecCheckRecord& rec) {
  if (!(rec.Tau != 0.0 || rec.Sigma1 > 0.0 || rec.Sigma2 > 0.0)) {
    rec.Computed = 0;
    return;
  }
  // Without compression the panel is checked for shear alone.
  if (!(rec.Sigma1 > 0.0 || rec.Sigma2 > 0.0)) {
    rec.Sigma1 = 0.0;
    rec.Sigma2 = 0.0;
  }
  if (rec.Sigma2 > rec.Sigma1) std::swap(rec.Sigma1, rec.Sigma2);

  if (std::abs(rec.Sigma1) < kStressZero && std::abs(rec.Sigma2) < kStressZero) {
    if (std::abs(rec.Tau) <= kStressZero) {
      rec.Computed = 0;
      return;
    }
    checkShearOnly(rec);
  } else {
    checkWithNormalStress(rec);
  }
  rec.OK = rec.NuRatio > 1.0 ? 1 : 0;
  rec.Computed = 1;
}

}  // namespace girvane
