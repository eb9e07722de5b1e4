#include "section/box_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/maths.h"

namespace girvane {
namespace {

// A symmetric box: flanges 2.0 m between the webs, outstands 0.3 (upper) and
// 0.2 (lower) on both sides, webs 1.5 m; whole flanges effective.
BoxSectionInput SymmetricBox(Long upperRibs = 0, Long lowerRibs = 0) {
  BoxSectionInput in;
  in.ThickEscapeLower = 0;
  in.Bfu = 2.0;
  in.Bful = 0.3;
  in.Bfur = 0.3;
  in.Efu = 1.0;
  in.Tfu = 0.02;
  in.Hwl = 1.5;
  in.Hwr = 1.5;
  in.Tw = 0.012;
  in.Bfl = 2.0;
  in.Bfll = 0.2;
  in.Bflr = 0.2;
  in.Efl = 1.0;
  in.Tfl = 0.025;
  in.Hru = 0.2;
  in.Tru = 0.016;
  in.UpperRibs = upperRibs;
  in.Hrl = 0.18;
  in.Trl = 0.014;
  in.LowerRibs = lowerRibs;
  return in;
}

// Rectangles of the section, (z, y) ranges, for an independent summation.
struct Rect {
  Double z1, z2, y1, y2;
  Double area() const { return (z2 - z1) * (y2 - y1); }
  Double zc() const { return (z1 + z2) / 2; }
  Double yc() const { return (y1 + y2) / 2; }
};

// The box of level flanges as rectangles; y = 0 at the webs' foot.
std::vector<Rect> Rectangles(const BoxSectionInput& in) {
  std::vector<Rect> r;
  r.push_back({-(in.Bfu + in.Bfur), in.Bful, -in.Hwl - in.Tfu, -in.Hwl});
  r.push_back({-(in.Bfl + in.Bflr), in.Bfll, 0, in.Tfl});
  r.push_back({-in.Tw / 2, in.Tw / 2, -in.Hwl, 0});
  r.push_back({-in.Bfl - in.Tw / 2, -in.Bfl + in.Tw / 2, -in.Hwl, 0});
  for (Long k = 1; k <= in.UpperRibs; ++k) {
    const Double z = -k * in.Bfu / (in.UpperRibs + 1);
    r.push_back({z - in.Tru / 2, z + in.Tru / 2, -in.Hwl, -in.Hwl + in.Hru});
  }
  for (Long k = 1; k <= in.LowerRibs; ++k) {
    const Double z = -k * in.Bfl / (in.LowerRibs + 1);
    r.push_back({z - in.Trl / 2, z + in.Trl / 2, -in.Hrl, 0});
  }
  return r;
}

struct Closed {
  Double area = 0, zc = 0, yc = 0, inertia = 0, lateral = 0, product = 0;
};

Closed Sum(const std::vector<Rect>& rects) {
  Closed c;
  Double sz = 0, sy = 0;
  for (const Rect& r : rects) {
    c.area += r.area();
    sz += r.area() * r.zc();
    sy += r.area() * r.yc();
  }
  c.zc = sz / c.area;
  c.yc = sy / c.area;
  for (const Rect& r : rects) {
    const Double b = r.z2 - r.z1, h = r.y2 - r.y1;
    c.inertia += b * h * h * h / 12 + r.area() * (r.yc() - c.yc) * (r.yc() - c.yc);
    c.lateral += h * b * b * b / 12 + r.area() * (r.zc() - c.zc) * (r.zc() - c.zc);
    c.product += r.area() * (r.zc() - c.zc) * (r.yc() - c.yc);
  }
  return c;
}

TEST(BoxSectionTest, SymmetricBoxMatchesClosedForms) {
  for (const auto& [upper, lower] : {std::pair<Long, Long>{0, 0}, {3, 2}}) {
    const BoxSectionInput in = SymmetricBox(upper, lower);
    const auto box = CalcSectConstBG(in);
    ASSERT_TRUE(box);
    const Closed c = Sum(Rectangles(in));
    EXPECT_NEAR(box->GrossArea, c.area, 1e-12);
    EXPECT_NEAR(box->GrossCentroidZ, -1.0, 1e-12);
    EXPECT_NEAR(box->GrossCentroidY, c.yc, 1e-12);
    EXPECT_NEAR(box->GrossInertia, c.inertia, 1e-12);
    EXPECT_NEAR(box->GrossInertiaLateral, c.lateral, 1e-12);
    EXPECT_NEAR(box->GrossInertiaProduct, 0, 1e-13);

    // Bredt on the mid-lines plus the open outstands and ribs.
    const Double hm = in.Hwl + (in.Tfu + in.Tfl) / 2;
    const Double am = in.Bfu * hm;
    const Double loop = 2 * hm / in.Tw + in.Bfu / in.Tfu + in.Bfl / in.Tfl;
    const Double open = std::pow(in.Tfu, 3) * 0.6 / 3 + std::pow(in.Tfl, 3) * 0.4 / 3 +
                        upper * std::pow(in.Tru, 3) * in.Hru / 3 +
                        lower * std::pow(in.Trl, 3) * in.Hrl / 3;
    EXPECT_NEAR(box->TorsionConst, 4 * am * am / loop + open, 1e-12);

    // Whole flanges effective: the effective section is the gross one.
    EXPECT_NEAR(box->Area, box->GrossArea, 1e-12);
    EXPECT_NEAR(box->Inertia, box->GrossInertia, 1e-12);
    EXPECT_NEAR(box->InertiaLateral, box->GrossInertiaLateral, 1e-12);
    EXPECT_NEAR(box->CentroidY, box->GrossCentroidY, 1e-12);
    EXPECT_NEAR(box->CentroidZ, box->GrossCentroidZ, 1e-12);
    Double parts = 0;
    for (Double a : box->CompArea) parts += a;
    EXPECT_NEAR(parts, box->Area, 1e-12);
    EXPECT_NEAR(box->CompArea[1], upper * in.Hru * in.Tru, 1e-15);
    EXPECT_NEAR(box->CompArea[5], lower * in.Hrl * in.Trl, 1e-15);
  }
}

TEST(BoxSectionTest, StressPointsOfTheSymmetricBox) {
  const BoxSectionInput in = SymmetricBox(3, 2);
  const auto box = CalcSectConstBG(in);
  ASSERT_TRUE(box);
  const Double y0 = box->CentroidY, z0 = box->CentroidZ;
  const auto& p = box->Points;
  // Upper flange top face, lower flange underside, web ends.
  EXPECT_NEAR(p[0].Y, -1.5 - 0.02 - y0, 1e-12);
  EXPECT_NEAR(p[0].Z, 0.3 - z0, 1e-12);
  EXPECT_NEAR(p[1].Z, -z0, 1e-12);
  EXPECT_NEAR(p[3].Y, p[0].Y, 1e-12);
  EXPECT_NEAR(p[3].Z, -p[0].Z, 1e-12);
  EXPECT_NEAR(p[2].Z, -p[1].Z, 1e-12);
  EXPECT_NEAR(p[4].Y, 0.025 - y0, 1e-12);
  EXPECT_NEAR(p[7].Z, -(2.2) - z0, 1e-12);
  EXPECT_NEAR(p[8].Y, -1.5 - y0, 1e-12);
  EXPECT_NEAR(p[1].Y - p[8].Y, -0.02, 1e-12);  // flange top against its underside
  EXPECT_EQ(p[9].Y, 0);
  EXPECT_NEAR(p[9].Z, p[8].Z, 1e-15);
  EXPECT_NEAR(p[10].Y, -y0, 1e-12);
  EXPECT_NEAR(p[12].Z, -2.0 - z0, 1e-12);
  // Equal webs: the rib next to the right web, rib 3 of the upper ribs.
  EXPECT_NEAR(p[14].Z, -1.5 - z0, 1e-12);
  EXPECT_NEAR(p[14].Y, -1.5 + 0.2 - y0, 1e-12);
  EXPECT_NEAR(p[15].Z, -2.0 * 2 / 3 - z0, 1e-12);
  EXPECT_NEAR(p[15].Y, -0.18 - y0, 1e-12);
}

// First moment about the neutral line of the left half (cut at the axis of
// symmetry, z = -1) of the rectangles chosen; a rectangle on the axis counts
// half. Positive above the neutral line.
template <typename Choose>
Double HalfFirstMoment(const BoxSectionInput& in, Double neutral, Choose choose) {
  const std::vector<Rect> rects = Rectangles(in);
  Double q = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    if (!choose(i)) continue;
    const Double share = r.z1 >= -1.0 ? 1.0 : (r.z2 <= -1.0 ? 0.0 : 0.5);
    q += share * r.area() * (neutral - r.yc());
  }
  return q;
}

TEST(BoxSectionTest, ShearCoefficientsOfASymmetricBoxFollowTheOpenFlow) {
  const BoxSectionInput in = SymmetricBox(3, 2);
  const auto box = CalcSectConstBG(in);
  ASSERT_TRUE(box);
  const auto& p = box->Points;
  const Double inertia = box->GrossInertia, yna = box->GrossCentroidY;

  // No circulating flow: the two halves mirror each other.
  for (const auto& [a, b] : {std::pair{1, 2}, {5, 6}, {8, 11}, {9, 12}, {10, 13}})
    EXPECT_NEAR(p[a].ShearCoef, p[b].ShearCoef, 1e-9 * p[a].ShearCoef) << a;

  // Rectangles: 0 upper flange, 1 lower flange, 2 and 3 webs, then 3 upper
  // ribs and 2 lower ribs.
  const auto upperParts = [](std::size_t i) { return i == 0 || (i >= 4 && i < 7); };
  const auto lowerParts = [](std::size_t i) { return i == 1 || i >= 7; };
  const Double qTop = HalfFirstMoment(in, yna, upperParts);
  const Double webAbove = in.Tw * (yna + in.Hwl) * (yna - (yna - in.Hwl) / 2);
  const Double qNeutral = qTop + webAbove;
  const Double qBottom = -HalfFirstMoment(in, yna, lowerParts);
  ASSERT_GT(qTop, 0);
  ASSERT_GT(qBottom, 0);
  EXPECT_NEAR(p[8].ShearCoef, qTop / (inertia * in.Tw), 1e-9 * p[8].ShearCoef);
  // At the neutral line: Q of the half above it over I and the web, the
  // largest value of the web.
  EXPECT_NEAR(p[9].ShearCoef, qNeutral / (inertia * in.Tw), 1e-9 * p[9].ShearCoef);
  EXPECT_NEAR(p[10].ShearCoef, qBottom / (inertia * in.Tw), 1e-9 * p[10].ShearCoef);
  EXPECT_GT(p[9].ShearCoef, p[8].ShearCoef);
  EXPECT_GT(p[9].ShearCoef, p[10].ShearCoef);

  // Over the left web the flange takes the larger of the outstand's flow and
  // the inner half's.
  const Double outstand = 0.3 * in.Tfu * (yna - (-in.Hwl - in.Tfu / 2));
  EXPECT_NEAR(p[1].ShearCoef, std::max(outstand, qTop - outstand) / (inertia * in.Tfu),
              1e-9 * p[1].ShearCoef);
  const Double lowerOutstand = 0.2 * in.Tfl * (in.Tfl / 2 - yna);
  EXPECT_NEAR(p[5].ShearCoef, std::max(lowerOutstand, qBottom - lowerOutstand) / (inertia * in.Tfl),
              1e-9 * p[5].ShearCoef);
  for (int k : {0, 3, 4, 7, 14, 15}) EXPECT_EQ(p[k].ShearCoef, 0) << k;
}

TEST(BoxSectionTest, PrincipalAxesOfASymmetricBoxOnlyScaleTheShear) {
  BoxSectionInput in = SymmetricBox(1, 0);
  const auto plain = CalcSectConstBG(in);
  in.UsePrincipalAxes = true;
  const auto turned = CalcSectConstBG(in);
  ASSERT_TRUE(plain && turned);
  ASSERT_GT(plain->GrossInertiaLateral, plain->GrossInertia);
  const Double r1 = plain->GrossInertiaLateral / plain->GrossInertia;
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_NEAR(turned->Points[k].ShearCoef, plain->Points[k].ShearCoef / r1, 1e-9) << k;
    EXPECT_NEAR(turned->Points[k].Y, plain->Points[k].Y, 1e-12) << k;
    EXPECT_NEAR(turned->Points[k].Z, plain->Points[k].Z, 1e-12) << k;
  }
  EXPECT_EQ(turned->Inertia, plain->Inertia);
}

