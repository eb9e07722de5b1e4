#pragma once
// The options of the web-check detail window as plain values: what its
// check boxes and option buttons hold, which of them may be chosen, and the
// options the pages shown were built with, which decide whether the refresh
// button says the pages are up to date.
#include <array>

#include "model/app_state.h"
#include "model/dataset.h"
#include "report/web_detail_pages.h"

namespace girvane {

// What the controls hold.
struct WebDetailOptions {
  bool upper = true;  // "上側"
  bool lower = true;  // "下側"
  Byte state = 0;     // "補強なし" 0, "補強後" 1
  Byte web = 0;       // "腹板(左)" 0, "(右)" 1
  Byte filter = 0;    // "全て" 0, "補強なし時OUT箇所" 1
  std::array<bool, 2> stateEnabled{true, true};
  bool webEnabled = true;  // the frame and both web options
};

// The options the pages were built with.
struct WebDetailShown {
  bool upper = true;
  bool lower = true;
  Byte state = 0;
  Byte web = 0;
  Byte filter = 0;
  bool operator==(const WebDetailShown&) const = default;
};

struct WebDetailWindowState {
  WebDetailOptions options;
  WebDetailShown shown;
  // Set by the load steps, cleared when the window loses the focus.
  bool prepared = false;
};

// The load steps (at opening, and at every activation after the window lost
// the focus): the options shown go back to upper, lower, before, left (the
// filter is kept); unless the window is prepared, the state options follow
// the checks done (the state the web-result views show once the check after
// reinforcement is done) and the web options are open only where the chosen
// state's check took the webs of a box girder apart, else the left web.
// Returns true when an option was selected here, which counts as a click on
// it: the refresh button is then set again.
bool LoadWebDetailOptions(const DataSet& ds, AppState& app, WebDetailWindowState& window);

// Whether the options held are those the pages were built with: the refresh
// button then says "表示済", otherwise "要更新".
bool WebDetailShownCurrent(const WebDetailWindowState& window);

// A click on a state option: the state the web-result views show follows it,
// and the web options follow the webs that state's check took.
void ClickWebDetailState(const DataSet& ds, AppState& app, WebDetailWindowState& window,
                         Byte state);
// A click on a filter option: the report's detail chapter follows the filter
// while the window is open.
void ClickWebDetailFilter(AppState& app, WebDetailWindowState& window, Byte filter);
// The window closed: the report prints every web part again.
void CloseWebDetailWindow(AppState& app, WebDetailWindowState& window);

// The selection the options make, for the list and the pages.
WebDetailSelection WebDetailSelectionOf(const WebDetailOptions& options);

// After the list and the pages were built: the options they show.
void RecordWebDetailShown(WebDetailWindowState& window);

}  // namespace girvane
