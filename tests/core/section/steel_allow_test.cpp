/*
 * Checks AllowTension, AllowShear, AllowBendComp, AllowFreePlate and AllowFlangePlate. Each writes
 * an allowable stress in N/mm² to its out-argument and returns an empty string. In every failing
 * case shown, it instead writes 0 and returns a text naming the rule, the grade and, for grades 1
 * to 4, the thickness band. The first test sweeps every rule, grades 1 to 8 and each band edge
 * with stocky proportions, where each buckling rule gives its plateau. The second walks each
 * slenderness curve through its bends and limits, and the third covers degenerate bending flanges.
 */
#include "section/steel_allow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace girvane {
namespace {

// Thicknesses on and just past every band limit.
constexpr std::array<Double, 5> kThicknesses = {40, 40.01, 75, 100, 100.01};

// Published allowable tensile stress (N/mm²) by grade 1..8 and thickness
// above; 0 where the plate is out of range.
constexpr std::array<std::array<Double, 5>, 8> kTension{{
    {140, 125, 125, 125, 0},
    {185, 175, 175, 175, 0},
    {210, 195, 195, 190, 0},
    {255, 245, 245, 240, 0},
    {140, 140, 140, 140, 140},
    {185, 185, 185, 185, 185},
    {210, 210, 210, 210, 210},
    {255, 255, 255, 255, 255},
}};

// For grades 1 to 4 the values drop above 40 mm, drop again between 75 and 100 mm for grades 3 and
// 4, and are 0 past 100 mm. Grades 5 to 8 stay flat at every thickness.
constexpr std::array<std::array<Double, 5>, 8> kShear{{
    {80, 75, 75, 75, 0},
    {105, 100, 100, 100, 0},
    {120, 115, 115, 110, 0},
    {145, 140, 140, 135, 0},
    {80, 80, 80, 80, 80},
    {105, 105, 105, 105, 105},
    {120, 120, 120, 120, 120},
    {145, 145, 145, 145, 145},
}};

// BendForm1 and BendForm2 both call AllowBendComp, and PlateNoRibs and PlateRibs both call
// AllowFlangePlate. They differ only in the proportions passed.
enum class Rule { Tension, Shear, BendForm1, BendForm2, FreePlate, PlateNoRibs, PlateRibs };

// Evaluates one rule for a stocky plate of thickness t, so every buckling
// rule stands at its plateau (which equals the tensile allowable).
String Stocky(Rule rule, Byte grade, Double t, Double& value) {
  switch (rule) {
    case Rule::Tension: return AllowTension(grade, t, value);
    case Rule::Shear: return AllowShear(grade, t, value);
    // Flange 400 wide; web area 1.5 or 12 times the flange area; l/b = 1.
    case Rule::BendForm1: return AllowBendComp(grade, 400, t, 60 * t, 10, 400, value);
    // A web area of 480t × 10 = 4800t is twelve times the flange area 400t, so the ratio is above
    // 2 and form 2 applies.
    case Rule::BendForm2: return AllowBendComp(grade, 400, t, 480 * t, 10, 400, value);
    // Outstand 5 t beside a 12 mm web.
    case Rule::FreePlate: return AllowFreePlate(grade, 10 * t + 12, t, 12, value);
    // A plate 10t wide without ribs gives b/t = 10. With two ribs (n = 3), a width of 30t gives
    // the same b/(t·n) = 10.
    case Rule::PlateNoRibs: return AllowFlangePlate(grade, 10 * t, t, 0, value);
    case Rule::PlateRibs: return AllowFlangePlate(grade, 30 * t, t, 2, value);
  }
  return "?";
}

// Text of a plate thicker than 100 mm, grades 1 to 4.
std::string OutOfRangeText(Rule rule, int grade) {
  // The expected text is the rule code, then _m and the grade, then " t>100".
  const std::string m = "_m" + std::to_string(grade);
  switch (rule) {
    case Rule::Tension: return "c321" + m + " t>100";
    case Rule::Shear: return "c324" + m + " t>100";
    case Rule::BendForm1: return "c323" + m + "_1 t>100";
    case Rule::BendForm2: return "c323" + m + "_2 t>100";
    case Rule::FreePlate: return "c423" + m + " t>100";
    case Rule::PlateNoRibs: return "c422" + m + " t>100";
    case Rule::PlateRibs: return "c425" + m + " t>100";
  }
  return "?";
}

TEST(SteelAllowTest, EveryRuleAtEveryThicknessLimitForAllGrades) {
  const Rule rules[] = {Rule::Tension,   Rule::Shear,       Rule::BendForm1, Rule::BendForm2,
                        Rule::FreePlate, Rule::PlateNoRibs, Rule::PlateRibs};
  for (Rule rule : rules) {
    for (int grade = 1; grade <= 8; ++grade) {
      for (std::size_t i = 0; i < kThicknesses.size(); ++i) {
        const Double t = kThicknesses[i];
        // Shear has its own table. Every other rule is compared with tension, since its stocky
        // plateau equals the tensile allowable.
        const Double expected = rule == Rule::Shear ? kShear[grade - 1][i] : kTension[grade - 1][i];
        // The value starts at −1, so a call that never writes its out-argument fails even where 0
        // is expected.
        Double value = -1;
        const String text = Stocky(rule, static_cast<Byte>(grade), t, value);
        SCOPED_TRACE("rule " + std::to_string(int(rule)) + " grade " + std::to_string(grade) +
                     " t " + std::to_string(t));
        EXPECT_DOUBLE_EQ(value, expected);
        // A 0 in the table marks an out-of-range plate, which must also return the matching text.
        if (expected == 0) {
          EXPECT_EQ(text, OutOfRangeText(rule, grade));
        } else {
          EXPECT_EQ(text, "");
        }
      }
    }
  }
}

struct Case {
  const char* what;
  Rule rule;
  Byte grade;
  // Trailing fields that a rule does not take stay 0.
  Double a, b, c, d, e;  // the rule's dimensions in its argument order
  Double expected;
  const char* text;
};

String Evaluate(const Case& k, Double& value) {
  switch (k.rule) {
    case Rule::Tension: return AllowTension(k.grade, k.a, value);
    case Rule::Shear: return AllowShear(k.grade, k.a, value);
    case Rule::BendForm1:
    case Rule::BendForm2: return AllowBendComp(k.grade, k.a, k.b, k.c, k.d, k.e, value);
    case Rule::FreePlate: return AllowFreePlate(k.grade, k.a, k.b, k.c, value);
    case Rule::PlateNoRibs:
    // The rib count travels in the Double field c and is cast back to Long.
    case Rule::PlateRibs: return AllowFlangePlate(k.grade, k.a, k.b, static_cast<Long>(k.c), value);
  }
  return "?";
}

TEST(SteelAllowTest, SlendernessRangesAndFailures) {
  // Bending compression: flange b = 400, t = 20 (Ac = 8000). Form 1 with a
  // web of 1600 x 5 (Aw/Ac = 1); exactly 2 with 1600 x 10; form 2 with
  // Aw/Ac = 12 (K = 3) from a web of 2400 x 40.
  constexpr Rule B1 = Rule::BendForm1, B2 = Rule::BendForm2;
  // Flange 400 × 20 gives Ac = 8000. A 1600 × 5 web gives a ratio of 1, and 1600 × 10 gives
  // exactly 2, both form 1. Form 1 for grade 1 gives 140 − 2.4·(l/b − 4.5): l/b = 10 gives 126.8,
  // l/b = 30 gives 78.8, and above 30 gives 0.
  constexpr Rule F = Rule::FreePlate, P0 = Rule::PlateNoRibs, P = Rule::PlateRibs;
  // A 2400 × 40 web gives Aw/Ac = 12 and K = √(3 + 6) = 3. Form 2 for grade 2 gives 185 −
  // 1.9·(K·l/b − 8): l/b = 4 gives 177.4, and l/b = 30 (K·l/b = 90) still yields a value, while 31
  // gives 0. For the free outstand, b = (B − 10) / 2: B = 266 gives b/t 12.8 and 140, B = 290
  // gives 14 and 23000/14², B = 330 gives 16, and 330.2 is just past it.
  const Case cases[] = {
      {"form 1 at c1", B1, 1, 400, 20, 1600, 5, 4.5 * 400, 140, ""},
      {"form 1 inside", B1, 1, 400, 20, 1600, 5, 10 * 400, 140 - 2.4 * 5.5, ""},
      {"form 1 at the limit", B1, 1, 400, 20, 1600, 5, 30 * 400, 78.8, ""},
      {"form 1 past the limit", B1, 1, 400, 20, 1600, 5, 30.01 * 400, 0, "c323_m1_1 t<=40"},
      {"ratio exactly 2 is form 1", B1, 1, 400, 20, 1600, 10, 30.01 * 400, 0, "c323_m1_1 t<=40"},
      {"form 2 plateau", B2, 2, 400, 20, 2400, 40, 8.0 / 3.0 * 400, 185, ""},
      {"form 2 inside", B2, 2, 400, 20, 2400, 40, 4 * 400, 177.4, ""},
      {"form 2 limit bounds l/b", B2, 2, 400, 20, 2400, 40, 30 * 400, 185 - 1.9 * (90 - 8), ""},
      {"form 2 past the limit", B2, 2, 400, 20, 2400, 40, 31 * 400, 0, " c323_m2_2 t<=40"},
      {"grade 2 second band, form 1", B1, 2, 400, 50, 1600, 5, 31 * 400, 0, "c323_m2_1 t<=40"},
      {"grade 3 first band, form 2", B2, 3, 400, 20, 2400, 40, 28 * 400, 0, "c223_m3_2 t<=40"},
      {"grade 3 third band, form 1", B1, 3, 400, 80, 1600, 5, 28 * 400, 0, "c323_m3_1 t>75"},
      {"grade 4 second band, form 1", B1, 4, 400, 50, 1600, 5, 26 * 400, 0, "c323_m4_1 t<=75"},
      {"grade 5 any thickness", B1, 5, 400, 150, 1600, 5, 31 * 400, 0, "c323_m1_1"},
      {"grade 8 form 2", B2, 8, 400, 20, 2400, 40, 26 * 400, 0, "c323_m4_2"},
      {"grade 3 thick, form 2", B2, 3, 400, 101, 9600, 101, 1, 0, "c323_m3_2 t>100"},
      {"no grade", B1, 0, 400, 20, 1600, 5, 400, 0, "No Material type"},
      {"no grade 9", B1, 9, 400, 20, 1600, 5, 400, 0, "No Material type"},

      // Free outstand, grade 1, t = 10 beside a 10 mm web: b = (B - 10) / 2.
      {"free at L1", F, 1, 266, 10, 10, 0, 0, 140, ""},
      {"free inside", F, 1, 290, 10, 10, 0, 0, 23000.0 / 196.0, ""},
      {"free at b/t 16", F, 1, 330, 10, 10, 0, 0, 23000.0 / 256.0, ""},
      {"free past 16", F, 1, 330.2, 10, 10, 0, 0, 0, "c423_m1 t<=40"},
      {"free narrower than the web", F, 1, 8, 10, 10, 0, 0, 0, "c423_m1 t<=40"},
      {"free of no width", F, 1, 10, 10, 10, 0, 0, 0, "c423_m1 t<=40"},
      {"free grade 2 second band", F, 2, 1800, 50, 10, 0, 0, 0, "c423_m2 t>40"},
      {"free grade 3 third band", F, 3, 3000, 80, 10, 0, 0, 0, "c423_m3 t>75"},
      {"free grade 4 second band", F, 4, 1800, 50, 10, 0, 0, 0, "c423_m4 t<=75"},
      {"free grade 6", F, 6, 1000, 10, 10, 0, 0, 0, "c423_m6"},
      {"free no grade", F, 0, 266, 10, 10, 0, 0, 0, "ERROR (c423) ==>> No Material type"},

      // Plate between webs, grade 1, t = 10, two ribs (n = 3): R = b / 30.
      {"ribbed at R1", P, 1, 840, 10, 2, 0, 0, 140, ""},
      {"ribbed inside", P, 1, 1200, 10, 2, 0, 0, 140 - 2.6 * 12, ""},
      {"ribbed at R2", P, 1, 1680, 10, 2, 0, 0, 67.2, ""},
      {"ribbed elastic", P, 1, 2100, 10, 2, 0, 0, 210000.0 / 4900.0, ""},
      {"ribbed at 80", P, 1, 2400, 10, 2, 0, 0, 210000.0 / 6400.0, ""},
      {"ribbed past 80", P, 1, 2430, 10, 2, 0, 0, 0, "c425_m1 t<=40"},
      {"unribbed plateau", P0, 1, 300, 10, 0, 0, 0, 140, ""},
      {"unribbed elastic", P0, 1, 500, 10, 0, 0, 0, 84, ""},
      {"unribbed past 80", P0, 1, 810, 10, 0, 0, 0, 0, "c422_m1 t<=40"},
      {"negative rib count is unribbed", P0, 1, 500, 10, -1, 0, 0, 84, ""},
      {"grade 1 thick plate keeps the first band's text", P, 1, 14580, 60, 2, 0, 0, 0,
       "c425_m1 t<=40"},
      {"same without ribs", P0, 1, 4860, 60, 0, 0, 0, 0, "c422_m1 t<=40"},
      {"grade 2 second band", P, 2, 14580, 60, 2, 0, 0, 0, "c425_m2 t>40"},
      {"grade 3 first band", P0, 3, 810, 10, 0, 0, 0, 0, "c422_m3 t<40"},
      {"grade 3 second band", P, 3, 14580, 60, 2, 0, 0, 0, "c425_m3 t<=75"},
      {"grade 4 third band", P0, 4, 8100, 100, 0, 0, 0, 0, "c422_m4 t>75"},
      {"grade 7", P0, 7, 810, 10, 0, 0, 0, 0, "c422_m3"},
      {"grade 8 ribbed", P, 8, 2430, 10, 2, 0, 0, 0, "c425_m4"},
      {"plate of no width", P0, 1, 0, 10, 0, 0, 0, 0, "c422_m1 t<=40"},
      {"ribbed no grade", P, 0, 840, 10, 2, 0, 0, 0, "ERROR (c425) ==>> No Material type"},
      {"unribbed no grade", P0, 0, 300, 10, 0, 0, 0, 0, "ERROR (c422) ==>> No Material type"},

      {"tension no grade", Rule::Tension, 0, 10, 0, 0, 0, 0, 0, "c321 No Material"},
      {"shear no grade", Rule::Shear, 9, 10, 0, 0, 0, 0, 0, "ERROR (c324) ==>> No Material type"},
      {"shear grade 8 at 150", Rule::Shear, 8, 150, 0, 0, 0, 0, 145, ""},
  };
  // Plate rows use R = b/(t·n) with n = ribs + 1; 840 with two ribs gives 28 and 140, 1200 gives
  // 40 and 140 − 2.6·12, 2100 gives 70 and 210000/70², and 81 is past the limit. Unribbed 500 × 10
  // gives R = 50 and 210000/2500 = 84, and a negative rib count behaves the same.
  for (const Case& k : cases) {
    Double value = -1;
    const String text = Evaluate(k, value);
    EXPECT_NEAR(value, k.expected, 1e-9) << k.what;
    // Texts are compared exactly, spacing included.
    EXPECT_EQ(text, k.text) << k.what;
  }
}

TEST(SteelAllowTest, BendingFlangeWithoutAreaGivesATextAndZero) {
  Double value = -1;
  // A flange width of 0 leaves Ac at 0, so the call returns a text and writes 0.
  EXPECT_NE(AllowBendComp(1, 0, 20, 1600, 10, 1000, value), "");
  EXPECT_EQ(value, 0);
  value = -1;
  EXPECT_NE(AllowBendComp(1, 400, 0, 1600, 10, 1000, value), "");
  EXPECT_EQ(value, 0);
  // A web so negative that 3 + Aw / (2 Ac) < 0.
  value = -1;
  // Here 3 + (−16000 × 10) / (2 × 8000) = 3 − 10 = −7.
  EXPECT_NE(AllowBendComp(1, 400, 20, -16000, 10, 1000, value), "");
  EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace girvane
