#pragma once
// The Edit menu (Cut, Copy, Paste, Clear), which works on the grid, drawing
// or print preview that has the focus, and its hidden item that hands the
// manual step table over to its input-support dialog.
#include "model/app_state.h"

namespace girvane {

enum class EditAction { Cut, Copy, Paste, Clear };
enum class EditControlKind { Grid, Drawing, Preview };

// What a grid, a drawing or a print preview offers the Edit menu; those
// controls implement it.
struct EditableControl {
  virtual ~EditableControl() = default;
  virtual EditControlKind editKind() const = 0;
  // A grid copies its selected block as tab-separated text, a drawing its
  // figure, a preview the page it shows.
  virtual void copyToClipboard() = 0;
  // Grids only: the selected block.
  virtual void cutBlock() {}
  virtual void pasteBlock() {}
  virtual void clearBlock() {}
};

// Runs the command on the focused control. A drawing or a preview only
// copies; without a control in focus nothing happens.
void RunEditCommand(EditAction action, EditableControl* focused);

// "ステップ支援入力": the manual step window opens its input-support dialog
// once its pop-up menu has closed with this flag set.
void EditStepAssist(AppState& app);

}  // namespace girvane
