#pragma once
// The settings dialogs with an axis-scale grid: "断面力図の設定",
// "反力図の設定" and "先端高さ図の設定". They refuse to close while a cell or
// box holds no number or a manual scale is invalid, with everything as typed
// left in place.
#include <memory>

#include "app/figure_settings_forms.h"
#include "draw/sheet.h"
#include "views/figure_settings_dialog.h"

class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class SheetWidget;

class ForceSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  ForceSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent = nullptr);
  ~ForceSettingsDialog() override;
  SheetWidget* scaleGrid() const { return grid_; }

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  Ui& ui_;
  FigForceSetForm loaded_;
  std::unique_ptr<Sheet> sheet_;
  SheetWidget* grid_ = nullptr;
  QCheckBox* girder_;
  QCheckBox* sectDim_;
  QCheckBox* node_;
  QCheckBox* resist_;
  QCheckBox* resistReinf_;
  QLineEdit* ratio_;
  PaperBlock* paper_;
};

class ReactSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  ReactSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent = nullptr);
  ~ReactSettingsDialog() override;
  SheetWidget* scaleGrid() const { return grid_; }
  SheetWidget* fixedGrid() const { return fixedGrid_; }
  SheetWidget* movingGrid() const { return movingGrid_; }

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  Ui& ui_;
  FigReactSetForm loaded_;
  std::unique_ptr<Sheet> sheet_, fixed_, moving_;
  SheetWidget* grid_ = nullptr;
  SheetWidget* fixedGrid_ = nullptr;
  SheetWidget* movingGrid_ = nullptr;
  PaperBlock* paper_;
};

class DispSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  DispSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent = nullptr);
  ~DispSettingsDialog() override;
  SheetWidget* scaleGrid() const { return grid_; }

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  Ui& ui_;
  std::unique_ptr<Sheet> sheet_;
  SheetWidget* grid_ = nullptr;
  QCheckBox* note_;
  PaperBlock* paper_;
};

}  // namespace girvane::gui
