#pragma once
// The basic-conditions window ("入力－１）基本条件"): its controls as one
// plain record, and the rules of reading, storing and the clicks that mark
// other items at once.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/input/edited_values.h"
#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;
struct WindowHost;

// Option groups hold the selected index; check boxes 0 or 1. A fresh record
// is the window as designed, before the reading.
struct CondControls {
  std::string title;                                   // Text1
  int bridgeType = 1;                                  // Option2, 0 to 6
  int launchDirection = 0;                             // Option3
  int considerHeight = 0;                              // Option4
  int stiffnessInput = 0;                              // Option5
  int jointPosition = 0;                               // Option6
  std::array<bool, 4> weights{};                       // Check7: member, section, block, constant
  NumberEntry constantWeight;                          // Text7
  int concLoadInput = 0;                               // Option8
  int concLoadMode = 0;                                // Option9
  int steelSpec = 0;                                   // Option10
  int weatheringSteel = 0;                             // Option11
  int steelRegion = 0;                                 // Combo12
  int steelNameMode = 0;                               // Option13
  NumberEntry youngModulus{"2.00E+08", std::nullopt};  // Text14
  NumberEntry turnSafetyFactor{"1.20", std::nullopt};  // Text15
  int noseElevMode = 0;                                // Option16
  NumberEntry noseElevation{"0.000", std::nullopt};    // Text2
  NumberEntry noseElevNode;                            // Text3
};

// The value of a number box as it is stored: an untouched box gives the
// value put in exactly, a typed one its number rounded as `format` shows it.
std::optional<double> EnteredNumber(const NumberEntry& e, const char* format);
// value rounded as a box with `format` shows it, read back.
double RoundedAsShown(double value, const char* format);

// The captions of the option groups, by index.
inline constexpr int BridgeTypeOptions = 7;
const std::vector<std::string>& SteelRegionEntries();

// The data set into the controls, a number box showing its value's 15
// digits with no fewer decimals than its format (formatKeepingDigits).
// Selecting another girder type than the record showed runs the girder-type
// click; a region other than the first gets the region message and the
// first entry.
void ReadInCond(DataSet& ds, CondControls& c, Ui& ui, WindowHost& host);

// A girder type became selected: its section-dimension item becomes 2
// unless it is 1, the six others 5; the tree pictures follow.
void CondGirderTypeClicked(DataSet& ds, int type, WindowHost& host);

// BridgeType := type; another type than the stored one marks the web panel
// table for building again.
void StoreGirderType(DataSet& ds, int type);

// "しない" (0) or "する" (1) clicked: when it differs from the stored choice,
// the items that depend on heights become unconfirmed at once.
void CondHeightsClicked(DataSet& ds, int considerHeight, WindowHost& host);

// What the two nose boxes held when heights were switched off in the open
// window.
struct HeldNoseBoxes {
  NumberEntry elevation;  // Text2
  NumberEntry node;       // Text3
};
// Heights switched off or on in the open window (c.considerHeight as now
// chosen): off, the greyed nose boxes show what the close then stores and
// the window shows again (elevation "0", the node empty for the nose's
// root), and what they held is kept; on again, they show what they held.
void CondNoseBoxesFollowHeights(CondControls& c, std::optional<HeldNoseBoxes>& held);

// Only the first region can be in force: any other selection is told and
// set back.
void CondRegionChosen(CondControls& c, Ui& ui);

// Whether the nose-elevation controls take entries.
inline bool CondNoseControlsEnabled(const CondControls& c) {
  return c.considerHeight == 1;
}

// The number boxes the store reads, in the window's order: the constant
// weight while "全長一定：" is ticked, the modulus, the safety factor, and the
// nose elevation and its node while heights are considered.
std::vector<NumberBoxField> CondBoxes(const CondControls& c);

// The boxes show what the window opened again after a close now would show
// in them (ShowBoxesAsStored): a safety factor rounded to the two decimals
// stored, one that rounds to 0 or less as 1.20, a modulus of 0 or less as
// 2.00E+08, a negative constant weight as 0, none while "全長一定：" is not
// ticked, the node as the whole number stored, and without heights the
// elevation as 0 and the node empty. A box that holds no number its field
// takes is left for the close to refuse. True when a box changed.
bool ShowCondAsStored(const DataSet& ds, CondControls& c);

// The controls into the data set, marking the items that depend on them.
// False, with nothing stored, after the message on the first of CondBoxes
// that holds no number, or on a title character no title can hold (*at:
// that box). A modulus of 0 or less becomes
// 2.0E+08 and its box shows it.
bool WriteInCond(DataSet& ds, CondControls& c, Ui& ui, RefusedEntry* at = nullptr);

}  // namespace girvane
