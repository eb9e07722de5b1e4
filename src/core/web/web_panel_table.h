#pragma once
// The web panel table: one row per check position (L, C, R) of every
// stiffener panel of the main girder, generated from the stiffener input, the
// section-check results of the stress state chosen for the web check and the
// panel force envelopes.
#include <string_view>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// Why the table cannot be built from the current input, or "" when it can:
// the section check of WebStressState not done, a non-uniformity factor not
// above 0 (the current one or the one the section check applied), section
// results or panel envelopes made for other members, panels or another girder
// type, or no stiffener panel on the main girder.
std::string_view WebPanelDataRefusal(const DataSet& ds);

// Builds the table afresh (every earlier row and edit is discarded), with
// WebGroupMax and WebSameCountInGroup. A refusal is shown (title "計算エラー")
// and changes nothing, except that without any stiffener panel WebPanelCount
// becomes 0. True when the table was built.
bool MakeWebPanelData(DataSet& ds, Ui& ui);

// The label of a check position: node name, panel number from 1 and L, C or
// R, for example 4(1)-L.
String WebPanelLabel(const String& nodeName, Long panel, Long position);

}  // namespace girvane
