#pragma once
// Small numeric helpers shared by the calculations and the figures.

namespace girvane {

// Angle in radians whose sine is x. Exactly 1 and -1 give +-pi/2; |x| > 1
// (or NaN) throws std::domain_error, as it has no angle.
double ArcSin(double x);

// Angle of the point (x, y), x first, in (-pi, pi]; the origin gives -pi/2.
double ArcTan2(double x, double y);

// The argument with the larger (smaller) absolute value; the first on a tie.
double AbsMax(double a, double b);
double AbsMin(double a, double b);

// The largest or smallest argument; on equal values the earlier one.
double Max2(double a, double b);
double Max4(double a, double b, double c, double d);
double Min2(double a, double b);
double Min3(double a, double b, double c);

struct RotatedPoint {
  double x = 0.0;
  double y = 0.0;
};

// Rotates (x, y) counter-clockwise about the origin by angle radians.
RotatedPoint RotatePoint(double x, double y, double angle);

}  // namespace girvane
