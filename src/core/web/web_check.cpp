#include "web/web_check.h"

#include <algorithm>
#include <cstddef>

#include "analysis/step_forces.h"
#include "files/web_check_apart.h"
#include "model/webs_apart.h"
#include "web/web_auto_reinforce.h"
#include "web/web_check_texts.h"
#include "web/web_panel_checks.h"
#include "web/web_result_records.h"

namespace girvane {
namespace {

void AllocateWebResults(DataSet& ds) {
  const auto rows = static_cast<std::size_t>(ds.WebPanelCount);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, rows);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, rows);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, rows);
}

// Whether the table holds a row of the web: a web whose rows are all as a
// fresh table leaves them was never built, and checking it would compute
// nothing.
bool WebRowsHeld(const DataSet& ds, Byte web) {
  for (Long i = 0; i < ds.WebPanelCount; ++i)
    if (!(ds.WebPanels(web, static_cast<std::size_t>(i)) == WebPanelRecord{})) return true;
  return false;
}

}  // namespace

std::string_view WebCheckConditionRefusal(const DataSet& ds, Byte state) {
  if (!(ds.UnevenFactorM > 0)) return kWebFactorMText;
  if (!(ds.UnevenFactorS > 0)) return kWebFactorSText;
  if (!(ds.UnevenFactorR > 0)) return kWebFactorRText;
  if (ds.LowerCheckMethod > 3) return kWebLowerMethodText;
  if (state == 1 && ds.WebReinforceMode != 0.0 && ds.WebReinforceMode != 1.0)
    return kWebReinforceModeText;
  return "";
}

std::string_view WebCheckRefusal(const DataSet& ds, Byte state) {
  if (std::string_view text = WebCheckConditionRefusal(ds, state); !text.empty()) return text;
  if (ds.WebPanelCount <= 0) return kWebNoPanelText;
  if (ds.WebPanels.rows() < 2 || ds.WebPanels.cols() <= static_cast<std::size_t>(ds.WebPanelCount))
    return kStaleResultsText;
  if (!WebRowsHeld(ds, 0)) return kWebTableMissingText;
  if (WebsApart(ds) && !WebRowsHeld(ds, 1)) return kWebRightTableMissingText;
  if (state == 1 &&
      (ds.WebCheckCounts[0].WebPanelCount != ds.WebPanelCount || !WebResultsShaped(ds)))
    return kStaleResultsText;
  return "";
}

std::vector<WebSideCheck> WebCheckOrder(const DataSet& ds) {
  const Byte webs = WebsApart(ds) ? 2 : 1;
  std::vector<WebSideCheck> order;
  order.reserve(static_cast<std::size_t>(std::max<Long>(ds.WebPanelCount, 0)) * 2 * webs);
  for (Long i = 0; i < ds.WebPanelCount; ++i)
    for (Byte side = 0; side < 2; ++side)
      for (Byte web = 0; web < webs; ++web) order.push_back({side, web, i});
  return order;
}

void CalcWebAsInput(DataSet& ds, Byte state) {
  ResetWebResultsOfState(ds, state);
  for (const WebSideCheck& c : WebCheckOrder(ds)) {
    if (c.Side == 0) {
      CalcWebUpper(ds, state, c.Web, c.Row);
    } else {
      CalcWebLower(ds, state, c.Web, c.Row);
    }
  }
}

bool CalcWebCheck(DataSet& ds, Ui& ui, Byte state) {
  if (state > 1) return true;
  if (std::string_view text = WebCheckRefusal(ds, state); !text.empty()) {
    ui.message(text, kWebCheckErrorTitle, Icon::Error);
    return false;
  }
  // Only the automatic reinforcement writes a log; any other run leaves none.
  ds.WebOrderCount = 0;
  ds.WebOrderLog.assign(1, WebOrderRecord{});
  if (state == 0) {
    // Arrays of this shape are cleared where they stand: allocating some
    // 20 kB per row afresh costs more than the check itself. The check
    // clears its own state.
    if (WebResultsShaped(ds)) {
      ResetWebResultsOfState(ds, 1);
    } else {
      AllocateWebResults(ds);
    }
    ds.WebCheckApart[1] = 0;
  }

  if (state == 1 && ds.WebReinforceMode == 1.0) {
    if (!CalcWebAutoReinforce(ds, state).empty()) return false;
  } else {
    CalcWebAsInput(ds, state);
  }
  ds.WebCheckCounts[state] = ModelCountsOf(ds);
  ds.WebCheckMethod[state] = ds.LowerCheckMethod;
  // Taken from the records the run wrote, as reading the results file takes
  // it: a right web of which no row could be computed is shown neither now
  // nor after the project is opened again.
  ds.WebCheckApart[state] = WebCheckApartOfRecords(ds, state);
  ds.WebCheckConditions[state] = {ds.UnevenFactorM, ds.UnevenFactorS, ds.UnevenFactorR,
                                  ds.LowerFlangeInReaction};
  // The guideline records are saved only while this flag is 1.
  const bool guide = ds.LowerCheckMethod >= 1 && ds.LowerCheckMethod <= 3;
  if (guide)
    ds.WebGuideOn = 1;
  else if (state == 0)
    ds.WebGuideOn = 0;
  return true;
}

}  // namespace girvane
