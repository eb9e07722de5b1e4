#pragma once
// The six commands of the Calculation menu, also run by the toolbar keys
// STEP, FORCE, SECT0, SECT1, WEB0 and WEB1. Each one checks the progress it
// needs, asks the user, invalidates the results its calculation replaces and
// those that depend on them, runs the calculation with the busy pointer,
// records the outcome in the status table and CalcDone, opens the first
// result window and writes a completion text into the status bar. However it
// ends, finished, refused or failed, it leaves the tree, the menus, the
// toolbar and the print dialog refreshed from the statuses it leaves.
#include "app/calc_routines.h"
#include "app/shell_context.h"

namespace girvane {

// Step generation: length check, unconfirmed inputs, the offer to save,
// CalcStepMain and the overturning check of the steps.
void CalcStepCommand(ShellContext& ctx);
// Section forces, nose-tip heights, force envelopes and the overturning
// check with the deformed girder.
void CalcForceCommand(ShellContext& ctx);
// The section check before (state 0) and after reinforcement (state 1).
void CalcSectCheckCommand(ShellContext& ctx, Byte state);
// The web buckling check of the stresses chosen by WebStressState; builds
// the web panel table first when it does not fit the conditions. Does
// nothing when the routines are not built.
void CalcWebCheckCommand(ShellContext& ctx, const WebCheckRoutines& web);
// "計算" of the web panel table window: every child window closed (the table
// window stores its grids; a refused store stops here), the basic web
// conditions confirmed and a current table, the user's yes, then the check
// before reinforcement of the table as it stands. On success the results are
// shown and the table window is opened again in front of them. Does nothing
// when the routines are not built.
void CalcWebCheckOfTable(ShellContext& ctx, const WebCheckRoutines& web);
// The web check after reinforcement, which its own dialog runs; afterwards
// the results are shown when that check has been done.
void CalcWebReinforceCommand(ShellContext& ctx);

// Runs one of the six commands; a command whose calculation is not built
// does nothing.
void RunCalcCommand(ShellContext& ctx, CalcCommand command);

}  // namespace girvane
