#pragma once
// The model counts a calculation was made for. Each result group keeps the
// counts of its run, so that what is shown, printed and saved can be told to
// still fit the project, and a later calculation that reads those results can
// see that the input was edited since and refuse to work on arrays of other
// sizes.
#include <vector>

#include "model/types.h"

namespace girvane {

struct DataSet;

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
  // The main-girder run and the stiffener panels of each of its members:
  // envelopes and section results are kept by main-girder member and panel.
  Long MainGirderFirst = 0;
  Long MainGirderLast = 0;
  std::vector<Long> PanelCounts;

  bool operator==(const ModelCounts&) const = default;
};

// Every count of the project as it is now.
ModelCounts ModelCountsOf(const DataSet& ds);

}  // namespace girvane
