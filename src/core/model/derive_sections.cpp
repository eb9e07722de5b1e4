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

void SizeSectCheckData(DataSet& ds) {
  if (ds.SectionCount <= 0) return;
  constexpr std::size_t kStates = 3;
  const std::size_t ends = 2 * static_cast<std::size_t>(ds.SectionCount) + 1;
  if (ds.SectCheckData.rows() == kStates)
    ds.SectCheckData.resizeKeep(ends);
  else
    ds.SectCheckData.resize(kStates, ends);
}

}  // namespace girvane
