/*
 * Moves the web-condition settings between a DataSet and the window's controls. ReadInWebCond
 * fills option groups and boxes, WebCondEnabled derives which controls are live, and WebCondBoxes
 * lists the number boxes by pointer into the controls. WriteInWebCond refuses any unreadable box
 * first, then writes every selected option and readable number, then runs range checks.
 * ShowWebCondAsStored wraps the write, the read-back and the box list into one round trip.
 */
#include "app/input/web_conditions_input.h"

#include "app/input/boxes_as_stored.h"
#include "app/input/web_panels_commands.h"

#include <cmath>
#include <limits>
#include <string>

#include "model/digits_kept_format.h"
#include "model/number_format.h"
#include "model/webs_apart.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr const char* InputErrorTitle = "入力エラー";

// A stored code selects its option; a code outside the group selects none.
int OptionOf(Byte code, int options) {
  // Codes 0 to options − 1 map to their own index. Any larger code gives −1, so the group shows no
  // selection.
  return code < options ? code : -1;
}

// A group without a selection leaves its variable as it is.
void StoreOption(Byte& variable, int index) {
  if (index >= 0) variable = static_cast<Byte>(index);
}

void PutFixed3(NumberEntry& e, double value) {
  e.put(value, formatKeepingDigits(value, "0.000"));
}

// Only a number that EnteredNumber reads under this format overwrites the variable; otherwise the
// stored value stays.
void StoreNumber(Double& variable, const NumberEntry& e, const char* format) {
  if (const std::optional<double> v = EnteredNumber(e, format)) variable = *v;
}

// The texts an unset factor shows, by girder type (general, plate, box).
struct FactorDefault {
  double value;
  const char* text;
};
// Rows are indexed by ds.BridgeType, and columns follow the order of unevenFactors. For example,
// BridgeType 2 with the shear factor gives 1.5, shown as 1.500.
constexpr FactorDefault UnsetFactors[3][3] = {
    {{1.0, "1.000"}, {1.0, "1.000"}, {1.0, "1.000"}},
    {{1.1, "1.100"}, {1.2, "1.200"}, {1.2, "1.200"}},
    {{1.1, "1.100"}, {1.5, "1.500"}, {1.5, "1.500"}},
};

// One range check of WriteInWebCond. When holds is false, message is shown, variable is set to
// value and field shows text.
struct Check {
  bool holds;
  const char* message;
  double value;
  const char* text;
  Double* variable;
  NumberEntry* field;
};

}  // namespace

void ReadInWebCond(DataSet& ds, WebCondControls& c) {
  c.stressState = OptionOf(ds.WebStressState, 2);
  c.upperForce = OptionOf(ds.UpperForceMode, 2);
  c.lowerForce = OptionOf(ds.LowerForceMode, 2);
  c.bearingWidth.put(ds.BearingWidth * 1000, formatPlain(ds.BearingWidth * 1000));
  PutFixed3(c.allowIncFactor, ds.AllowIncFactor);
  c.dastAllowInc = ds.DastAllowInc != 0;
  // A stored 0 is written back into the data set as 1.35 before display, so reading changes ds
  // itself.
  if (ds.GuideSafetyFactor == 0) ds.GuideSafetyFactor = 1.35;
  PutFixed3(c.guideSafetyFactor, ds.GuideSafetyFactor);

  const std::array<Double, 3> factors = {ds.UnevenFactorM, ds.UnevenFactorS, ds.UnevenFactorR};
  for (std::size_t i = 0; i < 3; ++i) {
    // A negative stored factor counts as unset. Its box gets the table default for BridgeType 0 to
    // 2; for any other type the box is left as it was.
    if (factors[i] >= 0) {
      PutFixed3(c.unevenFactors[i], factors[i]);
    } else if (ds.BridgeType <= 2) {
      const FactorDefault& d = UnsetFactors[ds.BridgeType][i];
      c.unevenFactors[i].put(d.value, d.text);
    }
  }

  c.lowerMethod = OptionOf(ds.LowerCheckMethod, WebLowerMethods);
  c.loadCase = OptionOf(ds.AllowLoadCase, 3);
  c.tensionCheck = OptionOf(ds.LowerTensionCheck, 3);
  c.flangeInReaction = OptionOf(ds.LowerFlangeInReaction, 2);
  c.sameStiffening = OptionOf(ds.WebSameStiffening, 2);
  PutFixed3(c.stiffenerHeights[0], ds.HStiffPos1);
  PutFixed3(c.stiffenerHeights[1], ds.HStiffPos21);
  PutFixed3(c.stiffenerHeights[2], ds.HStiffPos22);
  // The Double mode is rounded to the nearest whole number: 0.4 selects option 0, 1.2 selects
  // option 1, and anything rounding elsewhere selects none.
  const double mode = std::nearbyint(ds.WebReinforceMode);
  c.reinforceMode = mode == 0.0 ? 0 : mode == 1.0 ? 1 : -1;
  c.upperAutoLevels = OptionOf(ds.UpperAutoLevels, 3);
  c.lowerAutoSequence = OptionOf(ds.LowerAutoSequence, WebLowerSequences);
}

