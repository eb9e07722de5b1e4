/*
 * Builds the model figure settings dialog: edits for two display formats, four display switches,
 * the horizontal ratio and a paper block, all filled from ReadFigModelSet once every widget
 * exists. store gathers the widgets into a fresh FigModelSetForm and writes it with
 * WriteFigModelSet. It then hands that result, together with the form's number entries, to
 * AfterWrite, and returns whatever AfterWrite returns.
 */
#include "views/model_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace girvane::gui {

namespace {
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
}  // namespace

ModelSettingsDialog::ModelSettingsDialog(DataSet& ds, AppState& app, Ui& ui, bool printerOffersA2,
                                         QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("モデル図の設定"), parent), ds_(ds), app_(app), ui_(ui) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("①表示桁数："), this));
  auto* formats = new QGridLayout;
  fmtDim_ = NamedLineEdit("Text1", this);
  fmtWeight_ = NamedLineEdit("Text2", this);
  formats->addWidget(new QLabel(QStringLiteral("寸法："), this), 0, 0);
  formats->addWidget(fmtDim_, 0, 1);
  formats->addWidget(new QLabel(QStringLiteral("重量："), this), 1, 0);
  formats->addWidget(fmtWeight_, 1, 1);
  formats->setColumnStretch(2, 1);
  layout->addLayout(formats);

  layout->addWidget(new QLabel(QStringLiteral("②表示："), this));
  carriage_ = NamedCheckBox("Check1", QStringLiteral("台車位置"), this);
  weight_ = NamedCheckBox("Check2", QStringLiteral("カウンターウェイトの位置"), this);
  name_ = NamedCheckBox("Check3", QStringLiteral("名称"), this);
  // The closing bracket in this text pairs with the "（" label placed before the box, so the
  // two-row switch reads as a parenthetical after 名称.
  twoRows_ = NamedCheckBox("Check4", QStringLiteral("格点の表示を２段にする）"), this);
  layout->addWidget(carriage_);
  layout->addWidget(weight_);
  auto* names = new QHBoxLayout;
  names->addWidget(name_);
  names->addWidget(new QLabel(QStringLiteral("（"), this));
  names->addWidget(twoRows_);
  names->addStretch(1);
  layout->addLayout(names);

  auto* ratio = new QHBoxLayout;
  ratio_ = NamedLineEdit("Text3", this);
  ratio->addWidget(new QLabel(QString::fromUtf8(RatioHLabel), this));
  ratio->addWidget(ratio_);
  ratio->addWidget(new QLabel(QStringLiteral("（≧１）"), this));
  ratio->addStretch(1);
  layout->addLayout(ratio);

  paper_ = new PaperBlock(QStringLiteral("④印刷用紙："), this);
  layout->addWidget(paper_);

  // The form is read only after every widget exists, so each field has a widget to go into.
  FigModelSetForm form = ReadFigModelSet(ds_, app_, printerOffersA2);
  fmtDim_->setText(Q(form.fmtDim));
  fmtWeight_->setText(Q(form.fmtWeight));
  carriage_->setChecked(form.showCarriage);
  weight_->setChecked(form.showWeight);
  name_->setChecked(form.showName);
  twoRows_->setChecked(form.nodeTwoRows);
  ratio_->setText(Q(form.ratioH));
  paper_->setForm(form.paper);
}

bool ModelSettingsDialog::store() {
  // The form starts fresh instead of from the loaded one, so any field not set below keeps its
  // default value.
  FigModelSetForm form;
  form.fmtDim = fmtDim_->text().toStdString();
  form.fmtWeight = fmtWeight_->text().toStdString();
  form.showCarriage = carriage_->isChecked();
  form.showWeight = weight_->isChecked();
  form.showName = name_->isChecked();
  form.nodeTwoRows = twoRows_->isChecked();
  form.ratioH = ratio_->text().toStdString();
  form.paper = paper_->form();
  // AfterWrite receives both the write result and the number entries taken from the form.
  return AfterWrite(*this, WriteFigModelSet(ds_, app_, form, ui_), FigModelNumberEntries(form));
}

}  // namespace girvane::gui
