/*
 * Checks GetYieldPoint, which gives a yield point in N/mm² by grade code and thickness band, and
 * GetSteelName, which maps a code to a steel name. The thicknesses sit on and just past each band
 * edge: grades 1 to 4 drop above 40 mm, and grades 3 and 4 drop again above 75 mm. Codes 5 to 8 do
 * not vary with thickness, and codes outside 1 to 8 give 0 or an empty name.
 */
#include "section/steel_grade.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

struct YieldCase {
  Byte grade;
  Double thickness;
  Double expected;
};

TEST(SteelGradeTest, YieldPointByGradeAndThicknessBand) {
  const YieldCase cases[] = {
      {1, 10, 235},
      {1, 40, 235},
      {1, 40.5, 215},
      {1, 200, 215},
      {2, 40, 315},
      {2, 40.01, 295},
      {2, 120, 295},
      {3, 40, 355},
      {3, 40.5, 335},
      {3, 75, 335},
      {3, 76, 325},
      {3, 200, 325},
      {4, 40, 450},
      {4, 75, 430},
      {4, 75.01, 420},
      // The -H grades have one value at any thickness.
      {5, 150, 235},
      {6, 150, 315},
      {7, 80, 355},
      {8, 150, 450},
      // No grade.
      {0, 10, 0},
      {0, 100, 0},
      {9, 10, 0},
      {255, 10, 0},
  };
  for (const auto& c : cases) {
    // Exact equality holds because the values are table entries, not computed ones.
    EXPECT_EQ(GetYieldPoint(c.grade, c.thickness), c.expected)
        << "grade " << int(c.grade) << " t " << c.thickness;
  }
}

TEST(SteelGradeTest, SteelNames) {
  const char* names[] = {"",         "SM400",    "SM490",    "SM490Y",  "SM570",
                         "SM400C-H", "SM490C-H", "SM520C-H", "SM570-H", ""};
  for (int code = 0; code <= 9; ++code) {
    // The names array is indexed by code, with empty strings at codes 0 and 9.
    EXPECT_EQ(GetSteelName(static_cast<Byte>(code)), names[code]) << code;
  }
}

}  // namespace
}  // namespace girvane
