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

}  // namespace girvane
