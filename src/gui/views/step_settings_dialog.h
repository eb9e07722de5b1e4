#pragma once
// "ステップ図の設定": steps per screen, the shown items and paper of the
// step figure.
#include <array>

#include "app/figure_settings_forms.h"
#include "views/figure_settings_dialog.h"

class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class StepSettingsDialog : public FigureSettingsDialog {
  Q_OBJECT
 public:
  StepSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent = nullptr);

 protected:
  bool store() override;

 private:
  DataSet& ds_;
  Ui& ui_;
  QLineEdit* perPage_;
  std::array<QCheckBox*, 12> show_{};
  PaperBlock* paper_;
};

}  // namespace girvane::gui
