/*
 * Computes allowable stresses for plate-girder and box-girder cross-sections, one present case at
 * a time through ForEachPresentCase. Each plate's grade and dimensions go through the steel_allow
 * lookups, with metres scaled to millimetres. SetPoint then multiplies each looked-up value by
 * kTableUnit and the increase factor. Lookups gathers the text of every failed lookup without
 * stopping the walk, and the joined text is what both entry points return.
 */
#include "section/sect_allow_plate.h"

#include <cstddef>

#include "section/sect_check_walk.h"
#include "section/steel_allow.h"

namespace girvane {
namespace {

constexpr Double kMm = 1000.0;  // model metres to the tables' millimetres

// Collects the texts of failed lookups.
class Lookups {
 public:
  // Empty texts are ignored and others are joined with "; ": "a" then "b" gives "a; b".
  void Take(const String& text) {
    if (!text.empty()) texts_ += texts_.empty() ? text : "; " + text;
  }
  const String& Texts() const { return texts_; }

 private:
  String texts_;
};

void SetPoint(StressPointResult& p, Double tension, Double comp, Double local, Double shear,
              Double factor) {
  // One product is applied to all four allowables of the point.
  const Double scale = kTableUnit * factor;
  p.SigmaAllowTension = tension * scale;
  p.SigmaAllowComp = comp * scale;
  p.SigmaAllowLocal = local * scale;
  p.TauAllow = shear * scale;
}

void AllowPlateGirderCase(SectCaseResult& r, Double factor, Lookups& lookups) {
  const Double bu = r.WidthUpper * kMm, tu = r.ThickUpper * kMm;
  const Double bl = r.WidthLower * kMm, tl = r.ThickLower * kMm;
  const Double hw = r.WebHeight * kMm, tw = r.WebThick * kMm;
  // Every value starts at 0, which is what a stress point keeps when its lookup finds nothing.
  Double tensionU = 0, bendU = 0, freeU = 0, tensionL = 0, bendL = 0, freeL = 0;
  Double shearU = 0, shearL = 0, shearW = 0;
  lookups.Take(AllowTension(r.GradeUpper, tu, tensionU));
  lookups.Take(AllowBendComp(r.GradeUpper, bu, tu, hw, tw, r.UnbracedUpper * kMm, bendU));
  lookups.Take(AllowFreePlate(r.GradeUpper, bu, tu, tw, freeU));
  lookups.Take(AllowTension(r.GradeLower, tl, tensionL));
  lookups.Take(AllowBendComp(r.GradeLower, bl, tl, hw, tw, r.UnbracedLower * kMm, bendL));
  lookups.Take(AllowFreePlate(r.GradeLower, bl, tl, tw, freeL));
  lookups.Take(AllowShear(r.GradeUpper, tu, shearU));
  lookups.Take(AllowShear(r.GradeLower, tl, shearL));
  lookups.Take(AllowShear(r.GradeWeb, tw, shearW));

  // Points 0 and 3 are the flange edges, with lateral buckling as compression and the outstand as
  // local allowable; the web edges 1 and 2 use the adjacent flange's tension for all normal
  // stresses and the web's shear.
  SetPoint(r.Points[0], tensionU, bendU, freeU, shearU, factor);
  SetPoint(r.Points[1], tensionU, tensionU, tensionU, shearW, factor);
  SetPoint(r.Points[2], tensionL, tensionL, tensionL, shearW, factor);
  SetPoint(r.Points[3], tensionL, bendL, freeL, shearL, factor);
}

// The compression allowable of a flange's ribs: a free outstand as high as
// the rib. A flange without ribs gives its rib point a value that limits no
// more than the flange itself, and whose lookup reports nothing.
Double RibAllowable(Byte grade, Double ribHeight, Double ribThick, Double flangeThick,
                    bool atSection, Lookups& lookups) {
  Double value = 0;
  // A rib is looked up as a free outstand of width twice its height, following the same doubling
  // as the flange overhangs.
  if (ribHeight > 0.0 && ribThick > 0.0) {
    lookups.Take(AllowFreePlate(grade, 2.0 * ribHeight * kMm, ribThick * kMm, 0.0, value));
  } else if (atSection) {
    (void)AllowTension(grade, flangeThick * kMm, value);
  } else {
    (void)AllowFreePlate(grade, 1.0, 1.0, 0.0, value);
  }
  return value;
}

// atSection is true only for locations of the Section family, and it affects only the rib points
// of rib-less flanges.
void AllowBoxGirderCase(SectCaseResult& r, bool atSection, Double factor, Lookups& lookups) {
  const Double tu = r.ThickUpper * kMm, tl = r.ThickLower * kMm, tw = r.WebThick * kMm;
  Double shearU = 0, tensionU = 0, freeUL = 0, plateU = 0, freeUR = 0;
  Double shearL = 0, tensionL = 0, freeLL = 0, plateL = 0, freeLR = 0;
  Double shearW = 0, shearRU = 0, shearRL = 0, tensionW = 0;
  lookups.Take(AllowShear(r.GradeUpper, tu, shearU));
  lookups.Take(AllowTension(r.GradeUpper, tu, tensionU));
  lookups.Take(AllowFreePlate(r.GradeUpper, 2.0 * r.PlateWidthUpperL * kMm, tu, tw, freeUL));
  lookups.Take(
      AllowFlangePlate(r.GradeUpper, r.PlateWidthUpper * kMm, tu, r.RibCountUpper, plateU));
  lookups.Take(AllowFreePlate(r.GradeUpper, 2.0 * r.PlateWidthUpperR * kMm, tu, tw, freeUR));
  lookups.Take(AllowShear(r.GradeLower, tl, shearL));
  lookups.Take(AllowTension(r.GradeLower, tl, tensionL));
  lookups.Take(AllowFreePlate(r.GradeLower, 2.0 * r.PlateWidthLowerL * kMm, tl, tw, freeLL));
  lookups.Take(
      AllowFlangePlate(r.GradeLower, r.PlateWidthLower * kMm, tl, r.RibCountLower, plateL));
  lookups.Take(AllowFreePlate(r.GradeLower, 2.0 * r.PlateWidthLowerR * kMm, tl, tw, freeLR));
  lookups.Take(AllowShear(r.GradeWeb, tw, shearW));
  const Double ribU = RibAllowable(r.GradeUpper, r.RibHeightUpper, r.RibThickUpper, r.ThickUpper,
                                   atSection, lookups);
  lookups.Take(AllowShear(r.GradeUpper, r.RibThickUpper * kMm, shearRU));
  const Double ribL = RibAllowable(r.GradeLower, r.RibHeightLower, r.RibThickLower, r.ThickLower,
                                   atSection, lookups);
  lookups.Take(AllowShear(r.GradeLower, r.RibThickLower * kMm, shearRL));
  // The webs are checked against their own plate: the tension allowable of
  // the web's grade and thickness bounds their normal stresses.
  lookups.Take(AllowTension(r.GradeWeb, tw, tensionW));

  // Points 0 to 3 cross the upper flange from the left overhang to the right: the outer points
  // take the overhang as both compression and local allowable, and the inner two take the plate
  // between the webs as local allowable.
  SetPoint(r.Points[0], tensionU, freeUL, freeUL, shearU, factor);
  SetPoint(r.Points[1], tensionU, freeUL, plateU, shearU, factor);
  SetPoint(r.Points[2], tensionU, freeUR, plateU, shearU, factor);
  SetPoint(r.Points[3], tensionU, freeUR, freeUR, shearU, factor);
  // Points 4 to 7 repeat the same pattern for the lower flange.
  SetPoint(r.Points[4], tensionL, freeLL, freeLL, shearL, factor);
  SetPoint(r.Points[5], tensionL, freeLL, plateL, shearL, factor);
  SetPoint(r.Points[6], tensionL, freeLR, plateL, shearL, factor);
  SetPoint(r.Points[7], tensionL, freeLR, freeLR, shearL, factor);
  for (int k = 8; k <= 13; ++k)
    SetPoint(r.Points[static_cast<std::size_t>(k)], tensionW, tensionW, tensionW, shearW, factor);
  // Points 14 and 15 are the upper and lower ribs, with shear looked up at the rib's own
  // thickness.
  SetPoint(r.Points[14], tensionU, ribU, ribU, shearRU, factor);
  SetPoint(r.Points[15], tensionL, ribL, ribL, shearRL, factor);
}

}  // namespace

String CalcSectAllowIG(DataSet& ds, Byte state) {
  // The increase factor is read once, before any case is visited.
  const Double factor = ds.AllowIncFactor;
  Lookups lookups;
  ForEachPresentCase(ds, state,
                     [&](CheckCase& one) { AllowPlateGirderCase(one.Result, factor, lookups); });
  return lookups.Texts();
}

String CalcSectAllowBG(DataSet& ds, Byte state) {
  const Double factor = ds.AllowIncFactor;
  Lookups lookups;
  ForEachPresentCase(ds, state, [&](CheckCase& one) {
    AllowBoxGirderCase(one.Result, one.At.Family == CheckFamily::Section, factor, lookups);
  });
  return lookups.Texts();
}

}  // namespace girvane
