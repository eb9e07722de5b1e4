#include <cmath>
#include <cstddef>

#include "model/maths.h"
#include "section/box_elements.h"

namespace girvane {

namespace {

// A web's first moment on either side of the neutral line: the web runs
// from its top (start) to its bottom (end) and crosses y = 0 at one point.
struct WebCrossing {
  Double TopLength = 0;     // from the top end to the crossing
  Double BottomLength = 0;  // from the crossing to the bottom end
};

WebCrossing CrossNeutralLine(const BoxElement& web) {
  const Double za = web.StartZ, ya = web.StartY, zb = web.EndZ, yb = web.EndY;
  const Double zx = (za * yb - zb * ya) / (yb - ya);
  return {std::hypot(za - zx, ya), std::hypot(zx - zb, yb)};
}

// Integral of the open flow along a straight wall divided by its thickness:
// the flow starts at `start` and grows by the first moment of the wall and
// of the ribs standing on it (rib k of n at k / (n + 1) of the wall).
Double WallIntegral(Double length, Double thick, Double start, Double yStart, Double yEnd,
                    Double inertia) {
  return (length / thick) * (start - length * thick * (2 * yStart + yEnd) / (6 * inertia));
}

Double RibWallIntegral(const BoxElement* ribs, Long count, Double length, Double thick,
                       Double inertia) {
  Double sum = 0;
  for (Long k = 1; k <= count; ++k) {
    const BoxElement& rib = ribs[k - 1];
    sum += (length / thick) * rib.Area * rib.CentreY * static_cast<Double>(count + 1 - k) /
           (static_cast<Double>(count + 1) * inertia);
  }
  return sum;
}

Double Larger(Double a, Double b) {
  return std::abs(AbsMax(a, b));
}

}  // namespace

std::array<Double, 16> BoxShearCoefficients(const BoxModel& model, const BoxSectionInput& in,
                                            const BoxSums& gross) {
  const Double inertia = gross.Inertia;
  const auto& p = model.Plates;
  const auto q = [inertia](const BoxElement& e) { return -e.Area * e.CentreY / inertia; };

  Double r1 = 1, f = 1;
  if (in.UsePrincipalAxes) {
    const Double lat = gross.InertiaLateral, yz = gross.InertiaProduct;
    r1 = (lat + inertia + std::sqrt((lat - inertia) * (lat - inertia) + 4 * yz * yz)) /
         (2 * inertia);
    f = 1 - yz * yz / (lat * inertia);
  }

  // The upper ribs' first moments go to the half of the flange they stand
  // on; a middle rib gives half to each.
  const Long n = model.UpperCount, half = n / 2;
  const bool odd = n % 2 == 1;
  Double leftRibs = 0, rightRibs = 0;
  for (Long k = 1; k <= n; ++k) {
    const Double rib = q(model.UpperRibs[static_cast<std::size_t>(k - 1)]);
    if (k <= half)
      leftRibs += rib;
    else if (odd && k == half + 1) {
      leftRibs += rib / 2;
      rightRibs += rib / 2;
    } else
      rightRibs += rib;
  }

  const Double tw = in.Tw;
  const Double s1 = q(p[kUpperLeftOut]);
  const Double s2 = q(p[kUpperLeftHalf]) + leftRibs;
  const Double s3 = q(p[kUpperRightHalf]) + rightRibs;
  const Double s4 = q(p[kUpperRightOut]);
  const Double s6 = s1 + s2;
  const WebCrossing left = CrossNeutralLine(p[kLeftWeb]);
  const Double s7 = s6 - left.TopLength * tw * p[kLeftWeb].StartY / (2 * inertia);
  const Double s8 = s7 - left.BottomLength * tw * p[kLeftWeb].EndY / (2 * inertia);
  const Double s9 = s4 + s3;
  const WebCrossing right = CrossNeutralLine(p[kRightWeb]);
  const Double s10 = s9 - right.TopLength * tw * p[kRightWeb].StartY / (2 * inertia);
  const Double s11 = s10 - right.BottomLength * tw * p[kRightWeb].EndY / (2 * inertia);
  const Double s13 = q(p[kLowerLeftOut]);
  const Double s14 = s13 + s8;
  const Double s16 = q(p[kLowerRightOut]);
  const Double s15 = s16 + s11;

  const Double upper = p[kUpperLeftHalf].Length + p[kUpperRightHalf].Length;
  const Double lower = p[kLowerLeftHalf].Length + p[kLowerRightHalf].Length;
  const Double leftWeb = p[kLeftWeb].Length, rightWeb = p[kRightWeb].Length;
  const Double loop = lower / in.Tfl + upper / in.Tfu + leftWeb / tw + rightWeb / tw;
  const Double v0 =
      WallIntegral(upper, in.Tfu, -s2, p[kUpperLeftHalf].EndY, p[kUpperRightHalf].EndY, inertia) -
      RibWallIntegral(model.UpperRibs.data(), n, upper, in.Tfu, inertia);
  const Double v1 =
      WallIntegral(lower, in.Tfl, s14, p[kLowerLeftHalf].EndY, p[kLowerRightHalf].EndY, inertia) -
      RibWallIntegral(model.LowerRibs.data(), model.LowerCount, lower, in.Tfl, inertia);
  const Double v2 = WallIntegral(leftWeb, tw, s6, p[kLeftWeb].StartY, p[kLeftWeb].EndY, inertia);
  const Double v3 = WallIntegral(rightWeb, tw, s9, p[kRightWeb].StartY, p[kRightWeb].EndY, inertia);
  const Double q0 = (v0 - v1 - v2 + v3) / loop;

  std::array<Double, 16> coef{};
  coef[1] = Larger(s1, q0 + s2) / in.Tfu;
  coef[2] = Larger(s4, s3 - q0) / in.Tfu;
  coef[5] = Larger(s13, q0 + s14) / in.Tfl;
  coef[6] = Larger(s16, s15 - q0) / in.Tfl;
  coef[8] = std::abs(q0 + s6) / tw;
  coef[9] = std::abs(q0 + s7) / tw;
  coef[10] = std::abs(q0 + s8) / tw;
  coef[11] = std::abs(s9 - q0) / tw;
  coef[12] = std::abs(s10 - q0) / tw;
  coef[13] = std::abs(s11 - q0) / tw;
  for (Double& c : coef) c /= f * r1;
  return coef;
}

}  // namespace girvane
