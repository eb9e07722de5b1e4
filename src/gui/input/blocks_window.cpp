/*
 * Input window for the blocks: a count box, a sheet, a take-over button, three total boxes and
 * notes. A change of count is written to the data set first. The sheet is then laid out for the
 * new count and the block total recomputed. Edits in the length column update the block total.
 * read() shows the data and, when the core offers it, takes the section lengths over; store()
 * writes the sheet back.
 */
#include "input/blocks_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/input/blocks_input.h"
#include "app/input/members_input.h"
#include "app/input/overflow_cells.h"
#include "input/window_parts.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

BlocksWindow::BlocksWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInBlock", parent) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(60);
  // Which cells overflow is decided by BlockOverflowCell from the current data set.
  grid_ = addGrid({}, [this](const Sheet& s) { return BlockOverflowCell(context().ds, s); });
  grid_->setObjectName("SpreadInBlock");
  takeOver_ = new QPushButton(QStringLiteral("断面長から取込む"), this);
  takeOver_->setObjectName("Command1");
  connect(takeOver_, &QPushButton::clicked, this, &BlocksWindow::takeOverSections);

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addSpacing(12);
  top->addWidget(takeOver_);
  top->addSpacing(24);
  // Shown block, member, section; named by their index 2, 0, 1.
  const TotalBoxPlace boxes[] = {{2, "ﾌﾞﾛｯｸ長[m]："}, {0, "部材長[m]："}, {1, "断面長[m]："}};
  // The block total lands at index 2 of totals_, which is the box showLengthSum updates.
  AddTotalBoxes(this, *top, boxes, totals_);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  const char* notes[] = {"①ブロックの継ぎ足しはグループ単位とする",
                         "②グループ番号を入力しない場合は一括送出し（１グループ）とする",
                         "③名称を入力しない場合はNoが表示される",
                         "④ステップ算定を自動で行った場合の初期ブロックはグループ番号１とする"};
  AddNotes(this, *layout, notes);

  connect(count_, &CountBox::countChanged, this, [this](int count) {
    // The count goes into the data set before layOut, so SetSpreadInBlock sizes the sheet to the
    // new count before the sum is taken.
    SetBlockCount(context().ds, count);
    CountChanged(context());
    layOut();
    // Rows beyond a lowered count are no longer summed, nor stored.
    showLengthSum();
  });
  connect(grid_, &SheetWidget::cellChanged, this, &BlocksWindow::cellChanged);
  resize(760, 520);
}

Sheet& BlocksWindow::sheet() const {
  return grid_->sheet();
}

void BlocksWindow::layOut() {
  SetSpreadInBlock(context().ds, sheet());
  grid_->refresh();
}

void BlocksWindow::read() {
  showData();
  // While block joints are the section breaks, an unconfirmed table offers
  // the sections before the user can work in it.
  if (OffersBlockTakeOver(context().ds)) takeOverSections();
}

void BlocksWindow::showData() {
  const DataSet& ds = context().ds;
  count_->setCount(ds.BlockCount);
  ReadInBlock(ds, sheet());
  grid_->refresh();
  // The cursor starts in the name column on the first row below the headings.
  grid_->setActiveCell(BlockColName, BlockHeadingRows + 1);
  ShowTotals(totals_, ds);
}

void BlocksWindow::takeOverSections() {
  // When the core declines the take-over, the sheet and totals stay as they were.
  if (!GetBlockFromSect(context().ds, context().ui)) return;
  layOut();
  showData();
}

bool BlocksWindow::store(RefusedEntry& at) {
  return WriteInBlock(context().ds, sheet(), context().ui, &at);
}

void BlocksWindow::cellChanged(int col, int row) {
  // Only edits in the length column below the heading rows change the total.
  if (col != BlockColLength || row <= BlockHeadingRows) return;
  showLengthSum();
}

void BlocksWindow::showLengthSum() {
  const DataSet& ds = context().ds;
  const double sum = BlockLengthSum(ds, sheet());
  totals_[2]->setText(QString::fromStdString(TotalText(sum)));
  // The colour of the block total is chosen by the core from the data set and the sum.
  SetTotalColour(*totals_[2], BlockTotalColour(ds, sum));
}

}  // namespace girvane::gui
