#pragma once
// The step-control window ("入力－１０）ステップ"): its controls as one
// plain record, the reading and storing of the step-control values, and the
// rules that enable the controls by the chosen mode, block-addition rule and
// check boxes. The window only shows the record.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "draw/rgb.h"
#include "model/dataset.h"

namespace girvane {

// Option groups hold the selected index (-1: none selected); check boxes
// true when ticked. A fresh record is the window as designed.
struct StepControls {
  NumberEntry start;  // Text1 "①開始位置："
  NumberEntry total;  // Text2 "②全送出し量："
  NumberEntry pitch;  // Text3 "③ステップ間隔："
  int mode = -1;      // Option5: 0 "手動", 1 "自動"
  // Check4: before the pier, right over it, after it.
  std::array<bool, 3> pierSteps{};
  NumberEntry pierBeforeDist;  // Text4(0)
  NumberEntry pierAfterDist;   // Text4(2)
  int blockRule = -1;          // Option51: 0 rule (a), 1 rule (b)
  NumberEntry blockDistA;      // Text51(0)
  NumberEntry blockDistB;      // Text51(1)
  NumberEntry moveRemoveDist;  // Text52
};

// Which controls take input, and the colour of the note on the automatic
// mode. A fresh record is the window as designed: everything enabled.
struct StepControlsEnabled {
  bool total = true;                                // Text2
  std::array<bool, 3> pierSteps{true, true, true};  // Check4
  bool pierBeforeDist = true;                       // Text4(0)
  bool pierAfterDist = true;                        // Text4(2)
  bool blockRules = true;                           // Option51(0), (1)
  bool blockDistA = true;                           // Text51(0)
  bool blockDistB = true;                           // Text51(1)
  bool moveRemoveDist = true;                       // Text52
  bool setButton = true;                            // Command1 "設定"
  Rgb note = RgbBlack;                              // Label3(0)

  bool operator==(const StepControlsEnabled&) const = default;
};

// A number box of the window: its control, the label it is named by, its
// entry, the value it shows and the least it shows of it (its format).
struct StepBoxDef {
  const char* control;
  const char* label;
  NumberEntry StepControls::*entry;
  Double GirderInput::*stored;
  const char* format;
};
// The eight boxes in the window's order.
std::span<const StepBoxDef> StepBoxDefs();
// The boxes as the store reads them: every one, enabled or not.
std::vector<NumberBoxField> StepControlBoxes(const StepControls& c);

// The boxes show what the window opened again after a close now would show
// in them (ShowBoxesAsStored): an interval or a pier distance not above 0
// as 1, a negative total as 0; a length typed finer than its format shows
// as typed, as it is stored. A box holding no number is left for the close
// to refuse. True when a box changed.
bool ShowStepAsStored(const DataSet& ds, StepControls& c);

// The data set into the controls: each box its value's 15 digits, with no
// fewer decimals than "0.0000" for the three lengths, "0.0" for the pier
// distances, "0.000" for the other distances (formatKeepingDigits). An
// untouched box gives back the stored value exactly.
void ReadInStep(const DataSet& ds, StepControls& c);

// The controls into the data set, in the window's order, with the
// corrections: a negative total becomes 0, an interval or a pier distance
// not above 0 becomes 1.0. Disabled boxes are stored too. False, with
// nothing stored, after the message on the first box that holds no number
// (RefuseUnreadBox; *at: that box).
bool WriteInStep(DataSet& ds, const StepControls& c, Ui& ui, RefusedEntry* at = nullptr);

// The enabling of the selected mode for every control but the three length
// boxes; nothing changes when no mode is selected.
void SetInStepEnabled(const StepControls& c, StepControlsEnabled& e);

// The enabling when the window opens: the total box by the mode, then the
// table of the mode.
StepControlsEnabled StepEnablingOnOpen(const StepControls& c);

// Click rules. A mode was chosen: the total box takes input in automatic
// mode only, then the table of the mode applies.
void StepModeClicked(const StepControls& c, StepControlsEnabled& e);
// A block-addition rule was chosen: only its distance box takes input.
void StepBlockRuleClicked(const StepControls& c, StepControlsEnabled& e);
// A check box was clicked: each pier distance box follows its box.
void StepPierCheckClicked(const StepControls& c, StepControlsEnabled& e);

// The manual step table was edited through "設定": the total box shows the
// sum of its feeds, which the window stores exactly.
void StepTableEdited(const DataSet& ds, StepControls& c);

}  // namespace girvane
