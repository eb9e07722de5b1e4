#pragma once
// The section-check input listing (chapter "２．１"): the conditions of the
// section check, then the section tables of the girder type before and,
// once checked, after reinforcement.
#include <string>
#include <vector>

#include "report/report_context.h"

namespace girvane {

void PrtInSect(ReportContext& ctx, Byte& start);
// The same listing in English; the box-girder tables and some condition
// lines stay Japanese.
void PrtInSectE(ReportContext& ctx, Byte& start);

// The condition lines under "1)条件", in order; in English ("1)Condition")
// only ① to ⑤, without the reinforcement procedure.
std::vector<std::string> SectConditionLines(const DataSet& ds, bool english);

}  // namespace girvane
