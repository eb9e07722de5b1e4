#pragma once
// The two tables of the section check: "断面照査－抵抗モーメント一覧" and
// "断面照査－応力度". Both show one state (before or after reinforcement,
// shared through SectViewState) and one kind of check location, and jump
// from one "NG" row to the next.
#include "tables/sect_tables.h"
#include "views/table_window.h"

class QRadioButton;

namespace girvane::gui {

class SectTableWindow : public TableWindow {
  Q_OBJECT
 public:
  enum class Table { Resist, Stress };
  SectTableWindow(MainWindow& main, Table table);

  QRadioButton* stateOption(int index) const { return states_[index]; }
  QRadioButton* kindOption(int index) const { return kinds_[index]; }
  QPushButton* ngButton() const { return ngButton_; }
  Byte state() const;
  LocationKind kind() const;

  // "NGへ": the next NG row's verdict cell becomes the active cell.
  void jumpToNextNg();

 protected:
  void setOptions() override;
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  SheetPrintSettings printSettings() const override;
  const Sheet& sheetToPrint() override;

 private:
  void stateClicked(int index);
  void setNgButton();
  int verdictCol() const;
  int firstRow() const;

  Table table_;
  QRadioButton* states_[2] = {};
  QRadioButton* kinds_[4] = {};
  QPushButton* ngButton_ = nullptr;
  Sheet printCopy_;
};

}  // namespace girvane::gui
