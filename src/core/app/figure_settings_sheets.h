#pragma once
// The grids of the figure settings dialogs: the axis-scale grid (rows of
// "最大", "最小", "目盛" and "自動") and the support grids of the reaction
// dialog ("表示" per support).
#include <array>
#include <string>
#include <vector>

#include "app/figure_settings_forms.h"
#include "draw/sheet.h"

namespace girvane {

// Three rows of five columns: headings in row 1 over columns 2 to 5, the
// two row names in column 1; the value cells take any text (only numbers
// are stored) and "自動" is a check box.
Sheet MakeScaleSheet(const std::array<std::string, 2>& rowNames);
void PutScaleRows(Sheet& sheet, const std::array<ScaleRowForm, 2>& rows);
std::array<ScaleRowForm, 2> TakeScaleRows(const Sheet& sheet);

// A title column ("固定支点" over "表示"), then one column per support: its
// name over a check box.
Sheet MakeSupportSheet(const std::string& title, const std::vector<SupportShowForm>& supports);
// The supports with the boxes as the sheet shows them.
std::vector<SupportShowForm> TakeSupports(const Sheet& sheet,
                                          std::vector<SupportShowForm> supports);

}  // namespace girvane
