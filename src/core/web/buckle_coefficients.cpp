/*
 * Supplies π, the Euler plate stress and the kσ and kτ coefficients that the sub-panel checks
 * combine, all as pure functions of their arguments. For ψ strictly between −1 and 0, kσ is
 * blended from the ψ = 0 and ψ = −1 cases.
 */
#include "web/buckle_coefficients.h"

#include <cmath>

namespace girvane {

Double BucklePi() {
  return 4.0 * std::atan(1.0);
}

Double EulerPlateStress(Double thickness, Double height) {
  const Double pi = BucklePi();
  // Example: T/b = 0.01 gives 9.8696·200000/10.92 ≈ 180762, times 1e-4 ≈ 18.08 N/mm².
  const Double factor = pi * pi * kSteelModulus / kPlateStiffnessDivisor;
  const Double slenderness = thickness / height;
  return factor * (slenderness * slenderness);
}

namespace {

// ψ = 0: uniform-to-zero compression.
Double coefAtPsiZero(Double alpha) {
  if (alpha >= 1.0) return 8.4 / 1.1;
  const Double s = alpha + 1.0 / alpha;
  return s * s * 2.1 / 1.1;
}

// ψ = −1: pure bending.
Double coefAtPsiMinusOne(Double alpha) {
  // The two branches meet at α = 2/3: 15.87 + 4.21 + 3.82 ≈ 23.9.
  if (alpha < 2.0 / 3.0) return 15.87 + 1.87 / (alpha * alpha) + 8.6 * alpha * alpha;
  return 23.9;
}

}  // namespace

Double BuckleCoefSigma(Double Psi, Double Alpha) {
  if (Psi >= 0.0 && Psi <= 1.0) {
    if (Alpha >= 1.0) return 8.4 / (Psi + 1.1);
    const Double s = Alpha + 1.0 / Alpha;
    return s * s * 2.1 / (Psi + 1.1);
  }
  if (Psi <= -1.0) return coefAtPsiMinusOne(Alpha);
  if (Psi > -1.0 && Psi < 0.0) {
    // Example: ψ = −0.5 with α ≥ 1 gives 0.5·7.636 + 0.5·23.9 − 2.5 ≈ 13.27.
    return (1.0 + Psi) * coefAtPsiZero(Alpha) - Psi * coefAtPsiMinusOne(Alpha) +
           10.0 * Psi * (1.0 + Psi);
  }
  return 0.0;  // ψ > 1: the edge stresses are not a compression pattern the formula covers
}

Double BuckleCoefTau(Double Alpha) {
  // Both branches give 9.34 at α = 1.
  if (Alpha >= 1.0) return 5.34 + 4.0 / (Alpha * Alpha);
  return 4.0 + 5.34 / (Alpha * Alpha);
}

}  // namespace girvane
