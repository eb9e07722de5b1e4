/*
 * Builds the thin-walled line model of a box girder section and reduces it to section sums. y
 * grows downwards, so the upper flange lies at negative y, and z falls from the left web at 0 to
 * the right web at -Bfl. BoxGeometry places the flange lines, and MakeElement with
 * SetElementProperties turns two end points and a thickness into area, first moments and second
 * moments about the origin. SetPlates, UpperRib and LowerRib place every element. SumBox visits
 * them through ForEachElement and carries the sums to the centroid; ShiftAndTurn then moves the
 * coordinates.
 */
#include "section/box_elements.h"

#include <cmath>
#include <cstddef>

#include "model/maths.h"

namespace girvane {

BoxGeometry::BoxGeometry(const BoxSectionInput& in) : In(in) {
  // With ThickEscapeLower 1 the foot lies Tfl above y 0, so the lower flange fills -Tfl to 0;
  // otherwise the flange hangs below the foot, from 0 to Tfl.
  Foot = in.ThickEscapeLower == 1 ? -in.Tfl : 0.0;
  LowerMid = Foot + in.Tfl / 2;
}

Double BoxGeometry::upperMid(Double z) const {
  // Linear between the left web top at z 0 and the right web top at z -Bfu, raised by half the
  // flange thickness. Example: Foot 0, Hwl 2, Hwr 2.2, Tfu 0.02 and Bfu 3 give -2.01 at z 0 and
  // -2.21 at z -3.
  return Foot - In.Hwl - In.Tfu / 2 + (In.Hwr - In.Hwl) * z / In.Bfu;
}

BoxElement MakeElement(Double startZ, Double startY, Double endZ, Double endY, Double thick) {
  BoxElement e;
  e.StartZ = startZ;
  e.StartY = startY;
  e.EndZ = endZ;
  e.EndY = endY;
  e.Thick = thick;
  SetElementProperties(e);
  return e;
}

void SetElementProperties(BoxElement& e) {
  const Double dz = e.EndZ - e.StartZ, dy = e.EndY - e.StartY;
  e.Length = std::sqrt(dz * dz + dy * dy);
  e.Area = e.Length * e.Thick;
  e.CentreZ = (e.StartZ + e.EndZ) / 2;
  e.CentreY = (e.StartY + e.EndY) / 2;
  e.AreaZ = e.Area * e.CentreZ;
  e.AreaY = e.Area * e.CentreY;
  e.Angle = ArcTan2(dz, dy);
  // Second moments of a thin rectangle about its own centre: t·L³/12 in the element's direction
  // and L·t³/12 across it. An axis-aligned rectangle has no own product.
  const Double along = e.Thick * e.Length * e.Length * e.Length / 12;
  const Double across = e.Length * e.Thick * e.Thick * e.Thick / 12;
  // Rotated by the element's angle and carried to the origin, so Izz holds the sum of A·z² and Iyy
  // the sum of A·y² that SumBox uses.
  const ElementInertia inertia =
      AddRibInertia(e.Area, along, across, 0.0, e.Angle, e.CentreZ, e.CentreY);
  e.Izz = inertia.Izz;
  e.Iyy = inertia.Iyy;
  e.Izy = inertia.Izy;
}

ElementInertia AddRibInertia(Double a, Double alongAxis, Double acrossAxis, Double ownProduct,
                             Double angle, Double zc, Double yc) {
  // Rotates the second-moment tensor by angle, then adds the parallel-axis terms a·zc², a·yc² and
  // a·zc·yc for a centre at (zc, yc).
  const Double c = std::cos(angle), s = std::sin(angle);
  ElementInertia out;
  out.Izz = alongAxis * c * c + acrossAxis * s * s - 2 * ownProduct * s * c + a * zc * zc;
  out.Iyy = alongAxis * s * s + acrossAxis * c * c + 2 * ownProduct * s * c + a * yc * yc;
  out.Izy = (alongAxis - acrossAxis) * s * c + ownProduct * (c * c - s * s) + a * zc * yc;
  return out;
}

// upperHalf and lowerHalf are each half's length from its web. With Bfu/2 the two upper halves
// meet at -Bfu/2; with Bfu 3 and upperHalf 0.5 the left half runs from -0.5 to 0 and the right
// half from -2.5 to -3.
void SetPlates(BoxModel& model, const BoxSectionInput& in, Double upperHalf, Double lowerHalf) {
  const BoxGeometry g(in);
  const auto upper = [&g](Double z) { return g.upperMid(z); };
  const Double yl = g.LowerMid;
  auto& p = model.Plates;
  // The left outstand runs from its tip at z Bful to the left web; flange ends take their y from
  // the sloping mid-line.
  p[kUpperLeftOut] = MakeElement(in.Bful, upper(in.Bful), 0, upper(0), in.Tfu);
  p[kUpperLeftHalf] = MakeElement(-upperHalf, upper(-upperHalf), 0, upper(0), in.Tfu);
  const Double rightStart = -(in.Bfu - upperHalf);
  p[kUpperRightHalf] = MakeElement(rightStart, upper(rightStart), -in.Bfu, upper(-in.Bfu), in.Tfu);
  const Double rightTip = -(in.Bfu + in.Bfur);
  p[kUpperRightOut] = MakeElement(rightTip, upper(rightTip), -in.Bfu, upper(-in.Bfu), in.Tfu);
  p[kLowerLeftOut] = MakeElement(in.Bfll, yl, 0, yl, in.Tfl);
  p[kLowerLeftHalf] = MakeElement(-lowerHalf, yl, 0, yl, in.Tfl);
  p[kLowerRightHalf] = MakeElement(-(in.Bfl - lowerHalf), yl, -in.Bfl, yl, in.Tfl);
  p[kLowerRightOut] = MakeElement(-(in.Bfl + in.Bflr), yl, -in.Bfl, yl, in.Tfl);
  // The webs stand at the lower flange's web positions, 0 and -Bfl, and run from their top down to
  // the foot.
  p[kLeftWeb] = MakeElement(0, g.Foot - in.Hwl, 0, g.Foot, in.Tw);
  p[kRightWeb] = MakeElement(-in.Bfl, g.Foot - in.Hwr, -in.Bfl, g.Foot, in.Tw);
}

// Rib k stands at share k/(n+1) of the width, with its foot on the line through both web tops. It
// points perpendicular to that line into the cell for a length Hru; with equal web heights that is
// straight down. Bfu 3 with two ribs puts the feet at z -1 and -2.
BoxElement UpperRib(const BoxSectionInput& in, Long k) {
  const BoxGeometry g(in);
  const Double share = static_cast<Double>(k) / static_cast<Double>(in.UpperRibs + 1);
  const Double footZ = -in.Bfu * share;
  const Double footY = g.Foot - in.Hwl - (in.Hwr - in.Hwl) * share;
  const Double rise = in.Hwr - in.Hwl;
  const Double slopeLength = std::sqrt(rise * rise + in.Bfu * in.Bfu);
  const Double tipZ = footZ + in.Hru * (in.Hwl - in.Hwr) / slopeLength;
  const Double tipY = footY + in.Hru * in.Bfu / slopeLength;
  return MakeElement(footZ, footY, tipZ, tipY, in.Tru);
}

// Lower rib k sits at z -Bfl·k/(n+1) and rises Hrl from the foot; Bfl 2 with three ribs gives
// -0.5, -1 and -1.5.
BoxElement LowerRib(const BoxSectionInput& in, Long k) {
  const BoxGeometry g(in);
  const Double share = static_cast<Double>(k) / static_cast<Double>(in.LowerRibs + 1);
  const Double z = -in.Bfl * share;
  return MakeElement(z, g.Foot, z, g.Foot - in.Hrl, in.Trl);
}

BoxModel BuildGrossBox(const BoxSectionInput& in) {
  BoxModel model;
  SetPlates(model, in, in.Bfu / 2, in.Bfl / 2);
  model.UpperCount = in.UpperRibs;
  model.LowerCount = in.LowerRibs;
  // Rib k fills slot k-1; the counts must not exceed kMaxBoxRibs, which CalcSectConstBG's input
  // check ensures before it calls here.
  for (Long k = 1; k <= in.UpperRibs; ++k)
    model.UpperRibs[static_cast<std::size_t>(k - 1)] = UpperRib(in, k);
  for (Long k = 1; k <= in.LowerRibs; ++k)
    model.LowerRibs[static_cast<std::size_t>(k - 1)] = LowerRib(in, k);
  return model;
}

void ForEachElement(BoxModel& model, const std::function<void(BoxElement&)>& visit) {
  // Visits the ten plates, then the first UpperCount upper ribs, then the first LowerCount lower
  // ribs; slots beyond the counts are skipped.
  for (BoxElement& e : model.Plates) visit(e);
  for (std::size_t k = 0; k < static_cast<std::size_t>(model.UpperCount); ++k)
    visit(model.UpperRibs[k]);
  for (std::size_t k = 0; k < static_cast<std::size_t>(model.LowerCount); ++k)
    visit(model.LowerRibs[k]);
}

void ForEachElement(const BoxModel& model, const std::function<void(const BoxElement&)>& visit) {
  for (const BoxElement& e : model.Plates) visit(e);
  for (std::size_t k = 0; k < static_cast<std::size_t>(model.UpperCount); ++k)
    visit(model.UpperRibs[k]);
  for (std::size_t k = 0; k < static_cast<std::size_t>(model.LowerCount); ++k)
    visit(model.LowerRibs[k]);
}

Double PrincipalAngle(Double inertiaLateral, Double inertia, Double product) {
  // atan of the quotient, kept on its principal branch through atan2 so that
  // equal inertias give the limit instead of a division by zero.
  const Double difference = inertiaLateral - inertia;
  const Double sign = difference < 0 ? -1.0 : 1.0;
  // Example: equal inertias with product 1 give atan2(-2, 0)/2 = -pi/4.
  if (difference == 0 && product == 0) return 0;
  // The x argument is never negative, so atan2 stays within ±pi/2 and the halved angle within
  // ±pi/4; the sign moves from the denominator onto the product.
  return std::atan2(-2 * product * sign, std::abs(difference)) / 2;
}

BoxSums SumBox(const BoxModel& model) {
  Double area = 0, sz = 0, sy = 0, jzz = 0, jyy = 0, jzy = 0;
  ForEachElement(model, [&](const BoxElement& e) {
    area += e.Area;
    sz += e.AreaZ;
    sy += e.AreaY;
    jzz += e.Izz;
    jyy += e.Iyy;
    jzy += e.Izy;
  });
  BoxSums sums;
  sums.Area = area;
  // A zero, negative or NaN area stops here with the other fields left at 0.
  if (!(area > 0)) return sums;
  sums.CentroidZ = sz / area;
  sums.CentroidY = sy / area;
  // Parallel-axis step from the origin to the centroid.
  sums.Inertia = jyy - area * sums.CentroidY * sums.CentroidY;
  sums.InertiaLateral = jzz - area * sums.CentroidZ * sums.CentroidZ;
  sums.InertiaProduct = jzy - area * sums.CentroidY * sums.CentroidZ;
  sums.Angle = PrincipalAngle(sums.InertiaLateral, sums.Inertia, sums.InertiaProduct);
  return sums;
}

std::array<Double, 6> ComponentAreas(const BoxModel& model, const BoxSectionInput& in,
                                     Long upperRibs, Long lowerRibs) {
  const auto& p = model.Plates;
  std::array<Double, 6> areas{};
  areas[0] = p[kUpperLeftOut].Area + p[kUpperLeftHalf].Area + p[kUpperRightHalf].Area +
             p[kUpperRightOut].Area;
  // All ribs of a flange share length and thickness, so one rib's area times the count gives the
  // total. The count passed in may be below in.UpperRibs, as it is for the effective section.
  areas[1] = in.UpperRibs > 0 ? static_cast<Double>(upperRibs) * UpperRib(in, 1).Area : 0.0;
  areas[2] = p[kLeftWeb].Area;
  areas[3] = p[kRightWeb].Area;
  areas[4] = p[kLowerLeftOut].Area + p[kLowerLeftHalf].Area + p[kLowerRightHalf].Area +
             p[kLowerRightOut].Area;
  areas[5] = in.LowerRibs > 0 ? static_cast<Double>(lowerRibs) * LowerRib(in, 1).Area : 0.0;
  return areas;
}

void ShiftAndTurn(BoxModel& model, Double dz, Double dy, bool turn, Double angle) {
  const auto move = [&](Double& z, Double& y) {
    // The shift comes before the turn, so the turn is about the new origin. The centres move with
    // the ends, while Length, Area and the second moments keep their values.
    z -= dz;
    y -= dy;
    if (turn) {
      const RotatedPoint r = RotatePoint(z, y, angle);
      z = r.x;
      y = r.y;
    }
  };
  ForEachElement(model, [&](BoxElement& e) {
    move(e.StartZ, e.StartY);
    move(e.EndZ, e.EndY);
    move(e.CentreZ, e.CentreY);
  });
}

}  // namespace girvane
