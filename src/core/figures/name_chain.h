#pragma once
// Names along a line of marks (support lines, wheels), each below its mark,
// where needed kept between its neighbours' marks, where it cannot be taken
// for theirs: centred on its mark, beginning or ending there, rows lower or
// broken into lines. The places are chosen for all the names together, so
// that one name does not take the room its neighbour needed; a name with no
// whole place is cut at its front, as little as the room allows. Nothing is
// drawn over another text: a name with no room even cut is left out where
// it stands whole elsewhere, else it takes the rows further on, or is lost.
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/farther_place.h"
#include "figures/text_place.h"

namespace girvane {

struct ChainName {
  std::string name;
  double x = 0;  // its mark
  // A line that follows the name wherever it stands, as its last line.
  std::string below;
  // The name stands whole elsewhere on the page already: where it and a
  // neighbour cannot both stand whole, it is the one cut, so that the page
  // shows each name whole at least once.
  bool wholeElsewhere = false;
};

struct ChainRows {
  // The tops of the names' own row, the first that leaves a name clear
  // taken; further rows step apart below the last, as many as rows counts
  // with it.
  std::vector<double> own;
  double step = 0;
  int rows = 3;
  int maxLines = 2;
  // The least gap between texts in a row, along x.
  double gap = 0;
  // The names stay inside, each between its neighbours' marks if asked.
  PageBox page;
  bool betweenNeighbours = true;
  // How far a name none of whose places is clear may shift along its rows.
  Shifts farther;
};

// Draws the names in the current font; the room is left bounded by the
// rows' page. Whether each name, in the order given, was drawn whole.
std::vector<bool> PlaceNameChain(Canvas& draw, FreeRoom& room, const std::vector<ChainName>& names,
                                 const ChainRows& rows);

}  // namespace girvane
