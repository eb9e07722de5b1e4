#pragma once
// "入力－７）補剛材": the web panels of every main-girder member with their
// widths, and the horizontal stiffener rows of every panel, in two grids;
// the two "説明" buttons open the explanation "入力－７）補剛材の入力説明".
#include <vector>

#include "app/input/stiffeners_input.h"
#include "draw/sheet.h"
#include "input/input_window.h"

class QDialog;
class QPushButton;

namespace girvane::gui {

class SheetWidget;

class StiffenersWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit StiffenersWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* widthsGrid() const { return widths_; }
  SheetWidget* rowsGrid() const { return rows_; }
  QPushButton* explanationButton(int index) const { return index == 0 ? explain1_ : explain2_; }

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;
  bool storesOnClose() const override;

 private:
  // The members whose cells the user changed show what the store keeps,
  // once the event loop is back (ShowStiffAsStored).
  void showAsStoredLater(int record);
  void scheduleShowAsStored();
  void showPendingAsStored();

  bool confirmed_ = false;  // the members were confirmed when the window opened
  std::vector<int> pendingRecords_;
  bool showScheduled_ = false;
  bool waitingForFocus_ = false;  // an editor was open when they were to be shown
  StiffShares shares_;            // spacings showing the share of one left empty
  SheetWidget* widths_ = nullptr;
  SheetWidget* rows_ = nullptr;
  QPushButton* explain1_ = nullptr;
  QPushButton* explain2_ = nullptr;
};

// "入力－７）補剛材の入力説明": the panels between vertical stiffeners and
// the horizontal stiffener rows, as pictures.
QDialog* MakeStiffenerExplanation(QWidget* parent);
void ShowStiffenerExplanation(QWidget* parent);

}  // namespace girvane::gui
