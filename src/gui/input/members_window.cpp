/*
 * Builds the members-and-nodes input window: a count box and three total boxes above a sheet grid,
 * with the numbering picture and the crossbeam explanation button below. Changing the count
 * resizes the data set, lays the sheet out again and recomputes the length total. Editing a length
 * cell recomputes that total as well. read fills the count box, sheet and totals from the data
 * set. store passes the sheet to CloseInFrame, which reports any refused entry through `at`.
 */
#include "input/members_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/input/members_input.h"
#include "app/input/overflow_cells.h"
#include "input/input_pictures.h"
#include "input/window_parts.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

MembersWindow::MembersWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInFrame", parent) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(80);
  // The grid's overflow-cell text is worked out from the data set and the sheet on each request.
  grid_ = addGrid({}, [this](const Sheet& s) { return FrameOverflowCell(context().ds, s); });
  grid_->setObjectName("SpreadInFrame");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addSpacing(24);
  const TotalBoxPlace boxes[] = {{0, "格点間長[m]："}, {1, "断面長[m]："}, {2, "ﾌﾞﾛｯｸ長[m]："}};
  AddTotalBoxes(this, *top, boxes, totals_);
  top->addStretch();

  auto* picture = new MemberNumberingPicture(this);
  picture->setObjectName("Picture1");
  explain_ = new QPushButton(QStringLiteral("横桁位置でないの説明"), this);
  explain_->setObjectName("Command1");
  connect(explain_, &QPushButton::clicked, this, [this] { ShowCrossbeamExplanation(this); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(picture);
  auto* side = new QVBoxLayout;
  side->addSpacing(12);
  side->addWidget(explain_);
  side->addStretch();
  bottom->addLayout(side);
  bottom->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(bottom);

  // The data set takes the new count before layOut reads it, and the sum comes last so that it
  // covers the new rows.
  connect(count_, &CountBox::countChanged, this, [this](int count) {
    SetFrameCount(context().ds, count);
    CountChanged(context());
    layOut();
    // Rows beyond a lowered count are no longer summed, nor stored.
    showLengthSum();
  });
  connect(grid_, &SheetWidget::cellChanged, this, &MembersWindow::cellChanged);
  resize(900, 600);
}

Sheet& MembersWindow::sheet() const {
  return grid_->sheet();
}

void MembersWindow::prepare() {
  // The explanation button is visible only when BridgeType is 1, and it is set each time the
  // window is prepared.
  explain_->setVisible(context().ds.BridgeType == 1);
}

void MembersWindow::layOut() {
  LayOutInFrame(context().ds, sheet(), endRow_);
  grid_->refresh();
}

void MembersWindow::read() {
  DataSet& ds = context().ds;
  count_->setCount(ds.MemberCount);
  ReadInFrame(ds, sheet());
  grid_->refresh();
  // The cursor starts in the kind column of the first row below the headings.
  grid_->setActiveCell(FrameColKind, FrameHeadingRows + 1);
  ShowTotals(totals_, ds);
}

bool MembersWindow::store(RefusedEntry& at) {
  return CloseInFrame(context().ds, sheet(), context().ui, &at);
}

void MembersWindow::cellChanged(int col, int row) {
  // Only the length column counts, and only in rows below the headings; any other edit leaves the
  // total as it is.
  if (col != FrameColLength || row <= FrameHeadingRows) return;
  showLengthSum();
}

void MembersWindow::showLengthSum() {
  // totals_[0] is the "格点間長" box.
  totals_[0]->setText(QString::fromStdString(TotalText(FrameLengthSum(context().ds, sheet()))));
}

QDialog* MakeCrossbeamExplanation(QWidget* parent) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName("frmInFrameExp");
  dialog->setWindowTitle(QStringLiteral("横桁の説明"));
  dialog->setModal(true);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new CrossbeamExplanationPicture(dialog));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return dialog;
}

// exec blocks until the dialog closes; the dialog is then deleted here rather than waiting for its
// parent to be destroyed.
void ShowCrossbeamExplanation(QWidget* parent) {
  QDialog* dialog = MakeCrossbeamExplanation(parent);
  dialog->exec();
  delete dialog;
}

}  // namespace girvane::gui