WebCondEnabling WebCondEnabled(const DataSet& ds, const WebCondControls& c) {
  WebCondEnabling e;
  // Some flags come from the controls as now shown, so they follow unsaved changes of the lower
  // method and reinforcement mode.
  e.afterState = ds.CalcDone[3] == 1;
  e.sameStiffening = WebsApart(ds);
  e.guideFactor = c.lowerMethod == 1 || c.lowerMethod == 2;
  e.dastControls = c.lowerMethod == 0;
  e.sequences = c.reinforceMode == 1;
  return e;
}

void WebCondOptionClicked(DataSet& ds, WebCondTableGroup group, int index, WindowHost& host) {
  Byte stored = 0;
  switch (group) {
    case WebCondTableGroup::UpperForce: stored = ds.UpperForceMode; break;
    case WebCondTableGroup::LowerForce: stored = ds.LowerForceMode; break;
    case WebCondTableGroup::SameStiffening: stored = ds.WebSameStiffening; break;
    case WebCondTableGroup::StressState: stored = ds.WebStressState; break;
  }
  // This compares with the stored code, not the previous selection, so clicking back to the stored
  // option marks nothing stale.
  if (index < 0 || index == stored) return;
  MarkWebPanelTableStale(ds);
  host.refreshTreeAndMenus();
}

// The fields point into c, so the returned list is usable only while c lives.
std::vector<NumberBoxField> WebCondBoxes(const WebCondControls& c) {
  const auto& factors = c.unevenFactors;
  const auto& heights = c.stiffenerHeights;
  return {
      {"Text1", "②支圧幅", &c.bearingWidth},
      {"Text2", "③許容応力度割増係数", &c.allowIncFactor},
      {"Text3_0", "④不均等係数（曲げモーメント）", &factors[0]},
      {"Text3_1", "④不均等係数（せん断力）", &factors[1]},
      {"Text3_2", "④不均等係数（反力）", &factors[2]},
      // Stored as 0 it would open again as 1.35, the factor not yet given.
      {"Text4", "⑤鋼構造架設指針使用時の所要座屈安全率", &c.guideSafetyFactor, false,
       std::numeric_limits<double>::infinity(), 0.0005},
      {"Text5_0", "⑪水平補剛材１段時の位置 h1", &heights[0]},
      {"Text5_1", "⑪水平補剛材２段時の１段目の位置 h21", &heights[1]},
      {"Text5_2", "⑪水平補剛材２段時の２段目の位置 h22", &heights[2]},
  };
}

bool ShowWebCondAsStored(const DataSet& ds, WebCondControls& c) {
  // Bundles the store, the read-back and the box list for ShowBoxesAsStored; the read lambda
  // ignores its Ui and WindowHost.
  const BoxesStoreAndRead<WebCondControls> window{
      [](DataSet& d, WebCondControls& k, Ui& ui, WindowHost&, RefusedEntry* at) {
        return WriteInWebCond(d, k, ui, at);
      },
      [](DataSet& d, WebCondControls& k, Ui&, WindowHost&) { ReadInWebCond(d, k); },
      [](const WebCondControls& k) { return WebCondBoxes(k); }};
  return ShowBoxesAsStored(ds, c, window);
}

