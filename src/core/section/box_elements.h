#pragma once
// The thin elements of a box section (ten plates and the ribs of both
// flanges) and their sums; shared by the gross section, its shear flows and
// the effective section.
#include <array>
#include <functional>

#include "section/box_section.h"

namespace girvane {

// Plates: 0-3 upper flange (left outstand, left half, right half, right
// outstand), 4-7 the same of the lower flange, 8 left web, 9 right web. The
// flange plates run towards their web, the webs from top to bottom.
enum BoxPlate {
  kUpperLeftOut,
  kUpperLeftHalf,
  kUpperRightHalf,
  kUpperRightOut,
  kLowerLeftOut,
  kLowerLeftHalf,
  kLowerRightHalf,
  kLowerRightOut,
  kLeftWeb,
  kRightWeb
};

struct BoxElement {
  Double StartZ = 0, StartY = 0;
  Double EndZ = 0, EndY = 0;
  Double CentreZ = 0, CentreY = 0;
  Double Angle = 0;  // direction, from the z axis towards y
  Double Thick = 0;
  Double Area = 0;
  Double AreaZ = 0;  // Area * CentreZ
  Double AreaY = 0;  // Area * CentreY
  Double Length = 0;
  Double Izz = 0;  // about the origin's axes
  Double Iyy = 0;
  Double Izy = 0;
};

struct BoxModel {
  std::array<BoxElement, 10> Plates{};
  std::array<BoxElement, kMaxBoxRibs> UpperRibs{};
  std::array<BoxElement, kMaxBoxRibs> LowerRibs{};
  Long UpperCount = 0;
  Long LowerCount = 0;
};

// Where the section's lines lie.
struct BoxGeometry {
  explicit BoxGeometry(const BoxSectionInput& in);
  Double upperMid(Double z) const;  // y of the upper flange's mid-plane at z
  const BoxSectionInput& In;
  Double Foot = 0;      // y of the webs' lower end
  Double LowerMid = 0;  // y of the lower flange's mid-plane
};

BoxElement MakeElement(Double startZ, Double startY, Double endZ, Double endY, Double thick);

// Area, centre, angle and second moments from the ends and the thickness.
void SetElementProperties(BoxElement& e);

// The gross section: all plates and all ribs.
BoxModel BuildGrossBox(const BoxSectionInput& in);
// The ten plates with the flange halves between the webs; the effective
// section narrows the halves to strips beside the webs.
void SetPlates(BoxModel& model, const BoxSectionInput& in, Double upperHalf, Double lowerHalf);
BoxElement UpperRib(const BoxSectionInput& in, Long k);  // k from 1 at the left web
BoxElement LowerRib(const BoxSectionInput& in, Long k);

void ForEachElement(BoxModel& model, const std::function<void(BoxElement&)>& visit);
void ForEachElement(const BoxModel& model, const std::function<void(const BoxElement&)>& visit);

struct BoxSums {
  Double Area = 0;
  Double CentroidZ = 0;
  Double CentroidY = 0;
  Double Inertia = 0;         // about the horizontal centroidal axis
  Double InertiaLateral = 0;  // about the vertical one
  Double InertiaProduct = 0;
  Double Angle = 0;  // principal angle, |Angle| <= pi/4
};

// Sums over every element; the central values only when the area is positive.
BoxSums SumBox(const BoxModel& model);

// The principal angle 1/2 atan(-2 Iyz / (Ilat - I)) on the branch within
// +-pi/4, also when the two inertias are equal (then +-pi/4, or 0 without a
// product).
Double PrincipalAngle(Double inertiaLateral, Double inertia, Double product);

// Component areas: 0 upper flange, 1 upper ribs (count times one rib's
// area), 2 left web, 3 right web, 4 lower flange, 5 lower ribs.
std::array<Double, 6> ComponentAreas(const BoxModel& model, const BoxSectionInput& in,
                                     Long upperRibs, Long lowerRibs);

// Moves every element's ends and centre by (-dz, -dy), then turns them about
// the origin by angle when turn is set.
void ShiftAndTurn(BoxModel& model, Double dz, Double dy, bool turn, Double angle);

// Shear stress per unit vertical shear force at the sixteen stress points,
// from the gross section's open shear flow and the cell's circulating flow.
// The model must be shifted (and turned) to the gross centroid already.
std::array<Double, 16> BoxShearCoefficients(const BoxModel& model, const BoxSectionInput& in,
                                            const BoxSums& gross);

}  // namespace girvane
