#pragma once
// "用紙サイズと向きの設定": the paper size and orientation of one report item,
// handed in and back through PaperSizeEdit and PaperOrientEdit. No OK or
// Cancel: closing it, however, hands the chosen options back.
#include <QDialog>

#include "app/figure_settings_common.h"
#include "model/app_state.h"

class QButtonGroup;

namespace girvane::gui {

class PrintPaperDialog : public QDialog {
  Q_OBJECT
 public:
  // printerOffersA2: whether A2 can be chosen on the printer.
  PrintPaperDialog(AppState& app, bool printerOffersA2, QWidget* owner);

  QButtonGroup* sizes() const { return sizes_; }
  QButtonGroup* orientations() const { return orientations_; }

  void done(int result) override;

 private:
  PaperForm form() const;

  AppState& app_;
  QButtonGroup* sizes_ = nullptr;
  QButtonGroup* orientations_ = nullptr;
};

}  // namespace girvane::gui
