#pragma once
// Block C of a project: section-check and web-check conditions, the section
// dimensions per state and side, the box-girder ribs and the web panel table.
// States: 0 before and 1 after reinforcement; state 2 is allocated but never
// filled or saved. Record fields are in the order the project data file
// carries them.
#include <array>

#include "model/array2.h"
#include "model/types.h"

namespace girvane {

// One section end (side 2s left, 2s + 1 right of section s) in one state.
// Plate dimensions in m, resistances in kN and kN·m, stresses in kN/m2.
struct SectCheckRecord {
  Byte GradeUpper = 0;  // steel grade codes 1 to 8
  Byte GradeLower = 0;
  Byte GradeWeb = 0;
  Double Bful = 0;  // upper flange: projection left of the webs
  Double Bfu = 0;   // width between the webs (plate girder: flange width)
  Double Bfur = 0;  // projection right of the webs
  Double Efu = 0;   // effective width beside each web, 0 = whole width
  Double Tfu = 0;   // thickness
  Double Bfll = 0;  // the same five for the lower flange
  Double Bfl = 0;
  Double Bflr = 0;
  Double Efl = 0;
  Double Tfl = 0;
  Double Hwl = 0;  // left web height (plate girder: the web)
  Double Hwr = 0;  // right web height
  Double Tw = 0;   // web thickness
  Double Hru = 0;  // upper longitudinal ribs: height
  Double Tru = 0;  // and thickness
  Long UpperRibSpare = 0;
  Double Hrl = 0;  // lower longitudinal ribs
  Double Trl = 0;
  Long LowerRibSpare = 0;
  Double Lu = 0;  // fixed distances of the plate girder, 0 = computed
  Double Ll = 0;
  Double MrMax = 0;  // entered resisting values
  Double MrMin = 0;
  Double SrMax = 0;
  Double SrMin = 0;
  Double RrMax = 0;
  Double I = 0;    // general section: second moment of area
  Double As = 0;   // shear area
  Double Yfu = 0;  // distances from the neutral axis
  Double Yfl = 0;
  Double Ywu = 0;
  Double Ywl = 0;
  Double SigmaTua = 0;  // allowable stresses
  Double SigmaTla = 0;
  Double SigmaCua = 0;
  Double SigmaCla = 0;
  Double TauA = 0;
  Double HeightCorrection = 0;

  bool operator==(const SectCheckRecord&) const = default;
};

// A run of longitudinal ribs of a box-girder flange.
struct LRibRecord {
  Long StartNode = 0;
  Long StartPanel = 0;
  Double Reserved1 = 0;
  Long EndNode = 0;
  Long EndPanel = 0;  // 0 = the run ends at the node
  Double Reserved2 = 0;
  Double RunLength = 0;  // m
  Long RibCount = 0;

  bool operator==(const LRibRecord&) const = default;
};

// A registration of transverse ribs; rib sizes in mm as entered.
struct TRibRecord {
  Long Reserved1 = 0;
  Long EndMember = 0;  // counted from 1
  Long Divisions = 0;
  std::array<Double, 10> Spacings{};  // m, 0 = equal
  Double Hw = 0;
  Double Tw = 0;
  Double Bf = 0;
  Double Tf = 0;
  Byte Reserved2 = 0;
  Double Reserved3 = 0;

  bool operator==(const TRibRecord&) const = default;
};

// One half of a web panel row. Lengths in m, stresses in kN/m2. The stiffener
// arrays are indexed by state.
struct WebPanelPartRecord {
  String Label;
  Long Group = 0;
  Long MemberNo = 0;  // main-girder member ordinal
  Long PanelNo = 0;
  Double UpperFlangeThick = 0;
  Byte UpperEscape = 0;
  Double LowerFlangeThick = 0;
  Byte LowerEscape = 0;
  Double WebHeight = 0;
  Double PanelWidth = 0;
  Double WebThick = 0;
  Double BearingWidth = 0;
  Double YieldStress = 0;
  Byte Grade = 0;
  Double SigmaU = 0;
  Double SigmaL = 0;
  Double Tau = 0;
  Double Reaction = 0;  // kN
  std::array<Byte, 2> HRowsUpper{};
  std::array<Byte, 2> HRowsLower{};
  std::array<Byte, 2> VStiffCount{};
  std::array<Double, 2> PosUpper1{};
  std::array<Double, 2> PosUpper21{};
  std::array<Double, 2> PosUpper22{};
  std::array<Double, 2> PosLower1{};
  std::array<Double, 2> PosLower21{};
  std::array<Double, 2> PosLower22{};
  std::array<Double, 42> SpareValues{};