bool WriteInWebCond(DataSet& ds, WebCondControls& c, Ui& ui, RefusedEntry* at) {
  const std::vector<NumberBoxField> boxes = WebCondBoxes(c);
  // An unreadable box refuses before anything is written, so ds is untouched on this path.
  if (const std::optional<std::size_t> unread = RefuseUnreadBox(boxes, ui)) {
    NameRefused(at, RefusedBox(boxes[*unread].control));
    return false;
  }
  StoreOption(ds.WebStressState, c.stressState);
  StoreOption(ds.UpperForceMode, c.upperForce);
  StoreOption(ds.LowerForceMode, c.lowerForce);
  // An untouched width keeps the stored metres exactly (the box shows mm),
  // unless a refused close put its default in, which nothing stored then.
  if (const std::optional<double> mm = c.bearingWidth.number()) {
    // A typed width is rounded as the box shows it, to 0.1 mm: 123.47 mm stores as 0.1235 m.
    if (!c.bearingWidth.untouched())
      ds.BearingWidth = RoundedAsShown(*mm, "0.0") / 1000;
    else if (*mm != ds.BearingWidth * 1000)
      ds.BearingWidth = *mm / 1000;
  }
  StoreNumber(ds.AllowIncFactor, c.allowIncFactor, "0.000");
  ds.DastAllowInc = c.dastAllowInc ? 1 : 0;
  StoreNumber(ds.GuideSafetyFactor, c.guideSafetyFactor, "0.000");
  StoreNumber(ds.UnevenFactorM, c.unevenFactors[0], "0.00");
  StoreNumber(ds.UnevenFactorS, c.unevenFactors[1], "0.00");
  StoreNumber(ds.UnevenFactorR, c.unevenFactors[2], "0.00");
  if (c.lowerMethod >= 0) {
    // Any selected lower method also sets WebGuideOn: 0 for method 0 and 1 for the others.
    ds.LowerCheckMethod = static_cast<Byte>(c.lowerMethod);
    ds.WebGuideOn = c.lowerMethod == 0 ? 0 : 1;
  }
  StoreOption(ds.AllowLoadCase, c.loadCase);
  // Only "照査しない" and "せん断と反力で照査（曲げ無視）" are stored; a shown
  // third choice keeps its stored 2.
  if (c.tensionCheck == 0 || c.tensionCheck == 1) StoreOption(ds.LowerTensionCheck, c.tensionCheck);
  StoreOption(ds.LowerFlangeInReaction, c.flangeInReaction);
  StoreOption(ds.WebSameStiffening, c.sameStiffening);
  StoreNumber(ds.HStiffPos1, c.stiffenerHeights[0], "0.000");
  StoreNumber(ds.HStiffPos21, c.stiffenerHeights[1], "0.000");
  StoreNumber(ds.HStiffPos22, c.stiffenerHeights[2], "0.000");
  if (c.reinforceMode >= 0) ds.WebReinforceMode = c.reinforceMode == 1 ? 1.0 : 0.0;
  StoreOption(ds.UpperAutoLevels, c.upperAutoLevels);
  StoreOption(ds.LowerAutoSequence, c.lowerAutoSequence);

  // This is the same test as the guideFactor enabling, so the safety factor is checked only while
  // its box is live.
  const bool guide = c.lowerMethod == 1 || c.lowerMethod == 2;
  const Check checks[] = {
      {ds.BearingWidth > 0, "支圧幅の値が間違っています。値を500mmに変更します", 0.5, "500",
       &ds.BearingWidth, &c.bearingWidth},
      {ds.AllowIncFactor > 0, "許容応力度割増係数の値が間違っています。値を1.25に変更します", 1.25,
       "1.25", &ds.AllowIncFactor, &c.allowIncFactor},
      {!guide || ds.GuideSafetyFactor > 0,
       "鋼構造架設設計施工指針使用時の所要座屈安全率の値が間違っています。値を1.35に変更します",
       1.35, "1.35", &ds.GuideSafetyFactor, &c.guideSafetyFactor},
      {ds.UnevenFactorM >= 0,
       "不均等係数（曲げモーメント）の値が間違っています。値を0.0に変更します", 0.0, "0.00",
       &ds.UnevenFactorM, &c.unevenFactors[0]},
      {ds.UnevenFactorS >= 0, "不均等係数（せん断力）の値が間違っています。値を0.0に変更します",
       0.0, "0.00", &ds.UnevenFactorS, &c.unevenFactors[1]},
      {ds.UnevenFactorR >= 0, "不均等係数（反力）の値が間違っています。値を0.0に変更します", 0.0,
       "0.00", &ds.UnevenFactorR, &c.unevenFactors[2]},
  };
  // Checks run in listed order and only the first failing one acts. Values written above stay in
  // ds when it refuses.
  for (const Check& check : checks) {
    if (check.holds) continue;
    ui.message(check.message, InputErrorTitle, Icon::Error);
    *check.variable = check.value;
    // The bearing width's box shows millimetres.
    const double shown = check.variable == &ds.BearingWidth ? check.value * 1000 : check.value;
    check.field->put(shown, check.text);
    for (const NumberBoxField& box : boxes)
      if (box.entry == check.field) NameRefused(at, RefusedBox(box.control));
    return false;
  }
  return true;
}

}  // namespace girvane
