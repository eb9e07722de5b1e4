#pragma once
// Whether the results of a calculation may be shown, offered, printed and
// saved: the one answer that the navigation tree, the menus, the result
// windows, the print dialog, the report and the results-file writer share.
//
// A run's results count while the run is done and every count and range
// that shapes their block of the results file, or a block before it, is as
// it was when they were made: the results the next save writes. Editing a
// value keeps them; changing such a count (or the main-girder run, or its
// stiffener panels) does not, since the file could not be read back with
// the new counts, or its values would stand at other places.
#include <array>

#include "model/dataset.h"

namespace girvane {

// The calculations in the order of their done flags (CalcDone index).
enum class ResultRun : int { Steps, Forces, SectBefore, SectAfter, WebBefore, WebAfter };
inline constexpr int ResultRunCount = 6;

inline ResultRun SectRun(Byte state) {
  return state == 0 ? ResultRun::SectBefore : ResultRun::SectAfter;
}
inline ResultRun WebRun(Byte state) {
  return state == 0 ? ResultRun::WebBefore : ResultRun::WebAfter;
}

// The answer for every run at once.
struct ResultAvailability {
  // Shown, offered and printed: the run is done and its results were made
  // for the counts the project has now. The section forces go by their
  // statuses instead of the done flag: each part of the force command makes
  // its results available as it finishes, and a later part that fails leaves
  // them.
  std::array<bool, ResultRunCount> shown{};
  // The blocks of the results file the next save writes, 0 to 4, block
  // after block: its runs shown and done, its arrays shaped as a reader will
  // give them, behind the blocks before it.
  int blocks = 0;

  bool operator[](ResultRun run) const { return shown[static_cast<std::size_t>(run)]; }
};

ResultAvailability ResultsAvailable(const DataSet& ds);

// Whether a run's results are shown (see ResultAvailability).
bool RunAvailable(const DataSet& ds, ResultRun run);
// The section forces shown, and their step arrays holding every step and
// support the force views and chapters read.
bool ForcesShown(const DataSet& ds);

// The result statuses as the tree, the menus and the result windows use
// them: a status of 1 whose results are not available is 5; every other code
// stays as stored.
Byte ShownOutputStatus(const DataSet& ds, int index);
Byte ShownSectOutputStatus(const DataSet& ds, int index);
Byte ShownWebOutputStatus(const DataSet& ds, int index);

// Which report items may be printed now: the rule by which the print dialog
// enables its boxes and clears the flags of the rest, the report driver picks
// its chapters and the chapters pick their parts. Part items that the dialog
// leaves alone (the location kinds) count as printable; their chapter item
// decides.
std::array<bool, PrtItemCount> PrintableItems(const DataSet& ds);

// An item the report prints: its flag set and the item printable.
bool ItemPrints(const DataSet& ds, int item);

}  // namespace girvane
