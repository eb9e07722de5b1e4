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

// A counted grid's number cells that show no number. Every number cell of
// its rows showed the stored number when the window opened, so one blank now
// is a new row's (the count raised) or one the user emptied: its store would
// keep a number the window never showed (a new record's 0), and the close
// refuses it as an emptied cell, unless the grid gives an empty entry a
// meaning of its own or the column is one whose store refuses a blank in its
// own words (a length of 0 or less).
struct BlankNumbers {
  bool refused = false;
  std::span<const int> leftToStore;  // columns
};

}  // namespace girvane
