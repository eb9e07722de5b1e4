#pragma once
// Where the report's PDF file may go: never over the open project's data or
// results file, which the save dialog would otherwise let the user replace.
#include <optional>
#include <string>

#include "model/app_state.h"

namespace girvane {

// The status text a refused target gives, or nullopt when path may be written.
std::optional<std::string> ReportTargetRefusal(const AppState& app, const std::string& path);

}  // namespace girvane
