#pragma once
// The model counts a calculation was made for. Each result group keeps the
// counts of its run, so a later calculation that reads those results can see
// that the input was edited since and refuse to work on arrays of other sizes.
#include "model/types.h"

namespace girvane {

struct ModelCounts {
  Long MemberCount = 0;
  Long SectionCount = 0;
  Long BlockCount = 0;
  Long SupportCount = 0;
  Long CarriageCount = 0;
  Long WeightCount = 0;
  Long PanelCount = 0;  // stiffener panels of the main girder
  Long StepCount = 0;
  Long WebPanelCount = 0;

  bool operator==(const ModelCounts&) const = default;
};

}  // namespace girvane