TEST(BoxSectionTest, PrincipalAxesTurnThePointsOntoAxesWithoutProduct) {
  BoxSectionInput in = SymmetricBox(2, 1);
  in.Bful = 0.8;  // one long outstand makes the section unsymmetric
  in.Hwr = 1.7;
  const auto plain = CalcSectConstBG(in);
  in.UsePrincipalAxes = true;
  const auto turned = CalcSectConstBG(in);
  ASSERT_TRUE(plain && turned);
  const Double lat = plain->InertiaLateral, i = plain->Inertia, yz = plain->InertiaProduct;
  ASSERT_GT(std::abs(yz), 1e-6);
  const Double angle = 0.5 * std::atan(-2 * yz / (lat - i));
  // Turned by this angle the section's product of inertia vanishes.
  EXPECT_NEAR(0.5 * (lat - i) * std::sin(2 * angle) + yz * std::cos(2 * angle), 0, 1e-15);
  for (std::size_t k = 0; k < 16; ++k) {
    if (k == 9 || k == 12) continue;  // placed on the turned neutral line below
    const RotatedPoint r = RotatePoint(plain->Points[k].Z, plain->Points[k].Y, angle);
    EXPECT_NEAR(turned->Points[k].Z, r.x, 1e-12) << k;
    EXPECT_NEAR(turned->Points[k].Y, r.y, 1e-12) << k;
  }
  EXPECT_EQ(turned->Points[9].Y, 0);
  EXPECT_EQ(turned->Points[9].Z, turned->Points[8].Z);
  EXPECT_EQ(turned->Points[12].Z, turned->Points[11].Z);
  EXPECT_EQ(turned->Inertia, plain->Inertia);
  EXPECT_EQ(turned->InertiaProduct, plain->InertiaProduct);
}

