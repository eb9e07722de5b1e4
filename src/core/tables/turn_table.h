#pragma once
// The overturning table: per step the overturning and resisting moments,
// their ratio and the verdict against the allowable safety factor, for the
// check made with the steps (variant 0) or the one made with the section
// forces, which includes the deformation of the tip support and the nose
// (variant 1).
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

// Empty formats of the table become their defaults, in the data set.
void ReplaceEmptyTurnFormats(DataSet& ds);

void SetSpreadTabTurn(Sheet& sheet, const DataSet& ds);
// Launch amounts, moments and ratios of the variant.
void ReadTabTurn(Sheet& sheet, const DataSet& ds, Byte variant);
// The criterion and the verdicts; "NG" rows red.
void CheckTabTurn(Sheet& sheet, const DataSet& ds, Byte variant);

void BuildTurnTable(Sheet& sheet, const DataSet& ds, Byte variant);

}  // namespace girvane
