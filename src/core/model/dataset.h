#pragma once
// One project in memory: status table, input, display and report settings and
// every result array, reached by their own names (ds.MemberCount,
// ds.InputStatus[3], ds.StepData[s]). Default member initializers hold the
// start-up values, so a fresh DataSet is the state without a project.
#include <numbers>

#include "model/check_input.h"
#include "model/display_settings.h"
#include "model/girder_input.h"
#include "model/launch_results.h"
#include "model/report_settings.h"
#include "model/section_results.h"
#include "model/status_table.h"
#include "model/types.h"
#include "model/web_results.h"

namespace girvane {

// Format versions this program writes.
inline constexpr Byte CurrentDataFileVersion = 15;
inline constexpr Byte CurrentResultFileVersion = 6;

struct DataSet : StatusTable,
                 GirderInput,
                 CheckInput,
                 DisplaySettings,
                 ReportSettings,
                 LaunchResults,
                 SectionResults,
                 WebResults {
  Byte DataFileVersion = CurrentDataFileVersion;
  Byte ResultFileVersion = CurrentResultFileVersion;
  Double Pi = std::numbers::pi;  // equal to 4 * atan(1) in double

  bool operator==(const DataSet&) const = default;
};

}  // namespace girvane
