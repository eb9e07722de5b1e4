#include "print/print_title_dialog.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <optional>

#include "app/input/number_boxes.h"
#include "app/input/number_entry_refusal.h"
#include "model/number_parse.h"
#include "platform/number_keys.h"
#include "platform/qt_text_metrics.h"
#include "print/print_dialog_parts.h"
#include "print/storable_line_edit.h"

namespace girvane::gui {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The size box of the font dialog, as its refusals name it.
constexpr const char* kSizeBoxLabel = "サイズ";

// The font dialog's size box, which takes whole points only.
QLineEdit* SizeBox(QFontDialog& dialog) {
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
    if (qobject_cast<const QIntValidator*>(edit->validator()) != nullptr) return edit;
  return nullptr;
}

}  // namespace

PrintTitleDialog::PrintTitleDialog(ShellContext& ctx, const CivilDate& today, QWidget* owner)
    : QDialog(owner), ctx_(ctx) {
  setObjectName("frmPrintTitle");
  setWindowTitle(QStringLiteral("表紙設定"));
  SetFixedDialogLook(*this);

  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(4);
  const char* headings[] = {"文字", "フォント名", "サイズ"};
  for (int k = 0; k < 3; ++k) {
    auto* heading = new QLabel(QString::fromUtf8(headings[k]), this);
    heading->setObjectName(QStringLiteral("Label4_%1").arg(k));
    grid->addWidget(heading, 0, k + 1);
  }
  const TitleForm form = ReadPrintTitle(ctx_.ds, today);
  for (int row = 0; row < TitleRowCount; ++row) {
    const TitleRowForm& r = form.rows[static_cast<std::size_t>(row)];
    const auto k = static_cast<std::size_t>(row);
    auto* caption = new QLabel(QString::fromUtf8(TitleRowCaptions[k]), this);
    caption->setObjectName(QStringLiteral("Label3_%1").arg(row));
    texts_[k] = new StorableLineEdit(ctx_.ui, this);
    texts_[k]->setObjectName(QStringLiteral("Text1_%1").arg(row));
    texts_[k]->setStoredText(Q(r.text));
    texts_[k]->setMinimumWidth(260);
    fonts_[k] = new QLabel(Q(r.fontName), this);
    fonts_[k]->setObjectName(QStringLiteral("Label1_%1").arg(row));
    fonts_[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fonts_[k]->setMinimumWidth(130);
    sizes_[k] = new QLabel(Q(r.size), this);
    sizes_[k]->setObjectName(QStringLiteral("Label2_%1").arg(row));
    sizes_[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sizes_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizes_[k]->setMinimumWidth(40);
    buttons_[k] = new QPushButton(QStringLiteral("ﾌｫﾝﾄ"), this);
    buttons_[k]->setObjectName(QStringLiteral("Command1_%1").arg(row));
    connect(buttons_[k], &QPushButton::clicked, this, [this, row] { chooseFont(row); });
    grid->addWidget(caption, row + 1, 0);
    if (row == TitleDateRow) {
      // The date box is shorter, with the format list beside it.
      auto* line = new QHBoxLayout;
      format_ = new QComboBox(this);
      format_->setObjectName("Combo1");
      for (const char* entry : TitleDateFormatEntries) format_->addItem(QString::fromUtf8(entry));
      format_->setCurrentIndex(form.dateFormat);
      line->addWidget(texts_[k], 1);
      line->addWidget(format_);
      grid->addLayout(line, row + 1, 1);
    } else {
      grid->addWidget(texts_[k], row + 1, 1);
    }
    grid->addWidget(fonts_[k], row + 1, 2);
    grid->addWidget(sizes_[k], row + 1, 3);
    grid->addWidget(buttons_[k], row + 1, 4);
  }
  grid->setColumnStretch(1, 1);
  FitTwips(*this, 9405, 4395);
  CentreOn(*this, owner);
}

void PrintTitleDialog::chooseFont(int row) {
  const auto k = static_cast<std::size_t>(row);
  // A Windows name stands for the IPA face that replaces it; any other
  // family is asked for by its own name.
  const std::string name = fonts_[k]->text().toStdString();
  const QString ipa = IpaFontFamily(name);
  QFont preset(WindowsFontName(ipa.toStdString()) == name ? ipa : Q(name));
  const std::optional<double> typedSize = parseEnteredNumber(sizes_[k]->text().toStdString());
  const bool sized = typedSize.has_value();
  const double size = typedSize.value_or(0);
  if (sized && size > 0) preset.setPointSizeF(size);
  QFontDialog dialog(preset, this);
  dialog.setObjectName(QStringLiteral("CommonDialog1_%1").arg(row));
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // Sizes such as 10.5 can be typed, as the cover page's fonts allow them;
  // the dialog itself keeps whole points, so the box is read afterwards. It
  // takes every key of a number, so that a size it cannot read ("10,5") is
  // refused naming the box, the dialog shown again, rather than read as
  // another size.
  QLineEdit* sizeBox = SizeBox(dialog);
  if (sizeBox != nullptr) {
    sizeBox->setValidator(new NumberKeys(sizeBox));
    if (sized && size > 0) sizeBox->setText(Q(FontSizeText(size)));
  }
  std::optional<double> boxPoints;
  while (true) {
    if (dialog.exec() != QDialog::Accepted) return;
    if (sizeBox == nullptr) break;
    const std::string typed = sizeBox->text().toStdString();
    boxPoints = parseEnteredNumber(typed);
    if (boxPoints || IsBlankEntry(typed)) break;
    ctx_.ui.message(NotANumberMessage(BoxEntryName(kSizeBoxLabel), typed), "入力エラー",
                    Icon::Error);
    sizeBox->selectAll();
    sizeBox->setFocus();
  }
  const QFont chosen = dialog.selectedFont();
  double points = chosen.pointSizeF();
  if (boxPoints && *boxPoints > 0) points = *boxPoints;
  fonts_[k]->setText(Q(WindowsFontName(chosen.family().toStdString())));
  sizes_[k]->setText(Q(FontSizeText(points)));
}

void PrintTitleDialog::done(int result) {
  TitleForm form;
  for (std::size_t k = 0; k < form.rows.size(); ++k) {
    form.rows[k].text = texts_[k]->text().toStdString();
    form.rows[k].fontName = fonts_[k]->text().toStdString();
    form.rows[k].size = sizes_[k]->text().toStdString();
  }
  form.dateFormat = format_->currentIndex();
  WritePrintTitle(ctx_.ds, form, ctx_.ui);
  QDialog::done(result);
}

}  // namespace girvane::gui
