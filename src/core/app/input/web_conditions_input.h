#pragma once
// The basic web-check conditions window ("腹板座屈照査－基本条件"): its
// controls as one plain record, the rules of showing and storing them, which
// controls take entries, and the option clicks that mark the web panel table
// at once.
#include <array>
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;
struct WindowHost;

// Option groups hold the selected index, -1 when no option is selected (a
// code outside its group, only ever from a file). A fresh record is the
// window as designed, before the reading.
struct WebCondControls {
  int stressState = -1;           // Option9: 0 before, 1 after section reinforcement
  int upperForce = -1;            // Option1
  int lowerForce = -1;            // Option2
  NumberEntry bearingWidth;       // Text1, mm
  NumberEntry allowIncFactor;     // Text2
  bool dastAllowInc = false;      // Check1
  NumberEntry guideSafetyFactor;  // Text4
  // Text3: bending moment, shear force, reaction.
  std::array<NumberEntry, 3> unevenFactors{NumberEntry{"1.00", std::nullopt},
                                           NumberEntry{"1.50", std::nullopt},
                                           NumberEntry{"1.50", std::nullopt}};
  int lowerMethod = -1;                         // Option5, 0 to 3
  int loadCase = -1;                            // Option4
  int tensionCheck = -1;                        // Option3
  int flangeInReaction = -1;                    // Option10
  int sameStiffening = -1;                      // Option8
  std::array<NumberEntry, 3> stiffenerHeights;  // Text5: h1, h21, h22
  int reinforceMode = -1;                       // Option6: 0 manual, 1 automatic
  int upperAutoLevels = -1;                     // Option71
  int lowerAutoSequence = -1;                   // Option72
};

// The option groups whose click can mark the web panel table.
enum class WebCondTableGroup { UpperForce, LowerForce, SameStiffening, StressState };

inline constexpr int WebLowerMethods = 4;
inline constexpr int WebLowerSequences = 8;

// The data set into the controls, a number box showing its value's 15
// digits with no fewer decimals than its format (formatKeepingDigits). A
// guideline safety factor of exactly 0 becomes 1.35 in the data set first.
void ReadInWebCond(DataSet& ds, WebCondControls& c);

// Which controls take entries, by the data set and the shown choices.
struct WebCondEnabling {
  bool afterState = false;      // "補強後": only after the section check after reinforcement
  bool sameStiffening = false;  // item ⑩: box girder with unequal webs
  bool guideFactor = false;     // ⑤ with its label: methods 1 and 2
  bool dastControls = false;  // ⑦, "せん断と反力で照査（曲げ無視）" with ⑧, Check1: method 0
  bool sequences = false;  // the eleven sequence options: "自動"
};
WebCondEnabling WebCondEnabled(const DataSet& ds, const WebCondControls& c);

// An option of a group clicked: when it differs from the stored value, the
// web panel table is marked for regeneration at once and the tree follows.
void WebCondOptionClicked(DataSet& ds, WebCondTableGroup group, int index, WindowHost& host);

// The nine number boxes in the window's order.
std::vector<NumberBoxField> WebCondBoxes(const WebCondControls& c);

// The boxes show what the window opened again after a close now would show
// in them (ShowBoxesAsStored): the bearing width rounded to the tenth of a
// millimetre stored (9.58 shows 9.6), the increase and safety factors and
// the stiffener heights to three decimals (1.23456 shows 1.235), an
// unevenness factor to the two decimals stored, shown with three (0.0125
// shows 0.010, -0.004 shows 0.000). A value its store refuses (a factor
// below 0), and a box holding no number, are left for the close to refuse.
// True when a box changed.
bool ShowWebCondAsStored(const DataSet& ds, WebCondControls& c);

// Nothing is stored, false, after the message on a box of WebCondBoxes
// that holds no number. Otherwise the controls into the data set, then the
// checks. The first check that
// fails is told ("入力エラー"), its field and variable take the default and
// the result is false; a later close runs every check again. *at: the box
// refused.
bool WriteInWebCond(DataSet& ds, WebCondControls& c, Ui& ui, RefusedEntry* at = nullptr);

}  // namespace girvane
