/*
 * Builds the chapter settings dialog from a form read at construction, placing one row per
 * ChapterRows() entry in one of four framed grids. The number box and the optional caption box of
 * each row are kept in vectors indexed like ChapterRows(). When the dialog finishes, those vectors
 * are read back into a fresh form and written out, whatever the result.
 */
#include "print/print_chapter_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "app/print_sub_dialogs.h"
#include "platform/twips.h"
#include "print/print_dialog_parts.h"
#include "print/storable_line_edit.h"

namespace girvane::gui {

PrintChapterDialog::PrintChapterDialog(ShellContext& ctx, QWidget* owner)
    : QDialog(owner), ctx_(ctx) {
  setObjectName("frmPrintChapter");
  setWindowTitle(QStringLiteral("印刷－章の設定"));
  SetFixedDialogLook(*this);

  ChapterForm form;
  SetChapterEnabled(ctx_.ds, form);
  ReadPrintChapter(ctx_.ds, form);

  const char* frameCaptions[] = {"1）ステップ、断面力、反力", "2）断面照査", "3）腹板座屈照査",
                                 "4）断面構成図"};
  QGroupBox* frames[4];
  QGridLayout* grids[4];
  for (int f = 0; f < 4; ++f) {
    frames[f] = new QGroupBox(QString::fromUtf8(frameCaptions[f]), this);
    frames[f]->setObjectName(QStringLiteral("Frame%1").arg(f + 1));
    grids[f] = new QGridLayout(frames[f]);
    grids[f]->setVerticalSpacing(2);
    grids[f]->setColumnStretch(3, 1);
  }
  const std::vector<ChapterRow>& rows = ChapterRows();
  numbers_.assign(rows.size(), nullptr);
  captions_.assign(rows.size(), nullptr);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ChapterRow& row = rows[i];
    // row.frame runs from 1 to 4, while the frames and grids arrays are zero-based.
    QGroupBox* frame = frames[row.frame - 1];
    QGridLayout* grid = grids[row.frame - 1];
    // Each new row goes below those already in its frame.
    const int line = grid->rowCount();
    auto* label = new QLabel(QString::fromUtf8(row.label), frame);
    label->setObjectName(QStringLiteral("Label%1_%2").arg(row.frame).arg(row.index));
    auto* number = new StorableLineEdit(ctx_.ui, frame);
    number->setObjectName(QStringLiteral("Text%1_%2").arg(row.frame).arg(row.index));
    // At least wide enough for the longest default number.
    const int fits = number->fontMetrics().horizontalAdvance(QStringLiteral("２．２．２")) + 12;
    // The box takes the wider of the measured text and the twip width. At 96 dpi, 915 twips
    // (frames 2 and 3) is 61 pixels and 690 twips is 46 pixels.
    number->setFixedWidth(
        std::max(fits, TwipsToPixelsX(row.frame == 2 || row.frame == 3 ? 915 : 690, this)));
    number->setStoredText(QString::fromStdString(form[i].chapNo));
    // Parts of a chapter stand indented under it.
    const bool part = row.index >= 10 && row.frame != 1;
    grid->addWidget(label, line, 0, part ? Qt::AlignRight : Qt::AlignLeft);
    grid->addWidget(number, line, 1);
    label->setEnabled(form[i].enabled);
    number->setEnabled(form[i].enabled);
    numbers_[i] = number;
    // Rows without a caption leave captions_[i] null, which done() checks before reading it.
    if (row.hasCaption) {
      auto* caption = new StorableLineEdit(ctx_.ui, frame);
      caption->setObjectName(QStringLiteral("Text1%1_%2").arg(row.frame).arg(row.index));
      caption->setFixedWidth(TwipsToPixelsX(1965, this));
      caption->setStoredText(QString::fromStdString(form[i].caption));
      caption->setEnabled(form[i].enabled);
      grid->addWidget(caption, line, 2);
      captions_[i] = caption;
    }
  }
  auto* layout = new QGridLayout(this);
  layout->addWidget(frames[0], 0, 0);
  layout->addWidget(frames[3], 1, 0);
  layout->addWidget(frames[1], 0, 1);
  layout->addWidget(frames[2], 1, 1);
  layout->setRowStretch(2, 1);
  // The layout's minimum size wins over 8055 by 7395 twips wherever it is larger.
  FitTwips(*this, 8055, 7395);
  CentreOn(*this, owner);
}

void PrintChapterDialog::done(int result) {
  const std::vector<ChapterRow>& rows = ChapterRows();
  // The form is freshly sized here, and only chapNo and caption are filled in. Disabled rows are
  // read and written like the others.
  ChapterForm form(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    form[i].chapNo = numbers_[i]->text().toStdString();
    if (captions_[i] != nullptr) form[i].caption = captions_[i]->text().toStdString();
  }
  // This runs for every result, so Escape and the close box also store the boxes.
  WritePrintChapter(ctx_.ds, form);
  QDialog::done(result);
}

}  // namespace girvane::gui
