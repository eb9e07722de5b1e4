#pragma once
// "入力－２）格点および格点間": the members and nodes, with the count box,
// the three total boxes, the numbering picture and the crossbeam
// explanation.
#include "app/input/members_input.h"
#include "input/input_window.h"
#include "input/window_parts.h"

class QDialog;
class QLineEdit;
class QPushButton;

namespace girvane::gui {

class CountBox;
class SheetWidget;

class MembersWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit MembersWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }
  // The member, section and block totals ("Text2" 0 to 2).
  QLineEdit* totalBox(int index) const { return totals_.at(static_cast<std::size_t>(index)); }
  QPushButton* explanationButton() const { return explain_; }

 protected:
  void prepare() override;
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
  EndRowMembers endRow_;
  QPushButton* explain_ = nullptr;
};

// "横桁の説明": the modal picture that explains the crossbeam column.
QDialog* MakeCrossbeamExplanation(QWidget* parent);
void ShowCrossbeamExplanation(QWidget* parent);

}  // namespace girvane::gui
