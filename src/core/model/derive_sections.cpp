/*
 * Derives section positions and keeps the section-check array sized to the section count, so
 * callers can demote dimension items when ends are added.
 */
#include "model/derive_sections.h"

#include <algorithm>

namespace girvane {

void SetSectionPositions(DataSet& ds) {
  const Long count = std::clamp<Long>(ds.SectionCount, 0, static_cast<Long>(ds.Sections.size()));
  Double position = 0;
  for (Long i = 0; i < count; ++i) {
    SectionRecord& s = ds.Sections[i];
    s.XStart = position;
    s.XEnd = position + s.Length;
    position = s.XEnd;
  }
  ds.SectionTotalLength = position;
}

bool SizeSectCheckData(DataSet& ds) {
  if (ds.SectionCount <= 0) return false;
  constexpr std::size_t kStates = 3;
  const std::size_t ends = 2 * static_cast<std::size_t>(ds.SectionCount) + 1;
  if (ds.SectCheckData.rows() == kStates) {
    // With the three state rows present, only the columns change. Going from 2 to 3 sections grows
    // the ends from 5 to 7 and returns true, while shrinking returns false.
    const bool added = ends > ds.SectCheckData.cols();
    ds.SectCheckData.resizeKeep(ends);
    return added;
  }
  ds.SectCheckData.resize(kStates, ends);
  return true;
}

void MarkSectDimensionsUnentered(DataSet& ds) {
  for (std::size_t item = 1; item <= 3; ++item)
    if (ds.SectInputStatus[item] == 1) ds.SectInputStatus[item] = 2;
}

}  // namespace girvane
