/*
 * Moves the section-check conditions between the data set and the plain SectCondControls record,
 * and keeps the record's enabling in step with the girder type and procedure. ReadInSectCond fills
 * the controls, putting defaults where the stored value means "not given", and reruns the type
 * choice when the type differs. WriteInSectCond first refuses any box it cannot read. It then
 * stores in window order and stops at the first refused value, after putting a replacement into
 * both the box and the data. ShowSectCondAsStored runs the store and the read through a shell
 * copy, so the boxes show what a reopened window would show.
 */
#include "app/input/section_conditions_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/command_states.h"
#include "app/input/boxes_as_stored.h"
#include "app/input/web_panels_commands.h"
#include "model/count_text.h"
#include "model/digits_kept_format.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// Count of girder types; the three constants after it are the types the code treats apart.
constexpr int kTypes = 7;
constexpr int kBoxGirder = 2;
constexpr int kPlateGirder = 1;
constexpr int kGeneral = 0;

// A stored code outside 0 to options-1 reads as the design's choice; for example, a code of 5 with
// 2 options gives design.
int OptionOf(long code, int options, int design) {
  return code >= 0 && code < options ? static_cast<int>(code) : design;
}

// value rounded as the format shows it, read back.
double Rounded(double value, const char* format) {
  const std::optional<std::string> text = formatNumber(value, format);
  // If the value cannot be formatted or its text cannot be read back, the value itself is returned
  // unrounded.
  if (!text) return value;
  return parseNumber(*text).value_or(value);
}

// A box's number: an untouched box gives the value put in exactly, a typed one
// its number rounded as the format shows it.
std::optional<double> Entered(const NumberEntry& e, const char* format) {
  const std::optional<double> v = e.number();
  // An untouched box keeps its exact value, so a stored factor of 1.234 closed unedited does not
  // become 1.23.
  if (!v || e.untouched()) return v;
  return Rounded(*v, format);
}

// An entry with text but no value, as a design default shows.
NumberEntry Text(const char* text) {
  return NumberEntry{text, std::nullopt};
}

// The option groups and height boxes of a girder type.
void EnableForType(SectCondEnabling& e, int type) {
  struct Row {
    // Which controls each type enables: the two web-spacing options, both web-height options, the
    // first principal-axes and upper-flange options, and the plate and box-girder height boxes.
    bool spacing0, spacing1, heights, principal0, flange0, height0, heights12;
  };
  static constexpr Row kRows[kTypes] = {
      {false, false, false, false, false, false, false},  // general
      {false, false, false, false, false, true, false},   // plate girder
      {true, false, true, true, false, false, true},      // box girder
      {false, false, false, true, true, false, true},     // 3
      {true, true, true, true, true, false, true},        // 4
      {true, true, true, true, false, false, true},       // 5
      {false, false, false, false, false, false, true},   // 6
  };
  // An unknown type leaves the enabling as it was.
  if (type < 0 || type >= kTypes) return;
  const Row& r = kRows[type];
  e.webSpacing = {r.spacing0, r.spacing1};
  e.webHeights = {r.heights, r.heights};
  // The second principal-axes and upper-flange options are disabled for every listed type.
  e.principalAxes = {r.principal0, false};
  e.upperFlangeAllow = {r.flange0, false};
  // A plate girder (type 1) enables only the plate-girder height box and none of the option
  // groups.
  e.heights = {r.height0, r.heights12, r.heights12};
}

// Inclined webs cannot be chosen for a box girder: they become vertical at once.
void VerticalWebsForBox(DataSet& ds, SectCondControls& c) {
  if (c.bridgeType != kBoxGirder || ds.WebSpacingMode != 1) return;
  ds.WebSpacingMode = 0;
  c.webSpacing = 0;
}

// Rule of the thickness boxes; types 3 to 6 leave them as they are.
void EnableThicknessBoxes(SectCondControls& c) {
  SectCondEnabling& e = c.enabled;
  // The manual procedure disables all three thickness and rib boxes, whatever the type.
  if (c.reinforceMode != 1) {
    e.maxThickIG = e.ribCounts = e.maxThickBG = false;
    return;
  }
  switch (c.bridgeType) {
    case kGeneral: e.maxThickIG = e.ribCounts = e.maxThickBG = false; return;
    case kPlateGirder:
      e.maxThickIG = true;
      e.ribCounts = e.maxThickBG = false;
      return;
    case kBoxGirder:
      e.maxThickIG = false;
      e.ribCounts = e.maxThickBG = true;
      return;
    default: return;
  }
}

