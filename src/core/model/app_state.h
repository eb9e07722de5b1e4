#pragma once
// What belongs to the running program rather than to a project: where it was
// started from, the open project's identity, the working folder, the open
// windows and the states the views show. Resetting a project never touches it.
#include <array>

#include "model/types.h"

namespace girvane {

// Layout allowances of the windows, in twips.
inline constexpr Integer MdiWidthMarginTwips = 380;
inline constexpr Integer MdiHeightMarginTwips = 1220;
inline constexpr Integer FormFrameMarginTwips = 500;

struct AppState {
  // Program and start-up.
  String AppPath;       // folder of the program; the manual lies in it
  String StartFileArg;  // project path from the command line, or empty
  Integer MdiWidthMargin = MdiWidthMarginTwips;
  Integer MdiHeightMargin = MdiHeightMarginTwips;
  Integer FormFrameMargin = FormFrameMarginTwips;

  // The open project.
  String DataFilePath;
  Byte DataFileNamed = 0;  // 1 when the project has a file
  String ResultFilePath;
  bool DataModified = false;

  // Working folder handed to the file dialogs.
  String NowDir;

  // Open flags of the windows (1 while open), indexed like the status arrays.
  std::array<Byte, 11> InputFormOpen{};
  std::array<Byte, 11> OutputFormOpen{};
  std::array<Byte, 9> SectInputFormOpen{};
  std::array<Byte, 3> SectOutputFormOpen{};
  std::array<Byte, 3> WebInputFormOpen{};
  std::array<Byte, 3> WebOutputFormOpen{};
  Byte SectStructFormOpen = 0;

  // States shown by the views: 0 before, 1 after reinforcement.
  Byte SectState = 0;
  Byte SectViewState = 0;
  Byte WebViewState = 0;

  // 1 while the web-check detail window is open at "補強なし時OUT箇所": the
  // report's detail chapter then prints only the web parts that failed before
  // reinforcement, as the window shows them.
  Byte WebDetailFailingOnly = 0;

  // 1 once "計算" of the reinforcement dialog has begun a check that took
  // the earlier results after reinforcement away; the command that opened
  // the dialog clears it first and reads it when the dialog has closed.
  Byte WebReinforceRun = 0;

  // Node labels of the model and stiffener layout figures in two rows. A
  // preference of the running program: no project file holds it, and New,
  // Open and Close keep it.
  Byte FigModelNodeTwoRows = 0;

  // The section-force figure window: force kind (0 bending moment, 1 shear
  // force), one-step switch (0 all steps, 1 one step) and the step shown in
  // one-step mode (0 until one is chosen). Kept when the window closes.
  Byte ForceFigKind = 0;
  Byte ForceFigOneStep = 0;
  Long ForceFigStep = 0;

  // Step figure paging.
  Long StepFigPage = 0;
  Long StepFigFirst = 0;
  Long StepFigLast = 0;

  // Step input assist hand-over from the manual step table.
  Byte StepAssistKind = 0;  // list column: 0 none, 1 block groups ... 6
  Byte StepAssistFlag = 0;

  // Report choices carried from the print dialogs into the report build.
  Double PrtRtfFlag = 0;  // not 0: also write the report as RTF to PrtRtfFile
  String PrtRtfFile;
  Long PaperSizeEdit = 0;  // the item's code as it is, so an unknown one comes back unchanged
  Byte PaperOrientEdit = 0;
};

}  // namespace girvane
