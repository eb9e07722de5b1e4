/*
 * Builds the stage-gradient input window, with a count box above a grid and two
 * launching-direction sketches below it, all bound to the data set held by the shell context. read
 * fills the count box and the grid from the data set. layOut reshapes the grid for the current
 * count. store passes the grid to CloseInStage, which can name a refused entry through at. A
 * change of count is written to the data set first and the grid is then laid out again, so the
 * grid's shape always follows the count.
 */
#include "input/stage_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/input/overflow_cells.h"
#include "app/input/stage_input.h"
#include "input/launch_pictures.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

StageWindow::StageWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInStage", parent) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(80);
  // The overflow-cell callback captures this and reads context().ds each time it is called, so it
  // sees the data set as it is at that moment.
  grid_ = addGrid(
      {}, [this](const Sheet& s) { return StageOverflowCell(context().ds, s); }, StageBlankNumbers);
  grid_->setObjectName("SpreadInStage");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addStretch();

  auto* pictures = new QHBoxLayout;
  // Sketch 0 is built with false and sketch 1 with true (direction == 1). Both start hidden;
  // prepare decides which one shows.
  for (int direction = 0; direction < 2; ++direction) {
    auto* s = new StageSketch(direction == 1, this);
    s->setObjectName(QStringLiteral("Picture1_%1").arg(direction));
    s->setVisible(false);
    sketches_[static_cast<std::size_t>(direction)] = s;
    pictures->addWidget(s);
  }
  pictures->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(pictures);

  // SetStageCount must run before layOut, because layOut rebuilds the grid from the data set and
  // would otherwise keep the old row count.
  connect(count_, &CountBox::countChanged, this, [this](int count) {
    SetStageCount(context().ds, count);
    layOut();
  });
  resize(480, 520);
}

void StageWindow::prepare() {
  // A LaunchDirection of 1 shows sketch 1. Any other value, 0 included, shows sketch 0, so exactly
  // one sketch is visible.
  const bool rightToLeft = context().ds.LaunchDirection == 1;
  sketches_[0]->setVisible(!rightToLeft);
  sketches_[1]->setVisible(rightToLeft);
}

void StageWindow::layOut() {
  SetSpreadInStage(context().ds, grid_->sheet());
  grid_->refresh();
}

void StageWindow::read() {
  const DataSet& ds = context().ds;
  count_->setCount(ds.StageCount);
  ReadInStage(ds, grid_->sheet());
  grid_->refresh();
  // The cursor starts in the interval column on the first row below the headings.
  grid_->setActiveCell(StageColInterval, StageHeadingRows + 1);
}

bool StageWindow::store(RefusedEntry& at) {
  return CloseInStage(context().ds, grid_->sheet(), context().ui, &at);
}

}  // namespace girvane::gui
