/*
 * Edits the web-look display formats and options stored in the data set. The constructor reads
 * them with ReadTabWebLookSet into a grid of line edits and check boxes. QDialog's accept, reject
 * and close all go through done. done reads the controls back into a fresh WebLookSettings and
 * writes it with WriteTabWebLookSet, whatever the result.
 */
#include "views/web_look_settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "tables/web_look_settings.h"

namespace girvane::gui {

WebLookSettingsDialog::WebLookSettingsDialog(DataSet& ds, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ds_(ds) {
  setObjectName("frmOutTabWebLookSet");
  setWindowTitle(QString::fromUtf8(kWebLookSetCaption));
  setModal(true);
  const WebLookSettings s = ReadTabWebLookSet(ds);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("①表示桁数："), this), 0, 0, 1, 3);
  const char* labels[] = {"存在・所要安全率：", "応力度（表）：", "応力度（図）："};
  const std::string* values[] = {&s.fmtFactor, &s.fmtStress, &s.fmtFigStress};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i + 1, 1);
    formats_[i] = new QLineEdit(QString::fromStdString(*values[i]), this);
    formats_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    grid->addWidget(formats_[i], i + 1, 2);
  }
  const char* checks[] = {"同じパネル内で一番厳しい箇所のみを表示する",
                          "補強後に変更があったパネルは右の文字を表示する", "設計反力を表示する"};
  const bool ticked[] = {s.worstOnly, s.markChanged, s.showReaction};
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QCheckBox(QString::fromUtf8(checks[i]), this);
    options_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
    options_[i]->setChecked(ticked[i]);
    // Only the second check box spans two columns, which leaves column 2 of row 5 free for the
    // mark text box beside it.
    grid->addWidget(options_[i], i + 4, 0, 1, i == 1 ? 2 : 3);
  }
  mark_ = new QLineEdit(QString::fromStdString(s.changedText), this);
  mark_->setObjectName("Text4");
  grid->addWidget(mark_, 5, 2);
  // Only the heading and the check boxes start in column 0, so this minimum width indents the
  // format labels under the heading.
  grid->setColumnMinimumWidth(0, 16);
  setFixedSize(sizeHint());
}

void WebLookSettingsDialog::done(int result) {
  // stored_ makes the settings be written only once, even if done is reached again.
  if (!stored_) {
    stored_ = true;
    WebLookSettings s;
    s.fmtFactor = formats_[0]->text().toStdString();
    s.fmtStress = formats_[1]->text().toStdString();
    s.fmtFigStress = formats_[2]->text().toStdString();
    s.worstOnly = options_[0]->isChecked();
    s.markChanged = options_[1]->isChecked();
    s.changedText = mark_->text().toStdString();
    s.showReaction = options_[2]->isChecked();
    WriteTabWebLookSet(ds_, s);
  }
  QDialog::done(result);
}

}  // namespace girvane::gui
