#pragma once
// "表紙設定": the nine lines of the cover page, each with its font, and the
// date format. Closing it stores the lines.
#include <QDialog>
#include <array>

#include "app/print_sub_dialogs.h"
#include "app/shell_context.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace girvane::gui {

class StorableLineEdit;

class PrintTitleDialog : public QDialog {
  Q_OBJECT
 public:
  // today: the date proposed when none is stored.
  PrintTitleDialog(ShellContext& ctx, const CivilDate& today, QWidget* owner);

  StorableLineEdit* textBox(int row) const { return texts_.at(static_cast<std::size_t>(row)); }
  QLabel* fontLabel(int row) const { return fonts_.at(static_cast<std::size_t>(row)); }
  QLabel* sizeLabel(int row) const { return sizes_.at(static_cast<std::size_t>(row)); }
  QPushButton* fontButton(int row) const { return buttons_.at(static_cast<std::size_t>(row)); }
  QComboBox* dateFormat() const { return format_; }

  // The row's font dialog, preset with the row's font; after OK the row
  // shows the chosen name and size.
  void chooseFont(int row);

  void done(int result) override;

 private:
  ShellContext& ctx_;
  std::array<StorableLineEdit*, TitleRowCount> texts_{};
  std::array<QLabel*, TitleRowCount> fonts_{};
  std::array<QLabel*, TitleRowCount> sizes_{};
  std::array<QPushButton*, TitleRowCount> buttons_{};
  QComboBox* format_ = nullptr;
};

}  // namespace girvane::gui
