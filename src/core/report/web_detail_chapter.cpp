#include "report/web_detail_chapter.h"
#include "files/result_availability.h"
#include "model/webs_apart.h"

namespace girvane {

std::vector<WebDetailCall> WebDetailChapterCalls(const DataSet& ds, const AppState& app,
                                                 Byte start) {
  std::vector<WebDetailCall> calls;
  const bool apart = WebsApart(ds);
  const bool failingOnly = app.WebDetailFailingOnly == 1;
  Byte flagNew = start;
  auto part = [&](Byte state, Byte flagChap) {
    WebDetailSelection left{true, true, state, 0, failingOnly};
    calls.push_back({left, flagNew, flagChap});
    flagNew = 1;
    // The right web follows on a page of its own, within the same part.
    if (apart) {
      WebDetailSelection right = left;
      right.web = 1;
      calls.push_back({right, 1, 0});
    }
  };
  if (ItemPrints(ds, ItemWebDetailBefore)) part(0, 1);
  if (ItemPrints(ds, ItemWebDetailAfter)) part(1, 2);
  return calls;
}

void PrtWebDetail(ReportContext& ctx, Byte& start) {
  for (const WebDetailCall& call : WebDetailChapterCalls(ctx.ds, ctx.app, start)) {
    // Choosing a state for the pages is choosing it for the result windows.
    ctx.app.WebViewState = call.selection.state;
    ReadPrintWebDetail(ctx.ds, call.selection, ctx.doc, call.flagNew, call.flagChap);
  }
}

}  // namespace girvane
