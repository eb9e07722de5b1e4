/*
 * Sends an Edit menu action to the focused control; grids take every action, other controls only
 * copy.
 */
#include "app/edit_commands.h"

namespace girvane {

void RunEditCommand(EditAction action, EditableControl* focused) {
  if (focused == nullptr) return;
  // Drawings and previews ignore Cut, Paste and Clear.
  if (focused->editKind() != EditControlKind::Grid) {
    if (action == EditAction::Copy) focused->copyToClipboard();
    return;
  }
  switch (action) {
    case EditAction::Cut: focused->cutBlock(); return;
    case EditAction::Copy: focused->copyToClipboard(); return;
    case EditAction::Paste: focused->pasteBlock(); return;
    case EditAction::Clear: focused->clearBlock(); return;
  }
}

void EditStepAssist(AppState& app) {
  // Only the flag is set here; the manual step window acts on it after its pop-up menu closes.
  app.StepAssistFlag = 1;
}

}  // namespace girvane
