#include "section/steel_allow.h"

#include <array>
#include <cmath>
#include <string>

namespace girvane {
namespace {

// Thickness bands: 0 up to 40 mm, 1 up to 75 mm, 2 up to 100 mm. Grades 1 and
// 2 have one band from 40 to 100 mm, kept here as two equal rows. A thickness
// on a limit belongs to the thinner band.
constexpr int kBands = 3;

struct GradeBand {
  bool ValidGrade = false;
  bool OutOfRange = false;  // grades 1 to 4 above 100 mm
  bool Heat = false;        // grades 5 to 8, which take their base grade's first band
  int Base = 0;             // base grade 1 to 4
  int Band = 0;
};

GradeBand SelectBand(Byte grade, Double t) {
  GradeBand g;
  if (grade < 1 || grade > 8) return g;
  g.ValidGrade = true;
  if (grade >= 5) {
    g.Heat = true;
    g.Base = grade - 4;
    return g;
  }
  g.Base = grade;
  if (t > 100.0) {
    g.OutOfRange = true;
  } else if (t > 75.0) {
    g.Band = 2;
  } else if (t > 40.0) {
    g.Band = 1;
  }
  return g;
}

String GradeCode(int base) {
  return "_m" + std::to_string(base);
}

// ---- Tension and shear ------------------------------------------------------

constexpr std::array<std::array<Double, kBands>, 4> kTension{{
    {140, 125, 125},
    {185, 175, 175},
    {210, 195, 190},
    {255, 245, 240},
}};

constexpr std::array<std::array<Double, kBands>, 4> kShear{{
    {80, 75, 75},
    {105, 100, 100},
    {120, 115, 110},
    {145, 140, 135},
}};

String ConstantByBand(const std::array<std::array<Double, kBands>, 4>& table, const char* clause,
                      const char* noGrade, Byte grade, Double t, Double& value) {
  value = 0.0;
  const GradeBand g = SelectBand(grade, t);
  if (!g.ValidGrade) return noGrade;
  if (g.OutOfRange) return String(clause) + GradeCode(g.Base) + " t>100";
  value = table[g.Base - 1][g.Band];
  return "";
}

// ---- Bending compression with lateral buckling ------------------------------

struct BendRow {
  Double Sigma0, C1, A1, C2, A2, Limit;
};

constexpr std::array<std::array<BendRow, kBands>, 4> kBendRows{{
    {{{140, 4.5, 2.4, 9, 1.2, 30}, {125, 5, 2.2, 10, 1.1, 30}, {125, 5, 2.2, 10, 1.1, 30}}},
    {{{185, 4, 3.8, 8, 1.9, 30}, {175, 4, 3.6, 8, 1.8, 30}, {175, 4, 3.6, 8, 1.8, 30}}},
    {{{210, 3.5, 4.6, 7, 2.3, 27}, {195, 4, 4.2, 8, 2.1, 27}, {190, 4, 4.0, 8, 2.0, 27}}},
    {{{255, 5, 6.6, 10, 3.3, 25}, {245, 4.5, 6.2, 9, 3.1, 25}, {240, 4.5, 6.0, 9, 3.0, 25}}},
}};

// The texts of a flange too slender for its row, by base grade, band and form
// (1 or 2). They name the band as the tables have always named it.
constexpr std::array<std::array<std::array<const char*, 2>, kBands>, 4> kBendTexts{{
    {{{"c323_m1_1 t<=40", "c323_m1_2 t<=40"},
      {"c323_m1_1 t>40", "c323_m1_2 t>40"},
      {"c323_m1_1 t>40", "c323_m1_2 t>40"}}},
    {{{"c323_m2_1 t<=40", " c323_m2_2 t<=40"},
      {"c323_m2_1 t<=40", "c323_m2_2 t>40"},
      {"c323_m2_1 t<=40", "c323_m2_2 t>40"}}},
    {{{"c323_m3_1 t<=40", "c223_m3_2 t<=40"},
      {"c323_m3_1 t<=75", "c323_m3_2 t<=75"},
      {"c323_m3_1 t>75", "c323_m3_2 t>75"}}},
    {{{"c323_m4_1 t<=40", "c323_m4_2 t<=40"},
      {"c323_m4_1 t<=75", "c323_m4_2 t<=75"},
      {"c323_m4_1 t>75", "c323_m4_2 t>75"}}},
}};

// ---- Free outstands ---------------------------------------------------------

struct FreeRow {
  Double Sigma0, Limit1;
};

constexpr std::array<std::array<FreeRow, kBands>, 4> kFreeRows{{
    {{{140, 12.8}, {125, 13.6}, {125, 13.6}}},
    {{{185, 11.2}, {175, 11.5}, {175, 11.5}}},
    {{{210, 10.5}, {195, 10.9}, {190, 11.0}}},
    {{{255, 9.5}, {245, 9.7}, {240, 9.8}}},
}};

constexpr std::array<std::array<const char*, kBands>, 4> kFreeTexts{{
    {"c423_m1 t<=40", "c423_m1 t>40", "c423_m1 t>40"},
    {"c423_m2 t<=40", "c423_m2 t>40", "c423_m2 t>40"},
    {"c423_m3 t<=40", "c423_m3 t<=75", "c423_m3 t>75"},
    {"c423_m4 t<=40", "c423_m4 t<=75", "c423_m4 t>75"},
}};

// ---- Plates between webs ----------------------------------------------------

struct PlateRow {
  Double Sigma0, R1, A, R2, R0;
};

constexpr std::array<std::array<PlateRow, kBands>, 4> kPlateRows{{
    {{{140, 28, 2.6, 56, 38.7}, {125, 28, 2.1, 58, 41}, {125, 28, 2.1, 58, 41}}},
    {{{185, 24, 3.9, 48, 33.7}, {175, 24, 3.5, 50, 34.6}, {175, 24, 3.5, 50, 34.6}}},
    {{{210, 22, 4.6, 46, 31.6}, {195, 22, 4.0, 46, 32.8}, {190, 22, 3.7, 48, 33.3}}},
    {{{255, 22, 6.9, 40, 28.7}, {245, 22, 6.2, 42, 29.3}, {240, 22, 6.0, 42, 29.6}}},
}};

// Band names of the slender-plate texts, shared by both plate rules.
constexpr std::array<std::array<const char*, kBands>, 4> kPlateBandNames{{
    {" t<=40", " t<=40", " t<=40"},
    {" t<=40", " t>40", " t>40"},
    {" t<40", " t<=75", " t>75"},
    {" t<=40", " t<=75", " t>75"},
}};

constexpr Double kPlateSlenderLimit = 80.0;
constexpr Double kFreeSlenderLimit = 16.0;

}  // namespace

String AllowTension(Byte grade, Double t, Double& value) {
  return ConstantByBand(kTension, "c321", "c321 No Material", grade, t, value);
}

String AllowShear(Byte grade, Double t, Double& value) {
  return ConstantByBand(kShear, "c324", "ERROR (c324) ==>> No Material type", grade, t, value);
}

String AllowBendComp(Byte grade, Double b, Double t, Double hw, Double tw, Double l,
                     Double& value) {
  value = 0.0;
  const Double webArea = hw * tw;
  const Double flangeArea = b * t;
  // Without a flange area (or width) the ratios have no value; a web area so
  // negative that the square root has no value is no plate either.
  if (!(flangeArea > 0.0) || !(b > 0.0)) return "c323 b*t<=0";
  const Double areaRatio = webArea / flangeArea;
  const Double underRoot = 3.0 + areaRatio / 2.0;
  if (!(underRoot >= 0.0)) return "c323 Aw<0";
  const Double k = std::sqrt(underRoot);
  const Double slenderness = l / b;
  const int form = areaRatio <= 2.0 ? 1 : 2;

  const GradeBand g = SelectBand(grade, t);
  if (!g.ValidGrade) return "No Material type";
  const String formCode = "_" + std::to_string(form);
  if (g.OutOfRange) return "c323" + GradeCode(g.Base) + formCode + " t>100";
  const BendRow& row = kBendRows[g.Base - 1][g.Band];
  const String slenderText = g.Heat ? "c323" + GradeCode(g.Base) + formCode
                                    : String(kBendTexts[g.Base - 1][g.Band][form - 1]);

  if (form == 1) {
    if (slenderness <= row.C1) {
      value = row.Sigma0;
    } else if (slenderness <= row.Limit) {
      value = row.Sigma0 - row.A1 * (slenderness - row.C1);
    } else {
      return slenderText;
    }
  } else {
    if (slenderness <= row.C2 / k) {
      value = row.Sigma0;
    } else if (slenderness <= row.Limit) {
      value = row.Sigma0 - row.A2 * (k * slenderness - row.C2);
    } else {
      return slenderText;
    }
  }
  return "";
}

String AllowFreePlate(Byte grade, Double B, Double t, Double tw, Double& value) {
  value = 0.0;
  const Double outstand = (B - tw) / 2.0;
  const GradeBand g = SelectBand(grade, t);
  if (!g.ValidGrade) return "ERROR (c423) ==>> No Material type";
  if (g.OutOfRange) return "c423" + GradeCode(g.Base) + " t>100";
  const FreeRow& row = kFreeRows[g.Base - 1][g.Band];
  const String slenderText =
      g.Heat ? "c423_m" + std::to_string(grade) : String(kFreeTexts[g.Base - 1][g.Band]);
  // An outstand of no width gives no ratio: it counts as a plate the rule
  // cannot judge, as a negative one does.
  if (!(outstand > 0.0)) return slenderText;
  const Double ratio = t / outstand;
  if (ratio >= 1.0 / row.Limit1) {
    value = row.Sigma0;
  } else if (ratio >= 1.0 / kFreeSlenderLimit) {
    value = 23000.0 * ratio * ratio;
  } else {
    return slenderText;
  }
  return "";
}

String AllowFlangePlate(Byte grade, Double b, Double t, Long ribs, Double& value) {
  value = 0.0;
  const bool stiffened = ribs >= 1;
  const char* clause = stiffened ? "c425" : "c422";
  const Double panels = stiffened ? static_cast<Double>(ribs) + 1.0 : 1.0;
  const GradeBand g = SelectBand(grade, t);
  if (!g.ValidGrade) return String("ERROR (") + clause + ") ==>> No Material type";
  if (g.OutOfRange) return clause + GradeCode(g.Base) + " t>100";
  const PlateRow& row = kPlateRows[g.Base - 1][g.Band];
  const String slenderText =
      clause + GradeCode(g.Base) + (g.Heat ? "" : kPlateBandNames[g.Base - 1][g.Band]);
  // A plate of no width gives no ratio.
  if (!(b > 0.0)) return slenderText;
  const Double ratio = t * panels / b;
  if (stiffened) {
    if (ratio >= 1.0 / row.R1) {
      value = row.Sigma0;
    } else if (ratio >= 1.0 / row.R2) {
      value = row.Sigma0 - row.A * (1.0 / ratio - row.R1);
    } else if (ratio >= 1.0 / kPlateSlenderLimit) {
      value = 210000.0 * ratio * ratio;
    } else {
      return slenderText;
    }
  } else {
    if (ratio >= 1.0 / row.R0) {
      value = row.Sigma0;
    } else if (ratio >= 1.0 / kPlateSlenderLimit) {
      value = 210000.0 * ratio * ratio;
    } else {
      return slenderText;
    }
  }
  return "";
}

}  // namespace girvane
