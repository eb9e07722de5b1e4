#pragma once
// The reaction table: one row per launching step with the reaction of every
// fixed and moving support that carries the girder and the step's total, then
// each support's largest reaction and its step, in kN or tf.
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr double kUnitFactorSI = 1.0;
inline constexpr double kUnitFactorGravity = 1.0 / 9.80665;

// False when the reactions were computed for other counts than the input has
// now (or are not there): the table then shows the stale sheet.
bool ReactTableCurrent(const DataSet& ds);

// Lays out the sheet for the current steps and supports: headings, step
// numbers, unit texts, colours, alignment, frozen rows and columns.
void SetSpreadTabReact(Sheet& sheet, const DataSet& ds, double unitFactor);
// Fills launch amounts, reactions, totals and the maxima with their marks.
void ReadTabReact(Sheet& sheet, const DataSet& ds, double unitFactor);

// The whole table, or the stale sheet.
void BuildReactTable(Sheet& sheet, const DataSet& ds, double unitFactor);

}  // namespace girvane
