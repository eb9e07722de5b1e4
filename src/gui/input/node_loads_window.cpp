/*
 * Builds the shared carriage and counterweight input window: a count box above a sheet grid, with
 * the picture's height kept free below the grid. carriages_ picks the core functions used for the
 * count, layout, reading and writing. Changing the count updates the data set and lays the sheet
 * out again; an edit in the kind-reference column goes to the core and the grid is repainted.
 */
#include "input/node_loads_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/input/node_loads_input.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"

namespace girvane::gui {

namespace {

// The explanatory picture below the grid is never shown, but its height
// stays free when the window is resized.
constexpr long kPictureHeightTwips = 4140;

}  // namespace

NodeLoadsWindow::NodeLoadsWindow(ShellContext& ctx, const char* windowId, bool carriages,
                                 QWidget* parent)
    : InputWindow(ctx, windowId, parent), carriages_(carriages) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(80);
  grid_ = addGrid({}, {}, NodeLoadBlankNumbers);
  grid_->setObjectName(carriages ? "SpreadInMove" : "SpreadInWeight");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  // The empty spacing keeps the picture's height free at the bottom of the layout.
  layout->addSpacing(TwipsToPixelsY(kPictureHeightTwips, this));

  connect(count_, &CountBox::countChanged, this, [this](int count) {
    if (carriages_)
      SetMoveCount(context().ds, count);
    else
      SetWeightCount(context().ds, count);
    // The count is set in the data set before CountChanged and layOut read it.
    CountChanged(context());
    layOut();
  });
  connect(grid_, &SheetWidget::cellChanged, this, [this](int col, int row) {
    // Only edits in the kind-reference column go to the core; all other edits are left as they
    // were typed.
    if (col != NodeLoadColRefKind) return;
    NodeLoadCellChanged(grid_->sheet(), col, row);
    grid_->refresh();
  });
  resize(carriages ? 520 : 460, 560);
}

void NodeLoadsWindow::layOut() {
  if (carriages_)
    SetSpreadInMove(context().ds, grid_->sheet());
  else
    SetSpreadInWeight(context().ds, grid_->sheet());
  grid_->refresh();
}

void NodeLoadsWindow::read() {
  const DataSet& ds = context().ds;
  if (carriages_) {
    count_->setCount(ds.CarriageCount);
    ReadInMove(ds, grid_->sheet());
  } else {
    count_->setCount(ds.WeightCount);
    ReadInWeight(ds, grid_->sheet());
  }
  grid_->refresh();
  grid_->setActiveCell(NodeLoadColName, NodeLoadHeadingRows + 1);
}

// Writing the sheet cannot refuse an entry, so `at` is never set and store always returns true.
bool NodeLoadsWindow::store(RefusedEntry&) {
  if (carriages_)
    WriteInMove(context().ds, grid_->sheet());
  else
    WriteInWeight(context().ds, grid_->sheet());
  return true;
}

}  // namespace girvane::gui
