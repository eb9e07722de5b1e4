#pragma once
// "腹板座屈照査－結果（一覧）": the web-check list on the result-table frame,
// with the state and web shown, its settings dialog, the jump to the next
// "NG", printing, and the stiffener layout figure and the reinforcement log
// opened modally.
#include "views/table_window.h"

class QGroupBox;
class QRadioButton;

namespace girvane::gui {

class WebLookWindow : public TableWindow {
  Q_OBJECT
 public:
  explicit WebLookWindow(MainWindow& main);

  QRadioButton* stateOption(int index) const { return states_[index]; }
  QRadioButton* webOption(int index) const { return webs_[index]; }
  QGroupBox* webFrame() const { return webFrame_; }
  QPushButton* ngButton() const { return ngButton_; }
  QPushButton* layoutButton() const { return layoutButton_; }
  QPushButton* orderButton() const { return orderButton_; }
  Byte state() const;
  Byte web() const;

  // "ＮＧへ": the next "NG" cell becomes the active cell.
  void jumpToNextNg();
  void openSettings() override;
  SheetPrintSettings printSettings() const override;

 protected:
  void setOptions() override;
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  void fitGrid() override;

 private:
  void followCheckedWebs();
  void setNgButton();
  void placePictures();

  QGroupBox* stateFrame_ = nullptr;
  QGroupBox* webFrame_ = nullptr;
  QRadioButton* states_[2] = {};
  QRadioButton* webs_[2] = {};
  QPushButton* ngButton_ = nullptr;
  QPushButton* layoutButton_ = nullptr;
  QPushButton* orderButton_ = nullptr;
  QWidget* pictures_[2] = {};
};

}  // namespace girvane::gui
