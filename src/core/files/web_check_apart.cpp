/*
 * Decides from a state's result records, not its settings, whether its web check took the webs
 * apart: any non-default web 1 record in the three result tables means it did.
 */
#include "files/web_check_apart.h"

#include <cstddef>

namespace girvane {
namespace {

template <typename Record>
bool RightWebHeld(const Array3<Record>& table, Byte state) {
  // A table too small for the state or without web 1 counts as not holding it, so indexing never
  // throws here.
  if (table.extent(0) <= state || table.extent(1) < 2) return false;
  for (std::size_t i = 0; i < table.extent(2); ++i)
    if (!(table(state, 1, i) == Record{})) return true;
  return false;
}

}  // namespace

Byte WebCheckApartOfRecords(const DataSet& ds, Byte state) {
  const bool held = RightWebHeld(ds.WebResultSum, state) ||
                    RightWebHeld(ds.WebResultDetail, state) ||
                    RightWebHeld(ds.WebResultGuide, state);
  return held ? 1 : 0;
}

}  // namespace girvane
