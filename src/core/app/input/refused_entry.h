#pragma once
// Where a window's store refused: the entry its message names, which the
// window then makes current (its tab in front, a cell active or a box
// selected) so that the user retypes it there. A store that refuses says
// where through its optional RefusedEntry*; a refusal of a box the store
// could not read at all is found by the window from its boxes instead.
#include <string>
#include <utility>

#include "draw/sheet.h"

namespace girvane {

struct RefusedEntry {
  const Sheet* sheet = nullptr;  // a cell of the grid over this sheet,
  CellPos cell;                  // at this column and row;
  std::string box;               // or the box of this name ("Text2")

  bool operator==(const RefusedEntry&) const = default;
};

inline RefusedEntry RefusedCell(const Sheet& sheet, int col, int row) {
  return {&sheet, {col, row}, {}};
}

inline RefusedEntry RefusedBox(std::string box) {
  return {nullptr, {}, std::move(box)};
}

// Tells the caller where, when it asked.
inline void NameRefused(RefusedEntry* at, RefusedEntry entry) {
  if (at != nullptr) *at = std::move(entry);
}

}  // namespace girvane
