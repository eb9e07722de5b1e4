#pragma once
// The web stiffener layout figure: the main-girder members as one band of
// rectangles along the girder, each divided into its stiffener panels, with
// the horizontal stiffeners of one web in one state (before or after
// reinforcement), the vertical stiffeners the reinforcement added, the
// stiffener counts above and below the band, block joints and the rows of
// node numbers, node names and panel counts below it.
#include <cstdint>
#include <unordered_map>

#include "draw/canvas.h"
#include "figures/node_rows.h"
#include "model/dataset.h"

namespace girvane {

// The first record of the left web's panel table for a main-girder member
// (counted from the first main-girder member) and a stiffener panel of it,
// records searched in ascending order; -1 when none is.
Long FindWebPanel(const DataSet& ds, Long member, Long panel);

// The same answers from a map built once, for a drawing that asks for every
// panel of a long girder.
class WebPanelIndex {
 public:
  explicit WebPanelIndex(const DataSet& ds);
  Long find(Long member, Long panel) const;

 private:
  std::unordered_map<std::uint64_t, Long> first_;
};

// Draws the figure for state (0 before, 1 after reinforcement) and web (0
// left, 1 right); nodeTwoRows puts the node labels on two alternating rows.
// Drawn only while the members, the section lengths or the blocks are
// confirmed; otherwise nothing is done (the canvas keeps its picture) and the
// result is false. Ratios that are not positive are set to 1 in the data
// set first.
bool DrawSectStruct(Canvas& draw, DataSet& ds, Byte state, Byte web, Byte nodeTwoRows);

// The band, the block joints and the node rows between x0 and x1, the band's
// bottom at y0 and y1 - y0 its vertical unit; inverseRatio is 1 / the
// horizontal ratio, heightRatio the band's height in vertical units. No
// node label reaches below floor. Returns the lowest y its texts reach.
// With reachOnly, a trial drawing that asks only that; a memo, when given,
// keeps what the node rows work out for the other trials (DrawNodeRows).
double DrawSectStructPanel(Canvas& draw, const DataSet& ds, double x0, double y0, double x1,
                           double y1, double inverseRatio, double heightRatio, Byte nodeTwoRows,
                           Byte state, Byte web, double floor, bool reachOnly = false,
                           PackingMemo* memo = nullptr);

}  // namespace girvane
