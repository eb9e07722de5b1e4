/*
 * Tells whether a cell falls under any declared own meaning: its column must match or the
 * meaning's column be 0, and its row must lie in the meaning's row set.
 */
#include "app/input/own_meanings.h"

#include "app/input/section_grid.h"

namespace girvane {

namespace {

bool InRows(MeaningRows rows, int row) {
  switch (rows) {
    case MeaningRows::Every: return true;
    case MeaningRows::SectionLeftEnds:
      // Past the heading rows, only rows an even distance from section 0's L row count.
      return row > SectGridHeadingRows && (row - SectRowL(0)) % 2 == 0;
    case MeaningRows::SectionRightEnds:
      return row > SectGridHeadingRows && (row - SectRowR(0)) % 2 == 0;
  }
  return false;
}

}  // namespace

bool HasOwnMeaning(OwnMeanings meanings, int col, int row) {
  for (const OwnMeaning& m : meanings)
    if ((m.col == 0 || m.col == col) && InRows(m.rows, row)) return true;
  return false;
}

}  // namespace girvane
