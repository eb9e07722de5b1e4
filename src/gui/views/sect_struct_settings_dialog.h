#pragma once
// "断面構成図の設定": ratios, names, node rows and paper of the web
// stiffener layout figure. An ordinary sizable window.
#include "app/figure_settings_forms.h"
#include "views/figure_settings_dialog.h"

class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class SectStructSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  SectStructSettingsDialog(DataSet& ds, AppState& app, Ui& ui, bool printerOffersA2,
                           QWidget* parent = nullptr);

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  AppState& app_;
  Ui& ui_;
  QLineEdit* perPage_;
  QLineEdit* ratio_;
  QLineEdit* height_;
  QCheckBox* name_;
  QCheckBox* twoRows_;
  PaperBlock* paper_;
};

}  // namespace girvane::gui
