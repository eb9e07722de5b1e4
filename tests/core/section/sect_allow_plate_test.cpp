#include "section/sect_allow_plate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

DataSet OneSpan() {
  return SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
}

struct Expected {
  Double Tension, Comp, Local, Shear;  // N/mm²
};

void ExpectPoint(const StressPointResult& p, const Expected& e, Double scale, int k) {
  SCOPED_TRACE("point " + std::to_string(k));
  EXPECT_NEAR(p.SigmaAllowTension, e.Tension * scale, 1e-6);
  EXPECT_NEAR(p.SigmaAllowComp, e.Comp * scale, 1e-6);
  EXPECT_NEAR(p.SigmaAllowLocal, e.Local * scale, 1e-6);
  EXPECT_NEAR(p.TauAllow, e.Shear * scale, 1e-6);
}

// Upper flange 400 x 20 of SM400, lower 500 x 30 of SM490Y, web 1800 x 12
// of SM490; unbraced 6 m above and 4 m below.
void SetPlateGirder(SectCaseResult& r) {
  r.Present = 1;
  r.GradeUpper = 1;
  r.GradeLower = 3;
  r.GradeWeb = 2;
  r.WidthUpper = 0.4;
  r.ThickUpper = 0.02;
  r.WidthLower = 0.5;
  r.ThickLower = 0.03;
  r.WebHeight = 1.8;
  r.WebThick = 0.012;
  r.UnbracedUpper = 6;
  r.UnbracedLower = 4;
}

TEST(SectAllowIGTest, EachPlateByItsOwnGradeTimesTheFactor) {
  DataSet ds = OneSpan();
  ds.AllowIncFactor = 1.25;
  SectCaseResult& r = ds.SectResultSect(0, 0, 1).Cases[2];
  SetPlateGirder(r);
  EXPECT_EQ(CalcSectAllowIG(ds, 0), "");

  // Upper flange: Aw/Ac = 21600/8000 = 2.7, so K = sqrt(4.35); l/b = 15.
  const Double k = std::sqrt(3 + 2.7 / 2);
  const Double bendUpper = 140 - 1.2 * (k * 15 - 9);
  // Lower flange: Aw/Ac = 1.44 (form 1), l/b = 8.
  const Double bendLower = 210 - 4.6 * (8 - 3.5);
  const Double scale = 1000 * 1.25;
  ExpectPoint(r.Points[0], {140, bendUpper, 140, 80}, scale, 0);
  ExpectPoint(r.Points[1], {140, 140, 140, 105}, scale, 1);
  ExpectPoint(r.Points[2], {210, 210, 210, 105}, scale, 2);
  ExpectPoint(r.Points[3], {210, bendLower, 210, 120}, scale, 3);
  EXPECT_EQ(r.Points[4].SigmaAllowTension, 0);
}

TEST(SectAllowIGTest, WebEdgeTakesTheAdjacentFlangesThickness) {
  DataSet ds = OneSpan();
  ds.AllowIncFactor = 1;
  SectCaseResult& r = ds.SectResultSect(0, 0, 0).Cases[0];
  SetPlateGirder(r);
  r.ThickUpper = 0.045;
  EXPECT_EQ(CalcSectAllowIG(ds, 0), "");
  EXPECT_DOUBLE_EQ(r.Points[1].SigmaAllowTension, 125000);
  EXPECT_DOUBLE_EQ(r.Points[1].SigmaAllowLocal, 125000);
  EXPECT_DOUBLE_EQ(r.Points[1].TauAllow, 105000);
}

TEST(SectAllowIGTest, AFailedLookupStoresZeroAndTheWalkGoesOn) {
  DataSet ds = OneSpan();
  ds.AllowIncFactor = 1;
  SectCaseResult& thick = ds.SectResultSect(0, 0, 0).Cases[0];
  SetPlateGirder(thick);
  thick.GradeLower = 1;
  thick.ThickLower = 0.110;
  SectCaseResult& later = ds.SectResultNode(0, 0, 2).Cases[4];
  SetPlateGirder(later);
  SectCaseResult& absent = ds.SectResultBlock(0, 0, 1).Cases[1];
  SetPlateGirder(absent);
  absent.Present = 0;
  absent.Points[0].SigmaAllowTension = 5;

  EXPECT_NE(CalcSectAllowIG(ds, 0), "");
  ExpectPoint(thick.Points[3], {0, 0, 0, 0}, 1000, 3);
  EXPECT_EQ(thick.Points[2].SigmaAllowTension, 0);
  EXPECT_DOUBLE_EQ(thick.Points[0].SigmaAllowTension, 140000);
  EXPECT_DOUBLE_EQ(later.Points[3].SigmaAllowTension, 210000);
  EXPECT_EQ(absent.Points[0].SigmaAllowTension, 5);
}

