#pragma once
// "入力－３）固定支点": the fixed supports, with the count box, the first
// support's position, four notes and the sketch of the launching direction
// with or without heights.
#include <array>

#include "app/input/basic_conditions_input.h"
#include "draw/sheet.h"
#include "input/input_window.h"

class QLabel;
class QLineEdit;

namespace girvane::gui {

class CountBox;
class SheetWidget;
class SupportSketch;

class FixedSupportsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit FixedSupportsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }
  QLineEdit* firstSupportBox() const { return first_; }
  QLabel* note(int index) const { return notes_.at(static_cast<std::size_t>(index)); }
  // The sketch of launching direction (0, 1) × heights (0, 1).
  SupportSketch* sketch(int direction, int heights) const;

  std::vector<NumberBoxField> numberBoxes() override;

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
  QLineEdit* first_ = nullptr;
  NumberEntry firstEntry_;
  std::array<QLabel*, 4> notes_{};
  std::array<SupportSketch*, 4> sketches_{};
};

}  // namespace girvane::gui
