/*
 * Declares the reaction table window. unitOption maps index 0 to the SI button and any other index
 * to the gravity button, and unitFactor returns the factor set most recently by setOptions.
 */
#pragma once
// "反力表": the reactions of every step in kN or tf.
#include "views/table_window.h"

class QRadioButton;

namespace girvane::gui {

class ReactTableWindow : public TableWindow {
  Q_OBJECT
 public:
  explicit ReactTableWindow(MainWindow& main);

  double unitFactor() const { return unitFactor_; }
  QRadioButton* unitOption(int index) const { return index == 0 ? si_ : gravity_; }

 protected:
  void setOptions() override;
  void buildTable() override;
  const TableSettingsDialog& settingsDialog() const override;
  void refillAfterSettings() override;
  SheetPrintSettings printSettings() const override;
  void presetPrinter(QPrinter& printer) const override;
  void fitGrid() override;

 private:
  void unitClicked();

  QRadioButton* si_ = nullptr;
  QRadioButton* gravity_ = nullptr;
  // Stays 1.0 until setOptions first runs.
  double unitFactor_ = 1.0;
};

}  // namespace girvane::gui
