#pragma once
// What the settings dialogs of the figures share: there is no OK or Cancel
// button, closing the dialog applies it, and a dialog whose values cannot
// be stored stays open with everything as typed. The paper block
// ("A4", "A3", "A2"; "縦", "横") of the figure's report item.
#include <QDialog>
#include <vector>

#include "app/figure_settings_common.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QCheckBox;

namespace girvane::gui {

class FigureSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FigureSettingsDialog(const QString& title, QWidget* parent = nullptr);
  // Closing (the window's close button, Esc) stores the dialog; it stays
  // open when the values are refused.
  void reject() override;

 protected:
  // Stores the controls into the data set; false keeps the dialog open.
  virtual bool store() = 0;
};

// The paper block, bound to a PaperForm.
class PaperBlock : public QWidget {
  Q_OBJECT
 public:
  explicit PaperBlock(const QString& caption, QWidget* parent = nullptr);
  void setForm(const PaperForm& form);
  PaperForm form() const;

 private:
  QButtonGroup* paper_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
};

// Makes the first of the entries that holds no number current in the
// dialog: its box takes the focus with its text selected, or its grid takes
// the focus on its cell.
void ShowUnreadNumber(QWidget& dialog, const std::vector<SettingsNumberEntry>& entries);
// What a store returns: `written`; when not, the entry that refused the
// close, if any, is made current.
bool AfterWrite(QWidget& dialog, bool written, const std::vector<SettingsNumberEntry>& entries);

// A text box for a number or a format, named for tests.
QLineEdit* NamedLineEdit(const char* name, QWidget* parent);
QCheckBox* NamedCheckBox(const char* name, const QString& text, QWidget* parent);

}  // namespace girvane::gui
