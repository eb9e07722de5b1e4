/*
 * Copies into a StoredInput the base-class slices of a DataSet that an input store may write, plus
 * WebGuideOn, and moves them back over those slices to undo a store.
 */
#include "app/input/stored_input.h"

#include <utility>

namespace girvane {

StoredInput KeepStoredInput(const DataSet& ds) {
  return {ds, ds, ds, ds, ds, ds.WebGuideOn};
}

void PutBackStoredInput(DataSet& ds, StoredInput&& kept) {
  static_cast<StatusTable&>(ds) = std::move(kept.status);
  static_cast<GirderInput&>(ds) = std::move(kept.girder);
  static_cast<CheckInput&>(ds) = std::move(kept.check);
  static_cast<DisplaySettings&>(ds) = std::move(kept.display);
  static_cast<ReportSettings&>(ds) = std::move(kept.report);
  ds.WebGuideOn = kept.webGuideOn;
}

}  // namespace girvane
