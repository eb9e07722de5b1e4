/*
 * Builds the paper dialog as two radio groups, sizes with ids 0 to 2 (A4, A3, A2) and orientations
 * with ids 0 and 1. At construction it reads a PaperForm that sets whether A2 is enabled and which
 * options are checked. When the dialog finishes, whatever the result, the current choices are
 * written back.
 */
#include "print/print_paper_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "app/print_sub_dialogs.h"
#include "print/print_dialog_parts.h"

namespace girvane::gui {

PrintPaperDialog::PrintPaperDialog(AppState& app, bool printerOffersA2, QWidget* owner)
    : QDialog(owner), app_(app) {
  setObjectName("frmPrintPaper");
  setWindowTitle(QStringLiteral("用紙サイズと向きの設定"));
  SetFixedDialogLook(*this);
  auto* layout = new QVBoxLayout(this);
  auto group = [&](const char* name, const QString& caption, const QStringList& options,
                   const char* optionName) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    auto* row = new QHBoxLayout(frame);
    // The group is parented to the dialog, and each button's id is its position in options.
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < options.size(); ++i) {
      auto* option = new QRadioButton(options[i], frame);
      option->setObjectName(QStringLiteral("%1_%2").arg(optionName).arg(i));
      buttons->addButton(option, i);
      row->addWidget(option);
    }
    row->addStretch(1);
    layout->addWidget(frame);
    return buttons;
  };
  sizes_ =
      group("Frame1_0", QStringLiteral("用紙の大きさ"),
            {QStringLiteral("Ａ４"), QStringLiteral("Ａ３"), QStringLiteral("Ａ２")}, "Option1");
  orientations_ = group("Frame1_1", QStringLiteral("用紙の向き"),
                        {QStringLiteral("縦"), QStringLiteral("横")}, "Option2");

  const PaperForm shown = ReadPrintPaper(app_, printerOffersA2);
  // Button 2 is A2; it can be chosen only when the form allows it.
  sizes_->button(2)->setEnabled(shown.a2Enabled);
  // SelectOption leaves every option unchecked for -1.
  SelectOption(sizes_, shown.paper);
  SelectOption(orientations_, shown.orientation);
  FitTwips(*this, 3705, 2400);
  CentreOn(*this, owner);
}

PaperForm PrintPaperDialog::form() const {
  // checkedId() gives -1 when no option is checked, so an empty choice is handed back as -1.
  return {sizes_->button(2)->isEnabled(), sizes_->checkedId(), orientations_->checkedId()};
}

void PrintPaperDialog::done(int result) {
  // This runs for any result, so the close box also hands the choices back.
  WritePrintPaper(form(), app_);
  QDialog::done(result);
}

}  // namespace girvane::gui
