#pragma once
// "入力－４）ステージ勾配": the stage segments behind the starting point,
// with the count box and the figure of the launching direction.
#include <array>

#include "draw/sheet.h"
#include "input/input_window.h"

namespace girvane::gui {

class CountBox;
class SheetWidget;
class StageSketch;

class StageWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit StageWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }
  StageSketch* sketch(int direction) const { return sketches_.at(direction == 1 ? 1 : 0); }

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
  std::array<StageSketch*, 2> sketches_{};
};

}  // namespace girvane::gui
