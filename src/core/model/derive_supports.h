#pragma once
// Ground positions of the fixed supports, derived when the support table is
// stored: the first stands at FirstSupportPos, every further one a span after
// the one before it.
#include "model/dataset.h"

namespace girvane {

// Sizes FixedSupports to SupportCount + 1 records (content kept) and sets
// every Position from FirstSupportPos and the spans of the supports before.
void SetSupportPositions(DataSet& ds);

}  // namespace girvane
