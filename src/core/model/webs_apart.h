#pragma once
// Whether a girder's left and right webs are checked apart, and the name the
// printed web-check pages then give each of them.
#include "model/dataset.h"

namespace girvane {

// A box girder whose webs differ in height: only then does the web panel
// table hold a right web (web 1) of its own, and is that web checked.
inline bool WebsApart(const DataSet& ds) {
  return ds.BridgeType == 2 && ds.WebHeightMode == 1;
}

// "（腹板左）" or "（腹板右）" while the webs are checked apart, so that a page
// of one web's list or details is never taken for the other's; "" for a
// single web.
inline const char* ApartWebName(const DataSet& ds, Byte web) {
  if (!WebsApart(ds)) return "";
  return web == 1 ? "（腹板右）" : "（腹板左）";
}

}  // namespace girvane
