/*
 * Decides whether the report may be written to a path: a path naming the open project's data or
 * results file is refused with a save-as status text, and any other path is allowed.
 */
#include "report/report_target.h"

#include <filesystem>
#include <system_error>

#include "ui/error_table.h"

namespace girvane {

namespace {

// Two paths match only when both are non-empty and resolve to the same canonical path; if either
// cannot be resolved, the plain strings are compared instead.
bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  auto first = std::filesystem::weakly_canonical(a, error);
  if (error) return a == b;
  auto second = std::filesystem::weakly_canonical(b, error);
  if (error) return a == b;
  return first == second;
}

}  // namespace

std::optional<std::string> ReportTargetRefusal(const AppState& app, const std::string& path) {
  if (SameFile(path, app.DataFilePath) || SameFile(path, app.ResultFilePath))
    return errorText(SaveAsErrorText, 70, "開いているプロジェクトのファイルには保存できません。");
  return std::nullopt;
}

}  // namespace girvane