void PutHeight(SectCondControls& c, int box, double value) {
  // Stored metres show as millimetres; a height of 1.2 puts 1200 with the text "1200.0", and 0 or
  // less leaves the box empty.
  NumberEntry& e = c.girderHeights[static_cast<std::size_t>(box)];
  if (value > 0)
    e.put(value * 1000, formatKeepingDigits(value * 1000, "0.0"));
  else
    e = NumberEntry{};
  // Boxes 1 and 2 go through the change rule, so with equal web heights box 2, put last, leaves
  // both boxes showing GirderHeightBGR.
  if (box != 0) SectCondHeightChanged(c, box, e.text);
}

void Refuse(Ui& ui, const char* message) {
  ui.message(message, "入力エラー", Icon::Error);
}

// A factor box: a number rounded to two decimals (the boxes were checked to
// hold numbers).
void TakeFactor(Double& value, const NumberEntry& e) {
  // A box with no number leaves the stored factor unchanged.
  if (std::optional<double> v = Entered(e, "0.00")) value = *v;
}

// A thickness box in mm: a whole millimetre in m.
void TakeThickness(Double& value, const NumberEntry& e) {
  // For example, a typed 25.4 rounds to 25 and stores 0.025.
  if (std::optional<double> v = Entered(e, "0")) value = *v / 1000;
}

}  // namespace

void SectCondTypeChosen(ShellContext& ctx, SectCondControls& c, int type) {
  c.bridgeType = type;
  // The thickness boxes follow the new type only under the automatic procedure; otherwise they
  // stay disabled.
  if (c.reinforceMode == 1) EnableThicknessBoxes(c);
  EnableForType(c.enabled, type);
  VerticalWebsForBox(ctx.ds, c);
  StoreGirderType(ctx.ds, type);
  SetMenuCalc(ctx.ds, ctx.shell.commands);
  CondGirderTypeClicked(ctx.ds, type, ctx.host);
}

void SectCondReinforceChosen(SectCondControls& c, int mode) {
  c.reinforceMode = mode;
  EnableThicknessBoxes(c);
}

void SectCondHeightChanged(SectCondControls& c, int box, const std::string& text) {
  auto& boxes = c.girderHeights;
  boxes[static_cast<std::size_t>(box)].take(text);
  // Box 0 never propagates, and the "different" web-height mode leaves each box on its own.
  if (c.webHeights != 0 || box == 0) return;
  // The other box-girder box takes the same text (and, untouched, the value).
  boxes[box == 1 ? 2u : 1u] = boxes[static_cast<std::size_t>(box)];
}

void ReadInSectCond(ShellContext& ctx, SectCondControls& c) {
  DataSet& ds = ctx.ds;
  // An unknown stored type reads as a plate girder.
  const int type = OptionOf(ds.BridgeType, kTypes, 1);
  // The type choice reruns only on a change, so a fresh record (type 1) opening a plate girder
  // does not trigger it.
  if (type != c.bridgeType) SectCondTypeChosen(ctx, c, type);
  c.webSpacing = OptionOf(ds.WebSpacingMode, 2, 0);
  c.webHeights = OptionOf(ds.WebHeightMode, 2, 0);
  c.principalAxes = OptionOf(ds.UsePrincipalAxes, 2, 0);

  if (ds.AllowIncFactor > 0)
    c.allowIncFactor.put(ds.AllowIncFactor, formatKeepingDigits(ds.AllowIncFactor, "0.000"));
  else
    c.allowIncFactor = Text("1.25");
  NumberEntry& m = c.unevenFactors[0];
  // A negative stored factor counts as not given, and the default depends on the type: 1.00
  // general, 1.20 plate, 1.50 otherwise.
  if (ds.UnevenFactorM >= 0)
    m.put(ds.UnevenFactorM, formatKeepingDigits(ds.UnevenFactorM, "0.000"));
  else
    m = Text("1.00");
  NumberEntry& s = c.unevenFactors[1];
  if (ds.UnevenFactorS >= 0)
    s.put(ds.UnevenFactorS, formatKeepingDigits(ds.UnevenFactorS, "0.000"));
  else
    s = Text(type == kGeneral ? "1.00" : type == kPlateGirder ? "1.20" : "1.50");

  // The stored mode is rounded first, so 0.6 reads as variable (1).
  const double mode = std::nearbyint(ds.GirderHeightMode);
  c.girderHeightMode = mode == 1 ? 1 : 0;
  PutHeight(c, 0, ds.GirderHeightIG);
  PutHeight(c, 1, ds.GirderHeightBGL);
  PutHeight(c, 2, ds.GirderHeightBGR);

  c.escapeUpper = OptionOf(ds.ThickEscapeUpper, 2, 1);
  c.escapeLower = OptionOf(ds.ThickEscapeLower, 2, 1);
  c.reinforceMode = OptionOf(ds.ReinforceMode, 2, 0);

  // A thickness of 0 or less shows the text "100" with no value behind it.
  auto putThickness = [](NumberEntry& e, double value) {
    if (value > 0)
      e.put(value * 1000, formatKeepingDigits(value * 1000, "0"));
    else
      e = Text("100");
  };
  putThickness(c.maxThickIG, ds.MaxThickIG);
  bool counted = true;
  for (std::size_t i = 0; i < 3; ++i) {
    // The counts end at the first below 1; stored {3, 0, 2} shows "3" and then two empty boxes.
    counted = counted && ds.RibCountSteps[i] >= 1;
    c.ribCountSteps[i] = NumberEntry{};
    if (counted) c.ribCountSteps[i].put(ds.RibCountSteps[i], std::to_string(ds.RibCountSteps[i]));
  }
  putThickness(c.maxThickBG, ds.MaxThickBG);

  // The enabling is rebuilt last because the type choice above ran before reinforceMode was read.
  EnableForType(c.enabled, c.bridgeType);
  VerticalWebsForBox(ds, c);
  EnableThicknessBoxes(c);
}

