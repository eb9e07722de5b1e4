/*
 * Copies the data set's counts and main-girder range into one ModelCounts record, with the web
 * panel count of each main-girder member and their sum.
 */
#include "model/model_counts.h"

#include "model/dataset.h"
#include "model/derive_girder.h"

namespace girvane {

ModelCounts ModelCountsOf(const DataSet& ds) {
  ModelCounts counts;
  counts.MemberCount = ds.MemberCount;
  counts.SectionCount = ds.SectionCount;
  counts.BlockCount = ds.BlockCount;
  counts.SupportCount = ds.SupportCount;
  counts.CarriageCount = ds.CarriageCount;
  counts.WeightCount = ds.WeightCount;
  counts.StepCount = ds.StepCount;
  counts.WebPanelCount = ds.WebPanelCount;
  counts.MainGirderFirst = ds.MainGirderFirst;
  counts.MainGirderLast = ds.MainGirderLast;
  // (A girder without members has no main-girder run to hold panels.)
  const Long mains = ds.MemberCount > 0 ? MainGirderMemberCount(ds) : 0;
  // Stops at the shorter of the main-girder run and StiffPanels, so members beyond StiffPanels get
  // no entry and add nothing to PanelCount.
  for (Long m = 0; m < mains && static_cast<std::size_t>(m) < ds.StiffPanels.size(); ++m) {
    const Long panels = ds.StiffPanels[static_cast<std::size_t>(m)].PanelCount;
    counts.PanelCounts.push_back(panels);
    counts.PanelCount += panels;
  }
  return counts;
}

}  // namespace girvane
