#pragma once
// Pieces shared by the settings dialogs of the figures: the paper block of a
// figure's report item and the rows of the axis-scale grids.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_number_entries.h"
#include "draw/sheet.h"
#include "model/display_settings.h"
#include "model/report_settings.h"

namespace girvane {

// The paper block: "A4", "A3", "A2" and "縦", "横". A choice of -1 selects
// no option (a paper code that is none of the three).
struct PaperForm {
  bool a2Enabled = true;
  int paper = -1;        // 0 A4, 1 A3, 2 A2
  int orientation = -1;  // 0 portrait, 1 landscape
  bool operator==(const PaperForm&) const = default;
};

// Fills the block from the report item. When the printer offers no A2, the
// option is disabled and an item at A2 becomes A4 at once.
PaperForm ReadPaperBlock(PrtItemRecord& item, bool printerOffersA2);
// Stores the chosen options; without a choice the item keeps its value.
void WritePaperBlock(const PaperForm& form, PrtItemRecord& item);

// One row of a scale grid: the cells "最大", "最小", "目盛" as typed, and "自動".
struct ScaleRowForm {
  std::string max;
  std::string min;
  std::string step;
  bool automatic = false;
  // Whether "最大", "最小", "目盛" hold a pasted text that is no number.
  std::array<bool, 3> pasted{};
  bool operator==(const ScaleRowForm&) const = default;
};

// The headings over the number cells "最大", "最小", "目盛" and "自動".
inline constexpr std::array<const char*, 4> ScaleHeadings = {"最大", "最小", "目盛", "自動"};
// The cell of a scale grid showing row `row` (0 or 1) and field `field` (0
// "最大", 1 "最小", 2 "目盛", 3 "自動"), below the headings and right of
// the row names.
constexpr CellPos ScaleCell(int row, int field) {
  return {field + 2, row + 2};
}
// The texts of a row's number cells: "最大", "最小", "目盛".
std::array<const std::string*, 3> ScaleRowTexts(const ScaleRowForm& row);
std::array<std::string*, 3> ScaleRowTexts(ScaleRowForm& row);
// The number cells of both rows, row by row: the grid `control`, each cell
// named by its row and heading ("曲げモーメントの「最大」").
std::vector<SettingsNumberEntry> ScaleNumberEntries(const char* control,
                                                    const std::array<std::string, 2>& rowNames,
                                                    const std::array<ScaleRowForm, 2>& rows);

// The user triple in the shortest text that reads back to the same value.
ScaleRowForm ReadScaleRow(const AxisScaleRecord& scale);
// The record with the row applied. The dialogs refuse a close before any
// cell without a number gets here; such a cell would leave its field as it
// was.
AxisScaleRecord ApplyScaleRow(AxisScaleRecord scale, const ScaleRowForm& row);
// A manual scale needs Max above Min and a Step other than 0.
bool ScaleRowValid(const AxisScaleRecord& scale);

// A number typed into a box; nullopt for anything else.
std::optional<double> BoxNumber(const std::string& text);
// The shortest text of a value that reads back to it.
std::string NumberText(double value);
// A horizontal ratio from its box: kept when not a number, at least 1.
double RatioFromBox(const std::string& text, double current);

}  // namespace girvane