  bool operator==(const WebPanelPartRecord&) const = default;
};

struct WebPanelRecord {
  WebPanelPartRecord Upper;  // upper-side check
  WebPanelPartRecord Lower;  // lower (roller) side check

  bool operator==(const WebPanelRecord&) const = default;
};

struct CheckInput {
  // Section conditions.
  Byte WebSpacingMode = 0;
  Byte WebHeightMode = 0;
  Byte UsePrincipalAxes = 0;
  Byte SectCondSpare = 0;
  Byte DastAllowInc = 0;
  Double AllowIncFactor = 1.25;
  // Non-uniformity factors; a negative value means none was entered.
  Double UnevenFactorM = -0.1;
  Double UnevenFactorS = -0.1;
  Double UnevenFactorR = -0.1;
  Double GirderHeightMode = 0;  // 0.0 constant, 1.0 variable
  Double GirderHeightIG = 0;
  Double GirderHeightBGL = 0;
  Double GirderHeightBGR = 0;
  Long SectCondSpareLong = 0;
  Byte ReinforceMode = 0;  // 0 manual, 1 automatic

  // Automatic-reinforcement limits.
  Double MaxThickIG = 0;
  Double MaxThickBG = 0;
  Byte ThickEscapeUpper = 1;  // 0 outward, 1 inward
  Byte ThickEscapeLower = 1;
  std::array<Long, 11> RibCountSteps{};
  std::array<Long, 11> RibCountSpare{};

  // Web-check conditions.
  Double BearingWidth = 0.5;  // m
  Byte AllowLoadCase = 2;
  Double HStiffPos1 = 0.2;
  Double HStiffPos21 = 0.14;
  Double HStiffPos22 = 0.36;
  Double WebReinforceMode = 1.0;  // 0.0 as entered, 1.0 automatic
  Byte UpperAutoLevels = 1;
  Byte LowerAutoSequence = 3;
  Byte LowerCheckMethod = 2;
  Double GuideSafetyFactor = 1.35;
  Byte LowerTensionCheck = 1;
  Byte WebSameStiffening = 1;
  Byte UpperForceMode = 0;
  Byte LowerForceMode = 1;
  Byte LowerFlangeInReaction = 0;
  Byte WebStressState = 0;  // 0 before, 1 after section reinforcement
  Byte WebCondSpare = 0;
  Double WebCondSpareDouble = 30.0;

  // (state 0 To 2, side 0 To 2 * SectionCount)
  Array2<SectCheckRecord> SectCheckData{3, 1};

  // Longitudinal ribs: (state 0 To 2, run 0 To LRibMax...).
  Long LRibMaxUpper = 0;
  Long LRibMaxLower = 0;
  std::array<Long, 3> LRibCountUpper{};
  std::array<Long, 3> LRibCountLower{};
  Array2<LRibRecord> LRibsUpper{3, 1};
  Array2<LRibRecord> LRibsLower{3, 1};

  // Transverse ribs: (state 0 To 2, registration 0 To TRibMax...).
  Long TRibMaxUpper = 0;
  Long TRibMaxLower = 0;
  std::array<Long, 3> TRibCountUpper{};
  std::array<Long, 3> TRibCountLower{};
  Array2<TRibRecord> TRibsUpper{3, 1};
  Array2<TRibRecord> TRibsLower{3, 1};

  // Web panel table: (web 0 To 2, row 0 To WebPanelCount).
  Long WebPanelCount = 0;
  Long WebGroupMax = 0;
  Byte WebSameCountInGroup = 0;
  Array2<WebPanelRecord> WebPanels{3, 1};

  bool operator==(const CheckInput&) const = default;
};

}  // namespace girvane
