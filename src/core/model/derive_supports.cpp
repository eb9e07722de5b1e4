/*
 * Rebuilds every support position from FirstSupportPos and the spans.
 */
#include "model/derive_supports.h"

namespace girvane {

void SetSupportPositions(DataSet& ds) {
  if (ds.SupportCount < 0) return;
  ds.FixedSupports.resize(static_cast<std::size_t>(ds.SupportCount) + 1);
  // With no supports, one record remains and none of its positions is set.
  if (ds.SupportCount == 0) return;
  ds.FixedSupports[0].Position = ds.FirstSupportPos;
  for (Long i = 1; i < ds.SupportCount; ++i)
    ds.FixedSupports[i].Position = ds.FixedSupports[i - 1].Position + ds.FixedSupports[i - 1].Span;
}

}  // namespace girvane
