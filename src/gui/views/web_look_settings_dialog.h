#pragma once
// "腹板座屈照査－結果（一覧）の設定": the display formats of the web-check list
// and detail pages and the list's options. Modal, fixed size, centred on its
// owner, without buttons: closing it applies it.
#include <QDialog>

#include "model/dataset.h"

class QCheckBox;
class QLineEdit;

namespace girvane::gui {

class WebLookSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  WebLookSettingsDialog(DataSet& ds, QWidget* parent);

  QLineEdit* formatBox(int index) const { return formats_[index]; }
  QCheckBox* option(int index) const { return options_[index]; }
  QLineEdit* markBox() const { return mark_; }

  void done(int result) override;

 private:
  DataSet& ds_;
  QLineEdit* formats_[3] = {};
  QCheckBox* options_[3] = {};
  QLineEdit* mark_ = nullptr;
  bool stored_ = false;
};

}  // namespace girvane::gui
