/*
 * Moves the step-control values between the data set and the window's record, and decides which
 * controls take input. The table kStepBoxes drives both directions. ReadInStep formats each stored
 * value into its box, StepControlBoxes lists the boxes for the refusal check, and WriteInStep
 * stores them back with per-field corrections. ShowStepAsStored hands the write, the read and the
 * box list to ShowBoxesAsStored. The enabling rules are layered: StepEnablingOnOpen calls
 * StepModeClicked, which sets the total box and then applies SetInStepEnabled.
 */
#include "app/input/step_control_input.h"

#include <algorithm>

#include "app/input/boxes_as_stored.h"
#include "model/digits_kept_format.h"

namespace girvane {

namespace {

constexpr Rgb kNoteRed{255, 0, 0};

// The box shows every digit of the value's 15 and at least the format's
// decimals: a value typed finer than the format is stored as typed, and the
// box shows it so.
void Put(NumberEntry& e, double value, const char* format) {
  e.put(value, formatKeepingDigits(value, format));
}

// A box's number into a value (the boxes were checked to hold one).
template <typename Correct>
void Store(Double& value, const NumberEntry& e, Correct correct) {
  // A box holding no number leaves the stored value as it was, and the correction is applied only
  // to a number actually read.
  if (const std::optional<double> v = e.number()) value = correct(*v);
}

double AsIs(double v) {
  return v;
}

double NotNegative(double v) {
  // For example, -2.5 is stored as 0, while 0 and 3.2 stay as they are.
  return v < 0 ? 0.0 : v;
}

double AboveZeroOrOne(double v) {
  // For example, 0 and -3 become 1.0, while 0.25 stays 0.25.
  return v > 0 ? v : 1.0;
}

// The order is the window's order, and RefuseUnreadBox checks the boxes in this order, so the
// first unread box is the one named. kTotalBox depends on the total staying at index 1.
constexpr StepBoxDef kStepBoxes[] = {
    {"Text1", "①開始位置", &StepControls::start, &GirderInput::StepStart, "0.0000"},
    {"Text2", "②全送出し量", &StepControls::total, &GirderInput::StepTotal, "0.0000"},
    {"Text3", "③ステップ間隔", &StepControls::pitch, &GirderInput::StepPitch, "0.0000"},
    {"Text4_0", "橋脚手前でステップを作成", &StepControls::pierBeforeDist,
     &GirderInput::StepPierBeforeDist, "0.0"},
    {"Text4_2", "橋脚直後でステップを作成", &StepControls::pierAfterDist,
     &GirderInput::StepPierAfterDist, "0.0"},
    {"Text51_0", "（ａ）最後尾から起点までの距離が", &StepControls::blockDistA,
     &GirderInput::BlockAddDistA, "0.000"},
    {"Text51_1", "（ｂ）桁先端が最前固定支点を", &StepControls::blockDistB,
     &GirderInput::BlockAddDistB, "0.000"},
    {"Text52", "固定支点までの距離が", &StepControls::moveRemoveDist, &GirderInput::MoveRemoveDist,
     "0.000"},
};
// StepTableEdited takes the total's format from here, so reordering kStepBoxes would change the
// format the table sum is shown in.
constexpr const StepBoxDef& kTotalBox = kStepBoxes[1];

// Any nonzero stored code selects the second option, so a code of 2 shows as option 1.
int OptionOf(Byte code) {
  return code == 0 ? 0 : 1;
}

}  // namespace

std::span<const StepBoxDef> StepBoxDefs() {
  return kStepBoxes;
}

std::vector<NumberBoxField> StepControlBoxes(const StepControls& c) {
  std::vector<NumberBoxField> boxes;
  // Each field points into c, so the returned boxes are valid only while c lives.
  for (const StepBoxDef& d : kStepBoxes) boxes.push_back({d.control, d.label, &(c.*d.entry)});
  return boxes;
}

void ReadInStep(const DataSet& ds, StepControls& c) {
  for (const StepBoxDef& d : kStepBoxes) Put(c.*d.entry, ds.*d.stored, d.format);
  c.pierSteps = {ds.StepPierBefore != 0, ds.StepPierOn != 0, ds.StepPierAfter != 0};
  c.mode = OptionOf(ds.StepAutoMode);
  c.blockRule = OptionOf(ds.BlockAddMode);
}

bool ShowStepAsStored(const DataSet& ds, StepControls& c) {
  const BoxesStoreAndRead<StepControls> window{
      [](DataSet& d, StepControls& k, Ui& ui, WindowHost&, RefusedEntry* at) {
        return WriteInStep(d, k, ui, at);
      },
      [](DataSet& d, StepControls& k, Ui&, WindowHost&) { ReadInStep(d, k); },
      [](const StepControls& k) { return StepControlBoxes(k); }};
  return ShowBoxesAsStored(ds, c, window);
}

bool WriteInStep(DataSet& ds, const StepControls& c, Ui& ui, RefusedEntry* at) {
  const std::vector<NumberBoxField> boxes = StepControlBoxes(c);
  // The check runs before any store, so a refused close leaves every stored value untouched.
  if (const std::optional<std::size_t> unread = RefuseUnreadBox(boxes, ui)) {
    NameRefused(at, RefusedBox(boxes[*unread].control));
    return false;
  }
  Store(ds.StepStart, c.start, AsIs);
  Store(ds.StepTotal, c.total, NotNegative);
  Store(ds.StepPitch, c.pitch, AboveZeroOrOne);
  ds.StepPierBefore = c.pierSteps[0] ? 1 : 0;
  ds.StepPierOn = c.pierSteps[1] ? 1 : 0;
  ds.StepPierAfter = c.pierSteps[2] ? 1 : 0;
  Store(ds.StepPierBeforeDist, c.pierBeforeDist, AboveZeroOrOne);
  Store(ds.StepPierAfterDist, c.pierAfterDist, AboveZeroOrOne);
  // Only a mode of 0 stores 0; an unselected mode (-1) is stored as 1, and blockRule is stored the
  // same way.
  ds.StepAutoMode = c.mode == 0 ? 0 : 1;
  ds.BlockAddMode = c.blockRule == 0 ? 0 : 1;
  Store(ds.BlockAddDistA, c.blockDistA, AsIs);
  Store(ds.BlockAddDistB, c.blockDistB, AsIs);
  Store(ds.MoveRemoveDist, c.moveRemoveDist, AsIs);
  return true;
}

void SetInStepEnabled(const StepControls& c, StepControlsEnabled& e) {
  // With no mode selected (-1), or any value other than 0 or 1, every flag in e keeps its previous
  // value.
  if (c.mode != 0 && c.mode != 1) return;
  const bool automatic = c.mode == 1;
  e.note = automatic ? kNoteRed : RgbBlack;
  e.pierSteps = {automatic, automatic, automatic};
  e.pierBeforeDist = automatic && c.pierSteps[0];
  e.pierAfterDist = automatic && c.pierSteps[2];
  e.blockRules = automatic;
  // In automatic mode with no rule selected (-1), both distance boxes are disabled.
  e.blockDistA = automatic && c.blockRule == 0;
  e.blockDistB = automatic && c.blockRule == 1;
  e.moveRemoveDist = automatic;
  e.setButton = !automatic;
}

void StepModeClicked(const StepControls& c, StepControlsEnabled& e) {
  // The total is set here and not in SetInStepEnabled, so with no mode selected it is disabled
  // while the other flags stay unchanged.
  e.total = c.mode == 1;
  SetInStepEnabled(c, e);
}

StepControlsEnabled StepEnablingOnOpen(const StepControls& c) {
  StepControlsEnabled e;
  StepModeClicked(c, e);
  return e;
}

void StepBlockRuleClicked(const StepControls& c, StepControlsEnabled& e) {
  // This does not look at the mode, so it enables a distance box even when the mode's table has
  // disabled it.
  e.blockDistA = c.blockRule == 0;
  e.blockDistB = c.blockRule == 1;
}

void StepPierCheckClicked(const StepControls& c, StepControlsEnabled& e) {
  e.pierBeforeDist = c.pierSteps[0];
  e.pierAfterDist = c.pierSteps[2];
}

void StepTableEdited(const DataSet& ds, StepControls& c) {
  double sum = 0;
  // A negative count sums nothing, and a count above the stored rows sums only the rows that
  // exist.
  const auto rows = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<Long>(ds.StepInCount, 0)), ds.StepInData.size());
  for (std::size_t i = 0; i < rows; ++i) sum += ds.StepInData[i].Feed;
  Put(c.total, sum, kTotalBox.format);
}

}  // namespace girvane
