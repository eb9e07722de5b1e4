/*
 * Forms the box-girder section constants of one state in four passes over the check cases. The
 * first pass copies plate data from the input rows through the walk's fill and copy rules. Later
 * passes count the ribs at each present case's position and default the effective widths. The last
 * computes the constants and stress points. Each pass reads what the earlier ones wrote, so their
 * order matters, and any case that fails to form is collected as a position code in the returned
 * text.
 */
#include "section/sect_const_bg.h"

#include <cmath>
#include <cstddef>

#include "section/box_lookups.h"
#include "section/box_section.h"
#include "section/check_locations.h"
#include "section/plate_data_walk.h"
#include "section/sect_check_walk.h"

namespace girvane {

namespace {

// Fill rule for WalkPlateData: takes one input row into a case, deriving each web height that the
// row leaves at 0 or less from GetWebHeightBG for that side.
void FillBox(const DataSet& ds, SectCaseResult& to, const SectCheckRecord& row) {
  to.GradeUpper = row.GradeUpper;
  to.GradeLower = row.GradeLower;
  to.GradeWeb = row.GradeWeb;
  to.WidthUpperL = row.Bful;
  to.WidthUpper = row.Bfu;
  to.WidthUpperR = row.Bfur;
  to.ThickUpper = row.Tfu;
  to.WidthLowerL = row.Bfll;
  to.WidthLower = row.Bfl;
  to.WidthLowerR = row.Bflr;
  to.ThickLower = row.Tfl;
  to.WebHeight = row.Hwl;
  // The negated test also takes a NaN height as missing; L and R are derived independently, so one
  // side may be given and the other derived.
  if (!(row.Hwl > 0)) GetWebHeightBG(ds, "L", to.ThickUpper, to.ThickLower, to.WebHeight);
  to.WebHeight2 = row.Hwr;
  if (!(row.Hwr > 0)) GetWebHeightBG(ds, "R", to.ThickUpper, to.ThickLower, to.WebHeight2);
  to.WebThick = row.Tw;
  to.EffWidthUpper = row.Efu;
  to.EffWidthLower = row.Efl;
  to.RibHeightUpper = row.Hru;
  to.RibThickUpper = row.Tru;
  to.RibHeightLower = row.Hrl;
  to.RibThickLower = row.Trl;
  // Widths in the plane of the upper flange, which rises from the left web
  // to the right one by the difference of the web heights. Without a width
  // between the webs the slope is undefined; such a section is refused when
  // its constants are formed, so the widths are kept as they are.
  const Double rise = to.WebHeight2 - to.WebHeight;
  const Double slope = to.WidthUpper > 0
                           ? std::sqrt(rise * rise + to.WidthUpper * to.WidthUpper) / to.WidthUpper
                           : 1.0;
  // Example: webs of 2000 and 2030 give a rise of 30; with 40 between the webs, the slope is
  // sqrt(900+1600)/40 = 1.25, so the plate width is 50. The lower flange stays horizontal, so its
  // plate widths equal its projected widths.
  to.PlateWidthUpper = slope * to.WidthUpper;
  to.PlateWidthUpperL = slope * to.WidthUpperL;
  to.PlateWidthUpperR = slope * to.WidthUpperR;
  to.PlateEffWidthUpper = slope * to.EffWidthUpper;
  to.PlateWidthLower = to.WidthLower;
  to.PlateWidthLowerL = to.WidthLowerL;
  to.PlateWidthLowerR = to.WidthLowerR;
  to.PlateEffWidthLower = to.EffWidthLower;
}

// Copy rule for WalkPlateData: moves every plate field FillBox sets, including the plate-plane
// widths, but no rib counts, constants or presence flag.
void CopyBox(SectCaseResult& to, const SectCaseResult& from) {
  to.GradeUpper = from.GradeUpper;
  to.GradeLower = from.GradeLower;
  to.GradeWeb = from.GradeWeb;
  to.WidthUpperL = from.WidthUpperL;
  to.WidthUpper = from.WidthUpper;
  to.WidthUpperR = from.WidthUpperR;
  to.EffWidthUpper = from.EffWidthUpper;
  to.PlateWidthUpperL = from.PlateWidthUpperL;
  to.PlateWidthUpper = from.PlateWidthUpper;
  to.PlateWidthUpperR = from.PlateWidthUpperR;
  to.PlateEffWidthUpper = from.PlateEffWidthUpper;
  to.ThickUpper = from.ThickUpper;
  to.WidthLowerL = from.WidthLowerL;
  to.WidthLower = from.WidthLower;
  to.WidthLowerR = from.WidthLowerR;
  to.EffWidthLower = from.EffWidthLower;
  to.PlateWidthLowerL = from.PlateWidthLowerL;
  to.PlateWidthLower = from.PlateWidthLower;
  to.PlateWidthLowerR = from.PlateWidthLowerR;
  to.PlateEffWidthLower = from.PlateEffWidthLower;
  to.ThickLower = from.ThickLower;
  to.WebHeight = from.WebHeight;
  to.WebHeight2 = from.WebHeight2;
  to.WebThick = from.WebThick;
  to.RibHeightUpper = from.RibHeightUpper;
  to.RibThickUpper = from.RibThickUpper;
  to.RibHeightLower = from.RibHeightLower;
  to.RibThickLower = from.RibThickLower;
}

// Builds the box calculation's input from a case already filled, so the rib counts and the
// defaulted effective widths set by the earlier passes must be in place first.
BoxSectionInput InputOf(const DataSet& ds, const SectCaseResult& from) {
  BoxSectionInput in;
  in.ThickEscapeLower = ds.ThickEscapeLower;
  in.Bfu = from.WidthUpper;
  in.Bful = from.WidthUpperL;
  in.Bfur = from.WidthUpperR;
  in.Efu = from.EffWidthUpper;
  in.Tfu = from.ThickUpper;
  in.Hwl = from.WebHeight;
  in.Hwr = from.WebHeight2;
  in.Tw = from.WebThick;
  in.Bfl = from.WidthLower;
  in.Bfll = from.WidthLowerL;
  in.Bflr = from.WidthLowerR;
  in.Efl = from.EffWidthLower;
  in.Tfl = from.ThickLower;
  in.Hru = from.RibHeightUpper;
  in.Tru = from.RibThickUpper;
  in.UpperRibs = from.RibCountUpper;
  in.Hrl = from.RibHeightLower;
  in.Trl = from.RibThickLower;
  in.LowerRibs = from.RibCountLower;
  in.UsePrincipalAxes = ds.UsePrincipalAxes == 1;
  return in;
}

// The per-plate component arrays are reset because the box constants supply none, so no earlier
// values remain in them.
void StoreConstants(SectCaseResult& to, const BoxSectionConstants& box) {
  to.CompArea = box.CompArea;
  to.CompY = {};
  to.CompAz = {};
  to.CompAy = {};
  to.CompAzz = {};
  to.CompAyy = {};
  to.CompIz0 = {};
  to.CompIy0 = {};
  to.CompIzz = {};
  to.CompIyy = {};
  to.Reserved4 = {};
  to.CentroidZ = box.CentroidZ;
  to.CentroidY = box.CentroidY;
  to.Area = box.Area;
  to.InertiaLateral = box.InertiaLateral;
  to.Inertia = box.Inertia;
  to.InertiaProduct = box.InertiaProduct;
  to.TorsionConst = box.TorsionConst;
  to.GrossCentroidZ = box.GrossCentroidZ;
  to.GrossCentroidY = box.GrossCentroidY;
  to.GrossArea = box.GrossArea;
  to.GrossInertiaLateral = box.GrossInertiaLateral;
  to.GrossInertia = box.GrossInertia;
  to.GrossInertiaProduct = box.GrossInertiaProduct;
  // Only as many stress points as the box result provides are written; any further Points entries
  // keep their values.
  for (std::size_t i = 0; i < box.Points.size(); ++i) {
    to.Points[i].ShearCoef = box.Points[i].ShearCoef;
    to.Points[i].PosZ = box.Points[i].Z;
    to.Points[i].PosY = box.Points[i].Y;
  }
}

}  // namespace

String SetSectConstBG(DataSet& ds, Byte state) {
  // The size check precedes every write, so a mismatched table is never partly filled.
  if (!SectCheckTablesFit(ds, state)) return "ErrSize";
  PlateDataRules rules;
  rules.Fill = FillBox;
  rules.Copy = CopyBox;
  // Presence is decided from each case's envelope step here, unlike the plate girder.
  rules.PresentByStep = true;
  WalkPlateData(ds, state, rules);

  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    SectCaseResult& to = one.Result;
    const Double x = one.Envelope.X;
    Long upper = 0, lower = 0;
    // The side comes from CaseSide at the envelope position, so the two ends of a position can
    // count ribs on different sides. Both copies of each count get the same value.
    GetRibIntervalBG(ds, state, x, CaseSide(ds, one.At, x), upper, lower);
    to.RibCountUpper = upper;
    to.RibCountUpper2 = upper;
    to.RibCountLower = lower;
    to.RibCountLower2 = lower;
  });

  ForEachPresentCase(ds, state, [](CheckCase& one) {
    SectCaseResult& to = one.Result;
    // Runs after the plate data is in place, because FillBox copies Efu and Efl as given; a width
    // of 0 becomes half the width between the webs, for example 600 gives 300.
    if (to.EffWidthUpper == 0) to.EffWidthUpper = to.WidthUpper / 2;
    if (to.EffWidthLower == 0) to.EffWidthLower = to.WidthLower / 2;
  });

  String codes;
  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    // A section that cannot be formed leaves the case's earlier constants untouched and appends
    // its position code; the other cases still proceed.
    const auto box = CalcSectConstBG(InputOf(ds, one.Result));
    if (box)
      StoreConstants(one.Result, *box);
    else
      codes += CheckPositionCode(one.At);
  });
  return codes.empty() ? String{} : "Err" + codes;
}

}  // namespace girvane
