#include "model/axis_scale.h"

#include <cmath>

namespace girvane {

bool GetScaleStep(double& max, double& min, double& step) {
  const double range = max - min;
  if (std::abs(range) <= 1e-6) return false;

  bool found = false;
  double chosen = 0.0;
  for (int c = 0; c <= 10 && !found; ++c) {
    const double p = std::pow(10.0, c);
    const double tenth = std::pow(10.0, c - 1);
    if (p < range && range <= 2 * p) {
      chosen = 2 * tenth;
      found = true;
    } else if (2 * p < range && range <= 5 * p) {
      chosen = 5 * tenth;
      found = true;
    } else if (5 * p < range && range <= 10 * p) {
      chosen = p;
      found = true;
    }
  }
  if (!found) {
    max = 10000.0;
    min = -10000.0;
    return false;
  }
  step = chosen;

  // A negative minimum and a positive maximum move outwards, one step further
  // even when already on a multiple; a positive minimum and a negative maximum
  // move towards zero to a multiple; a bound at 0 stays.
  if (min > 0) {
    min = std::floor(min / step) * step;
  } else if (min < 0) {
    min = -(std::floor(std::abs(min) / step) + 1) * step;
  }
  if (max > 0) {
    max = (std::floor(max / step) + 1) * step;
  } else if (max < 0) {
    max = -std::floor(std::abs(max) / step) * step;
  }
  return true;
}

bool GetScaleStep5(double& max, double& min, double& step) {
  const double range = max - min;
  if (std::abs(range) <= 1e-6) {
    min = 0.0;
    max = 10000.0;
    return false;
  }
  min = std::floor(min / 5.0) * 5.0;
  // A maximum less than 0.1 above a multiple of 5 stays on that multiple.
  max = (std::floor((max - 0.1) / 5.0) + 1) * 5.0;
  if (range <= 50) {
    step = 5;
  } else if (range <= 200) {
    step = 10;
  } else if (range <= 500) {
    step = 50;
  } else if (range <= 1000) {
    step = 100;
  } else {
    step = 200;
  }
  return true;
}

}  // namespace girvane
