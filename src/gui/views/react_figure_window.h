#pragma once
// "反力推移図": the reaction transition figure window. Its right click pops
// up the Edit menu with Copy and the separators as the menu has them.
#include "views/figure_window.h"

namespace girvane::gui {

class ReactFigureWindow : public FigureWindow {
  Q_OBJECT
 public:
  ReactFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent = nullptr);

 protected:
  void loadRoutine() override;
  void showSettings() override;
};

}  // namespace girvane::gui
