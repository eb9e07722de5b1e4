/*
 * Each window overrides the TableWindow hooks that build, configure and print its sheet. The
 * overturning window also overrides setOptions and fitGrid so that its variant and sketch follow
 * the output state. The accessors expose the option buttons and chosen values without going
 * through the base.
 */
#pragma once
// The result tables of the launching analysis besides the reactions:
// "先端高さ表" (tip heights), "転倒安全率表" (overturning) and "最大断面力表"
// (maximum and minimum section forces).
#include "tables/table_locations.h"
#include "views/table_window.h"

class QRadioButton;

namespace girvane::gui {

class DispTableWindow : public TableWindow {
  Q_OBJECT
 public:
  explicit DispTableWindow(MainWindow& main);

 protected:
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  SheetPrintSettings printSettings() const override;
};

class TurnTableWindow : public TableWindow {
  Q_OBJECT
 public:
  explicit TurnTableWindow(MainWindow& main);

  // index must be 0 or 1.
  QRadioButton* variantOption(int index) const { return variants_[index]; }
  QWidget* picture() const { return picture_; }
  Byte turnVariant() const { return variant_; }

 protected:
  void setOptions() override;
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  SheetPrintSettings printSettings() const override;
  void fitGrid() override;

 private:
  void variantClicked(int index);

  QRadioButton* variants_[2] = {};
  QWidget* picture_ = nullptr;
  // Changed only by setOptions and variantClicked. buildTable passes it to BuildTurnTable.
  Byte variant_ = 0;
};

class MaxForceTableWindow : public TableWindow {
  Q_OBJECT
 public:
  explicit MaxForceTableWindow(MainWindow& main);

  QRadioButton* kindOption(int index) const { return kinds_[index]; }
  LocationKind kind() const;

 protected:
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  SheetPrintSettings printSettings() const override;

 private:
  // Array index i matches LocationKind value i.
  QRadioButton* kinds_[4] = {};
};

}  // namespace girvane::gui
