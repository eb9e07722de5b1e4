#pragma once
// The maximum and minimum section-force table: for every check location of a
// kind and each of its positions, the extreme moments, shears and reaction of
// all steps with the step (and the distance beyond it) where each occurs.
#include <string>

#include "draw/sheet.h"
#include "model/dataset.h"
#include "tables/table_locations.h"

namespace girvane {

// Empty formats of the table become their defaults, in the data set.
void ReplaceEmptyMaxForceFormats(DataSet& ds);

// The layout and the values of one kind, or the stale sheet while the
// section forces are not shown.
void BuildMaxForceTable(Sheet& sheet, const DataSet& ds, LocationKind kind);

// "/l最大・最小断面力（断面）/n" and "最大・最小断面力（断面）".
std::string MaxForcePrintHeader(LocationKind kind);
std::string MaxForcePrintJob(LocationKind kind);

}  // namespace girvane
