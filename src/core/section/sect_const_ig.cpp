/*
 * Forms the plate-girder section constants of one state in three passes. The first takes plate
 * data from the input rows. The second fills fixed distances left at 0 from GetUnbracedLength for
 * the case's step and position. The third computes the three-plate properties and stress points.
 * Like the box girder, failures become position codes joined after "Err", and a size mismatch
 * writes nothing.
 */
#include "section/sect_const_ig.h"

#include <cstddef>

#include "section/check_locations.h"
#include "section/plate_data_walk.h"
#include "section/sect_check_walk.h"
#include "section/sect_prop_ig.h"
#include "section/unbraced_length.h"

namespace girvane {

namespace {

// A given web height is taken as is; otherwise it comes from the girder height through
// GetWebHeightIG, which yields 0 when none is set.
void FillPlateGirder(const DataSet& ds, SectCaseResult& to, const SectCheckRecord& row) {
  to.GradeUpper = row.GradeUpper;
  to.GradeLower = row.GradeLower;
  to.GradeWeb = row.GradeWeb;
  to.WidthUpper = row.Bfu;
  to.ThickUpper = row.Tfu;
  to.WidthLower = row.Bfl;
  to.ThickLower = row.Tfl;
  if (row.Hwl > 0) {
    to.WebHeight = row.Hwl;
  } else {
    Double height = 0;
    GetWebHeightIG(ds, to.ThickUpper, to.ThickLower, height);
    to.WebHeight = height;
  }
  to.WebThick = row.Tw;
  to.UnbracedUpper = row.Lu;
  to.UnbracedLower = row.Ll;
}

void CopyPlateGirder(SectCaseResult& to, const SectCaseResult& from) {
  to.GradeUpper = from.GradeUpper;
  to.GradeLower = from.GradeLower;
  to.GradeWeb = from.GradeWeb;
  to.WidthUpper = from.WidthUpper;
  to.ThickUpper = from.ThickUpper;
  to.WidthLower = from.WidthLower;
  to.ThickLower = from.ThickLower;
  to.WebHeight = from.WebHeight;
  to.WebThick = from.WebThick;
  to.UnbracedUpper = from.UnbracedUpper;
  to.UnbracedLower = from.UnbracedLower;
}

// Only a distance still at 0 is replaced, so a value entered in the row takes precedence over the
// computed one.
void SetFixedDistances(DataSet& ds, Byte state) {
  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    SectCaseResult& to = one.Result;
    const MaxForceCase& force = one.Envelope;
    Double upper = 0, lower = 0;
    // Uses the envelope's step and position, so each force case of one position may receive
    // different distances.
    GetUnbracedLength(ds, force.Step, force.X, CaseSide(ds, one.At, force.X), upper, lower);
    if (to.UnbracedUpper == 0) to.UnbracedUpper = upper;
    if (to.UnbracedLower == 0) to.UnbracedLower = lower;
  });
}

void StoreConstants(SectCaseResult& to, const SectPropIG& prop) {
  // Three entries, one per plate of the section, are copied from the property result into the
  // component arrays.
  for (std::size_t i = 0; i < 3; ++i) {
    to.CompArea[i] = prop.PlateArea[i];
    to.CompY[i] = prop.PlateY[i];
    to.CompAz[i] = prop.PlateAZ[i];
    to.CompAy[i] = prop.PlateAY[i];
    to.CompAzz[i] = prop.PlateAZ2[i];
    to.CompAyy[i] = prop.PlateAY2[i];
    to.CompIz0[i] = prop.PlateOwnIz[i];
    to.CompIy0[i] = prop.PlateOwnIy[i];
    to.CompIzz[i] = prop.PlateIz[i];
    to.CompIyy[i] = prop.PlateIy[i];
  }
  to.CentroidZ = prop.NeutralZ;
  to.CentroidY = prop.NeutralY;
  to.Area = prop.Area;
  to.InertiaLateral = prop.InertiaZ;
  to.Inertia = prop.Inertia;
  to.TorsionConst = prop.TorsionJ;
  for (std::size_t k = 0; k < prop.Points.size(); ++k) {
    to.Points[k].ShearCoef = prop.Points[k].ShearArea;
    to.Points[k].PosZ = prop.Points[k].Z;
    to.Points[k].PosY = prop.Points[k].Y;
  }
}

// Works on the case's own fields after the fill and distance passes, so those must have run first;
// a case that fails keeps its earlier constants.
String SetConstants(DataSet& ds, Byte state) {
  String codes;
  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    SectCaseResult& to = one.Result;
    SectPropIG prop;
    if (CalcSectPropIG(to.WidthUpper, to.ThickUpper, to.WebHeight, to.WebThick, to.WidthLower,
                       to.ThickLower, prop))
      StoreConstants(to, prop);
    else
      codes += CheckPositionCode(one.At);
  });
  return codes;
}

}  // namespace

// Example: a girder height of 1500 with both thickness-escape flags at 1 and flanges of 20 and 25
// gives 1500 - 20 - 25 = 1455.
bool GetWebHeightIG(const DataSet& ds, Double Tfu, Double Tfl, Double& height) {
  height = ds.GirderHeightIG;
  // A NaN or non-positive girder height also counts as none given.
  if (!(height > 0)) {
    height = 0;
    return false;
  }
  if (ds.ThickEscapeUpper == 1) height -= Tfu;
  if (ds.ThickEscapeLower == 1) height -= Tfl;
  return true;
}

String SetSectConstIG(DataSet& ds, Byte state) {
  if (!SectCheckTablesFit(ds, state)) return "ErrSize";
  PlateDataRules rules;
  rules.Fill = FillPlateGirder;
  rules.Copy = CopyPlateGirder;
  // Every filled case is treated as present regardless of its envelope, which the fixed-distance
  // and constant passes then rely on.
  rules.PresentByStep = false;
  WalkPlateData(ds, state, rules);
  SetFixedDistances(ds, state);
  const String codes = SetConstants(ds, state);
  return codes.empty() ? String{} : "Err" + codes;
}

}  // namespace girvane
