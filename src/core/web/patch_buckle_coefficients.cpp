/*
 * Computes two coefficients of the patch-load check: kp as a polynomial fit in the aspect ratio
 * and the load-width ratio, and a column-behaviour coefficient by lookup in a falling step table.
 */
#include "web/patch_buckle_coefficients.h"

#include <array>
#include <cstddef>

namespace girvane {

namespace {

Double cubic(const std::array<Double, 4>& c, Double x) {
  return c[0] * x * x * x + c[1] * x * x + c[2] * x + c[3];
}

struct Step {
  Double x;
  Double y;
};

// Breakpoints falling from 25 to 0.1; row i applies for X(i+1) < x <= X(i).
constexpr std::array<Step, 40> kColumnSteps = {{
    {25, 0},      {10, 0.03},   {8, 0.041},   {6, 0.06},    {5, 0.078},   {4, 0.106},
    {3.8, 0.114}, {3.6, 0.122}, {3.4, 0.132}, {3.2, 0.144}, {3.0, 0.157}, {2.9, 0.165},
    {2.8, 0.173}, {2.7, 0.181}, {2.6, 0.191}, {2.5, 0.201}, {2.4, 0.213}, {2.3, 0.226},
    {2.2, 0.24},  {2.1, 0.255}, {2.0, 0.267}, {1.9, 0.27},  {1.8, 0.274}, {1.7, 0.278},
    {1.6, 0.284}, {1.5, 0.29},  {1.4, 0.298}, {1.3, 0.306}, {1.2, 0.316}, {1.1, 0.328},
    {1.0, 0.34},  {0.9, 0.354}, {0.8, 0.368}, {0.7, 0.38},  {0.6, 0.383}, {0.5, 0.317},
    {0.4, 0.258}, {0.3, 0.206}, {0.2, 0.168}, {0.1, 0.155},
}};

}  // namespace

Double PatchBuckleCoefPoly(Double Alpha, Double Ratio) {
  if (Ratio == 0.0) return 0.0;
  // Aspect ratios below 0.5 are raised to 0.5, which keeps the inverse powers of a bounded; α =
  // 0.3 is evaluated as 0.5.
  const Double a = Alpha >= 0.5 ? Alpha : 0.5;
  const Double k1 = cubic({-2.12325, 2.94048, 0.81732, -0.1864}, Ratio);
  const Double k2 = cubic({9.62833, -10.2785, -1.19683, 3.3695}, Ratio);
  const Double k3 = cubic({-14.05425, 15.91578, 0.16148, -3.0415}, Ratio);
  const Double k4 = cubic({8.80692, -7.83958, 0.48186, 3.8946}, Ratio);
  const Double k5 = cubic({-1.80958, 1.53838, -0.14019, -0.806}, Ratio);
  return k1 + k2 / a + k3 / (a * a) + k4 / (a * a * a) + k5 / (a * a * a * a);
}

Double PatchBuckleCoefTable(Double X) {
  // X of 25 or more gives 0. Otherwise the loop returns the y of the row whose interval (next x,
  // x] holds X; X = 2.95 lies in (2.9, 3.0] and gives 0.157.
  if (X >= kColumnSteps.front().x) return kColumnSteps.front().y;
  for (std::size_t i = 0; i + 1 < kColumnSteps.size(); ++i) {
    if (X > kColumnSteps[i + 1].x && X <= kColumnSteps[i].x) return kColumnSteps[i].y;
  }
  // X at or below 0.1 falls through to the last row's 0.155.
  return kColumnSteps.back().y;
}

}  // namespace girvane
