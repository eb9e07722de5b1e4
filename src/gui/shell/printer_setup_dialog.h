#pragma once
// "プリンタの設定": chooses the printer the program prints on and sets up its
// paper and orientation. It prints nothing; "OK" applies the choices to the
// printer, "キャンセル" and the close box leave it as it was.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QPrinter;
class QPushButton;

namespace girvane::gui {

class PrinterSetupDialog : public QDialog {
  Q_OBJECT
 public:
  PrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

  QComboBox* printerBox() const { return printers_; }
  QComboBox* paperBox() const { return papers_; }
  // 0 portrait, 1 landscape.
  QButtonGroup* orientationGroup() const { return orientation_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;

 private:
  void listPapers();

  QPrinter& printer_;
  QComboBox* printers_ = nullptr;
  QComboBox* papers_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace girvane::gui
