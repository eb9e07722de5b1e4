#pragma once
// The logic of the three chart windows that does not need a widget: the
// load routines of the section-force, reaction and tip-height figure
// windows, and the force window's options, step buttons and resisting-curve
// boxes.
#include "app/figure_windows.h"
#include "draw/canvas.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// What the force window's own controls show.
struct ForceWindowControls {
  Byte kind = 0;             // Option1: 0 "曲げモーメント", 1 "せん断力"
  Byte oneStep = 0;          // Option2: 0 "全ステップ", 1 "１ステップ"
  bool stepButtons = false;  // "前へ" and "次へ" enabled
  Byte resist = 0;           // Check1(0) "補強なし"
  Byte resistReinf = 0;      // Check1(1) "補強後"
  bool resistEnabled = true;
  bool resistReinfEnabled = true;
  bool operator==(const ForceWindowControls&) const = default;
};

// The force window's load routine once the window has been placed. The
// kept step is first brought into 1 to StepCount (0 stays 0), so a later
// step generation with fewer steps is never read past. The options, boxes
// and step buttons follow the kept state and the settings; unless the
// figure is drawn already, a box whose section check is not done is
// cleared, greyed and its setting set to 0, then the figure is drawn under
// the busy pointer (or kept, where nothing it is drawn from has changed).
void LoadForceFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag,
                     ForceWindowControls& controls, Ui& ui);

// The force window's options and buttons: each changes the kept state or a
// setting and marks the figure for drawing again (the window then runs its
// load routine).
void ChooseForceKind(AppState& app, FigureDrawnFlag& flag, Byte kind);
void ChooseForceOneStep(AppState& app, FigureDrawnFlag& flag, Byte oneStep);
// "前へ" (-1) and "次へ" (+1): the shown step moved, kept within 1 to
// StepCount.
void MoveForceStep(AppState& app, const DataSet& ds, FigureDrawnFlag& flag, int by);
// Check1(state): the resisting curves of that state shown or not.
void CheckForceResist(DataSet& ds, FigureDrawnFlag& flag, Byte state, Byte value);

// The reaction and tip-height windows' load routines once placed: the
// figure under the busy pointer, unless it is drawn already (or kept, where
// nothing it is drawn from has changed).
void LoadReactFigure(DataSet& ds, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui);
void LoadDispFigure(DataSet& ds, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui);

}  // namespace girvane
