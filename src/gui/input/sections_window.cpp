/*
 * Section-list window: a section count, the section grid and three length totals. Changing the
 * count resizes the data set's sections, re-lays out the grid and re-sums the lengths. Editing a
 * length cell re-sums them too, showing the result in the section-length total coloured by
 * SectTotalColour. read loads the count, the grid and all three totals, in that order. Storing
 * goes through WriteInSect, which may fill in the refused entry.
 */
#include "input/sections_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/input/members_input.h"
#include "app/input/overflow_cells.h"
#include "app/input/sections_input.h"
#include "input/window_parts.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

SectionsWindow::SectionsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInSect", parent) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(60);
  // The grid's overflow check asks SectionOverflowCell with the current data set.
  grid_ = addGrid({}, [this](const Sheet& s) { return SectionOverflowCell(context().ds, s); });
  grid_->setObjectName("SpreadInSect");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addSpacing(24);
  // Shown section, member, block; named by their index 1, 0, 2.
  const TotalBoxPlace boxes[] = {{1, "断面長[m]："}, {0, "部材長[m]："}, {2, "ﾌﾞﾛｯｸ長[m]："}};
  AddTotalBoxes(this, *top, boxes, totals_);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  const char* notes[] = {"①断面毎に剛度を入力する場合において、",
                         "　剛度を入力しない場合は断面形状から自動的に剛度を計算します。",
                         "　ただし、手延機、連結機は0.5m4を設定します。",
                         "②名称を入力しない場合はNoが表示される"};
  AddNotes(this, *layout, notes);

  connect(count_, &CountBox::countChanged, this, [this](int count) {
    // The data set's count changes first, then CountChanged and layOut run, so the grid takes its
    // new row count.
    SetSectCount(context().ds, count);
    CountChanged(context());
    layOut();
    // Rows beyond a lowered count are no longer summed, nor stored.
    showLengthSum();
  });
  connect(grid_, &SheetWidget::cellChanged, this, &SectionsWindow::cellChanged);
  resize(640, 520);
}

Sheet& SectionsWindow::sheet() const {
  return grid_->sheet();
}

void SectionsWindow::layOut() {
  SetSpreadInSect(context().ds, sheet());
  grid_->refresh();
}

void SectionsWindow::read() {
  const DataSet& ds = context().ds;
  count_->setCount(ds.SectionCount);
  ReadInSect(ds, sheet());
  grid_->refresh();
  // The cursor starts in the name column of the first row after the headings.
  grid_->setActiveCell(SectColName, SectHeadingRows + 1);
  ShowTotals(totals_, ds);
}

bool SectionsWindow::store(RefusedEntry& at) {
  return WriteInSect(context().ds, sheet(), context().ui, &at);
}

void SectionsWindow::cellChanged(int col, int row) {
  // Only data rows of the length column change the sum.
  if (col != SectColLength || row <= SectHeadingRows) return;
  showLengthSum();
}

void SectionsWindow::showLengthSum() {
  const DataSet& ds = context().ds;
  const double sum = SectLengthSum(ds, sheet());
  // Index 1 is the section-length box, as the places above assign it.
  totals_[1]->setText(QString::fromStdString(TotalText(sum)));
  SetTotalColour(*totals_[1], SectTotalColour(ds, sum));
}

}  // namespace girvane::gui
