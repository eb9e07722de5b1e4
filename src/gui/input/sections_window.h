#pragma once
// "入力－５）断面長": the sections with the count box, the three total boxes
// (the section total follows every length typed) and the notes.
#include "input/input_window.h"
#include "input/window_parts.h"

class QLineEdit;

namespace girvane::gui {

class CountBox;
class SheetWidget;

class SectionsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit SectionsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }
  // The member, section and block totals ("Text2" 0 to 2).
  QLineEdit* totalBox(int index) const { return totals_.at(static_cast<std::size_t>(index)); }

 protected:
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  void cellChanged(int col, int row);
  // The running total of the length column over the rows of the count.
  void showLengthSum();

  Sheet& sheet() const;
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
  TotalBoxes totals_{};
};

}  // namespace girvane::gui
