#pragma once
// The web-check input listing (chapter "３．１"): the conditions of the web
// buckling check, then the web panel table as six tables per web.
#include <string>
#include <vector>

#include "report/report_context.h"

namespace girvane {

void PrtInWeb(ReportContext& ctx, Byte& start);
// The same listing in English; where it has no line of its own for a
// setting, it prints the Japanese one, so that no setting goes unreported.
void PrtInWebE(ReportContext& ctx, Byte& start);

// The condition lines, from "1)条件" ("1)Condition") to the last one, in order.
std::vector<std::string> WebConditionLines(const DataSet& ds);
std::vector<std::string> WebConditionLinesE(const DataSet& ds);

}  // namespace girvane
