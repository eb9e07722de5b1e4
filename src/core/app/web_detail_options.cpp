#include "app/web_detail_options.h"
#include "files/result_availability.h"

namespace girvane {

bool LoadWebDetailOptions(const DataSet& ds, AppState& app, WebDetailWindowState& window) {
  WebDetailShown& shown = window.shown;
  shown.upper = true;
  shown.lower = true;
  shown.state = 0;
  shown.web = 0;
  if (window.prepared) return false;

  WebDetailOptions& o = window.options;
  bool clicked = false;
  // Selecting an option that is not selected yet acts as a click on it.
  auto pickState = [&](Byte state) {
    if (o.state == state) return;
    ClickWebDetailState(app, window, state);
    clicked = true;
  };
  const ResultAvailability available = ResultsAvailable(ds);
  const bool before = available[ResultRun::WebBefore];
  const bool after = available[ResultRun::WebAfter];
  o.stateEnabled = {before, after};
  if (after)
    pickState(app.WebViewState == 1 ? 1 : 0);
  else if (before)
    pickState(0);

  o.webEnabled = ds.WebHeightMode == 1 && ds.BridgeType == 2;
  if (!o.webEnabled && o.web != 0) {
    o.web = 0;
    clicked = true;
  }
  window.prepared = true;
  return clicked;
}

bool WebDetailShownCurrent(const WebDetailWindowState& window) {
  const WebDetailOptions& o = window.options;
  return window.shown == WebDetailShown{o.upper, o.lower, o.state, o.web, o.filter};
}

void ClickWebDetailState(AppState& app, WebDetailWindowState& window, Byte state) {
  window.options.state = state == 0 ? 0 : 1;
  app.WebViewState = window.options.state;
}

void ClickWebDetailFilter(AppState& app, WebDetailWindowState& window, Byte filter) {
  window.options.filter = filter == 0 ? 0 : 1;
  app.WebDetailFailingOnly = window.options.filter;
}

void CloseWebDetailWindow(AppState& app, WebDetailWindowState& window) {
  app.WebDetailFailingOnly = 0;
  window.prepared = false;
}

WebDetailSelection WebDetailSelectionOf(const WebDetailOptions& o) {
  return {o.upper, o.lower, o.state, o.web, o.filter == 1};
}

void RecordWebDetailShown(WebDetailWindowState& window) {
  const WebDetailOptions& o = window.options;
  window.shown = {o.upper, o.lower, o.state, o.web, o.filter};
}

}  // namespace girvane
