#pragma once
// The cells of a grid whose store gives an entry a meaning of its own, which
// the close of a window therefore takes as it stands. Each window declares
// its own beside its columns, so that what a window refuses and what it
// takes can be read in one place.
#include <span>

namespace girvane {

// The rows of a grid an own meaning holds in.
enum class MeaningRows {
  Every,
  SectionLeftEnds,   // the L rows of a section grid (SectRowL)
  SectionRightEnds,  // the R rows of a section grid (SectRowR)
};

// Cells whose store gives an entry a meaning of its own, so that a close
// takes it as it stands: an emptied number cell (an equal share, "not
// given", the L end's value) or a typed text in a plain cell read as a
// number (a count rewritten at once, a state that is absent). Each window
// declares its own beside its columns; col 0 stands for every column.
struct OwnMeaning {
  int col = 0;
  MeaningRows rows = MeaningRows::Every;
};
using OwnMeanings = std::span<const OwnMeaning>;
bool HasOwnMeaning(OwnMeanings meanings, int col, int row);

}  // namespace girvane
