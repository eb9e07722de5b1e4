/*
 * Numeric helpers: an inverse sine and a quadrant-aware arctangent built on std::atan, comparisons
 * that return the first argument on a tie, and rotation of a point about the origin.
 */
#include "model/maths.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace girvane {

double ArcSin(double x) {
  if (x == 1.0) return std::numbers::pi / 2;
  if (x == -1.0) return -std::numbers::pi / 2;
  if (!(std::abs(x) < 1.0)) throw std::domain_error("ArcSin: argument outside -1 to 1");
  return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcTan2(double x, double y) {
  const double pi = 4.0 * std::atan(1.0);
  if (x == 0.0) return y > 0.0 ? pi / 2 : -pi / 2;
  if (x > 0.0) return std::atan(y / x);
  // On the left half-plane y / x gives the angle of the opposite quadrant, so pi is added or taken
  // away by the sign of y: (-1, 1) gives atan(-1) + pi = 3pi/4.
  return y >= 0.0 ? std::atan(y / x) + pi : std::atan(y / x) - pi;
}

double AbsMax(double a, double b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}

double AbsMin(double a, double b) {
  return std::abs(a) <= std::abs(b) ? a : b;
}

double Max2(double a, double b) {
  return b > a ? b : a;
}

double Max4(double a, double b, double c, double d) {
  return Max2(Max2(Max2(a, b), c), d);
}

double Min2(double a, double b) {
  return b < a ? b : a;
}

double Min3(double a, double b, double c) {
  return Min2(Min2(a, b), c);
}

RotatedPoint RotatePoint(double x, double y, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {x * c - y * s, x * s + y * c};
}

}  // namespace girvane
