#include "app/input/basic_conditions_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/input/boxes_as_stored.h"
#include "app/input/web_panels_commands.h"
#include "draw/sheet.h"
#include "model/digits_kept_format.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// A stored code outside its group shows the group's design option.
int OptionOf(Byte code, int options, int design) {
  return code < options ? code : design;
}

Byte Code(int index) {
  return static_cast<Byte>(index);
}

// The title follows the grid's text rule: characters the data file cannot
// hold are refused with the grid's message and the stored title stays.
// The title as a text cell takes it. False, with nothing stored, after the
// message on a character no title can hold: a close that kept the old title
// would store other than the box showed.
bool StoreTitle(DataSet& ds, CondControls& c, Ui& ui) {
  if (c.title == ds.ProjectTitle) return true;
  Sheet box(1, 1);
  box.setFormat(Block(1, 1), TextCell(0));
  box.setText(1, 1, ds.ProjectTitle);
  if (!box.enter(1, 1, c.title, ui)) return false;
  ds.ProjectTitle = box.text(1, 1);
  c.title = ds.ProjectTitle;
  return true;
}

void MarkDimensionItems(DataSet& ds, int type, int lastItem) {
  for (int item = 1; item <= lastItem; ++item) {
    Byte& status = ds.SectInputStatus[static_cast<std::size_t>(item)];
    if (item == type + 1) {
      if (status != 1) status = 2;
    } else {
      status = 5;
    }
  }
}

}  // namespace

double RoundedAsShown(double value, const char* format) {
  const std::optional<std::string> text = formatNumber(value, format);
  if (!text) return value;
  return parseNumber(*text).value_or(value);
}

std::optional<double> EnteredNumber(const NumberEntry& e, const char* format) {
  const std::optional<double> v = e.number();
  if (!v || e.untouched()) return v;
  return RoundedAsShown(*v, format);
}

const std::vector<std::string>& SteelRegionEntries() {
  static const std::vector<std::string> entries = {
      "一般地域",
      "国土交通省東北地方整備局",
      "国土交通省東北地方整備局、北海道土木局(最低気温が-25℃を下回らない地域)",
      "国土交通省東北地方整備局、北海道土木局(最低気温が-25～-35℃)",
      "国土交通省東北地方整備局、北海道土木局(最低気温が-35℃以下の地域)",
  };
  return entries;
}

void CondGirderTypeClicked(DataSet& ds, int type, WindowHost& host) {
  MarkDimensionItems(ds, type, BridgeTypeOptions);
  host.refreshTreeAndMenus();
}

void StoreGirderType(DataSet& ds, int type) {
  const Byte code = Code(type);
  // The type decides the stress points the table was read from and whether
  // it holds a right web of its own.
  if (ds.BridgeType != code) MarkWebPanelTableStale(ds);
  ds.BridgeType = code;
}

void CondHeightsClicked(DataSet& ds, int considerHeight, WindowHost& host) {
  if (considerHeight != ds.ConsiderHeight) {
    ds.InputStatus[1] = 2;
    ds.InputStatus[2] = 2;
    ds.InputStatus[3] = considerHeight == 0 ? 5 : 4;
    ds.InputStatus[7] = 4;
    ds.InputStatus[9] = 2;
  }
  host.refreshTreeAndMenus();
}

void CondRegionChosen(CondControls& c, Ui& ui) {
  if (c.steelRegion == 0) return;
  ui.message("現在、選択出来ません！", "メッセージ", Icon::Error);
  c.steelRegion = 0;
}

