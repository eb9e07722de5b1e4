#pragma once
// Gross properties of a welded I-section of three plates (upper flange, web,
// lower flange) centred on the web's axis. y is vertical, positive downward;
// plate centroids are measured from the web's mid-height, stress points from
// the section's centroid.
#include <array>

#include "model/types.h"

namespace girvane {

struct StressPointIG {
  Double ShearArea = 0;  // the area that divides the shear force; 0 at the flange fibres
  Double Y = 0;
  Double Z = 0;
};

// Per-plate arrays are indexed 0 upper flange, 1 web, 2 lower flange.
struct SectPropIG {
  std::array<Double, 3> PlateArea{};
  std::array<Double, 3> PlateY{};
  std::array<Double, 3> PlateZ{};
  std::array<Double, 3> PlateOwnIy{};  // about the plate's horizontal axis
  std::array<Double, 3> PlateOwnIz{};  // about the plate's vertical axis
  std::array<Double, 3> PlateAY{};
  std::array<Double, 3> PlateAZ{};
  std::array<Double, 3> PlateAY2{};
  std::array<Double, 3> PlateAZ2{};
  std::array<Double, 3> PlateIy{};
  std::array<Double, 3> PlateIz{};
  Double Area = 0;
  Double NeutralY = 0;  // centroid below the web's mid-height
  Double NeutralZ = 0;
  Double Inertia = 0;   // about the horizontal centroidal axis
  Double InertiaZ = 0;  // about the vertical axis
  Double TorsionJ = 0;
  // Top fibre, web top, web bottom, bottom fibre.
  std::array<StressPointIG, 4> Points{};
};

// False, with only the per-plate values filled, when the plates have no
// positive area; a missing web or flange is allowed.
bool CalcSectPropIG(Double Bfu, Double Tfu, Double Hw, Double Tw, Double Bfl, Double Tfl,
                    SectPropIG& out);

}  // namespace girvane
