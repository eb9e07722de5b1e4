#pragma once
// Small data sets for the section-constants tests: a girder with sections,
// blocks and stiffener panels of chosen lengths, section input rows of the
// right size, hand-filled force envelopes and allocated result tables.
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

struct LengthSpec {
  Byte Kind = 2;  // 0 launching nose, 1 connection structure, 2 main girder
  Double Length = 10;
};

// Members, sections and blocks of these kinds and lengths, laid end to end
// from 0; every main-girder member has one stiffener panel over its length.
// The envelopes hold every case with step `step` at the location's ends (C in
// the middle), and the result tables are allocated.
DataSet SectionModel(const std::vector<LengthSpec>& members,
                     const std::vector<LengthSpec>& sections, const std::vector<LengthSpec>& blocks,
                     Long step = 1);

// Refills the envelopes from the current model (after panels were changed).
void FillEnvelopes(DataSet& ds, Long step);

// Gives main-girder member k these panel widths.
void SetPanels(DataSet& ds, Long k, const std::vector<Double>& widths);

// The same row at both ends of every section, in the state.
void SetAllRows(DataSet& ds, Byte state, const SectCheckRecord& row);

// The result case, for reading in a test.
const SectCaseResult& SectCase(const DataSet& ds, Byte state, Long j, Long position, int c);
const SectCaseResult& BlockCase(const DataSet& ds, Byte state, Long b, Long position, int c);
const SectCaseResult& NodeCase(const DataSet& ds, Byte state, Long m, Long position, int c);
const SectCaseResult& PanelCase(const DataSet& ds, Byte state, Long k, Long p, Long position,
                                int c);

}  // namespace girvane::testing
