#pragma once
// The model figure's own count of what a layout loses, by which it chooses
// among the layouts it tries: texts on another or past the drawing, names
// cut that stand whole nowhere, texts its lines cross, and, within a strip,
// the node names a placement of its names leaves whole nowhere. These are
// the figure's measures of its own drawing, not the layout test's.
#include <cstddef>
#include <tuple>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// What a drawing's names and values lost: the names cut at their front
// whose end no whole text of the drawing shows (a name may be cut only
// where it stands whole elsewhere), the texts on another or on what the
// page holds over the drawing, and every name cut.
struct Lost {
  // Texts on another; names cut whose whole copy the drawing shows
  // nowhere, and nowhere on one line; names cut.
  std::size_t overlaps = 0, notWhole = 0, notOnOneLine = 0, cut = 0;
  // Of those whole nowhere, the node names.
  std::size_t nodesNotWhole = 0;
  // Of those whole nowhere, the section and block names.
  std::size_t labelsNotWhole = 0;
  // By member, whether its node name stands whole nowhere.
  std::vector<bool> nodesLost;
  // The fewer texts lost (on another, past the drawing, or a name cut
  // whose copy stands whole on one line nowhere), then the fewer on another
  // or past the drawing, then the fewer names cut.
  std::tuple<std::size_t, std::size_t, std::size_t> rank() const {
    return {overlaps + notOnOneLine, overlaps, cut};
  }
  // Fewer texts lost, a copy broken into lines counting as whole, and no
  // more of either kind.
  bool gainsOver(const Lost& other) const {
    return overlaps + notWhole < other.overlaps + other.notWhole && overlaps <= other.overlaps &&
           notWhole <= other.notWhole;
  }
};

// What the drawing lost, its texts measured against each other, against
// the boxes the page holds over it (overlaid) and against its edges, and
// the names of the data set's members, sections, blocks, carriages and
// counterweights it shows against the texts that stand for them.
Lost Losses(Canvas draw, const std::vector<PageBox>& overlaid, const DataSet& ds);

// How many of the drawing's texts its lines or marks cross, or the page's
// edge.
std::size_t TextsCrossed(const Canvas& drawing);

// How many of a strip's names, not standing whole elsewhere on the page,
// stand whole nowhere: whole, by member, where they stand whole in the
// strip.
std::size_t NamesLost(const std::vector<RowText>& names, const std::vector<bool>& whole);

}  // namespace girvane