TEST(BoxSectionTest, LowerFlangeInwardOnlyMovesTheCentroids) {
  BoxSectionInput in = SymmetricBox(3, 3);
  in.Hwr = 1.6;
  const auto outward = CalcSectConstBG(in);
  in.ThickEscapeLower = 1;
  const auto inward = CalcSectConstBG(in);
  ASSERT_TRUE(outward && inward);
  EXPECT_NEAR(inward->CentroidY, outward->CentroidY - in.Tfl, 1e-12);
  EXPECT_NEAR(inward->GrossCentroidY, outward->GrossCentroidY - in.Tfl, 1e-12);
  EXPECT_NEAR(inward->Inertia, outward->Inertia, 1e-12);
  EXPECT_NEAR(inward->GrossInertiaProduct, outward->GrossInertiaProduct, 1e-12);
  EXPECT_NEAR(inward->TorsionConst, outward->TorsionConst, 1e-12);
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_NEAR(inward->Points[k].Y, outward->Points[k].Y, 1e-12);
    EXPECT_NEAR(inward->Points[k].ShearCoef, outward->Points[k].ShearCoef, 1e-9);
  }
}

TEST(BoxSectionTest, NarrowEffectiveWidthsDropFlangeAndRibs) {
  BoxSectionInput in = SymmetricBox(3, 0);
  const auto gross = CalcSectConstBG(in);
  in.Efu = 0.3;  // ribs stand 0.5 m apart: none within the strips
  const auto narrow = CalcSectConstBG(in);
  ASSERT_TRUE(gross && narrow);
  EXPECT_NEAR(narrow->GrossArea, gross->GrossArea, 1e-15);
  EXPECT_NEAR(narrow->Area, gross->Area - (2.0 - 0.6) * in.Tfu - 3 * in.Hru * in.Tru, 1e-12);
  EXPECT_LT(narrow->Inertia, narrow->GrossInertia);
  EXPECT_EQ(narrow->CompArea[1], 0);
  EXPECT_EQ(narrow->Points[14].Y, 0);  // the rib next to the right web is not effective
  EXPECT_EQ(narrow->Points[14].Z, 0);
  // Shear coefficients come from the gross section.
  for (std::size_t k = 0; k < 16; ++k)
    EXPECT_NEAR(narrow->Points[k].ShearCoef, gross->Points[k].ShearCoef, 1e-9);

  in.Efu = 0.9;  // all but the middle rib
  const auto most = CalcSectConstBG(in);
  ASSERT_TRUE(most);
  EXPECT_NEAR(most->CompArea[1], 2 * in.Hru * in.Tru, 1e-15);
  EXPECT_NEAR(most->Area, gross->Area - 0.2 * in.Tfu - in.Hru * in.Tru, 1e-12);
}

