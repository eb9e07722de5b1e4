#pragma once
// The row of fixed-support names below the lower ends of the step figure's
// centre lines. No line passes there, so a name may stand centred under its
// line, begin or end at it, a row or two lower, or broken into two lines;
// it stays between its neighbours' lines, where it cannot be taken for
// theirs. The places are chosen for all the names together, so that one
// name does not take the room its neighbour needed.
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"

namespace girvane {

struct DatumRowName {
  std::string name;
  double x = 0;  // its centre line
};

// Draws the names in the current font, each at least gap from the texts
// beside it and inside page: in its own row, whose top is the first of
// ownRows that leaves it clear, or in the rows step apart below the last of
// them. A name that has no whole place beside its neighbours is cut at its
// front where it stands.
void PlaceDatumRowNames(Canvas& draw, FreeRoom& room, const std::vector<DatumRowName>& names,
                        std::span<const double> ownRows, double step, double gap,
                        const PageBox& page);

}  // namespace girvane
