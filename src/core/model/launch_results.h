#pragma once
// Results of the launching analysis: the launching steps and their states,
// the beam model of every step, the section forces, reactions and nose-tip
// heights of all steps, the force envelopes at the check locations and the two
// overturning checks.
//
// Fields stand in the order the results file writes them; each record's
// FileBytes is its size in that file with every text empty (a text adds its
// byte length in code page 932 to it).
#include <array>
#include <cstddef>
#include <vector>

#include "model/array2.h"
#include "model/array_nd.h"
#include "model/model_counts.h"
#include "model/types.h"

namespace girvane {

// ---- Launching steps ------------------------------------------------------

struct StepRecord {
  static constexpr std::size_t FileBytes = 32;
  String Name;         // "STEP-" and the step number counted from 1
  Double Feed = 0;     // launched length since STEP-1, m
  Double Advance = 0;  // feed since the previous step, m
  String Remark;       // remark of the step-table row (its last step only)
  String Text2;
  String Text3;
  Double Origin = 0;  // ground position of girder coordinate 0 in this step, m
  bool operator==(const StepRecord&) const = default;
};

struct BlockMarkRecord {
  static constexpr std::size_t FileBytes = 35;
  Byte Type = 0;  // 0 launching nose, 1 connection structure, 2 main girder
  String Label;
  Double XStart = 0;
  Double XEnd = 0;
  Double StartFactor = 0;  // 0.5 or 1.0
  Double EndFactor = 0;
  bool operator==(const BlockMarkRecord&) const = default;
};

struct NamedPosRecord {
  static constexpr std::size_t FileBytes = 10;
  String Name;
  Double X = 0;
  bool operator==(const NamedPosRecord&) const = default;
};

struct TipGapRecord {
  static constexpr std::size_t FileBytes = 24;
  Double TipX = 0;     // ground position of the girder's front end, m
  Double GapLow = 0;   // from the fixed support behind the front end to it
  Double GapHigh = 0;  // from the front end to the fixed support ahead
  bool operator==(const TipGapRecord&) const = default;
};

// Entry of StepSupportSpares1/2: carried from file to file, never filled.
using StepSupportSpareEntry = std::array<Byte, 16>;

// ---- Beam model of a step ---------------------------------------------------

struct StepElemRecord {
  static constexpr std::size_t FileBytes = 48;
  Double Length = 0;
  Double XStart = 0;
  Double XEnd = 0;
  Double Inertia = 0;     // m4
  Double Elasticity = 0;  // kN/m2
  Double Load = 0;        // distributed load, kN/m, downward positive
  bool operator==(const StepElemRecord&) const = default;
};

struct ElemShapeRecord {
  static constexpr std::size_t FileBytes = 32;
  Double StartCamber = 0;
  Double EndCamber = 0;
  Double StartCrossbeam = 0;  // 1.0 where a crossbeam stands at the node
  Double EndCrossbeam = 0;
  bool operator==(const ElemShapeRecord&) const = default;
};

struct PointLoadRecord {
  static constexpr std::size_t FileBytes = 12;
  Long Node = 0;    // node of the step model, from 0
  Double Load = 0;  // kN, downward positive
  bool operator==(const PointLoadRecord&) const = default;
};

struct StepSupportRecord {
  static constexpr std::size_t FileBytes = 26;
  Double X = 0;            // girder coordinate of the support point
  Long SupportNo = 0;      // fixed support p as p, carriage c as SupportCount + c
  Long Node = 0;           // node of the step model, from 0
  Double PresetDisp = 0;   // imposed vertical displacement, m
  Byte RestraintCode = 0;  // tens digit 1: displacement held; units 0: rotation free
  Byte LiftOff = 0;        // 1: released when it would have to pull
  bool operator==(const StepSupportRecord&) const = default;
};

// ---- Section forces and reactions -----------------------------------------

struct NodeValueRecord {
  static constexpr std::size_t FileBytes = 20;
  Long Node = 0;  // node index + 1 (set in StepNodeDisps only)
  Double Value1 = 0;
  Double Value2 = 0;
  bool operator==(const NodeValueRecord&) const = default;
};

struct ElemForceRecord {
  static constexpr std::size_t FileBytes = 48;
  Double X1 = 0;
  Double X2 = 0;
  Double M1 = 0;  // kN·m, sagging positive
  Double M2 = 0;
  Double S1 = 0;  // kN, S = dM/dx
  Double S2 = 0;
  bool operator==(const ElemForceRecord&) const = default;
};

struct StepReactRecord {
  static constexpr std::size_t FileBytes = 20;
  Long Node = 0;  // node index + 1
  Double X = 0;
  Double Reaction = 0;  // kN, positive pushing the girder up
  bool operator==(const StepReactRecord&) const = default;
};

// Entry of ReactShowFlags: byte 0 is 1 when the reaction figure draws that
// support's curve; byte 1 is set together with it.
using ReactShowEntry = std::array<Byte, 2>;

struct SupportReactRecord {
  static constexpr std::size_t FileBytes = 17;
  Byte Acting = 0;  // 1 when the support is part of the step's beam model
  Double X = 0;
  Double Reaction = 0;
  bool operator==(const SupportReactRecord&) const = default;
};

// ---- Nose-tip heights -------------------------------------------------------

struct TipReachRecord {
  static constexpr std::size_t FileBytes = 40;
  Double Feed = 0;
  Double TipHeight = 0;
  Double SupportHeight = 0;
  Double Diff = 0;    // TipHeight - SupportHeight
  Long Reserved = 0;  // four bytes no calculation sets
  Long Step = 0;      // recorded step counted from 1; 0 for none
  bool operator==(const TipReachRecord&) const = default;
};

// ---- Overturning ---------------------------------------------------------

struct TurnRecord {
  static constexpr std::size_t FileBytes = 32;
  Double PivotSupport = 0;  // support number of the pivot, as a Double
  Double Resisting = 0;     // kN·m
  Double Overturning = 0;   // kN·m
  Double Ratio = 0;         // at most 9999.999
  bool operator==(const TurnRecord&) const = default;
};

// ---- Force envelopes -------------------------------------------------------

struct MaxForceCase {
  static constexpr std::size_t FileBytes = 45;
  Double X = 0;
  Double M = 0;
  Double S = 0;
  Double R = 0;
  Long Step = 0;  // step counted from 1; 0: no configuration found
  Double Advance = 0;
  Byte Spare = 0;
  bool operator==(const MaxForceCase&) const = default;
};

struct MaxForceRecord {
  static constexpr std::size_t FileBytes = 272;
  String Label;
  std::array<MaxForceCase, 6> Cases{};  // Mmax, Mmin, Smax, Smin, Rmax; 5 unused
  bool operator==(const MaxForceRecord&) const = default;
};

// ---- The results of the launching analysis --------------------------------

// Arrays are allocated 0 To n (one spare entry per index); two- and
// three-index arrays keep the first index fastest, as the results file does.
// Until a calculation or the results file allocates them they hold one entry.
struct LaunchResults {
  Long StepCount = 0;

