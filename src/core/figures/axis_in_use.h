#pragma once
// The scale a chart axis draws with.
#include "model/display_settings.h"

namespace girvane {

struct AxisRange {
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;
  bool operator==(const AxisRange&) const = default;
};

// The computed triple while Auto is not 0, else the user's.
inline AxisRange ScaleInUse(const AxisScaleRecord& scale) {
  if (scale.Auto != 0) return {scale.AutoMin, scale.AutoMax, scale.AutoStep};
  return {scale.Min, scale.Max, scale.Step};
}

}  // namespace girvane
