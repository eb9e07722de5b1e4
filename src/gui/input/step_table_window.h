#pragma once
// The manual step table "入力－１０）ステップ（手動設定）" and its step input
// assist "入力－１０）ステップ（手動設定－入力支援）": modal windows of the
// step-control window, each in a ModalInputDialog. They set no status and
// do not close when they lose the focus; closing stores.
#include "input/input_window.h"
#include "input/modal_input_dialog.h"

namespace girvane::gui {

class CountBox;
class SheetWidget;

class StepTableWindow : public InputWindow {
  Q_OBJECT
 public:
  // runModal runs the assist's dialog.
  StepTableWindow(ShellContext& ctx, ModalRunner runModal, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }

 protected:
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;
  // A list cell offers "ステップ支援入力"; choosing it opens the assist on
  // that cell's column.
  void gridRightClicked(SheetWidget& grid, int col, int row, const QPoint& globalPos) override;

 private:
  void runAssist();

  ModalRunner runModal_;
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
};

class StepAssistWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit StepAssistWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  // The grid was filled from the lists; otherwise the window closes at once
  // and writes nothing.
  bool ready() const { return ready_; }

 protected:
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  SheetWidget* grid_ = nullptr;
  bool ready_ = false;
};

// The manual step table in its dialog, loaded; the caller runs and deletes it.
ModalInputDialog* MakeStepTableDialog(ShellContext& ctx, const ModalRunner& runModal,
                                      QWidget* owner);

}  // namespace girvane::gui
