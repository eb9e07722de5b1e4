#pragma once
// "モデル図の設定": formats, switches, horizontal ratio and paper of the
// model figure. Also opened by the longitudinal-rib figure.
#include "app/figure_settings_forms.h"
#include "views/figure_settings_dialog.h"

class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class ModelSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  ModelSettingsDialog(DataSet& ds, AppState& app, Ui& ui, bool printerOffersA2,
                      QWidget* parent = nullptr);

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  AppState& app_;
  Ui& ui_;
  QLineEdit* fmtDim_;
  QLineEdit* fmtWeight_;
  QCheckBox* carriage_;
  QCheckBox* weight_;
  QCheckBox* name_;
  QCheckBox* twoRows_;
  QLineEdit* ratio_;
  PaperBlock* paper_;
};

}  // namespace girvane::gui
