#pragma once
// Results of the section stress check: per state (0 before, 1 after
// reinforcement), check location, position and force case the section data,
// stresses, allowables and verdicts, and the resisting moments and shears;
// the resisting-value lines of the section-force figure.
//
// Fields stand in the order the results file writes them; FileBytes is the
// record's size in that file with every text empty.
#include <array>
#include <cstddef>
#include <vector>

#include "model/array2.h"
#include "model/array_nd.h"
#include "model/model_counts.h"
#include "model/types.h"

namespace girvane {

// One stress point of a section.
struct StressPointResult {
  static constexpr std::size_t FileBytes = 113;
  Double ShearCoef = 0;
  Double PosZ = 0;
  Double PosY = 0;   // from the neutral axis, downward positive
  Double Sigma = 0;  // tension positive
  Double SigmaAllow = 0;
  Double SigmaAllowTension = 0;
  Double SigmaAllowComp = 0;
  Double SigmaAllowLocal = 0;
  Double Reserved = 0;
  Double Tau = 0;
  Double TauAllow = 0;
  Double CombinedRatio = 0;
  Double ResistMoment = 0;
  Double ResistShear = 0;
  Byte Ok = 0;
  bool operator==(const StressPointResult&) const = default;
};

// The check of one force case at one location and position.
struct SectCaseResult {
  static constexpr std::size_t FileBytes = 3022;
  Byte Present = 0;
  // Section data of the location.
  Byte GradeUpper = 0;
  Byte GradeLower = 0;
  Byte GradeWeb = 0;
  Double WidthUpperL = 0;
  Double WidthUpper = 0;
  Double WidthUpperR = 0;
  Double EffWidthUpper = 0;
  Double PlateWidthUpperL = 0;
  Double PlateWidthUpper = 0;
  Double PlateWidthUpperR = 0;
  Double PlateEffWidthUpper = 0;
  Double ThickUpper = 0;
  Double WidthLowerL = 0;
  Double WidthLower = 0;
  Double WidthLowerR = 0;
  Double EffWidthLower = 0;
  Double PlateWidthLowerL = 0;
  Double PlateWidthLower = 0;
  Double PlateWidthLowerR = 0;
  Double PlateEffWidthLower = 0;
  Double ThickLower = 0;
  Double WebHeight = 0;
  Double WebHeight2 = 0;
  Double WebThick = 0;
  Double RibHeightUpper = 0;
  Double RibThickUpper = 0;
  Long RibCountUpper = 0;
  Long RibCountUpper2 = 0;
  Double RibHeightLower = 0;
  Double RibThickLower = 0;
  Long RibCountLower = 0;
  Long RibCountLower2 = 0;
  Double UnbracedUpper = 0;
  Double UnbracedLower = 0;
  std::array<Double, 2> Reserved1{};
  Double FibreYUpper = 0;
  Double FibreYLower = 0;
  Double WebYUpper = 0;
  Double WebYLower = 0;
  Double InputAllowTensionUpper = 0;
  Double InputAllowTensionLower = 0;
  Double InputAllowCompUpper = 0;
  Double InputAllowCompLower = 0;
  Double InputTauAllow = 0;
  std::array<Double, 6> CompArea{};
  std::array<Double, 6> Reserved2{};
  std::array<Double, 6> CompY{};
  std::array<Double, 6> CompAz{};
  std::array<Double, 6> CompAy{};
  std::array<Double, 6> CompAzz{};
  std::array<Double, 6> CompAyy{};
  std::array<Double, 6> CompIz0{};
  std::array<Double, 6> CompIy0{};
  std::array<Double, 6> CompIzz{};
  std::array<Double, 6> CompIyy{};
  std::array<Double, 4> Reserved3{};
  Double CentroidZ = 0;
  Double CentroidY = 0;
  std::array<Double, 2> Reserved4{};
  Double Area = 0;
  std::array<Double, 2> Reserved5{};
  Double InertiaLateral = 0;
  Double Inertia = 0;
  Double InertiaProduct = 0;
  Double TorsionConst = 0;
  Double GrossCentroidZ = 0;
  Double GrossCentroidY = 0;
  Double GrossArea = 0;
  Double GrossInertiaLateral = 0;
  Double GrossInertia = 0;
  Double GrossInertiaProduct = 0;
  // Stress points and the summary.
  std::array<StressPointResult, 17> Points{};
  Double SigmaUpper = 0;
  Double SigmaLower = 0;
  Double SigmaAllowUpper = 0;
  Double SigmaAllowLower = 0;
  Double TauWeb = 0;
  Double TauAllowWeb = 0;
  Double RatioMax = 0;
  std::array<Double, 3> Reserved6{};
  Byte Ok = 0;
  bool operator==(const SectCaseResult&) const = default;
};

// Force cases 0 Mmax, 1 Mmin, 2 Smax, 3 Smin, 4 Rmax; 5 unused.
struct SectResultRecord {
  static constexpr std::size_t FileBytes = 18132;
  std::array<SectCaseResult, 6> Cases{};
  bool operator==(const SectResultRecord&) const = default;
};

struct ResistCase {
  static constexpr std::size_t FileBytes = 18;
  Byte Present = 0;
  Double Design = 0;
  Double Resist = 0;
  Byte Exceeds = 0;
  bool operator==(const ResistCase&) const = default;
};

// Entries 0 positive moment, 1 negative moment, 2 positive shear, 3 negative
// shear; 4 cleared; 5 unused.
struct ResistRecord {
  static constexpr std::size_t FileBytes = 108;
  std::array<ResistCase, 6> Cases{};
  bool operator==(const ResistRecord&) const = default;
};

// One point of a resisting-value line of the section-force figure.
struct ResistFigPoint {
  static constexpr std::size_t FileBytes = 17;
  Double X = 0;
  Double Value = 0;
  Byte Flag = 0;
  bool operator==(const ResistFigPoint&) const = default;
};

// Element of SpareResults: carried from results file to results file only.
struct SpareResultRecord {
  static constexpr std::size_t FileBytes = 58;
  String Text;
  std::array<Byte, 56> Data{};
  bool operator==(const SpareResultRecord&) const = default;
};

// What a section check applied besides the counts: the girder type whose
// stress points it filled and the non-uniformity factors it multiplied its
// stresses by. The web panel table divides by these, not by the current
// conditions, which may have been edited since.
struct SectCheckApplied {
  Byte BridgeType = 0;
  Double UnevenFactorM = 0;
  Double UnevenFactorS = 0;
  bool operator==(const SectCheckApplied&) const = default;
};

// Tables are indexed (state, location, position) and, for panels,
// (state, main-girder member, panel, position); the state varies fastest.
// Until the check or the results file allocates them they hold one entry.
struct SectionResults {
  Long SpareResultCount = 0;
  std::vector<Long> SpareStepValues = std::vector<Long>(1);  // (step)
  Array2<SpareResultRecord> SpareResults{1, 1};              // (step, entry)