void ReadInCond(DataSet& ds, CondControls& c, Ui& ui, WindowHost& host) {
  c.title = ds.ProjectTitle;
  const int type = OptionOf(ds.BridgeType, BridgeTypeOptions, 1);
  const bool typeChanged = type != c.bridgeType;
  c.bridgeType = type;
  if (typeChanged) CondGirderTypeClicked(ds, type, host);
  c.launchDirection = OptionOf(ds.LaunchDirection, 2, 0);
  const int heights = OptionOf(ds.ConsiderHeight, 2, 0);
  const bool heightsChanged = heights != c.considerHeight;
  c.considerHeight = heights;
  if (heightsChanged) CondHeightsClicked(ds, heights, host);
  c.stiffnessInput = OptionOf(ds.StiffnessInput, 2, 0);
  c.jointPosition = OptionOf(ds.JointPosition, 2, 0);
  c.weights = {ds.WeightPerMember != 0, ds.WeightPerSection != 0, ds.WeightPerBlock != 0,
               ds.WeightConstant != 0};
  // A weight in force shows even when it is 0, so that the window closed
  // unchanged stores it again rather than refuse an empty box.
  if (ds.ConstantWeight > 0 || ds.WeightConstant == 1)
    c.constantWeight.put(ds.ConstantWeight, formatPlain(ds.ConstantWeight));

  c.concLoadInput = OptionOf(ds.ConcLoadInput, 2, 0);
  c.concLoadMode = OptionOf(ds.ConcLoadMode, 2, 0);
  c.steelSpec = OptionOf(ds.SteelSpec, 2, 0);
  c.weatheringSteel = OptionOf(ds.WeatheringSteel, 2, 0);
  c.steelRegion = ds.SteelRegion;
  CondRegionChosen(c, ui);
  c.steelNameMode = OptionOf(ds.SteelNameMode, 2, 0);

  c.youngModulus.put(ds.YoungModulus, formatKeepingDigits(ds.YoungModulus, "0.00E+00"));
  c.turnSafetyFactor.put(ds.TurnSafetyFactor, formatKeepingDigits(ds.TurnSafetyFactor, "0.00"));
  c.noseElevMode = OptionOf(ds.NoseElevMode, 2, 0);

  if (ds.ConsiderHeight == 0) {
    c.noseElevation = NumberEntry{"0", std::nullopt};
    // The empty node box stands for the stored node (0, the nose's root)
    // should heights be switched on before the window closes.
    c.noseElevNode.put(ds.NoseElevNode, "");
    return;
  }
  if (c.noseElevMode == 0) {
    const double percent = ds.NoseElevation * 100;
    c.noseElevation.put(percent, formatKeepingDigits(percent, "0.0000"));
  } else {
    const double mm = ds.NoseElevation * 1000;
    c.noseElevation.put(mm, formatKeepingDigits(mm, "0.00"));
  }
  c.noseElevNode.put(ds.NoseElevNode, std::to_string(ds.NoseElevNode));
}

void CondNoseBoxesFollowHeights(CondControls& c, std::optional<HeldNoseBoxes>& held) {
  if (c.considerHeight == 0) {
    if (!held) held = HeldNoseBoxes{c.noseElevation, c.noseElevNode};
    c.noseElevation = NumberEntry{"0", std::nullopt};
    c.noseElevNode = NumberEntry{"", std::nullopt};
  } else if (held) {
    c.noseElevation = held->elevation;
    c.noseElevNode = held->node;
    held.reset();
  }
}

std::vector<NumberBoxField> CondBoxes(const CondControls& c) {
  std::vector<NumberBoxField> boxes;
  if (c.weights[3]) boxes.push_back({"Text7", "⑦分布重量の入力（全長一定）", &c.constantWeight});
  boxes.push_back({"Text14", "⑭縦弾性係数", &c.youngModulus});
  boxes.push_back({"Text15", "⑮転倒許容安全率", &c.turnSafetyFactor});
  if (c.considerHeight == 1) {
    boxes.push_back({"Text2", "⑯手延機の仰角", &c.noseElevation});
    boxes.push_back({"Text3", "高さを変える起点の格点番号", &c.noseElevNode, false,
                     static_cast<double>(std::numeric_limits<Long>::max())});
  }
  return boxes;
}

bool ShowCondAsStored(const DataSet& ds, CondControls& c) {
  const BoxesStoreAndRead<CondControls> window{
      [](DataSet& d, CondControls& k, Ui& ui, WindowHost&, RefusedEntry* at) {
        return WriteInCond(d, k, ui, at);
      },
      [](DataSet& d, CondControls& k, Ui& ui, WindowHost& host) { ReadInCond(d, k, ui, host); },
      // Every box, also one the store reads not now: a constant weight not
      // in force shows empty, the nose boxes without heights as stored.
      [](const CondControls& k) {
        return std::vector<NumberBoxField>{
            {"Text7", "", &k.constantWeight},    {"Text14", "", &k.youngModulus},
            {"Text15", "", &k.turnSafetyFactor}, {"Text2", "", &k.noseElevation},
            {"Text3", "", &k.noseElevNode},
        };
      }};
  return ShowBoxesAsStored(ds, c, window);
}