// A greatest thickness stored as 0 or less opens again as 100 mm, the
// thickness not yet given: greyed, such a box shows what it held when read.
constexpr double kNoMost = std::numeric_limits<double>::infinity();
constexpr double kLeastThicknessKept = 0.5;

// The true fourth field marks the boxes allowed to be empty: the heights and the rib counts.
std::vector<NumberBoxField> SectCondBoxes(const SectCondControls& c) {
  const auto& heights = c.girderHeights;
  const auto& ribs = c.ribCountSteps;
  return {
      {"Text2", "②許容応力度割増係数", &c.allowIncFactor},
      {"Text3_0", "③不均等係数（曲げモーメント）", &c.unevenFactors[0]},
      {"Text3_1", "③不均等係数（せん断力）", &c.unevenFactors[1]},
      {"Text4_0", "④桁高（鈑桁）", &heights[0], true},
      {"Text4_1", "④桁高（箱桁左側）", &heights[1], true},
      {"Text4_2", "④桁高（箱桁右側）", &heights[2], true},
      {"Text61", "⑥鈑桁の最大板厚", &c.maxThickIG, false, kNoMost, kLeastThicknessKept},
      {"Text62_1", "⑥箱桁のリブ数変更（左）", &ribs[1], true},
      {"Text62_0", "⑥箱桁のリブ数変更（中）", &ribs[0], true},
      {"Text62_2", "⑥箱桁のリブ数変更（右）", &ribs[2], true},
      {"Text63", "⑥箱桁の最大板厚", &c.maxThickBG, false, kNoMost, kLeastThicknessKept},
  };
}

bool ShowSectCondAsStored(ShellContext& ctx, SectCondControls& c) {
  const BoxesStoreAndRead<SectCondControls> window{
      [](DataSet& d, SectCondControls& k, Ui& ui, WindowHost&, RefusedEntry* at) {
        return WriteInSectCond(d, k, ui, at);
      },
      [&ctx](DataSet& d, SectCondControls& k, Ui& ui, WindowHost& host) {
        // The menus of a copy's opening are no menus of the program.
        ShellState shell;
        // The read works on a fresh ShellState, so the type choice's menu refresh touches
        // throwaway commands, not the program's.
        ShellContext copy{d, ctx.app, shell, ui, host, ctx.files};
        ReadInSectCond(copy, k);
      },
      [](const SectCondControls& k) { return SectCondBoxes(k); }};
  return ShowBoxesAsStored(ctx.ds, c, window);
}

