#pragma once
// Block D of a project: display settings of every figure and table.
// Formats are display format texts such as "0.000"; ratios stretch a figure.
#include <array>

#include "model/types.h"

namespace girvane {

// One chart axis. A chart uses the computed triple when Auto is not 0,
// otherwise the user triple Min, Max, Step.
struct AxisScaleRecord {
  Byte Auto = 0;
  Double AutoMin = 0;
  Double AutoMax = 0;
  Double AutoStep = 0;
  Double Min = 0;
  Double Max = 0;
  Double Step = 0;

  bool operator==(const AxisScaleRecord&) const = default;
};

struct DisplaySettings {
  // Model figure.
  String FigModelFmtDim = "0.0000";
  String FigModelFmtWeight = "0.000";
  Byte FigModelShowCarriage = 1;
  Byte FigModelShowWeight = 1;
  Byte FigModelShowName = 1;
  Double FigModelRatioSpare = 1.0;
  Double FigModelRatioH = 1.0;

  // Step figure.
  Long FigStepPerPage = 0;  // 0 = all steps
  Double FigStepXMin = 0;
  Double FigStepXMax = 0;
  Byte FigStepShowName = 1;
  Byte FigStepShowAmount = 1;
  Byte FigStepShowState = 1;
  Byte FigStepShowGirder = 1;
  Byte FigStepShowDim = 1;
  Byte FigStepShowSpare = 1;
  Byte FigStepShowHeightAdjust = 0;
  Byte FigStepShowReact = 1;
  Byte FigStepShowMoment = 0;
  Byte FigStepShowMomentValue = 0;
  Byte FigStepShowShear = 0;
  Byte FigStepShowShearValue = 0;
  Byte FigStepShowTurn = 0;
  std::array<Double, 4> FigStepReserved{};
  String FigStepFmtLength = "0.000";
  String FigStepFmtReact = "0";
  String FigStepFmtSpare1 = "0";
  String FigStepFmtSpare2 = "0";
  Double FigStepRatioSpare1 = 1.0;
  Double FigStepRatioSpare2 = 1.0;

  // Section-force figure.
  AxisScaleRecord FigForceScaleX;
  AxisScaleRecord FigForceScaleM{.Auto = 1};
  AxisScaleRecord FigForceScaleS;
  AxisScaleRecord FigForceScaleSpare;
  Byte FigForceShowGirder = 1;
  Byte FigForceShowSectDim = 1;
  Byte FigForceShowNode = 1;
  Byte FigForceShowResist = 0;
  Byte FigForceShowResistReinf = 0;
  Double FigForceRatioSpare = 1.0;
  Double FigForceRatioH = 1.0;
  std::array<Integer, 4> FigForceReserved{};

  // Reaction figure and table.
  AxisScaleRecord FigReactScaleX;
  AxisScaleRecord FigReactScaleY;
  String TabReactFmtAmount = "0.0000";
  String TabReactFmtReact = "0.0";
  Byte TabReactSpare = 0;
  Double FigReactRatioSpare = 1.0;
  Double FigReactRatioH = 1.0;

  // Tip-height figure and table.
  AxisScaleRecord FigDispScaleX;
  AxisScaleRecord FigDispScaleY;
  String TabDispFmtAmount = "0.0000";
  String TabDispFmtHeight = "0.0";
  Byte FigDispShowNote = 1;
  Double FigDispRatioSpare = 1.0;
  Double FigDispRatioH = 1.0;

  // Result tables.
  String TabMaxForceFmtPos = "0.0000";
  String TabMaxForceFmtForce = "0.000";
  String TabMaxForceFmtSpare = "0.0";
  Byte TabMaxForceSpare = 0;
  String TabTurnFmtAmount = "0.0000";
  String TabTurnFmtMoment = "0.000";
  String TabTurnFmtFactor = "0.000";
  Byte TabTurnSpare = 0;
  String TabSectResistFmtPos = "0.0000";
  String TabSectResistFmtForce = "0.000";
  String TabSectResistFmtSpare = "0.000";
  Byte TabSectResistSpare = 0;
  String TabSectStressFmtPos = "0.0000";
  String TabSectStressFmtStress = "0.00";
  String TabSectStressFmtRatio = "0.000";
  String TabSectStressFmtSpare;
  Byte TabSectStressSpare = 0;
  String TabWebLookFmtFigStress = "0.0";
  String TabWebLookFmtStress = "0.00";
  String TabWebLookFmtFactor = "0.000";
  Byte TabWebLookSpare = 1;
  Byte TabWebLookWorstOnly = 0;               // not saved
  Byte TabWebLookMarkChanged = 1;             // not saved
  String TabWebLookChangedText = "変更有り";  // not saved
  Byte TabWebLookShowReaction = 0;            // not saved

  // Web stiffener layout figure.
  String FigSectStructSpareText;
  std::array<AxisScaleRecord, 4> FigSectStructScales{};
  std::array<Byte, 21> FigSectStructFlags{};
  Double FigSectStructRatioSpare = 1.0;
  Double FigSectStructRatioH = 1.0;
  std::array<Integer, 4> FigSectStructReserved{};
  Long FigSectStructPerPage = 0;          // not saved
  Double FigSectStructRatioHeight = 3.0;  // not saved

  bool operator==(const DisplaySettings&) const = default;
};

}  // namespace girvane