bool WriteInCond(DataSet& ds, CondControls& c, Ui& ui, RefusedEntry* at) {
  const std::vector<NumberBoxField> boxes = CondBoxes(c);
  if (const std::optional<std::size_t> unread = RefuseUnreadBox(boxes, ui)) {
    NameRefused(at, RefusedBox(boxes[*unread].control));
    return false;
  }
  if (!StoreTitle(ds, c, ui)) {
    NameRefused(at, RefusedBox("Text1"));
    return false;
  }

  StoreGirderType(ds, c.bridgeType);
  MarkDimensionItems(ds, c.bridgeType, c.bridgeType < BridgeTypeOptions - 1 ? 6 : 7);

  ds.LaunchDirection = Code(c.launchDirection);
  if (c.considerHeight == 0) {
    ds.ConsiderHeight = 0;
    ds.InputStatus[3] = 5;
  } else {
    ds.ConsiderHeight = 1;
    if (ds.InputStatus[3] == 5) ds.InputStatus[3] = 4;
  }
  ds.StiffnessInput = Code(c.stiffnessInput);
  ds.JointPosition = Code(c.jointPosition);

  ds.WeightConstant = c.weights[3] ? 1 : 0;
  if (c.weights[0] != (ds.WeightPerMember != 0)) ds.InputStatus[1] = 2;
  ds.WeightPerMember = c.weights[0] ? 1 : 0;
  ds.WeightPerSection = c.weights[1] ? 1 : 0;
  if (c.weights[2] != (ds.WeightPerBlock != 0)) ds.InputStatus[5] = 2;
  ds.WeightPerBlock = c.weights[2] ? 1 : 0;

  if (ds.WeightConstant == 1) {
    if (const std::optional<double> w = c.constantWeight.number())
      ds.ConstantWeight = *w < 0 ? 0 : *w;
  } else {
    ds.ConstantWeight = 0;
  }

  ds.ConcLoadInput = Code(c.concLoadInput);
  ds.ConcLoadMode = Code(c.concLoadMode);
  ds.SteelSpec = Code(c.steelSpec);
  ds.WeatheringSteel = Code(c.weatheringSteel);
  ds.SteelRegion = Code(c.steelRegion);
  ds.SteelNameMode = Code(c.steelNameMode);

  // The boxes were checked to hold numbers.
  ds.YoungModulus = c.youngModulus.number().value_or(ds.YoungModulus);
  if (ds.YoungModulus <= 0) {
    ds.YoungModulus = 2.0E+08;
    c.youngModulus = NumberEntry{"2.00E+08", std::nullopt};
  }

  if (const std::optional<double> factor = EnteredNumber(c.turnSafetyFactor, "0.00"))
    ds.TurnSafetyFactor = *factor;
  if (ds.TurnSafetyFactor <= 0) ds.TurnSafetyFactor = 1.20;

  if (ds.ConsiderHeight == 0) {
    ds.NoseElevation = 0;
    ds.NoseElevNode = 0;
    return true;
  }

  // An untouched box in the stored mode keeps the stored elevation's bits
  // (the box shows it multiplied by 100 or 1000).
  const bool sameMode = c.noseElevMode == ds.NoseElevMode;
  ds.NoseElevMode = Code(c.noseElevMode);
  if (!(c.noseElevation.untouched() && sameMode)) {
    if (c.noseElevMode == 0) {
      if (const std::optional<double> v = c.noseElevation.number())
        ds.NoseElevation = RoundedAsShown(*v, "0.0000") / 100;
    } else {
      if (const std::optional<double> v = c.noseElevation.number())
        ds.NoseElevation = RoundedAsShown(*v, "0.00") / 1000;
    }
  }

  if (const std::optional<double> node = c.noseElevNode.number()) {
    const double whole = std::nearbyint(*node);
    // The box refuses a node beyond the field; a negative one is node 0.
    if (whole <= std::numeric_limits<Long>::max())
      ds.NoseElevNode = whole < 0 ? 0 : static_cast<Long>(whole);
  }
  return true;
}

}  // namespace girvane
