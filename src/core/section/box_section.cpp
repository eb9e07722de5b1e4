/*
 * Computes a box girder's section constants for stress checks. CalcSectConstBG rejects unusable
 * input, then builds and sums the gross model and takes the torsion constant from its unmoved
 * elements. It moves the gross model to its centroid to get the shear coefficients. Next it builds
 * the effective model, whose flanges between the webs shrink to strips holding only the ribs
 * inside them, and sums that. Finally it places sixteen stress points on the effective model and
 * pairs each with the gross coefficient of the same index; an empty area or any non-finite result
 * gives no value.
 */
#include "section/box_section.h"

#include <cmath>
#include <cstddef>

#include "section/box_elements.h"

namespace girvane {

namespace {

constexpr Double kRibStripTol = 1e-6;

bool InputUsable(const BoxSectionInput& in) {
  const bool positive =
      in.Bfu > 0 && in.Bfl > 0 && in.Tfu > 0 && in.Tfl > 0 && in.Tw > 0 && in.Hwl > 0 && in.Hwr > 0;
  const bool ribsFit = in.UpperRibs >= 0 && in.UpperRibs <= kMaxBoxRibs && in.LowerRibs >= 0 &&
                       in.LowerRibs <= kMaxBoxRibs;
  return positive && ribsFit;
}

// Whether rib k of n (k from 1 at the left web) stands within a strip of
// the given width beside either web of a flange of this width.
bool RibInStrip(Long k, Long n, Double width, Double strip) {
  // Example: three ribs, width 2 and strip 0.6 put the ribs at 0.5, 1.0 and 1.5. Rib 1 is within
  // 0.6 of the left web and rib 3 within 0.6 of the right.
  const Double at = static_cast<Double>(k) * width / static_cast<Double>(n + 1);
  if (k <= n / 2) return at <= strip + kRibStripTol;
  // The middle rib of an odd count is equally far from both webs, so it counts only when the
  // strips meet there, that is when the width equals twice the strip.
  if (n % 2 == 1 && k == n / 2 + 1) return std::abs(width - 2 * strip) < kRibStripTol;
  return at >= width - strip - kRibStripTol;
}

// Bredt's closed cell on the plates' mid-lines plus the open outstands and
// ribs, from the gross elements before they are moved.
Double TorsionConstant(const BoxModel& gross, const BoxSectionInput& in) {
  const auto& p = gross.Plates;
  // The half plates end at the webs, so their end points are the cell's four corners on the
  // mid-lines.
  const Double ulz = p[kUpperLeftHalf].EndZ, uly = p[kUpperLeftHalf].EndY;
  const Double urz = p[kUpperRightHalf].EndZ, ury = p[kUpperRightHalf].EndY;
  const Double blz = p[kLowerLeftHalf].EndZ, bly = p[kLowerLeftHalf].EndY;
  const Double brz = p[kLowerRightHalf].EndZ, bry = p[kLowerRightHalf].EndY;
  const auto triangle = [](Double az, Double ay, Double bz, Double by, Double cz, Double cy) {
    return std::abs((bz - az) * (cy - ay) - (cz - az) * (by - ay)) / 2;
  };
  // The enclosed area is taken as two triangles over the diagonal from the upper left to the lower
  // right corner, which also covers a sloping upper flange.
  const Double enclosed =
      triangle(ulz, uly, urz, ury, brz, bry) + triangle(ulz, uly, blz, bly, brz, bry);
  // Length over thickness summed around the cell: both webs at Tw, and the flanges at Tfu and Tfl.
  const Double loop =
      std::hypot(ulz - blz, uly - bly) / in.Tw + std::hypot(urz - brz, ury - bry) / in.Tw +
      std::hypot(ulz - urz, uly - ury) / in.Tfu + std::hypot(blz - brz, bly - bry) / in.Tfl;
  const Double cube = 1.0 / 3.0;
  // 4A²/∮ds/t written as (2A)², plus b·t³/3 for each open outstand and for every rib of both
  // flanges.
  return (2 * enclosed) * (2 * enclosed) / loop +
         in.Tfu * in.Tfu * in.Tfu * (p[kUpperLeftOut].Length + p[kUpperRightOut].Length) * cube +
         in.Tfl * in.Tfl * in.Tfl * (p[kLowerLeftOut].Length + p[kLowerRightOut].Length) * cube +
         in.Tru * in.Tru * in.Tru * in.Hru * static_cast<Double>(in.UpperRibs) * cube +
         in.Trl * in.Trl * in.Trl * in.Hrl * static_cast<Double>(in.LowerRibs) * cube;
}

struct EffectiveBox {
  BoxModel Model;
  std::array<bool, kMaxBoxRibs> UpperIn{};
  std::array<bool, kMaxBoxRibs> LowerIn{};
  // Counts only the ribs inside the strips. Model's counts instead hold every rib slot, so the
  // skipped slots remain zero elements.
  Long UpperCount = 0;  // effective ribs
  Long LowerCount = 0;
};

// The webs and outstands whole, the flanges between the webs as strips
// beside the webs, and the ribs within the strips; the other ribs stay
// elements of nothing at the origin.
EffectiveBox BuildEffectiveBox(const BoxSectionInput& in) {
  EffectiveBox eff;
  // Efu and Efl, the strip widths beside each web, serve as the half lengths.
  SetPlates(eff.Model, in, in.Efu, in.Efl);
  eff.Model.UpperCount = in.UpperRibs;
  eff.Model.LowerCount = in.LowerRibs;
  for (Long k = 1; k <= in.UpperRibs; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // A rib outside the strip keeps its default zero element, which adds nothing to the sums.
    if (!RibInStrip(k, in.UpperRibs, in.Bfu, in.Efu)) continue;
    eff.Model.UpperRibs[i] = UpperRib(in, k);
    eff.UpperIn[i] = true;
    ++eff.UpperCount;
  }
  for (Long k = 1; k <= in.LowerRibs; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    if (!RibInStrip(k, in.LowerRibs, in.Bfl, in.Efl)) continue;
    eff.Model.LowerRibs[i] = LowerRib(in, k);
    eff.LowerIn[i] = true;
    ++eff.LowerCount;
  }
  return eff;
}

BoxStressPoint PointAt(Double z, Double y) {
  BoxStressPoint point;
  point.Z = z;
  point.Y = y;
  return point;
}

BoxStressPoint StartOf(const BoxElement& e) {
  return PointAt(e.StartZ, e.StartY);
}

BoxStressPoint EndOf(const BoxElement& e) {
  return PointAt(e.EndZ, e.EndY);
}

// The stress points on the effective section: flange points on the outer
// faces, web points at the webs' ends and the neutral line, rib tips next to
// the higher web (the right one when the heights are equal).
std::array<BoxStressPoint, 16> PlacePoints(EffectiveBox& eff, const BoxSectionInput& in,
                                           const BoxSums& sums) {
  BoxModel& m = eff.Model;
  // The upper plates move up by half their thickness and the lower plates down, putting the stress
  // points on the outer faces. This runs after SumBox, so the sums still use the mid-lines.
  for (std::size_t i = kUpperLeftOut; i <= kUpperRightOut; ++i) {
    m.Plates[i].StartY -= in.Tfu / 2;
    m.Plates[i].EndY -= in.Tfu / 2;
  }
  for (std::size_t i = kLowerLeftOut; i <= kLowerRightOut; ++i) {
    m.Plates[i].StartY += in.Tfl / 2;
    m.Plates[i].EndY += in.Tfl / 2;
  }
  // Moves to the effective centroid, and turns when principal axes are used, so that y 0 is the
  // neutral line.
  ShiftAndTurn(m, sums.CentroidZ, sums.CentroidY, in.UsePrincipalAxes, sums.Angle);
  // ShiftAndTurn also moves the empty rib slots off the origin, so they are zeroed again here.
  for (std::size_t i = 0; i < kMaxBoxRibs; ++i) {
    if (!eff.UpperIn[i]) m.UpperRibs[i] = BoxElement{};
    if (!eff.LowerIn[i]) m.LowerRibs[i] = BoxElement{};
  }

  const auto& p = m.Plates;
  std::array<BoxStressPoint, 16> points{};
  points[0] = StartOf(p[kUpperLeftOut]);
  points[1] = EndOf(p[kUpperLeftOut]);
  points[2] = EndOf(p[kUpperRightOut]);
  points[3] = StartOf(p[kUpperRightOut]);
  points[4] = StartOf(p[kLowerLeftOut]);
  points[5] = EndOf(p[kLowerLeftOut]);
  points[6] = EndOf(p[kLowerRightOut]);
  points[7] = StartOf(p[kLowerRightOut]);
  points[8] = StartOf(p[kLeftWeb]);
  // Same z as the web top at y 0, where the web crosses the neutral line.
  points[9] = PointAt(points[8].Z, 0);
  points[10] = EndOf(p[kLeftWeb]);
  points[11] = StartOf(p[kRightWeb]);
  points[12] = PointAt(points[11].Z, 0);
  points[13] = EndOf(p[kRightWeb]);
  // Equal heights count as not left-higher, so the right side is chosen.
  const bool leftHigher = in.Hwl > in.Hwr;
  const auto ribTip = [&](const std::array<BoxElement, kMaxBoxRibs>& ribs, Long n,
                          const BoxStressPoint& leftWebPoint, const BoxStressPoint& rightWebPoint) {
    // With no ribs the point falls back to the higher web's end on that flange; otherwise rib 1 is
    // the one beside the left web and rib n the one beside the right.
    if (n == 0) return leftHigher ? leftWebPoint : rightWebPoint;
    return EndOf(ribs[leftHigher ? 0 : static_cast<std::size_t>(n - 1)]);
  };
  points[14] = ribTip(m.UpperRibs, in.UpperRibs, points[8], points[11]);
  points[15] = ribTip(m.LowerRibs, in.LowerRibs, points[10], points[13]);
  return points;
}

bool AllFinite(const BoxSectionConstants& c) {
  const Double values[] = {c.Area,
                           c.Inertia,
                           c.InertiaLateral,
                           c.InertiaProduct,
                           c.TorsionConst,
                           c.CentroidY,
                           c.CentroidZ,
                           c.GrossArea,
                           c.GrossInertia,
                           c.GrossInertiaLateral,
                           c.GrossInertiaProduct,
                           c.GrossCentroidY,
                           c.GrossCentroidZ};
  // A NaN or infinity in any output, the points included, rejects the whole result.
  for (Double v : values)
    if (!std::isfinite(v)) return false;
  for (Double v : c.CompArea)
    if (!std::isfinite(v)) return false;
  for (const BoxStressPoint& p : c.Points)
    if (!std::isfinite(p.ShearCoef) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return false;
  return true;
}

}  // namespace

std::optional<BoxSectionConstants> CalcSectConstBG(const BoxSectionInput& in) {
  if (!InputUsable(in)) return std::nullopt;

  BoxModel gross = BuildGrossBox(in);
  const BoxSums grossSums = SumBox(gross);
  // A NaN area also fails this test.
  if (!(grossSums.Area > 0)) return std::nullopt;

  BoxSectionConstants out;
  out.GrossArea = grossSums.Area;
  out.GrossInertia = grossSums.Inertia;
  out.GrossInertiaLateral = grossSums.InertiaLateral;
  out.GrossInertiaProduct = grossSums.InertiaProduct;
  out.GrossCentroidY = grossSums.CentroidY;
  out.GrossCentroidZ = grossSums.CentroidZ;
  out.TorsionConst = TorsionConstant(gross, in);

  // Turning by the principal angle itself puts the coordinates on the
  // principal axes (their product of inertia vanishes).
  ShiftAndTurn(gross, grossSums.CentroidZ, grossSums.CentroidY, in.UsePrincipalAxes,
               grossSums.Angle);
  // The shear coefficients need the moved gross model and its sums, which ShiftAndTurn has just
  // produced.
  const std::array<Double, 16> shear = BoxShearCoefficients(gross, in, grossSums);

  EffectiveBox eff = BuildEffectiveBox(in);
  const BoxSums sums = SumBox(eff.Model);
  if (!(sums.Area > 0)) return std::nullopt;
  // The rib areas use the effective counts, so only the ribs inside the strips are counted.
  out.CompArea = ComponentAreas(eff.Model, in, eff.UpperCount, eff.LowerCount);
  out.Area = sums.Area;
  out.Inertia = sums.Inertia;
  out.InertiaLateral = sums.InertiaLateral;
  out.InertiaProduct = sums.InertiaProduct;
  out.CentroidY = sums.CentroidY;
  out.CentroidZ = sums.CentroidZ;

  // PlacePoints changes eff's model, so it runs only after the sums and component areas have been
  // read from it.
  out.Points = PlacePoints(eff, in, sums);
  // Point i takes gross coefficient i, so both sides must keep the same sixteen-point order.
  for (std::size_t i = 0; i < out.Points.size(); ++i) out.Points[i].ShearCoef = shear[i];
  if (!AllFinite(out)) return std::nullopt;
  return out;
}

}  // namespace girvane
