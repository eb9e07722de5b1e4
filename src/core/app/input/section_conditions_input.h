#pragma once
// The section-check conditions window ("断面照査－断面条件"): its controls as
// one plain record with their enabling, and the rules of reading, choosing a
// girder type, the reinforcement procedure, the equal web heights and
// storing.
#include <array>
#include <string>
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "app/shell_context.h"
#include "draw/rgb.h"

namespace girvane {

// Which controls take input. The girder types 3 to 6, the variable section
// and the automatic procedure are never enabled; the window as designed has
// everything else enabled.
struct SectCondEnabling {
  std::array<bool, 2> webSpacing{true, true};        // Option12
  std::array<bool, 2> webHeights{true, true};        // Option13
  std::array<bool, 2> principalAxes{true, true};     // Option14
  std::array<bool, 2> upperFlangeAllow{true, true};  // Option15
  std::array<bool, 3> heights{true, true, true};     // Text4
  bool maxThickIG = true;                            // Text61
  bool ribCounts = true;                             // Text62(0..2)
  bool maxThickBG = true;                            // Text63
  bool operator==(const SectCondEnabling&) const = default;
};

// Option groups hold the selected index. A fresh record is the window as
// designed, before the reading.
struct SectCondControls {
  int bridgeType = 1;                                // Option1, 0 to 6
  int webSpacing = 0;                                // Option12
  int webHeights = 0;                                // Option13: 0 equal, 1 different
  int principalAxes = 0;                             // Option14
  int upperFlangeAllow = 0;                          // Option15: nothing stores it
  NumberEntry allowIncFactor{"1.25", std::nullopt};  // Text2
  std::array<NumberEntry, 2> unevenFactors{NumberEntry{"1.00", std::nullopt},  // Text3
                                           NumberEntry{"1.50", std::nullopt}};
  int girderHeightMode = 0;  // Option4
  // Text4: plate girder, box girder left web, right web [mm].
  std::array<NumberEntry, 3> girderHeights{NumberEntry{"1000.0", std::nullopt},
                                           NumberEntry{"1000.0", std::nullopt},
                                           NumberEntry{"1000.0", std::nullopt}};
  int escapeUpper = 1;                          // Option51
  int escapeLower = 1;                          // Option52
  int reinforceMode = 0;                        // Option6
  NumberEntry maxThickIG{"100", std::nullopt};  // Text61 [mm]
  std::array<NumberEntry, 3> ribCountSteps{};   // Text62: element i edits RibCountSteps(i)
  NumberEntry maxThickBG{"100", std::nullopt};  // Text63 [mm]
  SectCondEnabling enabled;
};

// The background of a height box.
inline constexpr Rgb SectCondHeightEnabledColour = RgbWhite;
inline constexpr Rgb SectCondHeightDisabledColour = RgbGrey;

// Opening: the data set into the controls (a number box shows its value's
// 15 digits with no fewer decimals than its format, formatKeepingDigits),
// the enabling of the girder type and of the procedure. Reading a girder
// type other than the design's runs the girder-type choice (statuses, tree
// and menus); a box girder with inclined webs gets vertical webs at once.
void ReadInSectCond(ShellContext& ctx, SectCondControls& c);

// A girder type chosen: the enabling follows it, BridgeType takes it at once
// and the section-dimension items follow (its own becomes 2 unless it is 1,
// the others 5); the tree and the Calculation menu are refreshed.
void SectCondTypeChosen(ShellContext& ctx, SectCondControls& c, int type);

// The procedure chosen (0 manual, 1 automatic): the thickness and rib-count
// boxes are enabled by it and the girder type.
void SectCondReinforceChosen(SectCondControls& c, int mode);

// The user changed height box `box` (0 to 2): with equal web heights the two
// box-girder boxes follow each other.
void SectCondHeightChanged(SectCondControls& c, int box, const std::string& text);

// The number boxes in the window's order (the rib counts left to right:
// elements 1, 0, 2). An empty height box means the height is not given, an
// empty rib count ends the counts; every other box must hold a number.
std::vector<NumberBoxField> SectCondBoxes(const SectCondControls& c);

// The boxes show what the window opened again after a close now would show
// in them (ShowBoxesAsStored): a factor rounded to the two decimals stored
// (0.0125 shows 0.010), a height rounded to the tenth of a millimetre
// stored (27.59 shows 27.6), one that rounds to 0 mm or less as empty (not
// given), a thickness as the whole millimetres stored, a rib count as the
// whole count stored (6.5 shows 6, 1e6 shows 32767; below 1 empty with the
// counts after it, which it ends). A factor its store refuses, and a box
// holding no number, are left for the close to refuse. The project is only
// read. True when a box changed.
bool ShowSectCondAsStored(ShellContext& ctx, SectCondControls& c);

// The controls into the data set, checked in the window's order. First the
// boxes: one that SectCondBoxes cannot take is told and nothing is stored.
// Then false after the first refused value's message ("入力エラー"): its box
// and variable then hold the replacement, the values after it are not
// stored. *at: the box refused.
bool WriteInSectCond(DataSet& ds, SectCondControls& c, Ui& ui, RefusedEntry* at = nullptr);

}  // namespace girvane
