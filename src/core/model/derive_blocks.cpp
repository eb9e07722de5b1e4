#include "model/derive_blocks.h"

#include <algorithm>

namespace girvane {

void SetBlockPositions(DataSet& ds) {
  const Long count = std::clamp<Long>(ds.BlockCount, 0, static_cast<Long>(ds.Blocks.size()));
  Double position = 0;
  Double totalWeight = 0;
  Long highestGroup = 0;
  for (Long i = 0; i < count; ++i) {
    BlockRecord& b = ds.Blocks[i];
    b.XStart = position;
    b.XEnd = position + b.Length;
    position = b.XEnd;
    if (ds.WeightPerBlock == 1) {
      // A block without length carries no weight per length rather than an
      // infinite one; the block table refuses such blocks anyway.
      b.WeightPerLength = b.Length > 0 ? b.Weight / b.Length : 0.0;
      totalWeight += b.Weight;
    } else {
      b.WeightPerLength = 0;
    }
    highestGroup = std::max(highestGroup, b.Group);
  }
  ds.GroupCount = highestGroup > 0 ? highestGroup : 1;
  ds.BlockTotalLength = position;
  ds.BlockTotalWeight = totalWeight;
}

}  // namespace girvane
