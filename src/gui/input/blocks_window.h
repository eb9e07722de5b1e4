#pragma once
// "入力－６）ブロック（ジョイント間）": the blocks with the count box, the
// take-over from the section lengths, the three total boxes (the block
// total follows every length typed) and the notes.
#include "input/input_window.h"
#include "input/window_parts.h"

class QLineEdit;
class QPushButton;

namespace girvane::gui {

class CountBox;
class SheetWidget;

class BlocksWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit BlocksWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }
  QPushButton* takeOverButton() const { return takeOver_; }
  // The member, section and block totals ("Text2" 0 to 2).
  QLineEdit* totalBox(int index) const { return totals_.at(static_cast<std::size_t>(index)); }

 protected:
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  void showData();
  void takeOverSections();
  void cellChanged(int col, int row);
  // The running total of the length column over the rows of the count.
  void showLengthSum();

  Sheet& sheet() const;
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
  QPushButton* takeOver_ = nullptr;
  TotalBoxes totals_{};
};

}  // namespace girvane::gui
