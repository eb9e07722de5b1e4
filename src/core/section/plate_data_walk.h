#pragma once
// The plate-data walk that the plate-girder and the box-girder constants
// share: every position of every check location gets the plate data of the
// main-girder section input that describes it. Sections take their own rows
// (L and R from their rows, C from row L); blocks, nodes and panels take row
// L of the main-girder section found at their ends; position C of nodes and
// panels copies an end's data when the case's extreme lies at that end, else
// takes row L of the section that spans it.
#include "model/dataset.h"

namespace girvane {

struct PlateDataRules {
  // Writes the plate data of one input row into a case (not Present).
  void (*Fill)(const DataSet& ds, SectCaseResult& to, const SectCheckRecord& row) = nullptr;
  // Copies the plate data of another case (not Present).
  void (*Copy)(SectCaseResult& to, const SectCaseResult& from) = nullptr;
  // False: every case filled is present. True: a case is present when its
  // envelope has a step, except at position C where an end copy from R and
  // the span fill are always present.
  bool PresentByStep = false;
};

void WalkPlateData(DataSet& ds, Byte state, const PlateDataRules& rules);

}  // namespace girvane
