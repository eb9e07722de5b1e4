#pragma once
// Results of the web buckling check: per state (0 before, 1 after
// reinforcement), web and row of the web panel table the summary and the
// intermediate values of every sub-panel, and the procedure log of the
// automatic stiffener reinforcement.
//
// Fields stand in the order the results file writes them; FileBytes is the
// record's size in that file with every text empty. Lengths are stored in m,
// stresses in kN/m2. Sub-panel arrays have five slots, of which 0 to 2 are used.
#include <array>
#include <cstddef>
#include <vector>

#include "model/array_nd.h"
#include "model/model_counts.h"
#include "model/types.h"

namespace girvane {

struct WebSumRecord {
  static constexpr std::size_t FileBytes = 271;
  Byte AnyComputed = 0;
  Long SumReserved = 0;
  String UpperStiffText;  // "H" and the upper-side horizontal stiffener rows
  String LowerStiffText;  // "H" and the lower-side horizontal stiffener rows
  String VertStiffText;   // "V" and the vertical stiffeners; empty for none
  std::array<Byte, 5> UpperComputed{};
  std::array<Byte, 5> LowerComputed{};
  std::array<Double, 5> UpperNu{};
  std::array<Double, 5> LowerNu{};
  std::array<Double, 5> UpperNuReq{};
  std::array<Double, 5> LowerNuReq{};
  std::array<Double, 5> UpperRatio{};
  std::array<Double, 5> LowerRatio{};
  std::array<Byte, 5> UpperOK{};
  std::array<Byte, 5> LowerOK{};
  bool operator==(const WebSumRecord&) const = default;
};

// An upper-side sub-panel.
struct WebUpperDetailRecord {
  static constexpr std::size_t FileBytes = 134;
  Byte Computed = 0;
  String Label;
  Byte DetailReserved1 = 0;
  Byte DetailReserved2 = 0;
  Double A = 0;
  Double B = 0;
  Double T = 0;
  Double Alpha = 0;
  Double Sigma1 = 0;
  Double Sigma2 = 0;
  Double Tau = 0;
  Double Psi = 0;
  Double Eta = 0;
  Double SigmaE = 0;
  Double KSigma = 0;
  Double KTau = 0;
  Double ParamR = 0;
  Double Nu = 0;
  Double NuB = 0;
  Double NuRatio = 0;
  Byte OK = 0;
  bool operator==(const WebUpperDetailRecord&) const = default;
};

// A lower-side sub-panel checked by the plate-buckling formula (Method 0) or
// by DASt-Richtlinie 012 (Method 1).
struct WebLowerDetailRecord {
  static constexpr std::size_t FileBytes = 441;
  Byte Computed = 0;
  Byte Method = 0;
  Double Sigma1 = 0;
  Double Sigma2 = 0;
  Double Tau = 0;
  Double Psi = 0;
  Double Eta = 0;
  Double SigmaE = 0;
  Double KSigma = 0;
  Double KTau = 0;
  Double ParamR = 0;
  Double Nu = 0;
  Double NuB = 0;
  Double NuRatio = 0;
  Byte OK = 0;
  String Label;
  Byte DetailReserved1 = 0;
  Byte DetailReserved2 = 0;
  Double A = 0;
  Double B = 0;
  Double WebHeight = 0;
  Double T = 0;
  Byte Grade = 0;
  Double SigmaF = 0;
  Double Alpha = 0;
  Double Y1 = 0;
  Double Y2 = 0;
  Double CY1 = 0;
  Double CY2 = 0;
  Double SigmaX1 = 0;
  Double SigmaX2 = 0;
  Double SigmaY1 = 0;
  Double SigmaY2 = 0;
  Double DastTau = 0;
  Double DastPsi = 0;
  Double PsiWeb = 0;
  Double DastSigmaE = 0;
  Double KSigmaX = 0;
  Double DastReserved1 = 0;
  Double KP1 = 0;
  Double KP2 = 0;
  Double DastKTau = 0;
  Double SigmaX1Ki = 0;
  Double TauKi = 0;
  Double SigmaY1Ki = 0;
  Double DastReserved2 = 0;
  Double SigmaV0 = 0;
  Double SigmaVKi0 = 0;
  Double SigmaV = 0;
  Double SigmaVKi = 0;
  Double FTau = 0;
  Double LambdaV = 0;
  Double Kappa = 0;
  Double VorhNuB = 0;
  Double RatioKiX = 0;
  Double RatioKiY = 0;
  Double ErfNuBX = 0;
  Double ErfNuBY = 0;
  Double ErfNuBTau = 0;
  Double ErfNuB = 0;
  Double DastNuRatio = 0;
  Byte DastOK = 0;
  bool operator==(const WebLowerDetailRecord&) const = default;
};

struct WebDetailRecord {
  static constexpr std::size_t FileBytes = 2875;
  std::array<WebUpperDetailRecord, 5> UpperSub{};
  std::array<WebLowerDetailRecord, 5> LowerSub{};
  bool operator==(const WebDetailRecord&) const = default;
};

// A lower-side sub-panel checked by the erection guideline or the
// construction handbook.
struct WebGuideSubRecord {
  static constexpr std::size_t FileBytes = 327;
  Byte Computed = 0;
  String Label;
  Byte GuideReserved1 = 0;
  Byte GuideReserved2 = 0;
  Double A = 0;
  Double B = 0;
  Double GuideReserved3 = 0;
  Double CEff = 0;
  Double WebHeight = 0;
  Double T = 0;
  Byte Grade = 0;
  Double SigmaF = 0;
  Double Alpha = 0;
  Double Y1 = 0;
  Double Y2 = 0;
  Double SigmaX0 = 0;
  Double SigmaX1 = 0;
  Double SigmaP0 = 0;
  Double SigmaP1 = 0;
  Double SigmaC = 0;
  Double SigmaB = 0;
  Double Tau = 0;
  Double ACr = 0;
  Double PsiP = 0;
  Double EtaP = 0;
  Double SigmaE = 0;
  Double KP = 0;
  Double KC = 0;
  Double KB = 0;
  Double KTau = 0;
  Double RP = 0;
  Double RC = 0;
  Double RB = 0;
  Double RTau = 0;
  Double FactorP = 0;
  Double FactorC = 0;
  Double FactorB = 0;
  Double FactorTau = 0;
  Double SigmaPCr = 0;
  Double SigmaCCr = 0;
  Double SigmaBCr = 0;
  Double TauCr = 0;
  Double SF = 0;
  Double Nu = 0;
  Double NuRatio = 0;
  Byte OK = 0;
  bool operator==(const WebGuideSubRecord&) const = default;
};

struct WebGuideRecord {
  static constexpr std::size_t FileBytes = 1635;
  std::array<WebGuideSubRecord, 5> GuideSub{};
  bool operator==(const WebGuideRecord&) const = default;
};

// One entry of the procedure log of the automatic reinforcement.
struct WebOrderRecord {
  static constexpr std::size_t FileBytes = 148;
  String Label;
  Long RowNo = 0;  // row index + 1
  Long GroupNo = 0;
  Byte Side = 0;       // 0 upper-side check, 1 lower-side check
  Byte Web = 0;        // 0 left web, 1 right web
  Long Governing = 0;  // governing sub-panel 0 to 2; -1 when none was computed
  String Stiffener;    // for example "1H" or "1H2V"
  std::array<Byte, 5> SubComputed{};
  std::array<Double, 5> SubExisting{};
  std::array<Double, 5> SubRequired{};
  std::array<Double, 5> SubRatio{};
  std::array<Byte, 5> SubOK{};
  bool operator==(const WebOrderRecord&) const = default;
};

// The conditions a state's check applied: the records were made with them,
// and the conditions may be edited after the check, the records not.
struct WebCheckApplied {
  Double UnevenFactorM = 1;
  Double UnevenFactorS = 1;
  Double UnevenFactorR = 1;
  Byte LowerFlangeInReaction = 0;
  bool operator==(const WebCheckApplied&) const = default;
};

// The three result tables are indexed (state, web, row); the state varies
// fastest. Until the check or the results file allocates them they hold one
// entry.
struct WebResults {
  Array3<WebDetailRecord> WebResultDetail{1, 1, 1};
  Array3<WebSumRecord> WebResultSum{1, 1, 1};
  Array3<WebGuideRecord> WebResultGuide{1, 1, 1};
  Long WebOrderCount = 0;
  std::vector<WebOrderRecord> WebOrderLog = std::vector<WebOrderRecord>(1);
  // 1 while the lower sub-panels are checked by the erection guideline or the
  // construction handbook: only then is WebResultGuide filled and saved.
  Byte WebGuideOn = 0;

  // The counts each state's check was made for.
  std::array<ModelCounts, 2> WebCheckCounts{};
  // The lower-side method (LowerCheckMethod) each state's results were made
  // with; the conditions may be edited after the check, the results not.
  std::array<Byte, 2> WebCheckMethod{};
  std::array<WebCheckApplied, 2> WebCheckConditions{};
  // 1 where the state's check took the right web (web 1) apart from the
  // left: the results then hold both webs. The section conditions that decide
  // it may be edited after the check; the result views show the webs the
  // check computed.
  std::array<Byte, 2> WebCheckApart{};

  bool operator==(const WebResults&) const = default;
};

}  // namespace girvane
