#pragma once
// The non-uniformity factors a state's web check applied, as its records tell
// them. The results file keeps the records, not the factors; the data file
// keeps the factors as they stand now, which may have been edited after the
// check.
#include "model/dataset.h"

namespace girvane {

// The web-check conditions as the data set holds them, each factor replaced
// by the one the state's records show: a record that keeps a stress or the
// reaction of its panel-table row exactly times its factor shows it. A factor
// that some record shows unchanged, or that no record shows, stays as it is.
WebCheckApplied WebFactorsOfRecords(const DataSet& ds, Byte state);

}  // namespace girvane