  Array3<SectResultRecord> SectResultSect{1, 1, 1};
  Array3<SectResultRecord> SectResultBlock{1, 1, 1};
  Array3<SectResultRecord> SectResultNode{1, 1, 1};
  Array4<SectResultRecord> SectResultPanel{1, 1, 1, 1};
  Array3<ResistRecord> ResistSect{1, 1, 1};
  Array3<ResistRecord> ResistBlock{1, 1, 1};
  Array3<ResistRecord> ResistNode{1, 1, 1};
  Array4<ResistRecord> ResistPanel{1, 1, 1, 1};

  // Resisting-value lines: exactly their count of points (a count of 0 means
  // no line); the Reinf lines belong to the state after reinforcement.
  Long ResistFigMmaxCount = 0;
  Long ResistFigMminCount = 0;
  Long ResistFigSmaxCount = 0;
  Long ResistFigSminCount = 0;
  Long ResistFigRmaxCount = 0;
  Long ResistFigMmaxReinfCount = 0;
  Long ResistFigMminReinfCount = 0;
  Long ResistFigSmaxReinfCount = 0;
  Long ResistFigSminReinfCount = 0;
  Long ResistFigRmaxReinfCount = 0;
  std::vector<ResistFigPoint> ResistFigMmax = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigMmin = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigSmax = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigSmin = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigRmax = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigMmaxReinf = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigMminReinf = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigSmaxReinf = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigSminReinf = std::vector<ResistFigPoint>(1);
  std::vector<ResistFigPoint> ResistFigRmaxReinf = std::vector<ResistFigPoint>(1);

  // The counts each state's check was made for.
  std::array<ModelCounts, 2> SectCheckCounts{};
  std::array<SectCheckApplied, 2> SectCheckFactors{};

  bool operator==(const SectionResults&) const = default;
};

}  // namespace girvane