bool WriteInSectCond(DataSet& ds, SectCondControls& c, Ui& ui, RefusedEntry* at) {
  const std::vector<NumberBoxField> boxes = SectCondBoxes(c);
  // Any unreadable box stops the store before a single value is written.
  if (const std::optional<std::size_t> unread = RefuseUnreadBox(boxes, ui)) {
    NameRefused(at, RefusedBox(boxes[*unread].control));
    return false;
  }
  // Types 3 to 6 are not stored here.
  if (c.bridgeType >= 0 && c.bridgeType <= kBoxGirder) StoreGirderType(ds, c.bridgeType);
  ds.WebSpacingMode = static_cast<Byte>(c.webSpacing);
  // Whether a right web is checked apart decides which rows the web panel
  // table must hold.
  if (ds.WebHeightMode != c.webHeights) MarkWebPanelTableStale(ds);
  ds.WebHeightMode = static_cast<Byte>(c.webHeights);
  ds.UsePrincipalAxes = static_cast<Byte>(c.principalAxes);

  TakeFactor(ds.AllowIncFactor, c.allowIncFactor);
  // For example, a typed 0.004 rounds to 0.00 and is refused; the box and the data then hold 1.25.
  if (!(ds.AllowIncFactor > 0)) {
    Refuse(ui, "許容応力度割増係数の値が間違っています。値を1.25に変更します");
    c.allowIncFactor.put(1.25, "1.25");
    ds.AllowIncFactor = 1.25;
    NameRefused(at, RefusedBox("Text2"));
    return false;
  }
  TakeFactor(ds.UnevenFactorM, c.unevenFactors[0]);
  // Zero is accepted; only a negative factor is refused.
  if (ds.UnevenFactorM < 0) {
    Refuse(ui, "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します");
    c.unevenFactors[0].put(0.0, "0.00");
    ds.UnevenFactorM = 0.0;
    NameRefused(at, RefusedBox("Text3_0"));
    return false;
  }
  TakeFactor(ds.UnevenFactorS, c.unevenFactors[1]);
  if (ds.UnevenFactorS < 0) {
    Refuse(ui, "不均等係数（せん断力）の値が間違っています。値を0.0に変更します");
    c.unevenFactors[1].put(0.0, "0.00");
    ds.UnevenFactorS = 0.0;
    NameRefused(at, RefusedBox("Text3_1"));
    return false;
  }

  ds.GirderHeightMode = c.girderHeightMode == 1 ? 1.0 : 0.0;
  Double* heights[] = {&ds.GirderHeightIG, &ds.GirderHeightBGL, &ds.GirderHeightBGR};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<double> mm = Entered(c.girderHeights[i], "0.0");
    *heights[i] = mm ? *mm / 1000 : 0.0;
  }

  ds.ThickEscapeUpper = static_cast<Byte>(c.escapeUpper);
  ds.ThickEscapeLower = static_cast<Byte>(c.escapeLower);
  ds.ReinforceMode = static_cast<Byte>(c.reinforceMode);

  const bool automatic = ds.ReinforceMode == 1;
  TakeThickness(ds.MaxThickIG, c.maxThickIG);
  // The stored type is tested, not c.bridgeType, so types 3 to 6 skip both checks. A typed 8 gives
  // 0.008 and is refused, while 9 gives 0.009 and passes.
  if (automatic && ds.BridgeType == kPlateGirder && ds.MaxThickIG < 0.009) {
    Refuse(ui, "鈑桁時の最大板厚の値が間違っています。値を100mmに変更します");
    c.maxThickIG.put(100, "100");
    ds.MaxThickIG = 0.1;
    NameRefused(at, RefusedBox("Text61"));
    return false;
  }
  TakeThickness(ds.MaxThickBG, c.maxThickBG);
  if (automatic && ds.BridgeType == kBoxGirder && ds.MaxThickBG < 0.009) {
    Refuse(ui, "箱桁時の最大板厚の値が間違っています。値を100mmに変更します");
    c.maxThickBG.put(100, "100");
    ds.MaxThickBG = 0.1;
    NameRefused(at, RefusedBox("Text63"));
    return false;
  }

  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<double> v = c.ribCountSteps[i].number();
    // The first empty rib box stores 0 for itself and every count after it.
    if (!v) {
      for (std::size_t k = i; k < 3; ++k) ds.RibCountSteps[k] = 0;
      break;
    }
    // Halves go to the even neighbour; the box holds 16-bit counts.
    const double whole = std::nearbyint(*v);
    // Negative counts become 0 and large ones are clamped to MaxBoxCount, so 1e6 is stored as that
    // cap.
    ds.RibCountSteps[i] = whole < 0 ? 0 : static_cast<Long>(std::min<double>(whole, MaxBoxCount));
  }
  // Reached only after every value has been stored.
  return true;
}

}  // namespace girvane
