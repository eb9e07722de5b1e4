#include "app/web_detail_options.h"
#include "files/result_availability.h"
#include "model/webs_apart.h"

namespace girvane {
namespace {

// The web options open where the state chosen checked its webs apart, else
// the left web: a right web that run never computed is not offered. Returns
// true when the right web had to give way.
bool FollowCheckedWebs(const DataSet& ds, WebDetailOptions& o) {
  o.webEnabled = WebsCheckedApart(ds, o.state);
  if (o.webEnabled || o.web == 0) return false;
  o.web = 0;
  return true;
}

}  // namespace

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
    ClickWebDetailState(ds, app, window, state);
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

  if (FollowCheckedWebs(ds, o)) clicked = true;
  window.prepared = true;
  return clicked;
}

bool WebDetailShownCurrent(const WebDetailWindowState& window) {
  const WebDetailOptions& o = window.options;
  return window.shown == WebDetailShown{o.upper, o.lower, o.state, o.web, o.filter};
}

void ClickWebDetailState(const DataSet& ds, AppState& app, WebDetailWindowState& window,
                         Byte state) {
  window.options.state = state == 0 ? 0 : 1;
  app.WebViewState = window.options.state;
  FollowCheckedWebs(ds, window.options);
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
