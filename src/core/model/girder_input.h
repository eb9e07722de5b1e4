#pragma once
// Block B of a project: the girder and launching set-up. Record fields are in
// the order the project data file carries them.
#include <array>
#include <vector>

#include "model/array2.h"
#include "model/types.h"

namespace girvane {

// One member with its start node; the record after the last member holds the
// end node (name, camber, concentrated load, crossbeam).
struct MemberRecord {
  Byte Kind = 0;         // 0 launching nose, 1 connection structure, 2 main girder
  Double Length = 0;     // m
  Double XStart = 0;     // m, from the first node
  Double XEnd = 0;       // m
  Double Stiffness = 0;  // second moment of area, m4
  Double SpareDouble = 0;
  Double Weight = 0;    // distributed weight, kN/m
  String NodeName;      // name of the start node
  Double Camber = 0;    // m
  Double ConcLoad = 0;  // kN
  Byte Crossbeam = 0;   // 1 = crossbeam at the start node

  bool operator==(const MemberRecord&) const = default;
};

struct FixedSupportRecord {
  String Name;
  Double Span = 0;      // m, from the previous support
  Double Position = 0;  // m, ground position
  Double Height = 0;    // m
  Double SpareDouble = 0;
  Byte HeightRef = 0;  // absolute or relative to the stage

  bool operator==(const FixedSupportRecord&) const = default;
};

struct StageRecord {
  Double Interval = 0;  // m
  Double Gradient = 0;  // ratio
  Double XStart = 0;    // m
  Double XEnd = 0;      // m
  Double HeightStart = 0;
  Double HeightEnd = 0;

  bool operator==(const StageRecord&) const = default;
};

struct SectionRecord {
  String Name;
  Byte Kind = 0;  // as MemberRecord::Kind
  Double Length = 0;
  Double XStart = 0;
  Double XEnd = 0;
  Double Stiffness = 0;
  Double SpareDouble = 0;

  bool operator==(const SectionRecord&) const = default;
};

struct BlockRecord {
  String Name;
  Byte Kind = 0;
  Long Group = 0;  // block group, 1 to GroupCount
  Double Length = 0;
  Double XStart = 0;
  Double XEnd = 0;
  Double Weight = 0;  // whole block, kN
  Double WeightPerLength = 0;
  Long SpareLong1 = 0;
  Long SpareLong2 = 0;
  Double SpareDouble1 = 0;
  Long SpareLong3 = 0;
  Long SpareLong4 = 0;
  Double SpareDouble2 = 0;

  bool operator==(const BlockRecord&) const = default;
};

// Web panels between vertical stiffeners of one main-girder member.
struct StiffPanelRecord {
  Long PanelCount = 0;
  std::array<Double, 10> Widths{};  // m; element 9 is never used nor saved

  bool operator==(const StiffPanelRecord&) const = default;
};

struct HorizStiffRecord {
  Long UpperRows = 0;  // horizontal stiffener rows, upper part of the web
  Long LowerRows = 0;  // and lower part
  Double SpareDouble1 = 0;
  Double SpareDouble2 = 0;
  Byte SpareByte = 0;

  bool operator==(const HorizStiffRecord&) const = default;
};

struct StiffReservedRecord {
  Double SpareDouble1 = 0;
  Double SpareDouble2 = 0;

  bool operator==(const StiffReservedRecord&) const = default;
};

// A moving support.
struct CarriageRecord {
  String Name;
  Double Height = 0;  // m above the stage
  Byte RefKind = 0;
  String SpareText;
  Long NodeNo = 0;  // node, counted from 1
  Long SpareLong1 = 0;
  Double Position = 0;
  Byte NoWebCheck = 0;
  Long SpareLong2 = 0;

  bool operator==(const CarriageRecord&) const = default;
};

struct CounterWeightRecord {
  String Name;
  Double Weight = 0;  // kN
  Byte RefKind = 0;
  String SpareText;
  Long NodeNo = 0;  // node, counted from 1
  Long SpareLong = 0;
  Double Position = 0;

  bool operator==(const CounterWeightRecord&) const = default;
};

// One row of the step table: the feed since the row before and the A/D lists
// applied when it is reached.
struct StepInRecord {
  Byte BeforeChange = 0;
  Double Feed = 0;  // m
  String BlockList;
  String FixList;
  String MoveList;
  String WeightList;
  String FixHeightAdjust;
  String MoveHeightAdjust;
  String Remark;

