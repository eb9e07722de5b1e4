#pragma once
// "モデル図": the model figure window.
#include "views/figure_window.h"

namespace girvane::gui {

class ModelFigureWindow : public FigureWindow {
  Q_OBJECT
 public:
  ModelFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);

 protected:
  void loadRoutine() override;
  void showSettings() override;
};

}  // namespace girvane::gui
