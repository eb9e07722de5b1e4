/*
 * Results of a state are readable only when its run is available, and the result arrays and panel
 * table cover every row.
 */
#include "web/web_results_current.h"

#include "files/result_availability.h"
#include "web/web_result_records.h"

namespace girvane {

bool WebPanelsHoldRows(const DataSet& ds) {
  return ds.WebPanelCount >= 0 && ds.WebPanels.rows() >= 2 &&
         ds.WebPanels.cols() >= static_cast<std::size_t>(ds.WebPanelCount);
}

bool WebResultsCurrent(const DataSet& ds, Byte state) {
  if (state > 1 || !RunAvailable(ds, WebRun(state))) return false;
  return WebResultsShaped(ds) && WebPanelsHoldRows(ds);
}

}  // namespace girvane
