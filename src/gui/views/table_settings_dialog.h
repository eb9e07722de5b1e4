#pragma once
// The settings dialog of a result table: fixed size, centred on its table,
// modal, without buttons. Its boxes show the stored settings; closing it, in
// whatever way, stores every box that passes its test, unless a number box
// holds no number: the dialog then stays open on that box.
#include <QDialog>
#include <vector>

#include "tables/table_settings.h"

class QButtonGroup;
class QLineEdit;

namespace girvane::gui {

class TableSettingsDialogWidget : public QDialog {
  Q_OBJECT
 public:
  // a2Offered: only used by a dialog with the paper choice.
  TableSettingsDialogWidget(const TableSettingsDialog& def, DataSet& ds, Ui& ui, bool a2Offered,
                            QWidget* parent);

  void done(int result) override;

 private:
  bool store();

  const TableSettingsDialog& def_;
  DataSet& ds_;
  Ui& ui_;
  std::vector<QLineEdit*> boxes_;
  QButtonGroup* paper_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
  bool stored_ = false;
};

}  // namespace girvane::gui
