#pragma once
// The web buckling detail (chapter "３．３"): the detail pages of every check
// position, a part before and a part after reinforcement, each for the left
// web and, when a box girder's webs are checked apart, the right web. Built
// from the data set alone: the detail window is neither opened nor closed,
// but a detail window left at its failing-only choice narrows the chapter as
// it narrows the window.
#include <vector>

#include "report/report_context.h"
#include "report/web_detail_pages.h"

namespace girvane {

// One call of the detail page engine: what it prints, and its start and
// chapter flags.
struct WebDetailCall {
  WebDetailSelection selection;
  Byte flagNew = 0;
  Byte flagChap = 0;
  bool operator==(const WebDetailCall&) const = default;
};

// The calls of the chapter in order, for the start flag it is given.
std::vector<WebDetailCall> WebDetailChapterCalls(const DataSet& ds, const AppState& app,
                                                 Byte start);

// Prints the calls; the web-result windows then open at the last state
// printed. start is only read.
void PrtWebDetail(ReportContext& ctx, Byte& start);

}  // namespace girvane
