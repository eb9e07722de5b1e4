#pragma once
// Whether a girder's left and right webs are checked apart, and the name the
// printed web-check pages then give each of them.
#include "model/dataset.h"

namespace girvane {

// A box girder whose webs differ in height: only then does the web panel
// table hold a right web (web 1) of its own, and is that web checked. The
// input side (the table, its windows, the check itself) follows this.
inline bool WebsApart(const DataSet& ds) {
  return ds.BridgeType == 2 && ds.WebHeightMode == 1;
}

// Whether a state's check took the webs apart: the result views show and
// name the webs that run computed, whatever the conditions say since, so
// that a right web the run never computed is never shown as checked and one
// it did compute never hidden.
inline bool WebsCheckedApart(const DataSet& ds, Byte state) {
  return state <= 1 && ds.WebCheckApart[state] == 1;
}

// "（腹板左）" or "（腹板右）" where the state's check took the webs apart, so
// that a page of one web's list or details is never taken for the other's;
// "" for a single web.
inline const char* CheckedWebName(const DataSet& ds, Byte state, Byte web) {
  if (!WebsCheckedApart(ds, state)) return "";
  return web == 1 ? "（腹板右）" : "（腹板左）";
}

}  // namespace girvane
