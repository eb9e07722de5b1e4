#pragma once
// The about box: the program's name and version, and the system-information
// button.
#include <QDialog>

#include "ui/ui.h"

class QLabel;
class QPushButton;

namespace girvane::gui {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(Ui& ui, QWidget* parent = nullptr);

  QLabel* versionLabel(int index) const { return index == 0 ? version_ : shadow_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* sysInfoButton() const { return sysInfo_; }

 private:
  QLabel* version_;
  QLabel* shadow_;
  QPushButton* ok_;
  QPushButton* sysInfo_;
};

}  // namespace girvane::gui
