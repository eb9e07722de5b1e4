/*
 * Holds the widget-free logic of the section-force, reaction and tip-height chart windows. Each
 * load routine returns early once its FigureDrawnFlag says drawn, and otherwise draws through
 * DrawUnlessKept and sets the flag. The force window's option, step and box handlers only change
 * AppState or DataSet settings and clear the flag, so the window's next load redraws from the
 * changed state. LoadForceFigure also copies those settings into ForceWindowControls every time,
 * drawn or not.
 */
#include "app/chart_windows.h"

#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/react_figure.h"
#include "files/result_availability.h"

namespace girvane {

void LoadForceFigure(DataSet& ds, AppState& app, Canvas& canvas, FigureDrawnFlag& flag,
                     ForceWindowControls& controls, Ui& ui) {
  // Clamps a step kept from an earlier generation, e.g. StepCount 5 and kept step 8 gives 5; a
  // StepCount of 0 or below gives 0.
  if (app.ForceFigStep < 0) app.ForceFigStep = 0;
  if (app.ForceFigStep > ds.StepCount) app.ForceFigStep = std::max<Long>(ds.StepCount, 0);
  controls.kind = app.ForceFigKind;
  controls.oneStep = app.ForceFigOneStep;
  controls.resist = ds.FigForceShowResist;
  controls.resistReinf = ds.FigForceShowResistReinf;
  // The previous and next buttons only make sense when one step is shown.
  controls.stepButtons = app.ForceFigOneStep == 1;
  // Controls are refreshed before this return, but the box greying below runs only when a redraw
  // is due.
  if (flag.drawn == 1) return;
  // Binds one resisting-curve box to its DataSet setting, its shown value and its enabled flag by
  // reference, plus whether its section check has a result.
  struct Box {
    Byte& setting;
    Byte& shown;
    bool& enabled;
    bool done;
  };
  const ResultAvailability available = ResultsAvailable(ds);
  // Each Box is copied, but its members are references, so the writes below reach ds and controls.
  for (Box box : {Box{ds.FigForceShowResist, controls.resist, controls.resistEnabled,
                      available[ResultRun::SectBefore]},
                  Box{ds.FigForceShowResistReinf, controls.resistReinf, controls.resistReinfEnabled,
                      available[ResultRun::SectAfter]}}) {
    box.enabled = box.done;
    // Clearing the stored setting too keeps a later load from showing curves whose check result is
    // gone.
    if (!box.done) box.setting = box.shown = 0;
  }
  // The choices from AppState let DrawUnlessKept keep the existing figure when nothing it depends
  // on has changed.
  DrawUnlessKept(ui, flag, ds, ForceFigureChoices(app), canvas, [&] {
    return DrawGraphForce(canvas, ds, app.ForceFigKind, app.ForceFigOneStep, app.ForceFigStep);
  });
  flag.drawn = 1;
}

void ChooseForceKind(AppState& app, FigureDrawnFlag& flag, Byte kind) {
  app.ForceFigKind = kind;
  flag.drawn = 0;
}

void ChooseForceOneStep(AppState& app, FigureDrawnFlag& flag, Byte oneStep) {
  // Any nonzero value is taken as one-step mode.
  app.ForceFigOneStep = oneStep == 0 ? 0 : 1;
  flag.drawn = 0;
}

void MoveForceStep(AppState& app, const DataSet& ds, FigureDrawnFlag& flag, int by) {
  Long step = app.ForceFigStep + by;
  // A StepCount of 0 makes the step 1 here and then 0 on the next line. A move of -1 from step 1
  // stays at 1.
  if (step < 1) step = 1;
  if (step > ds.StepCount) step = ds.StepCount;
  app.ForceFigStep = step;
  flag.drawn = 0;
}

void CheckForceResist(DataSet& ds, FigureDrawnFlag& flag, Byte state, Byte value) {
  (state == 0 ? ds.FigForceShowResist : ds.FigForceShowResistReinf) = value;
  flag.drawn = 0;
}

void LoadReactFigure(DataSet& ds, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui) {
  if (flag.drawn == 1) return;
  // The reaction figure has no window options, so empty choices are passed.
  DrawUnlessKept(ui, flag, ds, FigureChoices{}, canvas, [&] { return DrawGraphReact(canvas, ds); });
  flag.drawn = 1;
}

void LoadDispFigure(DataSet& ds, Canvas& canvas, FigureDrawnFlag& flag, Ui& ui) {
  if (flag.drawn == 1) return;
  DrawUnlessKept(ui, flag, ds, FigureChoices{}, canvas, [&] { return DrawGraphDisp(canvas, ds); });
  flag.drawn = 1;
}

}  // namespace girvane
