#pragma once
// Small data sets for the web-check tests: a section-checked main girder whose
// stiffener panels, section results and panel envelopes fit each other, ready
// for the generation of the web panel table; and a one-row table filled by
// hand, ready for the panel checks.
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

// Main-girder members with these panel widths (one list per member), node
// names from firstNode on, checked before reinforcement as girder type
// bridgeType with factors 1.0. Every section result case holds a web 2.0 m
// high (right web 2.2 m), 12 mm thick, grade 1, flanges 20 and 30 mm; the
// stresses are 0 and the envelopes lie at the panel ends.
DataSet CheckedPanelGirder(const std::vector<std::vector<Double>>& panelWidths, Byte bridgeType = 1,
                           int firstNode = 4);

// The section result case c of member k, panel p, position j, state 0.
SectCaseResult& PanelResult(DataSet& ds, Long k, Long p, Long j, int c);

// A web panel table of `rows` rows (both webs) whose halves are all `half`,
// with result arrays allocated, factors 1.0 and the given lower method.
DataSet HandTable(const WebPanelPartRecord& half, Long rows = 1, Byte lowerMethod = 0);

// A half of a row: a panel 1.5 m long of a web 2.0 m high and 12 mm thick,
// grade 1 (yield 235 N/mm²), flanges 20 mm, no escape, bearing 0.5 m, no
// stress and no stiffeners in either state.
WebPanelPartRecord PlainHalf();

}  // namespace girvane::testing
