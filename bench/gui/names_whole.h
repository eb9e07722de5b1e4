#pragma once
// How many node names a drawing shows whole (on one line, or in lines one
// under the other at one x), so that a change meant only to make a figure
// faster can show it loses no name where it draws otherwise.
#include <algorithm>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/page_document.h"
#include "figures/model_faults.h"
#include "figures/node_rows.h"
#include "model/dataset.h"

namespace girvane::bench {

// The node names of the girder's members, as the figures name them.
inline std::vector<std::string> NodeNames(const DataSet& ds) {
  std::vector<std::string> names;
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max<Long>(ds.MemberCount, 0)) + 1, ds.Members.size());
  for (std::size_t n = 0; n < count; ++n) names.push_back(ds.Members[n].NodeName);
  return names;
}

inline std::size_t NamesWhole(const Canvas& canvas, const std::vector<std::string>& names) {
  const std::vector<bool> whole = NamesStandingWhole(canvas, names);
  return static_cast<std::size_t>(std::count(whole.begin(), whole.end(), true));
}

// Over the drawings placed on a document's pages, each counted once for
// the names it shows whole.
inline std::size_t NamesWhole(const PageDocument& doc, const std::vector<std::string>& names) {
  std::size_t whole = 0;
  for (const PagePicture& picture : doc.pictures()) whole += NamesWhole(*picture.canvas, names);
  return whole;
}

// Over the drawings placed on a document's pages, the names of every kind
// (nodes, sections, blocks, carriages, counterweights) that stand whole
// nowhere, as the model figure counts them when it weighs its layouts: a
// change may keep more node names by losing more of the others.
inline std::size_t NamesWholeNowhere(const PageDocument& doc, const DataSet& ds) {
  std::size_t lost = 0;
  for (const PagePicture& picture : doc.pictures())
    lost += Losses(*picture.canvas, {}, ds).notWhole;
  return lost;
}

}  // namespace girvane::bench
