/*
 * Builds the settings dialog of the web stiffener layout figure: three text boxes, two check boxes
 * and a paper block, filled from the form that ReadFigSectStructSet returns for the data set and
 * application state. store() gathers the widgets back into a fresh FigSectStructSetForm, hands it
 * to WriteFigSectStructSet and returns what AfterWrite makes of that result and of the form's
 * number entries. A textChanged handler pins the per-page box to the text that
 * SectStructPerPageText returns.
 */
#include "views/sect_struct_settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace girvane::gui {

SectStructSettingsDialog::SectStructSettingsDialog(DataSet& ds, AppState& app, Ui& ui,
                                                   bool printerOffersA2, QWidget* parent)
    : FigureSettingsDialog(QStringLiteral("断面構成図の設定"), parent),
      ds_(ds),
      app_(app),
      ui_(ui) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinMaxButtonsHint);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // Each call appends one row of caption, box and note to the vertical layout, with a stretch that
  // keeps all three pressed to the left, so the order of the calls below is the order on screen.
  auto row = [&](const QString& caption, QLineEdit* edit, const QString& note) {
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(caption, this));
    line->addWidget(edit);
    line->addWidget(new QLabel(note, this));
    line->addStretch(1);
    layout->addLayout(line);
  };
  perPage_ = NamedLineEdit("Text3", this);
  ratio_ = NamedLineEdit("Text1", this);
  height_ = NamedLineEdit("Text2", this);
  row(QStringLiteral("①１画面に表示する断面数："), perPage_,
      QStringLiteral("（０の時は全断面表示）"));
  row(QString::fromUtf8(RatioHLabel), ratio_, QStringLiteral("（≧1）"));
  row(QString::fromUtf8(GirderHeightRatioLabel), height_, QStringLiteral("（＞0）"));
  auto* names = new QHBoxLayout;
  name_ = NamedCheckBox("Check3", QStringLiteral("名称"), this);
  twoRows_ = NamedCheckBox("Check4", QStringLiteral("格点の表示を２段にする）"), this);
  names->addWidget(new QLabel(QStringLiteral("④"), this));
  names->addWidget(name_);
  names->addWidget(new QLabel(QStringLiteral("（"), this));
  names->addWidget(twoRows_);
  names->addStretch(1);
  layout->addLayout(names);
  paper_ = new PaperBlock(QStringLiteral("⑤印刷用紙："), this);
  layout->addWidget(paper_);

  // The widgets are filled only after all of them exist; printerOffersA2 goes to the read along
  // with the data set and application state.
  FigSectStructSetForm form = ReadFigSectStructSet(ds_, app_, printerOffersA2);
  perPage_->setText(QString::fromStdString(form.perPage));
  ratio_->setText(QString::fromStdString(form.ratioH));
  height_->setText(QString::fromStdString(form.ratioHeight));
  name_->setChecked(form.showName);
  twoRows_->setChecked(form.nodeTwoRows);
  paper_->setForm(form.paper);
  // The box shows every section: whatever is typed, it reads "0" again.
  connect(perPage_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The comparison ends the loop: setText with a different text emits textChanged again, and on
    // that second call the text already equals the returned text, so nothing more is set.
    QString zero = QString::fromStdString(SectStructPerPageText(text.toStdString()));
    if (text != zero) perPage_->setText(zero);
  });
}

// The form is built from what the widgets show at this moment, not from the values loaded at
// construction; the result is AfterWrite's.
bool SectStructSettingsDialog::store() {
  FigSectStructSetForm form;
  form.perPage = perPage_->text().toStdString();
  form.ratioH = ratio_->text().toStdString();
  form.ratioHeight = height_->text().toStdString();
  form.showName = name_->isChecked();
  form.nodeTwoRows = twoRows_->isChecked();
  form.paper = paper_->form();
  return AfterWrite(*this, WriteFigSectStructSet(ds_, app_, form, ui_),
                    FigSectStructNumberEntries(form));
}

}  // namespace girvane::gui
