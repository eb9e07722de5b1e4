#pragma once
// Between the working records of the sub-panel checks and the stored web-check
// results: one copy per kind of stored sub-panel, and the resets of a state,
// of a row's upper side and of a row's lower side.
#include "model/dataset.h"
#include "web/panel_check_records.h"

namespace girvane {

// The stored record of an upper sub-panel checked by the plate-buckling
// formula: lengths from mm to m, stresses from N/mm² to kN/m².
WebUpperDetailRecord UpperDetailOf(const SpecCheckRecord& rec, const String& label);

// A lower sub-panel checked by the plate-buckling formula (Method 0); the
// DASt fields stay 0.
WebLowerDetailRecord SpecLowerDetailOf(const SpecCheckRecord& rec, const String& label);

// A lower sub-panel checked by DASt-Richtlinie 012 (Method 1); the fields of
// the plate-buckling formula stay 0.
WebLowerDetailRecord DastLowerDetailOf(const DastCheckRecord& rec, const String& label);

// A lower sub-panel checked by the erection guideline or the handbook;
// SF and NuRatio above 999 are stored as 999.999.
WebGuideSubRecord GuideSubOf(const GuideCheckRecord& rec, const String& label);

// Safety factors and ratios shown by the guideline and the handbook are held
// to this value.
inline constexpr Double kWebShownFactorCap = 999.999;
Double CapShownFactor(Double value);

// True while the three result tables are shaped (2 states, 2 webs, rows) for
// the current table.
bool WebResultsShaped(const DataSet& ds);

// Every record of the state, both webs and every row, as freshly allocated.
void ResetWebResultsOfState(DataSet& ds, Byte state);

// The upper-side fields of a row's summary and its upper sub-panels; the
// lower side likewise, with its guideline sub-panels. AnyComputed follows the
// slots that are left.
void ResetUpperSide(WebSumRecord& sum, WebDetailRecord& detail);
void ResetLowerSide(WebSumRecord& sum, WebDetailRecord& detail, WebGuideRecord& guide);

// 1 when any sub-panel of either side is computed.
Byte AnyComputedOf(const WebSumRecord& sum);

}  // namespace girvane
