#include "section/steel_grade.h"

namespace girvane {

String GetSteelName(Byte grade) {
  switch (grade) {
    case 1: return "SM400";
    case 2: return "SM490";
    case 3: return "SM490Y";
    case 4: return "SM570";
    case 5: return "SM400C-H";
    case 6: return "SM490C-H";
    case 7: return "SM520C-H";
    case 8: return "SM570-H";
    default: return "";
  }
}

Double GetYieldPoint(Byte grade, Double thickness) {
  // Bands t <= 40, 40 < t <= 75 and t > 75: a thickness on a limit belongs to
  // the thinner band.
  const int band = thickness > 75.0 ? 2 : (thickness > 40.0 ? 1 : 0);
  static constexpr Double kYield[8][3] = {
      {235, 215, 215}, {315, 295, 295}, {355, 335, 325}, {450, 430, 420},
      {235, 235, 235}, {315, 315, 315}, {355, 355, 355}, {450, 450, 450},
  };
  if (grade < 1 || grade > 8) return 0.0;
  return kYield[grade - 1][band];
}

}  // namespace girvane
