#pragma once
// Cross-section constants of one single-cell box girder section: two vertical
// webs (the left at z = 0, the right at z = -Bfl), an upper flange running
// straight from web top to web top with outstands on both sides, a level
// lower flange with outstands, and longitudinal ribs on both flanges; every
// plate a thin element on its mid-line. z is horizontal, positive towards the
// left outstand; y vertical, positive downward, 0 at the webs' foot (lower
// flange outward) or at the lower flange's underside (inward).
#include <array>
#include <optional>

#include "model/types.h"

namespace girvane {

// Ribs each flange's tables hold.
inline constexpr Long kMaxBoxRibs = 101;

struct BoxSectionInput {
  Byte ThickEscapeLower = 1;  // 0 outward, 1 inward: places the origin of y
  Double Bfu = 0;             // upper flange between the web axes (horizontal)
  Double Bful = 0;            // left outstand
  Double Bfur = 0;            // right outstand
  Double Efu = 0;             // effective strip beside each web
  Double Tfu = 0;
  Double Hwl = 0;  // clear heights of the webs
  Double Hwr = 0;
  Double Tw = 0;
  Double Bfl = 0;
  Double Bfll = 0;
  Double Bflr = 0;
  Double Efl = 0;
  Double Tfl = 0;
  Double Hru = 0;  // one upper rib
  Double Tru = 0;
  Long UpperRibs = 0;
  Double Hrl = 0;  // one lower rib
  Double Trl = 0;
  Long LowerRibs = 0;
  // Stress-point coordinates along the principal axes of the effective
  // section, shear coefficients of the gross section's principal axes.
  bool UsePrincipalAxes = false;
};

struct BoxStressPoint {
  Double ShearCoef = 0;  // shear stress per unit vertical shear force, 1/m2
  Double Y = 0;          // from the effective section's centroid, downward
  Double Z = 0;
};

struct BoxSectionConstants {
  // Effective section: 0 upper flange, 1 upper ribs, 2 left web, 3 right web,
  // 4 lower flange, 5 lower ribs.
  std::array<Double, 6> CompArea{};
  Double Area = 0;
  Double Inertia = 0;         // about the horizontal centroidal axis
  Double InertiaLateral = 0;  // about the vertical centroidal axis
  Double InertiaProduct = 0;
  Double TorsionConst = 0;  // St-Venant, closed cell plus open parts
  Double CentroidY = 0;
  Double CentroidZ = 0;
  Double GrossArea = 0;
  Double GrossInertia = 0;
  Double GrossInertiaLateral = 0;
  Double GrossInertiaProduct = 0;
  Double GrossCentroidY = 0;
  Double GrossCentroidZ = 0;
  // 0-3 upper flange top face: left tip, over the left web, over the right
  // web, right tip; 4-7 the same on the lower flange's underside; 8-10 left
  // web top, at the neutral line, bottom; 11-13 the right web; 14 tip of the
  // upper rib next to the higher web, 15 of the lower rib.
  std::array<BoxStressPoint, 16> Points{};
};

// The constants, or nothing when the section cannot be formed: no positive
// gross or effective area; a width between the webs, a web height or a plate
// thickness that is not positive (the slope, the shear flows and the cell's
// wall integral would divide by it); more ribs on a flange than the tables
// hold, or fewer than none; or a result that is not finite.
std::optional<BoxSectionConstants> CalcSectConstBG(const BoxSectionInput& in);

struct ElementInertia {
  Double Izz = 0;  // integral of z2 dA about the origin
  Double Iyy = 0;  // integral of y2 dA
  Double Izy = 0;  // integral of zy dA
};

// Second moments about the origin's axes of an element of area a whose own
// moments are alongAxis (along the element), acrossAxis (across it) and
// ownProduct, turned by angle (from the z axis towards y) and centred at
// (zc, yc).
ElementInertia AddRibInertia(Double a, Double alongAxis, Double acrossAxis, Double ownProduct,
                             Double angle, Double zc, Double yc);

}  // namespace girvane