  // Step model (step generation).
  Array2<Byte> StepBlockOn{1, 1};  // (step, block)
  std::vector<BlockMarkRecord> BlockMarks = std::vector<BlockMarkRecord>(1);
  Array2<Byte> StepFixOn{1, 1};  // (step, fixed support)
  std::vector<NamedPosRecord> FixSupportNames = std::vector<NamedPosRecord>(1);
  Array2<Double> StepFixHeights{1, 1};  // (step, fixed support)
  Array2<Byte> StepMoveOn{1, 1};        // (step, carriage)
  std::vector<NamedPosRecord> MoveSupportNames = std::vector<NamedPosRecord>(1);
  Array2<Double> StepMoveHeights{1, 1};                    // (step, carriage)
  Array2<StepSupportSpareEntry> StepSupportSpares1{1, 1};  // (step, 3·(S + C))
  Array2<StepSupportSpareEntry> StepSupportSpares2{1, 1};
  Array2<Byte> StepWeightOn{1, 1};  // (step, counterweight)
  std::vector<NamedPosRecord> WeightNames = std::vector<NamedPosRecord>(1);
  std::vector<StepRecord> StepData = std::vector<StepRecord>(1);
  std::vector<TipGapRecord> StepTipGaps = std::vector<TipGapRecord>(1);
  std::vector<Long> StepElemCounts = std::vector<Long>(1);
  std::vector<Long> StepPointLoadCounts = std::vector<Long>(1);
  std::vector<Long> StepSupportCounts = std::vector<Long>(1);
  Array2<StepElemRecord> StepElems{1, 1};        // (step, element)
  Array2<ElemShapeRecord> StepElemShapes{1, 1};  // (step, element)
  Array2<PointLoadRecord> StepPointLoads{1, 1};  // (step, load)
  Array2<StepSupportRecord> StepSupports{1, 1};  // (step, support)
  std::vector<TurnRecord> TurnStepData = std::vector<TurnRecord>(1);

  // Section forces, tip heights and envelopes.
  Array2<NodeValueRecord> StepNodeDisps{1, 1};        // (step, node)
  Array2<NodeValueRecord> StepNodeBaseHeights{1, 1};  // (step, node)
  Array2<NodeValueRecord> StepNodeHeights{1, 1};      // (step, node)
  Array2<ElemForceRecord> StepElemForces{1, 1};       // (step, element)
  Array2<StepReactRecord> StepReacts{1, 1};           // (step, support of the model)
  std::vector<ReactShowEntry> ReactShowFlags = std::vector<ReactShowEntry>(1);
  Array2<SupportReactRecord> StepReactData{1, 1};  // (step, support number)
  std::vector<TipReachRecord> TipReachData = std::vector<TipReachRecord>(1);
  Array2<Double> TipHeightData{1, 1};             // (step, 0 front end / 1 rear end / 2)
  Array2<MaxForceRecord> MaxForceSect{1, 1};      // (section, position L C R)
  Array2<MaxForceRecord> MaxForceBlock{1, 1};     // (block, position L R)
  Array2<MaxForceRecord> MaxForceNode{1, 1};      // (member, position L C R)
  Array3<MaxForceRecord> MaxForcePanel{1, 1, 1};  // (main-girder member, panel, position)
  std::vector<TurnRecord> TurnForceData = std::vector<TurnRecord>(1);

  // The counts the step model and the section forces were made for.
  ModelCounts StepModelCounts;
  ModelCounts ForceCounts;

  bool operator==(const LaunchResults&) const = default;
};

}  // namespace girvane
