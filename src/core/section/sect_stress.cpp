/*
 * Computes stress-point stresses for each present case of a state from the envelope's M and S. The
 * bending stress is σ = M·y/I times factorM, and τ is derived from S by the girder's shear rule
 * times factorS. Cases with zero inertia are skipped and listed in the error text.
 */
#include "section/sect_stress.h"

#include <cstddef>
#include <string>

#include "section/sect_check_walk.h"

namespace girvane {
namespace {

enum class ShearRule { ByArea, ByFactor };

String CalcSectStress(DataSet& ds, Byte state, std::size_t points, ShearRule rule) {
  const Double factorM = ds.UnevenFactorM;
  const Double factorS = ds.UnevenFactorS;
  String errors;
  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    SectCaseResult& r = one.Result;
    const Double inertia = r.Inertia;
    if (inertia == 0.0) {
      errors += " " + CheckPositionCode(one.At) + "_" + std::to_string(one.Case);
      return;
    }
    const Double m = one.Envelope.M;
    const Double s = one.Envelope.S;
    for (std::size_t k = 0; k < points; ++k) {
      StressPointResult& p = r.Points[k];
      // With y positive downward, a positive moment gives tension below the centroid; e.g. M =
      // 1e9, y = 520, I = 4e9 gives 130.
      p.Sigma = m * p.PosY / inertia * factorM;
      if (p.ShearCoef > 0.0) {
        p.Tau = rule == ShearRule::ByArea ? s / p.ShearCoef * factorS : s * p.ShearCoef * factorS;
      } else {
        p.Tau = 0.0;
      }
    }
  });
  return errors.empty() ? String{} : "ErrInertia" + errors;
}

}  // namespace

String CalcSectStressOG(DataSet& ds, Byte state) {
  return CalcSectStress(ds, state, 4, ShearRule::ByArea);
}

String CalcSectStressIG(DataSet& ds, Byte state) {
  return CalcSectStress(ds, state, 4, ShearRule::ByArea);
}

String CalcSectStressBG(DataSet& ds, Byte state) {
  return CalcSectStress(ds, state, 16, ShearRule::ByFactor);
}

}  // namespace girvane
