#pragma once
// "断面力図": the section-force figure window. Besides the frame's buttons it
// holds two rows of its own: "断面力：" with the force kind (Option1), all
// steps or one step (Option2) and "前へ"/"次へ" (Command4); "コピー"
// (Command5) and "抵抗モーメント：" with the resisting curves before and after
// reinforcement (Check1). The kind, the switch and the shown step are kept
// in the program's state, so a reopened window shows them again.
#include <array>

#include "app/chart_windows.h"
#include "views/figure_window.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace girvane::gui {

class ForceFigureWindow : public FigureWindow {
  Q_OBJECT
 public:
  ForceFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);

  QRadioButton* kindOption(int index) const { return kind_[static_cast<std::size_t>(index)]; }
  QRadioButton* stepOption(int index) const { return steps_[static_cast<std::size_t>(index)]; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* copyButton() const { return copy_; }
  QCheckBox* resistBox(int state) const { return resist_[static_cast<std::size_t>(state)]; }

 protected:
  void loadRoutine() override;
  void showSettings() override;

 private:
  void showControls();

  ForceWindowControls controls_;
  std::array<QRadioButton*, 2> kind_{};
  std::array<QRadioButton*, 2> steps_{};
  std::array<QCheckBox*, 2> resist_{};
  QButtonGroup* kindGroup_ = nullptr;
  QButtonGroup* stepGroup_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace girvane::gui
