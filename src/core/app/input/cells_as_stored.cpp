#include "app/input/cells_as_stored.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/input/number_boxes.h"

namespace girvane {

namespace {

bool TakenAsItStands(const Sheet& sheet, OwnMeanings meanings, CellPos at) {
  if (!sheet.contains(at.col, at.row) || !sheet.takesEntries(at.col, at.row)) return false;
  if (sheet.holdsUnreadPaste(at.col, at.row) || sheet.holdsUnreadTyping(at.col, at.row))
    return false;
  // A cell with a meaning of its own (an R end's empty cell standing for its
  // L end's value, a run's empty rib count standing for 1) is taken empty,
  // emptied or holding a number: ShowCellsAsStored keeps a number unless it
  // is a 0 typed for "not given" or the window opened again would show the
  // cell empty, and an empty cell shows what its meaning stores where the
  // window opened again shows that.
  if (HasOwnMeaning(meanings, at.col, at.row))
    return sheet.number(at.col, at.row) || IsBlankEntry(sheet.text(at.col, at.row));
  if (sheet.number(at.col, at.row)) return true;
  return IsBlankEntry(sheet.text(at.col, at.row)) && !sheet.emptiedByEntry(at.col, at.row);
}

}  // namespace

bool ShowCellsAsStored(const DataSet& ds, Sheet& sheet, OwnMeanings meanings,
                       std::span<const CellPos> cells, const GridStoreAndRead& window) {
  std::vector<CellPos> taken;
  for (CellPos at : cells)
    if (TakenAsItStands(sheet, meanings, at)) taken.push_back(at);
  if (taken.empty()) return false;
  auto copy = std::make_unique<DataSet>(ds);
  window.store(*copy, sheet);
  Sheet reopened = sheet;
  window.read(*copy, reopened);
  std::vector<std::pair<CellPos, std::string>> rewrites;
  for (CellPos at : taken) {
    std::string shown = reopened.text(at.col, at.row);
    if (shown == sheet.text(at.col, at.row)) continue;
    // A number in a cell with a meaning of its own shows as stored where it
    // is a 0 typed for "not given", or where the window opened again shows
    // the cell empty: an R end typed equal to its L end, which the read
    // shows as the empty cell standing for the L end's value. Any other
    // number stays as entered.
    const std::optional<double> number = sheet.number(at.col, at.row);
    if (HasOwnMeaning(meanings, at.col, at.row) && number && *number != 0 && !IsBlankEntry(shown))
      continue;
    rewrites.emplace_back(at, std::move(shown));
  }
  if (rewrites.empty()) return false;
  // A number the read shows as empty stays where its empty cell would be
  // stored otherwise (it keeps the old value): the close then stores it.
  // Each is tried alone, so that one such cell holds back no other.
  bool changed = false;
  for (const auto& [at, text] : rewrites) {
    if (IsBlankEntry(text)) {
      Sheet emptied = sheet;
      emptied.setText(at.col, at.row, text);
      auto again = std::make_unique<DataSet>(ds);
      window.store(*again, emptied);
      if (!(*again == *copy)) continue;
    }
    sheet.setText(at.col, at.row, text);
    changed = true;
  }
  return changed;
}

}  // namespace girvane