TEST(BoxSectionTest, UpperRibsStandPerpendicularToASlopingFlange) {
  BoxSectionInput in = SymmetricBox(2, 0);
  in.Hwl = 1.8;
  in.Hwr = 2.0;
  const auto box = CalcSectConstBG(in);
  ASSERT_TRUE(box);
  // Rib 2 stands next to the higher right web.
  const Double rise = 0.2, slope = std::sqrt(rise * rise + 4.0);
  const Double footZ = -2.0 * 2 / 3, footY = -1.8 - rise * 2 / 3;
  const Double tipZ = footZ + 0.2 * (1.8 - 2.0) / slope, tipY = footY + 0.2 * 2.0 / slope;
  EXPECT_NEAR(box->Points[14].Z, tipZ - box->CentroidZ, 1e-12);
  EXPECT_NEAR(box->Points[14].Y, tipY - box->CentroidY, 1e-12);
  EXPECT_NEAR(box->Points[11].Y, -2.0 - box->CentroidY, 1e-12);
  EXPECT_GT(std::abs(box->GrossInertiaProduct), 0);

  in.Hwl = 2.1;  // now the left web is higher: rib 1
  const auto left = CalcSectConstBG(in);
  ASSERT_TRUE(left);
  EXPECT_NEAR(left->Points[14].Z + left->CentroidZ, -2.0 / 3 + 0.2 * 0.1 / std::sqrt(4.01), 1e-12);
}

