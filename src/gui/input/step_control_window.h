#pragma once
// "入力－１０）ステップ": the step-control values, without a grid. The
// controls stand in the window's order; the rules live in the core on a
// record of their values. "設定" opens the manual step table modally.
#include <QWidget>
#include <map>
#include <string>

#include "app/input/step_control_input.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace girvane::gui {

class NumberBox;

class StepControlWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit StepControlWindow(ShellContext& ctx, QWidget* parent = nullptr);

  // The controls by their names: "Text1", "Text2", "Text3", "Text4_0",
  // "Text4_2", "Text51_0", "Text51_1", "Text52"; groups "Option5" and
  // "Option51"; Check4 by index; the note Label3_0 and the button Command1.
  NumberBox* box(const char* name) const;
  QButtonGroup* modeGroup() const { return modes_; }
  QButtonGroup* blockRuleGroup() const { return blockRules_; }
  QCheckBox* pierBox(int index) const;
  QLabel* note() const { return note_; }
  QPushButton* setButton() const { return setButton_; }

  std::vector<NumberBoxField> numberBoxes() override;

  // How the manual step table's dialog (and the assist's over it) is run.
  void setModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

 protected:
  void read() override;
  bool store(RefusedEntry& at) override;
  void putBackBox(const NumberBoxField& box, const NumberEntry& read) override;

 private:
  NumberBox* addBox(const char* name, int width = 90);
  void collect(StepControls& c) const;
  // The boxes as the store will keep them (ShowStepAsStored), once a box is
  // left.
  void showAsStored();
  void apply(const StepControlsEnabled& e);
  void editTable();

  StepControls controls_;
  StepControlsEnabled enabled_;
  ModalRunner runModal_ = ExecModal;
  std::map<std::string, NumberBox*> boxes_;
  QButtonGroup* modes_ = nullptr;
  QButtonGroup* blockRules_ = nullptr;
  QCheckBox* pierBoxes_[3] = {};
  QLabel* note_ = nullptr;
  QPushButton* setButton_ = nullptr;
};

}  // namespace girvane::gui