  bool operator==(const StepInRecord&) const = default;
};

// An array "allocated 0 To n" has n + 1 elements, one more than it uses.
struct GirderInput {
  // Basic conditions.
  String ProjectTitle;
  Byte BridgeType = 1;       // 0 general, 1 plate girder, 2 box girder
  Byte LaunchDirection = 0;  // 0 left to right, 1 right to left
  Byte ConsiderHeight = 0;
  Byte StiffnessInput = 0;  // 0 per member, 1 per section
  Byte JointPosition = 0;   // 0 at section breaks, 1 separately
  Byte WeightPerMember = 0;
  Byte WeightPerSection = 0;
  Byte WeightPerBlock = 0;
  Byte WeightConstant = 0;
  Double ConstantWeight = 0;  // kN/m
  Byte ConcLoadInput = 0;
  Byte ConcLoadMode = 0;
  Byte SteelSpec = 0;
  Byte WeatheringSteel = 0;
  Byte SteelRegion = 0;
  Byte SteelNameMode = 0;
  Double YoungModulus = 2.0E+08;  // kN/m2
  Byte NoseElevMode = 0;          // 0 gradient, 1 height
  Double NoseElevation = 0;
  Long NoseElevNode = 0;
  Byte BasicCondSpare1 = 1;
  Byte BasicCondSpare2 = 0;
  Double TurnSafetyFactor = 1.2;
  Byte BasicCondSpare3 = 0;

  // Members and nodes.
  Long MemberCount = 0;
  Long MainGirderFirst = 0;
  Long MainGirderLast = 0;
  Double LengthBeforeMain = 0;
  Double MainGirderLength = 0;
  Double LengthAfterMain = 0;
  Double MemberTotalLength = 0;
  Double MemberTotalConcLoad = 0;
  Double MemberTotalWeight = 0;
  std::vector<MemberRecord> Members = std::vector<MemberRecord>(1);  // 0 To MemberCount + 1

  // Fixed supports.
  Long SupportCount = 0;
  Double FirstSupportPos = 0;
  std::vector<FixedSupportRecord> FixedSupports = std::vector<FixedSupportRecord>(1);

  // Stage.
  Long StageCount = 0;
  std::vector<StageRecord> StageData = std::vector<StageRecord>(1);

  // Sections.
  Long SectionCount = 0;
  Double SectionTotalLength = 0;
  std::vector<SectionRecord> Sections = std::vector<SectionRecord>(1);

  // Blocks.
  Long BlockCount = 0;
  Long GroupCount = 0;
  Double BlockTotalLength = 0;
  Double BlockTotalWeight = 0;
  std::vector<BlockRecord> Blocks = std::vector<BlockRecord>(1);

  // Stiffeners, indexed by position in the main-girder run.
  std::vector<StiffPanelRecord> StiffPanels = std::vector<StiffPanelRecord>(1);  // 0 To MemberCount
  Array2<HorizStiffRecord> HorizStiffs{10, 1};      // (panel 0 To 9, member 0 To MemberCount)
  Array2<StiffReservedRecord> StiffReserved{9, 1};  // (slot 0 To 8, member 0 To MemberCount)
  Long StiffSpareLong = 0;

  // Moving supports and counterweights.
  Long CarriageCount = 0;
  std::vector<CarriageRecord> Carriages = std::vector<CarriageRecord>(1);
  Long WeightCount = 0;
  std::vector<CounterWeightRecord> CounterWeights = std::vector<CounterWeightRecord>(1);

  // Step control.
  Double StepStart = 0;
  Double StepTotal = 0;
  Long StepSpareLong = 0;
  Double StepSpareDouble = 0;
  Double StepPitch = 0;
  Byte StepPierBefore = 0;
  Byte StepPierOn = 0;
  Byte StepPierAfter = 0;
  Double StepPierBeforeDist = 0;
  Double StepPierAfterDist = 0;
  Byte StepAutoMode = 0;  // 0 manual step table, 1 automatic
  Byte BlockAddMode = 0;
  Byte StepSpareByte1 = 0;
  Byte StepSpareByte2 = 0;
  Double BlockAddDistA = 0;
  Double BlockAddDistB = 0;
  Double MoveRemoveDist = 0;

  // Manual step table.
  Long StepInCount = 0;
  std::vector<StepInRecord> StepInData = std::vector<StepInRecord>(1);

  bool operator==(const GirderInput&) const = default;
};

}  // namespace girvane
