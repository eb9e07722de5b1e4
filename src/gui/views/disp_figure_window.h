#pragma once
// "先端変位図": the tip-height figure window.
#include "views/figure_window.h"

namespace girvane::gui {

class DispFigureWindow : public FigureWindow {
  Q_OBJECT
 public:
  DispFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);

 protected:
  void loadRoutine() override;
  void showSettings() override;
};

}  // namespace girvane::gui