// A box of SM400 flanges and an SM490 web 10 mm thick: upper flange 12 mm
// with overhangs 150 and 180 mm and 2000 mm between the webs with three
// ribs 150 x 12; lower flange 50 mm with overhangs of 100 mm and 1500 mm
// between the webs, no ribs.
void SetBox(SectCaseResult& r) {
  r.Present = 1;
  r.GradeUpper = 1;
  r.GradeLower = 1;
  r.GradeWeb = 2;
  r.ThickUpper = 0.012;
  r.ThickLower = 0.05;
  r.WebThick = 0.01;
  r.PlateWidthUpperL = 0.15;
  r.PlateWidthUpper = 2.0;
  r.PlateWidthUpperR = 0.18;
  r.PlateWidthLowerL = 0.1;
  r.PlateWidthLower = 1.5;
  r.PlateWidthLowerR = 0.1;
  r.RibCountUpper = 3;
  r.RibHeightUpper = 0.15;
  r.RibThickUpper = 0.012;
}

TEST(SectAllowBGTest, OverhangsPlatesRibsAndWebs) {
  DataSet ds = OneSpan();
  ds.AllowIncFactor = 1;
  SectCaseResult& atSection = ds.SectResultSect(0, 0, 1).Cases[0];
  SetBox(atSection);
  SectCaseResult& atBlock = ds.SectResultBlock(0, 0, 0).Cases[0];
  SetBox(atBlock);
  EXPECT_EQ(CalcSectAllowBG(ds, 0), "");

  // Right overhang: (360 - 10) / 2 = 175 mm of 12 mm, b/t = 14.58.
  const Double freeRight = 23000 * std::pow(12.0 / 175.0, 2);
  // Upper plate with three ribs: R = 2000 / (12 x 4).
  const Double plateUpper = 140 - 2.6 * (2000.0 / 48.0 - 28);
  const Double scale = 1000;
  const SectCaseResult& r = atSection;
  ExpectPoint(r.Points[0], {140, 140, 140, 80}, scale, 0);
  ExpectPoint(r.Points[1], {140, 140, plateUpper, 80}, scale, 1);
  ExpectPoint(r.Points[2], {140, freeRight, plateUpper, 80}, scale, 2);
  ExpectPoint(r.Points[3], {140, freeRight, freeRight, 80}, scale, 3);
  // The lower flange is 50 mm thick: second band throughout.
  for (int k = 4; k <= 7; ++k)
    ExpectPoint(r.Points[static_cast<std::size_t>(k)], {125, 125, 125, 75}, scale, k);
  for (int k = 8; k <= 13; ++k)
    ExpectPoint(r.Points[static_cast<std::size_t>(k)], {185, 185, 185, 105}, scale, k);
  // Upper rib: an outstand of 150 mm of 12 mm, b/t = 12.5.
  ExpectPoint(r.Points[14], {140, 140, 140, 80}, scale, 14);
  // No lower ribs: at a section the flange's tensile allowable.
  ExpectPoint(r.Points[15], {125, 125, 125, 80}, scale, 15);
  // Elsewhere the free-plate value of the grade for thin plates.
  ExpectPoint(atBlock.Points[15], {125, 140, 140, 80}, scale, 15);
  EXPECT_EQ(r.Points[16].SigmaAllowTension, 0);
}

TEST(SectAllowBGTest, LookupsThatFailTheStep) {
  struct Variant {
    const char* what;
    void (*change)(SectCaseResult&);
  };
  const Variant variants[] = {
      {"slender upper ribs", [](SectCaseResult& r) { r.RibHeightUpper = 0.3; }},
      {"slender lower ribs",
       [](SectCaseResult& r) {
         r.RibHeightLower = 0.5;
         r.RibThickLower = 0.01;
       }},
      {"no overhang", [](SectCaseResult& r) { r.PlateWidthLowerR = 0; }},
      {"overhang under half the web", [](SectCaseResult& r) { r.PlateWidthUpperL = 0.004; }},
      {"unribbed upper plate too wide", [](SectCaseResult& r) { r.RibCountUpper = 0; }},
      {"web grade missing", [](SectCaseResult& r) { r.GradeWeb = 0; }},
  };
  for (const Variant& v : variants) {
    for (int family = 0; family < 4; ++family) {
      DataSet ds = OneSpan();
      SectCaseResult& r = family == 0   ? ds.SectResultSect(0, 0, 0).Cases[1]
                          : family == 1 ? ds.SectResultBlock(0, 0, 1).Cases[1]
                          : family == 2 ? ds.SectResultNode(0, 0, 1).Cases[1]
                                        : ds.SectResultPanel(0, 0, 0, 2).Cases[1];
      SetBox(r);
      v.change(r);
      EXPECT_NE(CalcSectAllowBG(ds, 0), "") << v.what << " family " << family;
    }
  }
}

TEST(SectAllowBGTest, RibSizesWithoutRibCountStillCheckTheRib) {
  DataSet ds = OneSpan();
  ds.AllowIncFactor = 1;
  SectCaseResult& r = ds.SectResultSect(0, 0, 0).Cases[0];
  SetBox(r);
  r.PlateWidthUpper = 0.4;  // b/t = 33.3 unstiffened: plateau
  r.RibCountUpper = 0;
  r.RibHeightUpper = 0.18;  // outstand 180 of 12: b/t = 15
  EXPECT_EQ(CalcSectAllowBG(ds, 0), "");
  EXPECT_DOUBLE_EQ(r.Points[1].SigmaAllowLocal, 140000);
  EXPECT_NEAR(r.Points[14].SigmaAllowComp, 23000 * std::pow(12.0 / 180.0, 2) * 1000, 1e-6);
}

}  // namespace
}  // namespace girvane