TEST(BoxSectionTest, SectionsThatCannotBeFormedAreRefused) {
  EXPECT_FALSE(CalcSectConstBG(BoxSectionInput{}));
  const auto with = [](auto change) {
    BoxSectionInput in = SymmetricBox(1, 1);
    change(in);
    return CalcSectConstBG(in).has_value();
  };
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.Bfu = 0; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.Bfl = 0; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.Hwl = 0; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.Tw = 0; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.Tfl = 0; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.UpperRibs = 102; }));
  EXPECT_FALSE(with([](BoxSectionInput& in) { in.LowerRibs = -1; }));
  EXPECT_TRUE(with([](BoxSectionInput& in) {
    in.UpperRibs = 101;
    in.LowerRibs = 101;
  }));
  EXPECT_TRUE(with([](BoxSectionInput& in) {
    in.Bful = 0;
    in.Bflr = 0;
  }));
  EXPECT_TRUE(with([](BoxSectionInput& in) {
    in.Efu = 0.01;
    in.Efl = 0.01;
  }));
}

TEST(BoxSectionTest, EqualInertiasStillGiveAPrincipalAngle) {
  BoxSectionInput in = SymmetricBox();
  in.UsePrincipalAxes = true;
  in.Bful = 0.7;
  // Find a web height at which I and the lateral I are equal.
  Double low = 0.5, high = 6.0;
  for (int i = 0; i < 200; ++i) {
    in.Hwl = in.Hwr = (low + high) / 2;
    const auto box = CalcSectConstBG(in);
    ASSERT_TRUE(box);
    (box->GrossInertia < box->GrossInertiaLateral ? low : high) = in.Hwl;
  }
  const auto box = CalcSectConstBG(in);
  ASSERT_TRUE(box);
  for (const BoxStressPoint& p : box->Points) {
    EXPECT_TRUE(std::isfinite(p.Y));
    EXPECT_TRUE(std::isfinite(p.ShearCoef));
  }
}

TEST(BoxSectionTest, ElementMomentsAboutTheOrigin) {
  // A horizontal strip 2 long, 0.1 thick, centred at (1, 3).
  const Double a = 0.2, along = 0.1 * 8 / 12, across = 2 * 0.001 / 12;
  ElementInertia flat = AddRibInertia(a, along, across, 0, 0, 1, 3);
  EXPECT_NEAR(flat.Izz, along + a * 1, 1e-15);
  EXPECT_NEAR(flat.Iyy, across + a * 9, 1e-15);
  EXPECT_NEAR(flat.Izy, a * 3, 1e-15);
  // The same strip standing upright.
  ElementInertia upright = AddRibInertia(a, along, across, 0, std::numbers::pi / 2, 1, 3);
  EXPECT_NEAR(upright.Izz, across + a, 1e-15);
  EXPECT_NEAR(upright.Iyy, along + 9 * a, 1e-15);
  // At 45 degrees about its own centre: half of each, product (along - across) / 2.
  ElementInertia slant = AddRibInertia(a, along, across, 0, std::numbers::pi / 4, 0, 0);
  EXPECT_NEAR(slant.Izz, (along + across) / 2, 1e-15);
  EXPECT_NEAR(slant.Izy, (along - across) / 2, 1e-15);
}

}  // namespace
}  // namespace girvane
