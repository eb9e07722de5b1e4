/*
 * Builds the I-section properties from six plate dimensions. Each plate's area, centroid height
 * and own inertias are summed, the centroid is taken as ΣAy/A, and the centroidal inertia follows
 * by the parallel-axis rule. The stress points are then placed relative to that centroid. All Z
 * terms are zero because every plate is centred on the web axis.
 */
#include "section/sect_prop_ig.h"

namespace girvane {

bool CalcSectPropIG(Double Bfu, Double Tfu, Double Hw, Double Tw, Double Bfl, Double Tfl,
                    SectPropIG& out) {
  out = SectPropIG{};
  const std::array<Double, 3> width{Bfu, Tw, Bfl};   // horizontal extent
  const std::array<Double, 3> height{Tfu, Hw, Tfl};  // vertical extent
  // E.g. flanges 300×20 and 300×30 on a 1000×10 web: centroids at -510, 0 and 515 with areas 6000,
  // 10000 and 9000, so the centroid lies 1,575,000 / 25000 = 63 below mid-height.
  out.PlateY = {-(Tfu + Hw) / 2, 0.0, (Hw + Tfl) / 2};
  Double sumAY = 0, sumAZ = 0, sumIy = 0, sumIz = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Double b = width[i], h = height[i];
    out.PlateArea[i] = b * h;
    out.PlateZ[i] = 0;
    out.PlateOwnIy[i] = b * h * h * h / 12;
    out.PlateOwnIz[i] = h * b * b * b / 12;
    out.PlateAY[i] = out.PlateArea[i] * out.PlateY[i];
    out.PlateAZ[i] = 0;
    out.PlateAY2[i] = out.PlateArea[i] * out.PlateY[i] * out.PlateY[i];
    out.PlateAZ2[i] = 0;
    out.PlateIy[i] = out.PlateOwnIy[i] + out.PlateAY2[i];
    out.PlateIz[i] = out.PlateOwnIz[i] + out.PlateAZ2[i];
    sumAY += out.PlateAY[i];
    sumAZ += out.PlateAZ[i];
    sumIy += out.PlateIy[i];
    sumIz += out.PlateIz[i];
  }
  const Double area = out.PlateArea[0] + out.PlateArea[1] + out.PlateArea[2];
  if (!(area > 0)) return false;

  const Double e = sumAY / area;
  const Double ez = sumAZ / area;
  out.Area = area;
  out.NeutralY = e;
  out.NeutralZ = ez;
  // Shifts ΣIy, taken about the web's mid-height, to the centroid.
  out.Inertia = sumIy - area * e * e;
  out.InertiaZ = sumIz - area * ez * ez;
  // Open thin-walled section: sum of b·t³/3 over the three plates.
  out.TorsionJ = (Bfu * Tfu * Tfu * Tfu + Hw * Tw * Tw * Tw + Bfl * Tfl * Tfl * Tfl) / 3;

  const Double webArea = Hw * Tw;
  out.Points[0] = {0.0, -Tfu - Hw / 2 - e, 0.0};
  out.Points[1] = {webArea, -Hw / 2 - e, 0.0};
  out.Points[2] = {webArea, Hw / 2 - e, 0.0};
  out.Points[3] = {0.0, Hw / 2 + Tfl - e, 0.0};
  return true;
}

}  // namespace girvane
