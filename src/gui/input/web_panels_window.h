#pragma once
// "腹板座屈照査－条件（詳細）": the web panel table of one web in six grids on
// six tabs, the panel count, the web choice, the table built anew, the same
// counts in a group, and the web check before and after reinforcement.
// The panel count acts as every count box does: each change of its text
// that gives a count lays out the rows of all six grids at once, rows
// beyond a lowered count hidden with what they held.
#include <QWidget>

#include "app/input/web_panels_input.h"
#include "input/input_window.h"
#include "platform/count_box.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace girvane::gui {

class WebPanelsWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit WebPanelsWindow(ShellContext& ctx, QWidget* parent = nullptr);

  SheetWidget* grid(int tab) const { return grids_.at(static_cast<std::size_t>(tab)); }
  QTabWidget* tabs() const { return tabs_; }
  CountBox* countBox() const { return count_; }
  QButtonGroup* webChoice() const { return web_; }
  QCheckBox* sameCountBox() const { return sameCount_; }
  QPushButton* buildButton() const { return build_; }
  QPushButton* calcButton(int index) const { return calc_[index]; }
  Byte shownWeb() const { return flagWebLR_; }

 protected:
  void prepare() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  WebPanelSheets sheets() const;
  void refreshGrids();
  // "自動でデータ作成" and the same-count box as the data set holds them: the
  // button enabled while the table is ready, the box ticked while the rule
  // is in force.
  void showTableRules();
  // The count box took a count: every grid shows its rows at once.
  void takeCount(int count);
  // The shown grid's labels into the other grids of its side, whose first
  // grid the store reads them from.
  void keepLabels();
  bool storeGrids();
  // A yield typed beside a grade is refused before anything is stored; the
  // cell is then current.
  bool refusesYield();
  void webClicked(int web);
  void tabChanged(int tab);
  void gridChanged(int tab, int col, int row);

  std::array<SheetWidget*, WebPanelTabs> grids_{};
  QTabWidget* tabs_ = nullptr;
  CountBox* count_ = nullptr;
  QButtonGroup* web_ = nullptr;
  QCheckBox* sameCount_ = nullptr;
  QPushButton* build_ = nullptr;
  std::array<QPushButton*, 2> calc_{};
  Byte flagWebLR_ = 0;
  int shownTab_ = 0;
};

}  // namespace girvane::gui
