/*
 * Builds the step figure settings dialog from a per-screen box, twelve named check boxes and a
 * paper block, all filled from the form that ReadFigStepSet returns. store() reads every box back
 * into a fresh form, hidden ones included, and returns what AfterWrite makes of WriteFigStepSet's
 * result and the form's number entries.
 */
#include "views/step_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace girvane::gui {

namespace {

// Indexed in step with show_, FigStepSwitchVisible and the form's show array, so the order of the
// captions decides which setting each box holds.
const char* const SwitchCaptions[12] = {
    "ステップ名", "ステップ量",     "ステップ状況",     "桁",         "寸法",     "高さ調整量",
    "反力",       "曲げモーメント", "曲げモーメント値", "転倒安全率", "せん断力", "せん断力値"};

}  // namespace

StepSettingsDialog::StepSettingsDialog(DataSet& ds, Ui& ui, bool printerOffersA2, QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("ステップ図の設定"), parent), ds_(ds), ui_(ui) {
  auto* layout = new QVBoxLayout(this);
  auto* perPage = new QHBoxLayout;
  perPage_ = NamedLineEdit("Text1", this);
  perPage->addWidget(new QLabel(QString::fromUtf8(StepsPerScreenLabel), this));
  perPage->addWidget(perPage_);
  perPage->addWidget(new QLabel(QStringLiteral("（０の時は全ステップ表示）"), this));
  perPage->addStretch(1);
  layout->addLayout(perPage);

  layout->addWidget(new QLabel(QStringLiteral("②表示項目："), this));
  auto* grid = new QGridLayout;
  int shown = 0;
  for (std::size_t i = 0; i < show_.size(); ++i) {
    // Names run Check1 to Check12 by index, whether or not the box is shown.
    std::string name = "Check" + std::to_string(i + 1);
    show_[i] = NamedCheckBox(name.c_str(), QString::fromUtf8(SwitchCaptions[i]), this);
    // Six switches have no effect on the figure; they keep what was loaded.
    if (!FigStepSwitchVisible[i]) {
      show_[i]->setVisible(false);
      continue;
    }
    // Only visible switches take grid cells, three to a row: the fourth visible switch lands in
    // row 1, column 0.
    grid->addWidget(show_[i], shown / 3, shown % 3);
    ++shown;
  }
  layout->addLayout(grid);
  paper_ = new PaperBlock(QStringLiteral("③印刷用紙："), this);
  layout->addWidget(paper_);

  FigStepSetForm form = ReadFigStepSet(ds_, printerOffersA2);
  perPage_->setText(QString::fromStdString(form.perPage));
  // Hidden boxes are set too, so store writes back unchanged the values that were loaded for them.
  for (std::size_t i = 0; i < show_.size(); ++i) show_[i]->setChecked(form.show[i]);
  paper_->setForm(form.paper);
}

bool StepSettingsDialog::store() {
  FigStepSetForm form;
  form.perPage = perPage_->text().toStdString();
  for (std::size_t i = 0; i < show_.size(); ++i) form.show[i] = show_[i]->isChecked();
  form.paper = paper_->form();
  return AfterWrite(*this, WriteFigStepSet(ds_, form, ui_), FigStepNumberEntries(form));
}

}  // namespace girvane::gui
